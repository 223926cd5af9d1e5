// The show-day journal read back after a crash at every byte of an append,
// after damage, and the show-day commands that must refuse and write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "day/day_event.h"
#include "day/day_journal.h"
#include "model/cat_list.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "support/run_cli.h"
#include "support/show_of_size.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

// The members are public because the table in BadInputIsToldAndWritesNothing calls Show() and
// Keys() through a DayJournalTest reference. From the derived test class, protected members could
// not be reached that way.
class DayJournalTest : public testing::Test {
public:
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), Show(), reason))
            << reason;
    }
    std::string Show() const { return m_dir.File("demo.rsk"); }
    // The journal lies beside the show under the same base name. The tests read, cut and damage it
    // directly, between runs of the program.
    std::string Journal() const { return m_dir.File("demo.day"); }

    CCliRun Day(std::vector<std::string> args) {
        std::vector<std::string> all = {"-C", m_dir.Path().string(), "day", Show()};
        all.insert(all.end(), args.begin(), args.end());
        return RunShowriteCli(all);
    }
    CCliRun Keys(const std::string& script) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        return RunShowriteCli({"-C", m_dir.Path().string(), "keys", Show(), path, "--save"});
    }
    // Reads the number from the log's summary; the 7 is the length of "events=", and std::stoi
    // stops at the line end. Without a summary the result is -1, which no expected count equals,
    // so a missing summary fails the test.
    static int EventCount(const CCliRun& log) {
        const std::size_t at = log.out.find("events=");
        return at == std::string::npos ? -1 : std::stoi(log.out.substr(at + 7));
    }

    CTempDir m_dir;
};

TEST(DayEventLine, ReadsBackWhatItWrote) {
    // A fixed clock gives the same time, and so the same line, on every run.
    const CFixedClock clock(1'802'000'000);
    CDayEvent event;
    event.number = 12;
    event.time = clock.Now();
    event.clerk = "Gibson, Katherine";
    event.kind = EDayEventKind::Transfer;
    event.catalogNumber = 117;
    event.registration = "0180-012345";
    event.oldValue = "6/0180/12/0";
    event.newValue = "7/0180/12/0";
    // Holds both characters that would break the format: the bar that parts the fields and the
    // line end that parts the events.
    event.reason = "a | in the reason\nand a line end";
    const std::string line = DayEventLine(event, clock);
    CDayEvent read;
    ASSERT_TRUE(ParseDayEventLine(line, read)) << line;
    EXPECT_EQ(read.number, 12);
    EXPECT_EQ(read.time, event.time);
    EXPECT_EQ(read.kind, EDayEventKind::Transfer);
    EXPECT_EQ(read.catalogNumber, 117);
    EXPECT_EQ(read.oldValue, "6/0180/12/0");
    // The separator and the line end cannot stand in a field.
    EXPECT_EQ(read.reason, "a ! in the reason and a line end");
    // Any byte changed fails the line's check.
    for (std::size_t at = 0; at + 2 < line.size(); ++at) {
        std::string damaged = line;
        // Writes x, or y where an x already stands, so that the byte really differs from the one
        // it replaces.
        damaged[at] = damaged[at] == 'x' ? 'y' : 'x';
        EXPECT_FALSE(ParseDayEventLine(damaged, read)) << damaged;
    }
}

// Writes the journal back cut at each length its third line could have been left at, then runs the
// program on it. The two whole events must be read, the fragment must be dropped, and the next
// event must take the freed number 3.
TEST_F(DayJournalTest, ACrashAtAnyByteOfAnAppendLosesOnlyThatEvent) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    ASSERT_EQ(Day({"absent", "3"}).exitCode, 0);
    ASSERT_EQ(Day({"present", "4"}).exitCode, 0);
    const std::string whole = CTempDir::ReadFile(Journal());
    ASSERT_EQ(whole.back(), '\n');
    // The search starts at size - 2 to step over the final line end, and so finds the one closing
    // the second line. For "a\nb\n" the size is 4, the search from 2 finds 1, and the last line
    // starts at 2.
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    // Every length a write cut short can leave: the last line from nothing
    // to all of it but its line end.
    for (std::size_t cut = lastLine; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut - lastLine);
        // The saved bytes are written afresh in each round, which also removes the event that the
        // round before appended.
        CTempDir::WriteFile(Journal(), whole.substr(0, cut));
        const CCliRun log = Day({"log"});
        EXPECT_EQ(log.exitCode, 0) << log.err;
        // Still 2 at the longest cut, where just the line end is missing: an event counts only
        // once its line is closed.
        EXPECT_EQ(EventCount(log), 2);
        // With nothing left of the third line there is no fragment to tell about. Otherwise the
        // message quotes the fragment, and the comparison takes at most its first 40 bytes.
        if (cut > lastLine) {
            EXPECT_NE(log.err.find("message=The last line of the show-day journal " + Journal() + " (line 3, \"" +
                                   whole.substr(lastLine, std::min<std::size_t>(cut - lastLine, 40))),
                      std::string::npos)
                << log.err;
        } else {
        }
        // The next event follows the last whole one: the journal reads whole.
        const CCliRun mark = Day({"present", "5"});
        EXPECT_EQ(mark.exitCode, 0) << mark.err;
        EXPECT_EQ(mark.out, "catalog=5\nmark=present\nevent=3\n");
        const CCliRun after = Day({"log"});
        // An empty error output shows that no piece of the fragment was left in front of the new
        // event.
        EXPECT_EQ(after.err, "");
        EXPECT_EQ(EventCount(after), 3);
        EXPECT_NE(after.out.find("|present|5|"), std::string::npos);
        // The event cut short must not come back once another has taken its number.
        EXPECT_EQ(after.out.find("|present|4|"), std::string::npos);
    }
}

// A write the disk stops at each byte of an append (the file size limit,
// ulimit -f, as a full disk would): the program says the change was not
// kept, and the journal ends on its last whole event, so the next open has
// nothing to drop.
TEST_F(DayJournalTest, AnAppendStoppedAtAnyByteIsToldAndTakenBack) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    ASSERT_EQ(Day({"absent", "3"}).exitCode, 0);
    const std::string before = CTempDir::ReadFile(Journal());
    // Set by the first run that had room for the whole line; it ends the loop. The tries that
    // stopped short are counted beside it, so that the test can show the limit really took hold.
    bool whole = false;
    std::size_t stops = 0;
    // room is the number of bytes the journal may still grow by, starting from none. The bound of
    // 512 ends the loop even if no run ever succeeds, and the check of whole after the loop then
    // fails.
    for (std::size_t room = 0; room < 512 && !whole; ++room) {
        SCOPED_TRACE(room);
        CChildLimits limits;
        limits.fileBytes = before.size() + room;
        // Started directly because Day() takes no limits. The log below runs without the limit, so
        // it shows the state that the stopped run left behind.
        const CCliRun mark = RunShowriteCli({"-C", m_dir.Path().string(), "day", Show(), "present", "4"}, limits);
        whole = mark.exitCode == 0;
        const CCliRun log = Day({"log"});
        EXPECT_EQ(log.exitCode, 0) << log.err;
        // No message about a dropped last line: the stopped run took its own bytes back, and did
        // not leave them for the next open to clear away.
        EXPECT_EQ(log.err, "");
        if (whole) {
            EXPECT_EQ(mark.out, "catalog=4\nmark=present\nevent=3\n");
            EXPECT_EQ(EventCount(log), 3);
            continue;
        }
        ++stops;
        EXPECT_EQ(mark.exitCode, 1);
        // No event number may be printed for a mark that was not kept.
        EXPECT_EQ(mark.out.find("event="), std::string::npos) << mark.out;
        EXPECT_NE(mark.err.find("error=The show-day journal " + Journal() + " could not be written (write: "),
                  std::string::npos)
            << mark.err;
        // Compares the bytes and not just the events, so a part of a line left at the end would be
        // seen. It also gives the next round the same starting size for its limit.
        EXPECT_EQ(CTempDir::ReadFile(Journal()), before);
        EXPECT_EQ(EventCount(log), 2);
    }
    EXPECT_TRUE(whole);
    // Every length of the line short of the whole of it was tried.
    EXPECT_GT(stops, 40u);
}

// A fragment at the end can come from an append cut short, and the tests above show it dropped.
// Damage with whole lines after it is another matter: the program stops there and refuses to add
// to the journal.
TEST_F(DayJournalTest, ADamagedLineBeforeTheLastIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    ASSERT_EQ(Day({"absent", "3"}).exitCode, 0);
    ASSERT_EQ(Day({"present", "4"}).exitCode, 0);
    std::string bytes = CTempDir::ReadFile(Journal());
    // The first line end closes the freeze event, so the search for absent starts in the second
    // line.
    const std::size_t second = bytes.find('\n') + 1;
    // One letter changes while the line keeps its length and its separators.
    bytes[bytes.find("absent", second)] = 'A';
    CTempDir::WriteFile(Journal(), bytes);

    const CCliRun log = Day({"log"});
    EXPECT_EQ(log.exitCode, 1);
    // The event before the damaged line is still printed although the run fails; event 3 behind it
    // is not.
    EXPECT_EQ(EventCount(log), 1);
    EXPECT_NE(log.err.find("error=Line 2 of the show-day journal " + Journal() + " is damaged"), std::string::npos)
        << log.err;
    const CCliRun mark = Day({"present", "5"});
    EXPECT_EQ(mark.exitCode, 1);
    EXPECT_NE(mark.err.find("error=Line 2 of the show-day journal"), std::string::npos) << mark.err;
    // The journal must still hold the damaged bytes: the program neither repairs the line nor cuts
    // the file at it.
    EXPECT_EQ(CTempDir::ReadFile(Journal()), bytes);
}

TEST_F(DayJournalTest, BadInputIsToldAndWritesNothing) {
    // In this table exit code 1 goes with a well-formed command that the state of the show
    // forbids, and 2 with a command line that could not be understood.
    const struct {
        const char* what;
        bool frozen;
        // Further preparation after the freeze. A nullptr makes an empty std::function, which
        // tests false and is skipped.
        std::function<void(DayJournalTest&)> before;
        std::vector<std::string> args;
        int exitCode;
        const char* error;
    } cases[] = {
        {"a mark before the freeze", false, nullptr, {"absent", "3"}, 1, "error=The catalog numbers are not frozen"},
        {"a number no entry has", true, nullptr, {"present", "999"}, 1, "error=No entry has catalog number 999"},
        {"a deleted entry",
         true,
         [](DayJournalTest& test) {
             // Entry 38 is the last of the demo's catalog.
             const CCliRun order = RunShowriteCli({"order", test.Show()});
             // Skips the four characters of the searched text, its line end included, so at stands
             // on the registration. The text up to the next bar is the registration number that
             // the script types.
             const std::size_t at = order.out.find("\n38|") + 4;
             // A failed ASSERT inside the lambda leaves only the lambda; the case itself would go
             // on.
             ASSERT_EQ(test.Keys("{click 2}" + order.out.substr(at, order.out.find('|', at) - at) +
                                 "{Tab}{yes}{menu Form/Delete Entry}")
                           .exitCode,
                       0);
         },
         {"absent", "38"},
         1,
         "error=Entry 38 is deleted"},
        {"freezing twice", true, nullptr, {"freeze"}, 1, "error=The catalog numbers are frozen already"},
        {"unfreezing what is not frozen", false, nullptr, {"unfreeze"}, 1, "error=The catalog numbers are not frozen"},
        {"no number", true, nullptr, {"absent"}, 2, "day absent needs one catalog number"},
        {"a number that is not one", true, nullptr, {"absent", "3x"}, 2, "day absent needs one catalog number"},
        {"number zero", true, nullptr, {"present", "0"}, 2, "day present needs one catalog number"},
        {"an unknown command", true, nullptr, {"arrive", "3"}, 2, "day: unknown command arrive"},
        {"an option without its text", true, nullptr, {"absent", "3", "--reason"}, 2, "--reason needs a text"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // A journal left by the case before would make its freeze count for this one. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(Journal());
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), Show(), reason));
        if (test.frozen) {
            ASSERT_EQ(Day({"freeze"}).exitCode, 0);
        }
        if (test.before) test.before(*this);
        // The copies are taken after the freeze and the preparation, so that what they changed is
        // not blamed on the command under test.
        const std::string show = CTempDir::ReadFile(Show());
        // The cases without a freeze have no journal at this point, and a refused command must not
        // create one. That is why existence is compared apart from the contents.
        const bool hadJournal = std::filesystem::exists(Journal());
        const std::string journal = hadJournal ? CTempDir::ReadFile(Journal()) : std::string();
        const CCliRun run = Day(test.args);
        EXPECT_EQ(run.exitCode, test.exitCode) << run.out << run.err;
        EXPECT_NE(run.err.find(test.error), std::string::npos) << run.err;
        EXPECT_EQ(CTempDir::ReadFile(Show()), show);
        EXPECT_EQ(std::filesystem::exists(Journal()), hadJournal);
        if (hadJournal) {
            EXPECT_EQ(CTempDir::ReadFile(Journal()), journal);
        }
    }
}

TEST_F(DayJournalTest, AShowThatIsNotThereIsToldAsSuch) {
    const std::string missing = m_dir.File("missing.rsk");
    const CCliRun run = RunShowriteCli({"-C", m_dir.Path().string(), "day", missing, "freeze"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("error="), std::string::npos);
    EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
    // A refused freeze must not leave a journal for a show that does not exist.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("missing.day")));
}

TEST_F(DayJournalTest, OnlyTheCopyHoldingTheShowsLockWritesTheJournal) {
    // The freeze comes before the lock is taken; otherwise the mark could be refused for the
    // missing freeze and would say nothing about the lock.
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    const std::string journal = CTempDir::ReadFile(Journal());
    {
        // The test process itself plays the other copy and holds the lock file in the show's
        // folder. The block ends its hold, after which the same command goes through.
        CInstanceLock other;
        ASSERT_TRUE(other.Take(m_dir.File(kLockFileName)));
        const CCliRun mark = Day({"absent", "3"});
        EXPECT_EQ(mark.exitCode, 1);
        EXPECT_NE(mark.err.find("error=Another copy of Showrite is working on this show"), std::string::npos)
            << mark.err;
        EXPECT_EQ(CTempDir::ReadFile(Journal()), journal);
        // Reading it is not writing: the log prints.
        EXPECT_EQ(Day({"log"}).exitCode, 0);
    }
    EXPECT_EQ(Day({"absent", "3"}).exitCode, 0);
}

TEST_F(DayJournalTest, SaveEntryJournalsOnlyWhatItSaves) {
    // Before the freeze a new entry is an ordinary one: no journal.
    const char* newEntry =
        "{click 2}0101-000100{click 1}felix{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam"
        "{click 16}419{click 17}555-7777{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601"
        "{click 62}{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}";
    ASSERT_EQ(Keys(newEntry).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(Journal()));

    // While frozen, a class the checks of Save refuse (an adult as a
    // kitten) is neither saved nor journaled, and no reason is asked.
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    // Holds just the freeze event. Both refused saves below are compared with these bytes.
    const std::string journal = CTempDir::ReadFile(Journal());
    const CCliRun refused = Keys("{click 2}0101-000100{Tab}{menu Form/Class/Kitten}{F3}");
    // The class check has to come before the question: a reason asked for a change that is refused
    // anyway would be typed for nothing.
    EXPECT_EQ(refused.out.find("Reason for the"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("message=Cat too old."), std::string::npos) << refused.out;
    EXPECT_EQ(CTempDir::ReadFile(Journal()), journal);

    // A change without its reason is not saved.
    const CCliRun noReason = Keys("{click 2}0101-000100{Tab}{menu Form/Class/Champion}{text }{F3}");
    EXPECT_NE(noReason.out.find("message=The entry was not saved: a change of class or color"), std::string::npos)
        << noReason.out;
    EXPECT_EQ(CTempDir::ReadFile(Journal()), journal);
    // The journal alone cannot show whether the entry itself was changed, so the show is read back
    // as well.
    const CCliRun order = RunShowriteCli({"order", Show()});
    EXPECT_NE(order.out.find("|FELIX|6|"), std::string::npos) << order.out;
}

}  // namespace

namespace {

TEST(DayReadOnlyShow, AShowOpenedReadOnlyTakesNoShowDayCommand) {
    CTempDir dir;
    // One entry above the limit makes the show open read-only. The message below names 32768
    // entries, which puts kMaxLiveEntries at 32767.
    const std::string show = WriteShowOfSize(dir, "big.rsk", kMaxLiveEntries + 1);
    // An empty path would mean that no show was written, and the checks below would then fail for
    // another reason.
    ASSERT_FALSE(show.empty());
    const CCliRun freeze = RunShowriteCli({"-C", dir.Path().string(), "day", show, "freeze"});
    EXPECT_EQ(freeze.exitCode, 1);
    EXPECT_NE(freeze.err.find("error=The show data file " + show + " holds 32768 entries"), std::string::npos)
        << freeze.err;
    EXPECT_NE(freeze.err.find("It is open read-only"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("big.day")));
}

}  // namespace

namespace {

// Inputs that found faults in the journal's reader and writer, read again
// as the fuzz target reads them: each event written reads back to the line
// it was written as.
TEST(DayJournalRegressions, EventsReadWriteBackToTheSameLines) {
    const std::filesystem::path folder = std::filesystem::path(SHOWRITE_TEST_DATA) / "fuzz-regressions" / "day_journal";
    const CFixedClock clock(1'802'000'000);
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        ++files;
        // The files may hold damaged journals, so the check covers the events the parser could
        // read and does not ask that the whole file was good.
        const CJournalContents contents = ParseDayJournal(CTempDir::ReadFile(file.path().string()));
        for (const CDayEvent& event : contents.events) {
            const std::string line = DayEventLine(event, clock);
            CDayEvent again;
            ASSERT_TRUE(ParseDayEventLine(line, again)) << line;
            // Compares the written lines and not the fields. A line already has its separators and
            // line ends replaced, so writing the parsed event again must change nothing more.
            EXPECT_EQ(DayEventLine(again, clock), line);
        }
    }
    // An empty folder would pass the loop without checking anything.
    EXPECT_GT(files, 0);
}

}  // namespace

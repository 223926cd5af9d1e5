// The show data file holds catalog and exhibitor numbers in 16 bits: a
// show at that limit and one past it, through the real program.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "platform/settings_store.h"
#include "support/run_cli.h"
#include "support/show_of_size.h"
#include "support/temp_dir.h"

namespace {

// A whole new entry, keyed and saved on the form (F3).
const char* const kNewEntry =
    "{click 2}0101-000100{click 1}felix{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam"
    "{click 16}419{click 17}555-7777{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601{click 62}"
    "{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}";

// Each test has its own folder, which holds the show, the script and whatever the program writes
// beside them.
class CliFormatLimits : public testing::Test {
protected:
    // Makes a show with the given number of live entries. It is always called show.rsk, so a
    // second call in one test replaces the first show. EXPECT is used because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    std::string MakeShow(int live) {
        const std::string path = WriteShowOfSize(m_dir, "show.rsk", live);
        EXPECT_FALSE(path.empty());
        return path;
    }

    // Runs the program over the show with the script as its keystrokes. The options go after the
    // fixed arguments; without "--save" among them, the caller does not ask for the show to be
    // written at the end.
    CCliRun Keys(const std::string& show, const std::string& script, std::vector<std::string> options = {}) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        std::vector<std::string> args = {"-C", m_dir.Path().string(), "keys", show, path};
        args.insert(args.end(), options.begin(), options.end());
        return RunShowriteCli(args);
    }

    CTempDir m_dir;
};

TEST_F(CliFormatLimits, AShowAtTheLimitTakesNoMoreEntriesAndReadsBack) {
    const std::string show = MakeShow(kMaxLiveEntries);
    const CCliRun keyed = Keys(show, kNewEntry, {"--save"});
    // The new entry was refused, so the show still has 32767 entries and the save at the end
    // succeeds.
    EXPECT_EQ(keyed.exitCode, 0) << keyed.err;
    EXPECT_NE(keyed.out.find("message=This show has 32767 entries, the most a show data file can hold; no more can "
                             "be entered.\n"),
              std::string::npos)
        << keyed.out.substr(0, 400);
    const CCliRun check = RunShowriteCli({"check", show});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.out.find("\nlive=32767\n"), std::string::npos);
    EXPECT_EQ(check.err, "");
    // The catalog is numbered up to the last number the file holds.
    const CCliRun order = RunShowriteCli({"order", show});
    ASSERT_EQ(order.exitCode, 0) << order.err;
    EXPECT_NE(order.out.find("\n32767|"), std::string::npos);
    // A line that starts with a minus sign would be a catalog number that wrapped: 32767 + 1 in
    // signed 16 bits is -32768.
    EXPECT_EQ(order.out.find("\n-"), std::string::npos);
}

TEST_F(CliFormatLimits, AShowPastTheLimitOpensReadOnlyAndIsNeverWritten) {
    // One entry too many, 32768, which the program can read but must not write back.
    const std::string show = MakeShow(kMaxLiveEntries + 1);
    const std::string before = CTempDir::ReadFile(show);
    const CCliRun check = RunShowriteCli({"check", show});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.err.find("message=The show data file " + show +
                             " holds 32768 entries, more than the 32767 a show data file can hold. It is open "
                             "read-only"),
              std::string::npos)
        << check.err;
    const CCliRun keyed = Keys(show, kNewEntry, {"--save"});
    // The run fails at the save, unlike the show exactly at the limit, where the same script and
    // option end with 0.
    EXPECT_EQ(keyed.exitCode, 1);
    EXPECT_NE(keyed.out.find("message=This show has 32767 entries, the most"), std::string::npos);
    EXPECT_NE(keyed.err.find("error=Could not save the show data file " + show +
                             ": the show has 32768 entries, and a show data file holds at most 32767. The file "
                             "on disk has not been changed."),
              std::string::npos)
        << keyed.err;
    // The whole file is compared byte by byte, so even a rewrite with the same entries in another
    // form would be noticed.
    EXPECT_EQ(CTempDir::ReadFile(show), before);
    // Numbering stops at the limit: the last entry stays unnumbered, no number wraps.
    const CCliRun order = RunShowriteCli({"order", show});
    EXPECT_EQ(order.out.find("\n-"), std::string::npos);
    EXPECT_EQ(order.out.find("\n32768|"), std::string::npos);
}

// What the clerk is told on each empty form of a full show, before keying.
const std::string kFullNotice =
    "message=This show has 32767 entries, the most a show data file can hold; no new entry can be saved. An entry "
    "already in the show can still be called up, changed and saved.\n";

// Counts the places where the part occurs without overlap, going on after the end of each one:
// "aa" is found twice in "aaaa". The part must not be empty, or the search would stay at the same
// place for ever.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST_F(CliFormatLimits, AFullShowTellsTheClerkOnEachEmptyFormBeforeAnEntryIsKeyed) {
    struct CRun {
        const char* what;
        int live;
        // The last row drops the closing "{F3}" of kNewEntry, which is 4 characters, and ends with
        // "{F4}" instead, so the same entry is confirmed rather than just saved.
        std::string script;
        // Only notices that come while the script runs are counted, so two Clear Forms on a full
        // show give 2 and the one at the start is not included.
        std::size_t notices;
        bool refusedAtSave;
    } runs[] = {
        // The start's notice comes before the script: the script sees none.
        {"told at start, not again while the new entry is typed", kMaxLiveEntries, kNewEntry, 0, true},
        {"each Clear Form gives a new empty form", kMaxLiveEntries, "{F2}{F2}", 2, false},
        {"past the limit (read-only) as well", kMaxLiveEntries + 1, "{F2}", 1, false},
        {"one entry short: nothing is said, and the new entry saves", kMaxLiveEntries - 1, kNewEntry, 0, false},
        {"the entry that fills the show saves; the next empty form tells", kMaxLiveEntries - 1,
         std::string(kNewEntry) + "{F2}", 1, false},
        {"Confirm of the entry that fills the show tells the form it clears to", kMaxLiveEntries - 1,
         std::string(kNewEntry).substr(0, std::string(kNewEntry).size() - 4) + "{F4}", 1, false},
    };
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.what);
        // The show is made anew for each row, because some scripts add an entry and would change
        // the count for the next one.
        const std::string show = MakeShow(run.live);
        const CCliRun keyed = Keys(show, run.script);
        EXPECT_EQ(Count(keyed.out, kFullNotice), run.notices) << keyed.out.substr(0, 600) << keyed.err;
        // This message and the notice begin with the same words and differ only after the
        // semicolon, so both are matched in full. It must appear just in the row that tries to
        // save into a full show.
        EXPECT_EQ(keyed.out.find("message=This show has 32767 entries, the most a show data file can hold; no more "
                                 "can be entered.") != std::string::npos,
                  run.refusedAtSave)
            << keyed.out.substr(0, 600);
        // Told before the first key: nothing the clerk typed comes before it.
        if (run.notices > 0) {
            // The first message of any kind has to be the notice itself.
            EXPECT_EQ(keyed.out.find("message="), keyed.out.find(kFullNotice));
        }
    }
}

TEST_F(CliFormatLimits, AnEntryOfAFullShowIsStillCalledUpChangedAndSaved) {
    const std::string show = MakeShow(kMaxLiveEntries);
    // Typing the registration number of Sunny Boy and leaving the field calls up his entry; the
    // script then goes to the end of the name and adds to it. No new entry is made, so the limit
    // does not stand in the way.
    const CCliRun keyed = Keys(show, "0180-012345{Tab}{click 1}{End} junior{F3}", {"--save"});
    ASSERT_EQ(keyed.exitCode, 0) << keyed.out.substr(0, 600) << keyed.err;
    EXPECT_EQ(keyed.out.find("message="), std::string::npos) << keyed.out.substr(0, 600);
    // Typed in small letters and stored in capitals, which also shows that the text came through
    // the form.
    EXPECT_NE(CTempDir::ReadFile(show).find("|Sunny Boy JUNIOR|"), std::string::npos);
    const CCliRun check = RunShowriteCli({"check", show});
    // The count is the same as before, so the entry was changed in place and not added again.
    EXPECT_NE(check.out.find("\nlive=32767\n"), std::string::npos) << check.out;
}

TEST(FormatLimits, ExhibitorNumbersStopAtTheLastOneTheFileHolds) {
    CCatList entries;
    // One object serves for both entries: AppendCopy puts a copy in the list, so changing the
    // owner afterwards leaves the first entry with owner 7.
    CCat entry;
    entry.SetOwner(7);
    entries.AppendCopy(entry);
    // One number is left, so the first owner gets the last one and the second finds none.
    entries.SetHighestExhibitorNumber(kMaxExhibitorNumber - 1);
    EXPECT_EQ(entries.AssignExhibitorNumber(7, 0), kMaxExhibitorNumber);
    entry.SetOwner(8);
    entries.AppendCopy(entry);
    // 0 means that no number was given. The entry of owner 8 keeps 0 as well, as the next check
    // shows, instead of a number the file cannot hold.
    EXPECT_EQ(entries.AssignExhibitorNumber(8, 0), 0);
    EXPECT_EQ(entries.At(1).ExhibitorNumber(), 0);
}

}  // namespace

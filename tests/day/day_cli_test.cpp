// The show day through the real program: showrite-cli day and keys on the
// demo show, the show and its journal read back after each step.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/format.h"
#include "platform/instance_lock.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

// A new entry keyed and saved on the form, its registration serial and
// name given.
std::string NewEntry(const std::string& serial, const std::string& name) {
    // The script starts with F2 and ends with the F3 that saves, so several calls can be strung
    // into one script, as the freeze test does with three. The registration takes the fixed prefix
    // 0101-, so serial 000101 is looked up later as 0101-000101. The name is typed in small
    // letters and read back in capitals: abel is found as ABEL.
    return "{F2}{click 2}0101-" + serial + "{click 1}" + name +
           "{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam"
           "{click 16}419{click 17}555-7777{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601"
           "{click 62}{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}";
}

// Holds five of the seven fields that the order command prints for an entry. Order() fills it by
// position (fields 0, 1, 2, 5 and 6), so the member order here has to match the braces there.
struct COrderRow {
    int number = 0;
    std::string registration;
    std::string name;
    // Kept as text, not as a number: the correction test needs its length and its last digit, and
    // leading zeros would be lost in an int.
    std::string classCode;
    // In these tests 6 is what Open (champ) on the form gives and 7 is what Champion gives.
    int competitiveClass = 0;
};

// Drives the program as separate runs that share nothing but the files in m_dir. What one step did
// is therefore visible to the next step only if it reached the show or its journal on disk.
class DayCliTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here keeps the test body from running, so no test goes on against a show
        // that was not written. The literals in the tests (38 entries, late entries from 39) rest
        // on the demo show these default specs produce.
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), Show(), reason))
            << reason;
    }

    std::string Show() const { return m_dir.File("demo.rsk"); }
    std::string Journal() const { return m_dir.File("demo.day"); }

    // Options in before go ahead of the word day and args go after the show's path.
    // Day({"unfreeze"}, {"--answer", "no"}) runs: -C dir --answer no day dir/demo.rsk unfreeze.
    CCliRun Day(std::vector<std::string> args, std::vector<std::string> before = {}) {
        std::vector<std::string> all = {"-C", m_dir.Path().string()};
        all.insert(all.end(), before.begin(), before.end());
        all.push_back("day");
        all.push_back(Show());
        all.insert(all.end(), args.begin(), args.end());
        return RunShowriteCli(all);
    }

    // Writes the script over the one before it and plays it on the show. The run is given --save
    // because the tests read the result back from the show file in a later run.
    CCliRun Keys(const std::string& script) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        return RunShowriteCli({"-C", m_dir.Path().string(), "keys", Show(), path, "--save"});
    }

    std::vector<COrderRow> Order() {
        const CCliRun run = RunShowriteCli({"order", Show()});
        // EXPECT and not ASSERT, since ASSERT can stand only in a function returning void. After a
        // failed run the rows are whatever could still be read.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<COrderRow> rows;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            std::istringstream parts(line);
            // Two separators side by side give an empty field, which keeps the later positions
            // right. An empty field at the very end of a line is not counted by getline.
            for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
            // Lines of another shape are passed over before std::stoi, which throws on text that
            // does not start with a number.
            if (fields.size() != 7) continue;
            rows.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[5], std::stoi(fields[6])});
        }
        return rows;
    }

    // Takes a fresh reading of the show at each call. If two entries had one name, the later row
    // would win. Looking up a missing name with [] gives 0 and inserts it, so the tests that
    // expect an entry to be gone use count() instead.
    std::map<std::string, int> NumberOfName() {
        std::map<std::string, int> numbers;
        for (const COrderRow& row : Order()) numbers[row.name] = row.number;
        return numbers;
    }

    // The pointer goes into the caller's vector, so that vector must be held in a variable for as
    // long as the row is used. It is null when no row has the number.
    const COrderRow* Numbered(const std::vector<COrderRow>& rows, int number) {
        for (const COrderRow& row : rows)
            if (row.number == number) return &row;
        return nullptr;
    }

    // The journal's events as the log prints them, without their times.
    std::vector<std::string> Events() {
        const CCliRun run = Day({"log"});
        std::vector<std::string> events;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) {
            // Summary lines such as events=4 have no separator and are left out.
            if (line.find('|') == std::string::npos) continue;
            // number|time|clerk|kind|... -> number|kind|...
            const std::size_t time = line.find('|');
            // Each of these is the position of the separator after the named field's predecessor
            // is passed: time, clerk and kind mark the bars standing before those fields. Cutting
            // from kind keeps its bar, so 5|time|clerk|absent|3 becomes 5|absent|3.
            const std::size_t clerk = line.find('|', time + 1);
            const std::size_t kind = line.find('|', clerk + 1);
            events.push_back(line.substr(0, time) + line.substr(kind));
        }
        return events;
    }

    CTempDir m_dir;
};

// Follows the highest number through the day. The show has 38 entries, 38 is scratched, and the
// next three entries still get 39, 40 and 41. Then 41 is scratched and the next gets 42. Numbering
// by a count of the entries, or by the highest one still in the show, would give a number out a
// second time.
TEST_F(DayCliTest, FreezeKeepsTheNumbersAndLateEntriesTakeTheNextOnesNeverTwice) {
    const std::vector<COrderRow> before = Order();
    // The numbers written out below, from 38 to 42, hold only for a show of this size.
    ASSERT_EQ(before.size(), 38u);
    const CCliRun freeze = Day({"freeze"});
    ASSERT_EQ(freeze.exitCode, 0) << freeze.err;
    EXPECT_EQ(freeze.out, "frozen=yes\nhighest=38\nevent=1\n");

    // The highest number's entry is scratched: its number is not given again.
    const CCliRun scratched =
        Keys("{click 2}" + Numbered(before, 38)->registration + "{Tab}{yes}{menu Form/Delete Entry}");
    ASSERT_EQ(scratched.exitCode, 0) << scratched.err;

    // Three saves in one run: the numbers follow the order of saving, so the first status line
    // names 39 and the last 41.
    const CCliRun late = Keys(NewEntry("000101", "abel") + NewEntry("000102", "baker") + NewEntry("000103", "cole"));
    ASSERT_EQ(late.exitCode, 0) << late.err;
    EXPECT_NE(late.out.find("status=Late entry 39.\n"), std::string::npos) << late.out;
    EXPECT_NE(late.out.find("status=Late entry 41.\n"), std::string::npos);

    std::map<std::string, int> numbers = NumberOfName();
    EXPECT_EQ(numbers["ABEL"], 39);
    EXPECT_EQ(numbers["BAKER"], 40);
    EXPECT_EQ(numbers["COLE"], 41);
    // Every entry of the printed catalog keeps its number, wherever the late
    // entries sort in.
    for (const COrderRow& row : before) {
        // Entry 38 was deleted above, and looking its name up here would read 0.
        if (row.number != 38) {
            EXPECT_EQ(numbers[row.name], row.number) << row.name;
        }
    }
    EXPECT_EQ(numbers.count(Numbered(before, 38)->name), 0u);

    // A late entry scratched again keeps its number unused too.
    ASSERT_EQ(Keys("{click 2}0101-000103{Tab}{yes}{menu Form/Delete Entry}" + NewEntry("000104", "dunn")).exitCode, 0);
    // The map is a copy of an earlier reading, so it has to be taken again after the new entry.
    numbers = NumberOfName();
    EXPECT_EQ(numbers["DUNN"], 42);
    EXPECT_EQ(numbers.count("COLE"), 0u);

    // Printing the catalog numbers nothing afresh, twice over.
    const std::vector<COrderRow> frozen = Order();
    for (const char* copy : {"first.txt", "second.txt"}) {
        const CCliRun print =
            RunShowriteCli({"-C", m_dir.Path().string(), "report", "catalog-full", Show(), "--text", m_dir.File(copy)});
        ASSERT_EQ(print.exitCode, 0) << print.err;
    }
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("first.txt")), CTempDir::ReadFile(m_dir.File("second.txt")));
    // The printed catalog carries the frozen numbers: the late entries'
    // numbers after their names, wherever they sort in.
    const std::string catalog = CTempDir::ReadFile(m_dir.File("first.txt"));
    for (const auto& [name, number] : {std::pair<const char*, int>{"ABEL", 39}, {"BAKER", 40}, {"DUNN", 42}}) {
        // The line end before the name and the blank after it tie the match to a line that starts
        // with this very name.
        const std::size_t at = catalog.find(std::string("\n") + name + " ");
        ASSERT_NE(at, std::string::npos) << name;
        // at is the line end before the entry, so the line starts at at + 1 and runs up to the
        // next line end, which is left out.
        const std::string line = catalog.substr(at + 1, catalog.find('\n', at + 1) - at - 1);
        // The blanks on both sides keep 39 from being found inside a longer number such as 139.
        EXPECT_NE(line.find(" " + std::to_string(number) + " "), std::string::npos) << line;
    }
    const std::vector<COrderRow> after = Order();
    ASSERT_EQ(after.size(), frozen.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].number, frozen[i].number) << after[i].name;

    // The columns are number, kind, catalog number, registration, old value, new value and reason.
    // The freeze stores the highest number, 38, as its new value. Deleting two entries and
    // printing the catalog twice added no event, so the numbers run from 1 to 5 without a gap.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "1|frozen|0|||38|",
                            "2|late entry|39|0101-000101||6/0101/6/1|",
                            "3|late entry|40|0101-000102||6/0101/6/1|",
                            "4|late entry|41|0101-000103||6/0101/6/1|",
                            "5|late entry|42|0101-000104||6/0101/6/1|",
                        }));
}

TEST_F(DayCliTest, UnfreezeAsksAndNumbersAfresh) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    ASSERT_EQ(Keys(NewEntry("000101", "abel")).exitCode, 0);
    // Declining the question ends with exit code 1 and leaves 39 in place. It also writes no
    // event: the freeze is 1, the late entry 2, and the unfreeze that goes through further down is
    // 3.
    const CCliRun no = Day({"unfreeze"}, {"--answer", "no"});
    EXPECT_EQ(no.exitCode, 1);
    EXPECT_NE(no.err.find("message=Unfreeze the catalog numbers?"), std::string::npos) << no.err;
    EXPECT_EQ(NumberOfName()["ABEL"], 39);

    const CCliRun yes = Day({"unfreeze"});
    ASSERT_EQ(yes.exitCode, 0) << yes.err;
    EXPECT_EQ(yes.out, "frozen=no\nevent=3\n");
    // The late entry sorts into its place again.
    EXPECT_NE(NumberOfName()["ABEL"], 39);
    EXPECT_EQ(Events().back(), "3|unfrozen|0||||");
}

// The marks use up the event numbers in turn: freeze 1, present for entries 1, 2 and 4 as events 2
// to 4, absent 5, withdrawn 6, the corrected mark 7 and the transfer 8. The expected texts depend
// on this order of steps.
TEST_F(DayCliTest, CheckInMarksACorrectedMarkAndATransferWithItsReason) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    const std::vector<COrderRow> rows = Order();
    for (const char* number : {"1", "2", "4"}) EXPECT_EQ(Day({"present", number}).exitCode, 0);
    const CCliRun absent = Day({"absent", "3", "--reason", "vet certificate"});
    ASSERT_EQ(absent.exitCode, 0) << absent.err;
    EXPECT_EQ(absent.out, "catalog=3\nmark=absent\nevent=5\n");
    EXPECT_EQ(Day({"withdrawn", "5"}).exitCode, 0);
    // The same mark again writes nothing; another mark is a new event that
    // keeps the old one.
    const CCliRun again = Day({"absent", "3"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "catalog=3\nmark=absent\nevent=none\n");
    EXPECT_EQ(Day({"present", "3"}).exitCode, 0);

    // An open cat that finished its title since: moved to champion on the
    // form, with its reason, its number kept.
    const COrderRow* open = nullptr;
    // Takes the first class 6 entry in the order. The pointer goes into rows, which stays
    // untouched to the end of the test, so the old registration and name can still be compared
    // after the change.
    for (const COrderRow& row : rows)
        if (row.competitiveClass == 6 && !open) open = &row;
    ASSERT_NE(open, nullptr);
    // The reason stands before {F3} in the script, so that it is ready when the save asks for it.
    const CCliRun transfer =
        Keys("{click 2}" + open->registration + "{Tab}{menu Form/Class/Champion}{text Finished her title}{F3}");
    ASSERT_EQ(transfer.exitCode, 0) << transfer.err;
    EXPECT_NE(transfer.out.find(Format("status=Entry %d: transfer.", open->number)), std::string::npos) << transfer.out;
    const std::vector<COrderRow> after = Order();
    const COrderRow* moved = Numbered(after, open->number);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->name, open->name);
    EXPECT_EQ(moved->competitiveClass, 7);

    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 8u);
    // Event n is at index n - 1. The old value is empty because entry 3 had no mark before; event
    // 7 below has absent there.
    EXPECT_EQ(events[4], "5|absent|3|" + Numbered(rows, 3)->registration + "||absent|vet certificate");
    EXPECT_EQ(events[5], "6|withdrawn|5|" + Numbered(rows, 5)->registration + "||withdrawn|");
    EXPECT_EQ(events[6], "7|present|3|" + Numbered(rows, 3)->registration + "|absent|present|");
    const std::string& moveEvent = events[7];
    // rfind with start 0 can match only at the start of the text, so the result 0 means that the
    // line begins with this prefix. Of the old value just the leading 6/ is compared, as the rest
    // depends on which entry was picked.
    EXPECT_EQ(moveEvent.rfind("8|transfer|" + std::to_string(open->number) + "|" + open->registration + "|6/", 0), 0u)
        << moveEvent;
    EXPECT_NE(moveEvent.find("|7/"), std::string::npos) << moveEvent;
    EXPECT_EQ(moveEvent.substr(moveEvent.rfind('|')), "|Finished her title");
}

}  // namespace

namespace {

TEST_F(DayCliTest, AColorClassCorrectedOnTheFormIsACorrectionThatKeepsTheNumber) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    // A female of a plain four-digit class entered as the male: the judge's
    // correction.
    std::optional<COrderRow> female;
    // The row is copied into the optional because the vector from Order() is gone once the loop
    // ends. An odd last digit marks the female class.
    for (const COrderRow& row : Order())
        if (!female && row.competitiveClass == 6 && row.classCode.size() == 4 && (row.classCode[3] - '0') % 2 == 1)
            female = row;
    ASSERT_TRUE(female.has_value());
    std::string male = female->classCode;
    // The last digit is odd, so it is at least 1 and taking one off cannot fall below the
    // character 0. A code ending in 1 becomes one ending in 0.
    --male[3];
    const CCliRun keyed =
        Keys("{click 2}" + female->registration + "{Tab}{click 8}" + male + "{Tab}{text Corrected by the judge}{F3}");
    ASSERT_EQ(keyed.exitCode, 0) << keyed.err;
    EXPECT_NE(keyed.out.find(Format("status=Entry %d: correction.", female->number)), std::string::npos) << keyed.out;
    const std::vector<std::string> events = Events();
    // The freeze and one correction: changing the color class in one save makes a single event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].rfind(Format("2|correction|%d|%s|6/%s/", female->number, female->registration.c_str(),
                                     female->classCode.c_str()),
                              0),
              0u)
        << events[1];
    // The new value still starts with 6, the same competitive class as the old one, while the
    // color class differs. That is the case journaled as a correction and not as a transfer.
    EXPECT_NE(events[1].find("|6/" + male + "/"), std::string::npos) << events[1];
    EXPECT_EQ(events[1].substr(events[1].rfind('|')), "|Corrected by the judge");
    for (const COrderRow& row : Order()) {
        if (row.name == female->name) {
            EXPECT_EQ(row.number, female->number);
        }
    }
}

TEST_F(DayCliTest, TheShowSavedUnderAnotherNameTakesItsDayAlong) {
    ASSERT_EQ(Day({"freeze"}).exitCode, 0);
    ASSERT_EQ(Day({"absent", "3"}).exitCode, 0);
    const std::string renamed = m_dir.File("sunday.rsk");
    // The steps after Save As work on the renamed show. The window's own steps, down to {button
    // Close}, are given before the menu step that opens Check-In.
    const CCliRun keyed = Keys("{file " + renamed +
                               "}{menu File/Save As...}{into Catalog Number: 4}{button Absent}{button Close}"
                               "{menu Show Day/Check-In...}" +
                               NewEntry("000101", "abel"));
    ASSERT_EQ(keyed.exitCode, 0) << keyed.err;
    // Day() is tied to demo.rsk, so the renamed show is asked for directly.
    const CCliRun log = RunShowriteCli({"day", renamed, "log"});
    EXPECT_EQ(log.exitCode, 0) << log.err;
    EXPECT_NE(log.out.find("|absent|3|"), std::string::npos) << log.out;
    EXPECT_NE(log.out.find("|absent|4|"), std::string::npos);
    EXPECT_NE(log.out.find("|late entry|39|"), std::string::npos);
    // Two events came along from the first show, the freeze and absent 3. Absent 4 and the late
    // entry were added under the new name, which makes 4.
    EXPECT_NE(log.out.find("\nevents=4\nfrozen=yes\n"), std::string::npos);
    const CCliRun order = RunShowriteCli({"order", renamed});
    EXPECT_NE(order.out.find("\n39|0101-000101|ABEL|"), std::string::npos) << order.out;
    // The first name's journal stays as it was.
    EXPECT_NE(Day({"log"}).out.find("\nevents=2\n"), std::string::npos);
}

}  // namespace

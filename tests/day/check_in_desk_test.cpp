// The check-in desk on the demo show, as the clerk works it through the
// Check-In dialog of a keystroke script, read back from the journal and
// against the check-in sheets the program prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/document.h"
#include "day/check_in_desk.h"
#include "day/day_of_show.h"
#include "form/form_view.h"
#include "support/form_keys.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

// Mark(3, "Absent") gives "{into Catalog Number: 3}{button Absent}": the number has to be in the
// field before the button is pressed.
std::string Mark(int number, const char* button) {
    return "{into Catalog Number: " + std::to_string(number) + "}{button " + button + "}";
}

// Each test starts from a newly generated demo show whose catalog numbers are already frozen. The
// form, the day's state and the printed sheets all come from the same show file.
class CheckInDeskTest : public testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_files.File("rosk.cdm"),
                                        m_files.File("demo.rsk"), reason))
            << reason;
        // The form can be built only once both files are written, hence the pointer filled here
        // rather than a plain member.
        m_keys = std::make_unique<CFormKeys>(CFormKeys::CFiles{m_files.File("demo.rsk"), m_files.File("rosk.cdm")});
        m_keys->Keys("{menu Show Day/Freeze Catalog Numbers}");
        ASSERT_TRUE(Day().IsFrozen());
    }

    CDayOfShow& Day() { return m_keys->View().DayOfShow(); }

    // The catalog numbers of the check-in sheets as the program prints them.
    std::vector<int> SheetNumbers() {
        const std::string text = m_files.File("sheets.txt");
        const CCliRun run = RunShowriteCli({"report", "checkin-sheets", m_keys->ShowPath(), "--text", text});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<int> numbers;
        std::istringstream in(CTempDir::ReadFile(text));
        // Takes the number that starts a line, after optional spaces, and needs a space behind it;
        // other lines are skipped. The numbers stay in printed order, which the order test relies
        // on.
        const std::regex entryLine(R"(^ *([0-9]+) .*)");
        std::smatch match;
        for (std::string line; std::getline(in, line);)
            if (std::regex_match(line, match, entryLine)) numbers.push_back(std::stoi(match[1]));
        return numbers;
    }

    // Declared before m_keys, so it is destroyed after it: the form goes while the folder object
    // still stands.
    CTempDir m_files;
    std::unique_ptr<CFormKeys> m_keys;
};

TEST_F(CheckInDeskTest, CheckingInTheDemoShowWithAbsenteesAndACorrectedMark) {
    std::string script;
    for (int number = 1; number <= 38; ++number) {
        if (number == 3 || number == 25 || number == 17)
            script += Mark(number, "Absent");
        else if (number == 30)
            script += Mark(number, "Withdrawn");
        else
            script += Mark(number, "Present");
    }
    // 17 came after all: marked again by mistake, then corrected.
    script += Mark(17, "Present") + "{button Correct}{button Present}";
    // A number no entry has marks nothing.
    script += Mark(99, "Present") + "{button Close}{menu Show Day/Check-In...}";
    // The dialog's keys stand in the script ahead of the menu command that opens the dialog, so
    // that command must come last.
    const std::vector<std::string> log = m_keys->Keys(script);
    auto said = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
    EXPECT_TRUE(said("status=Entry 3 is absent."));
    EXPECT_TRUE(said("status=Entry 17 is marked absent already: press F2 to correct its mark."));
    EXPECT_TRUE(said("status=Entry 17 is present."));
    EXPECT_TRUE(said("status=No entry has catalog number 99: check the number against the catalog."));
    // Of 38 entries, 3 and 25 stay absent and 30 is withdrawn; 17 has moved from absent to
    // present, which leaves 38 - 2 - 1 = 35.
    EXPECT_EQ(log.back(), "status=Present: 35  Absent: 2  Withdrawn: 1  Not yet seen: 0");

    const CDayState& state = m_keys->View().Document().DayState();
    EXPECT_EQ(state.Find(17)->mark, EDayMark::kPresent);
    EXPECT_EQ(state.Find(25)->mark, EDayMark::kAbsent);
    EXPECT_EQ(state.Find(30)->mark, EDayMark::kWithdrawn);
    // The freeze is one event, the 38 first marks follow, and the correction of 17 is the last: 1
    // + 38 + 1 = 40. The refused second mark of 17 and the unknown 99 add none.
    EXPECT_EQ(state.stamp.lastEvent, 40);

    // The journal read back by another run holds the same day.
    const CCliRun printed = RunShowriteCli({"day", m_keys->ShowPath(), "log"});
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_NE(printed.out.find("|absent|17|"), std::string::npos);
    EXPECT_NE(printed.out.find("|present|17|"), std::string::npos);
    // The correction keeps both marks, the old one before the new.
    EXPECT_NE(printed.out.find("|absent|present|\n"), std::string::npos);
    EXPECT_NE(printed.out.find("\nevents=40\nfrozen=yes\n"), std::string::npos) << printed.out;
}

TEST_F(CheckInDeskTest, TheCatsNotYetSeenAreInCheckInSheetOrder) {
    const std::vector<int> sheets = SheetNumbers();
    ASSERT_EQ(sheets.size(), 38u);
    CCheckInDesk desk(Day());
    EXPECT_EQ(desk.NotSeen(), sheets);
    // The first, sixth and last of the sheets, so that the list loses cats at both ends and
    // inside.
    const std::set<int> marked = {sheets[0], sheets[5], sheets[37]};
    for (int number : marked) {
        desk.SetNumber(std::to_string(number));
        ASSERT_NE(desk.Entry(), nullptr);
        EXPECT_FALSE(desk.OwnerText().empty());
        EXPECT_TRUE(desk.Mark(EDayMark::kPresent)) << desk.Message();
    }
    // Filtered from the sheets rather than sorted, so the comparison checks the order as well as
    // the 38 - 3 = 35 numbers left.
    std::vector<int> rest;
    for (int number : sheets)
        if (!marked.count(number)) rest.push_back(number);
    EXPECT_EQ(desk.NotSeen(), rest);
    EXPECT_EQ(desk.PresentCount(), 3);
    EXPECT_EQ(desk.NotSeenCount(), 35);
}

}  // namespace

// The confirm list's commands run from the form: grouping and clearing
// the entries the clerk confirmed.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/document.h"
#include "model/cat.h"
#include "support/form_keys.h"

namespace {

// A whole new entry and owner; reg, name and phone tell the entries apart.
std::string EntryScript(const std::string& reg, const std::string& name, const std::string& phone,
                        const std::string& owner, const std::string& fee) {
    // Each field is reached by its own click, so an empty name types nothing and leaves the other
    // fields in place. The last click, on 62, leaves the postal code field before the menu
    // commands run.
    return "{click 2}" + reg + "{click 1}" + name +
           "{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam{click 16}419{click 17}" + phone +
           "{click 15}" + owner + "{click 18}1 oak st{click 19}toledo{click 21}43601{click 62}" +
           "{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/" + fee + "}";
}

bool Logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

struct CConfirmTwo : ::testing::Test {
    void SetUp() override {
        // F4 saves the entry, lists it and clears the form, so the second script starts on an
        // empty form.
        form.Keys(EntryScript("0101-000100", "felix", "555-7777", "ann lee", "First Entry") + "{F4}");
        form.Keys(EntryScript("0101-000200", "tom", "555-8888", "bob ray", "Second Entry") + "{F4}");
        ASSERT_EQ(form.View().ConfirmList().Size(), 2u);
        // The tests read these entries after the commands have emptied the list, so emptying it
        // must leave the entries themselves alive.
        first = &form.View().ConfirmList().At(0);
        second = &form.View().ConfirmList().At(1);
    }
    CFormKeys form;
    CCat* first = nullptr;
    CCat* second = nullptr;
};

TEST_F(CConfirmTwo, GroupGivesOneNumberEmptiesTheListAndSaves) {
    const std::vector<std::string> log = form.Keys("{menu Entries/Group Entries}");
    EXPECT_TRUE(Logged(log, "status=2 Entries Grouped.")) << ::testing::PrintToString(log);
    EXPECT_NE(first->ExhibitorNumber(), 0);
    EXPECT_EQ(second->ExhibitorNumber(), first->ExhibitorNumber());
    EXPECT_TRUE(form.View().ConfirmList().IsEmpty());
    // Grouping saves the show as its last effect, so the document no longer counts as modified.
    EXPECT_FALSE(form.View().Document().IsModified());
    EXPECT_EQ(form.Text(104), "0");
}

TEST_F(CConfirmTwo, ClearEmptiesTheListOnly) {
    const std::vector<std::string> log = form.Keys("{menu Entries/Clear Confirmed}");
    EXPECT_TRUE(Logged(log, "status=No entries waiting to be printed.")) << ::testing::PrintToString(log);
    EXPECT_TRUE(form.View().ConfirmList().IsEmpty());
    // Nothing has been grouped before, so a number other than 0 here would mean that clearing also
    // numbered the entries.
    EXPECT_EQ(first->ExhibitorNumber(), 0);
    EXPECT_EQ(form.Text(104), "0");
}

TEST_F(CConfirmTwo, TheEntryOnTheFormIsConfirmedFirst) {
    // No F4 follows this script: the third entry is still unsaved on the form. The count of 3
    // proves that the command confirms it before it groups.
    form.Keys(EntryScript("0101-000300", "max", "555-9999", "cy doe", "Second Entry"));
    const std::vector<std::string> log = form.Keys("{menu Entries/Group Entries}");
    EXPECT_TRUE(Logged(log, "status=3 Entries Grouped.")) << ::testing::PrintToString(log);
}

TEST_F(CConfirmTwo, AFormThatDoesNotSaveStopsTheCommand) {
    // A name is required: the save stops and the list stays as it was.
    form.Keys(EntryScript("0101-000400", "", "555-6666", "di fox", "Second Entry") + "{menu Entries/Group Entries}");
    // The form keeps its changes, the two earlier entries stay listed, and neither grouping nor
    // numbering has begun.
    EXPECT_TRUE(form.View().IsFormModified());
    EXPECT_EQ(form.View().ConfirmList().Size(), 2u);
    EXPECT_EQ(first->ExhibitorNumber(), 0);
}

TEST_F(CConfirmTwo, UngroupTakesTheNumbersAway) {
    form.Keys("{menu Entries/Group Entries}");
    ASSERT_NE(first->ExhibitorNumber(), 0);
    // Grouping emptied the list, so both entries must be listed again before Ungroup has anything
    // to work on.
    form.View().ConfirmList().Append(*first);
    form.View().ConfirmList().Append(*second);
    form.Keys("{menu Entries/Ungroup Entries}");
    EXPECT_EQ(first->ExhibitorNumber(), 0);
    EXPECT_EQ(second->ExhibitorNumber(), 0);
    EXPECT_TRUE(form.View().ConfirmList().IsEmpty());
    EXPECT_FALSE(form.View().Document().IsModified());
}

// Print Confirmed from a script as from the window: its preview (Shift+F5)
// keeps the list, F5 prints it, empties the list, says so and saves.
TEST_F(CConfirmTwo, PreviewKeepsTheListAndPrintConfirmedEmptiesIt) {
    std::vector<std::string> log = form.Keys("{Shift+F5}");
    EXPECT_TRUE(Logged(log, "preview=confirmation pages=2")) << ::testing::PrintToString(log);
    EXPECT_EQ(form.View().ConfirmList().Size(), 2u);
    log = form.Keys("{F5}");
    EXPECT_TRUE(Logged(log, "printed=confirmation pages=2")) << ::testing::PrintToString(log);
    EXPECT_TRUE(Logged(log, "status=2 Entries Printed.")) << ::testing::PrintToString(log);
    EXPECT_TRUE(form.View().ConfirmList().IsEmpty());
    EXPECT_NE(first->ExhibitorNumber(), 0);
    EXPECT_FALSE(form.View().Document().IsModified());
}

}  // namespace

namespace {

// F6 groups the confirm list under its first owner's number before it shows
// the exhibitor: with two owners waiting and a third on the form it asks,
// and No leaves every number as it was.
TEST(F6Grouping, OtherOwnersWaitingAreGroupedOnlyWhenTheClerkSaysSo) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        CFormKeys form;
        form.Keys(EntryScript("0101-000100", "felix", "555-7777", "ann lee", "First Entry") + "{F4}");
        form.Keys(EntryScript("0101-000200", "tom", "555-8888", "bob ray", "First Entry") + "{F4}");
        form.Keys(EntryScript("0101-000300", "max", "555-9999", "cy dee", "First Entry"));
        const std::vector<std::string> log = form.Keys(std::string(yes ? "{yes}{ok}" : "{no}") + "{button Done}{F6}");
        EXPECT_TRUE(Logged(log, "message=Group 3 owners under Ann Lee's exhibitor number?"));
        CCatList& entries = form.View().Document().Entries();
        const std::size_t n = entries.Size();
        const int a = entries.At(n - 3).ExhibitorNumber();
        const int b = entries.At(n - 2).ExhibitorNumber();
        const int c = entries.At(n - 1).ExhibitorNumber();
        if (yes) {
            EXPECT_NE(a, 0);
            EXPECT_EQ(b, a);
            EXPECT_EQ(c, a);
        } else {
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 0);
            EXPECT_EQ(c, 0);
        }
        // The entries wait for their confirmations either way.
        EXPECT_EQ(form.View().ConfirmList().Size(), 3u);
    }
}

// One owner's entries are grouped as before, without a question.
TEST(F6Grouping, OneOwnerIsGroupedWithoutAQuestion) {
    CFormKeys form;
    form.Keys(EntryScript("0101-000100", "felix", "555-7777", "ann lee", "First Entry") + "{F4}");
    form.Keys("{click 16}419{click 17}555-7777{Tab}");
    form.Keys(EntryScript("0101-000200", "tom", "555-7777", "ann lee", "Second Entry"));
    const std::vector<std::string> log = form.Keys("{button Done}{F6}");
    for (const std::string& line : log) EXPECT_EQ(line.find("message=Group"), std::string::npos) << line;
}

}  // namespace

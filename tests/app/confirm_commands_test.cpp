/*
 * Checks what grouping and ungrouping do to the exhibitor numbers of the entries in the confirm
 * list, and how that list is totalled. Build fills the document from rows and puts the marked ones
 * in the list; a command then runs on both, and the tests compare the numbers, messages, status
 * texts and saved file.
 */
#include "app/confirm_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/confirm_list.h"
#include "doc_fixture.h"
#include "support/show_builder.h"

namespace {

// One entry of a test show: whose it is, its fee kind, the number it holds,
// and whether Confirm Entry put it in the list.
struct CEntryRow {
    std::int32_t owner;
    EFeeKind feeKind;
    // 0 means that the entry has no number yet.
    int number;
    bool listed;
};

struct CGroupCase {
    const char* name;
    std::vector<CEntryRow> entries;
    std::vector<int> numbers;  // afterwards, entry by entry
    const char* warning;       // nullptr: none
};

class CConfirmCommandsTest : public CDocTest {
protected:
    // Rows may name owners 1 to 3 only, the people added here. The highest number in the rows
    // becomes the document's highest, so that a new number follows on from it: with all rows at 0
    // the first group gets 1.
    void Build(const std::vector<CEntryRow>& rows) {
        for (std::int32_t id : {1, 2, 3}) CShowBuilder::AddPerson(m_doc.People(), "Owner, No" + std::to_string(id), id);
        int highest = 0;
        for (const CEntryRow& row : rows) {
            CEntrySpec spec;
            spec.owner = row.owner;
            spec.feeKind = row.feeKind;
            spec.exhibitorNumber = row.number;
            spec.name = "CAT " + std::to_string(m_doc.Entries().Size() + 1);
            CCat& entry = m_doc.Entries().Append(MakeEntry(spec));
            if (row.listed) m_list.Append(entry);
            highest = std::max(highest, row.number);
        }
        m_doc.Entries().SetHighestExhibitorNumber(highest);
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (const CCat* entry : m_doc.Entries()) numbers.push_back(entry->ExhibitorNumber());
        return numbers;
    }

    CConfirmList m_list;
};

// The number goes to the owners' unlisted entries too. In the third case the list holds owner 1
// with 3 and owner 2 with 7: both of owner 2's entries become 3, while owner 3, who is not in the
// list, keeps 5.
TEST_F(CConfirmCommandsTest, GroupingGivesTheFirstOwnersNumberAndWarnsUnlessOneFirstEntry) {
    const CGroupCase cases[] = {
        {"two of A and one of B, B's other entry too",
         {{1, EFeeKind::First, 0, true},
          {1, EFeeKind::Second, 0, true},
          {2, EFeeKind::Second, 0, true},
          {2, EFeeKind::Second, 0, false}},
         {1, 1, 1, 1},
         nullptr},
        {"two first entries still group",
         {{1, EFeeKind::First, 0, true}, {2, EFeeKind::First, 0, true}},
         {1, 1},
         "Warning: 2 entries marked as 1st Entry!"},
        {"an owner's 7 becomes the first owner's 3",
         {{1, EFeeKind::First, 3, true},
          {2, EFeeKind::Second, 7, true},
          {2, EFeeKind::Second, 7, false},
          {3, EFeeKind::First, 5, false}},
         {3, 3, 3, 5},
         nullptr},
        {"no first entry",
         {{2, EFeeKind::Second, 4, true}, {2, EFeeKind::Additional, 4, true}},
         {4, 4},
         kNoFirstEntryWarning},
        {"the same first entry twice counts twice",
         {{1, EFeeKind::First, 0, true}},
         {1},
         "Warning: 2 entries marked as 1st Entry!"},
    };
    for (const CGroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc.New();
        m_list.Clear();
        // The host goes on recording from case to case, so each case counts only the messages
        // shown after this point.
        const std::size_t seen = m_host.Messages().size();
        Build(c.entries);
        // Only the last case lists a single entry; it is put in a second time here, which is why
        // its warning speaks of 2 entries.
        if (m_list.Size() == 1) m_list.Append(m_list.At(0));
        // The result counts the lines of the list, not the entries changed: the first case gives 3
        // although four entries get a number.
        EXPECT_EQ(GroupConfirmList(m_doc, m_list, m_host), static_cast<int>(m_list.Size()));
        EXPECT_EQ(Numbers(), c.numbers);
        const std::size_t shown = m_host.Messages().size() - seen;
        if (c.warning) {
            // It must stop here on a wrong count, since back() needs at least one message.
            ASSERT_EQ(shown, 1u);
            EXPECT_EQ(m_host.Messages().back().text, c.warning);
            EXPECT_EQ(m_host.Messages().back().icon, EIcon::Exclamation);
        } else {
            EXPECT_EQ(shown, 0u);
        }
    }
}

TEST_F(CConfirmCommandsTest, GroupEntriesClearsReportsAndSaves) {
    const std::string path = m_dir.File("show.rsk");
    m_doc.SetPathName(path);
    Build({{1, EFeeKind::First, 0, true}, {2, EFeeKind::Second, 0, true}});
    GroupEntries(m_doc, m_list, m_host);
    EXPECT_TRUE(m_list.IsEmpty());
    // The order counts: the emptied list reports itself first, so the count of grouped entries is
    // what stays on the status bar.
    EXPECT_EQ(m_host.StatusTexts(), (std::vector<std::string>{kNoEntriesWaiting, "2 Entries Grouped."}));
    // A second document reads the file, so the number found was really saved and not just held in
    // memory.
    CRoskDoc reread(m_host, m_settings, m_clock);
    ASSERT_TRUE(reread.Open(path));
    EXPECT_EQ(reread.Entries().At(1).ExhibitorNumber(), 1);
}

TEST_F(CConfirmCommandsTest, UngroupSetsZeroOnTheListedEntriesOnly) {
    m_doc.SetPathName(m_dir.File("show.rsk"));
    Build({{1, EFeeKind::First, 5, true}, {1, EFeeKind::Second, 5, false}});
    UngroupEntries(m_doc, m_list, m_host);
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 5}));
    EXPECT_EQ(m_host.LastStatus(), "1 Entry Ungrouped.");
    EXPECT_FALSE(m_doc.IsModified());

    // The first call emptied the list, so a second one finds nothing to do and reports 0.
    UngroupEntries(m_doc, m_list, m_host);
    EXPECT_EQ(m_host.LastStatus(), "0 Entries Ungrouped.");
}

// Each amount is rounded to cents before it is added, and an entry listed twice counts twice.
// Three times 0.105 summed first would be 0.315, giving 31 or 32 cents, neither of them three
// times a whole number of cents. The dues are 12.50 twice, or 2500 cents.
TEST(ConfirmList, TotalsAddTheAmountsAsPrinted) {
    CCat a, b;
    a.SetPaid(0.105f);
    a.SetDue(12.5f);
    b.SetPaid(0.105f);
    CConfirmList list;
    list.Append(a);
    list.Append(b);
    list.Append(a);
    const CConfirmTotals totals = list.Totals();
    EXPECT_EQ(totals.entries, 3);
    EXPECT_EQ(totals.paidCents, 3 * PrintedCents(0.105f));
    EXPECT_EQ(totals.dueCents, 2500);
}

}  // namespace

/*
 * Checks the lists of cats from the sorted box up to the windows around it, on a small show built
 * in memory. EntriesFor picks the cats of one exhibitor in list order; the box then sorts them for
 * display, so a row's place differs from its place in the list. Answers are queued on the
 * recording host before a window runs, and the titles and messages it recorded are read
 * afterwards. Rows are drawn on a recording device and checked as text. Searching narrows the
 * rows, while the browsing keys move a cursor and leave the choice to Enter.
 */
#include "dialogs/entry_list_dlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/confirm_list.h"
#include "app/doc_fixture.h"
#include "dialogs/entries_for.h"
#include "headless/recording_device.h"
#include "model/cat.h"
#include "platform/format.h"
#include "support/show_builder.h"

namespace {

// Gives the names in the order of the rows. A cat without a name comes back as an empty string
// here, although its row is drawn as "(no name)".
std::vector<std::string> Names(const CEntryListBox& box) {
    std::vector<std::string> names;
    for (const CCat* entry : box.Rows()) names.push_back(entry->Name());
    return names;
}

class EntryListTest : public CDocTest {
protected:
    // The mix covers the edge cases: Amber and amber tie when case is ignored, one deleted entry
    // has no name, and MILO's owner 9 is missing from the people list. Lee owns three entries with
    // exhibitor number 4, Smith one with number 5.
    EntryListTest() {
        m_doc.People().Add(*MakePerson({"Lee, Ann", 1}));
        m_doc.People().Add(*MakePerson({"Smith, Bob", 2}));
        Add({.owner = 2, .exhibitorNumber = 5, .name = "zephyr"});
        Add({.owner = 1, .feeKind = EFeeKind::Second, .exhibitorNumber = 4, .name = "Amber"});
        Add({.owner = 1, .exhibitorNumber = 4, .name = "", .deleted = true});
        Add({.owner = 9, .name = "MILO"});
        Add({.owner = 1, .feeKind = EFeeKind::None, .exhibitorNumber = 4, .name = "amber"});
    }
    CCat& Add(const CEntrySpec& spec) { return m_doc.Entries().Append(MakeEntry(spec)); }
    // Gives the entries in the order they were added, deleted ones included.
    std::vector<CCat*> All() {
        std::vector<CCat*> all;
        for (std::size_t i = 0; i < m_doc.Entries().Size(); ++i) all.push_back(&m_doc.Entries().At(i));
        return all;
    }
};

TEST_F(EntryListTest, SortsByNameIgnoringCaseOrByFeeKindKeepingListOrderForTies) {
    const CEntryListBox byName = [&] {
        CEntryListBox box(17, 280, {});
        box.AddEntries(All());
        return box;
    }();
    // The empty name sorts first. Amber stands before amber because it was added earlier, and a
    // tie keeps that order.
    EXPECT_EQ(Names(byName), (std::vector<std::string>{"", "Amber", "amber", "MILO", "zephyr"}));
    // The last argument turns on sorting by fee kind: None comes first, then the three entries
    // that name no kind, in list order, and Second last.
    CEntryListBox byKind(17, 280, {}, true);
    byKind.AddEntries(All());
    EXPECT_EQ(Names(byKind), (std::vector<std::string>{"amber", "zephyr", "", "MILO", "Amber"}));
}

TEST_F(EntryListTest, LookUpsFindByExhibitorNumberOrByOwnerInListOrder) {
    // A number other than 0 decides the search and the person is ignored: person 2 with number 4
    // gives Lee's three entries, not Smith's zephyr. With number 0 the owner decides. Deleted
    // entries are found too.
    struct SCase {
        std::int32_t person;
        int number;
        std::vector<std::string> names;
    } const cases[] = {
        {1, 0, {"Amber", "", "amber"}},
        {2, 4, {"Amber", "", "amber"}},
        {9, 0, {"MILO"}},
        {3, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.person);
        std::vector<std::string> names;
        for (const CCat* entry : EntriesFor(m_doc.Entries(), c.person, c.number)) names.push_back(entry->Name());
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(EntryListTest, PickingARowChoosesItsEntryAndOneEntryNeedsNoWindow) {
    const std::vector<CCat*> lee = EntriesFor(m_doc.Entries(), 1, 0);
    // Picks count from 1 and go by the rows of the window. Lee's entries are Amber, the nameless
    // one and amber in list order, but the window shows the nameless one first, so row 2 is Amber,
    // which is lee[0].
    m_host.QueueDialogAnswer(CDialogAnswer::Pick(2));
    CEntriesForAnswer answer =
        ShowEntriesFor(m_host, m_doc, DialogScaleFor(2), lee, 1, EEntriesForChoice::EntryList, false);
    EXPECT_TRUE(answer.opened);
    EXPECT_EQ(answer.chosen, lee[0]);  // "Amber" sorts second after the empty name
    // The people list holds "Lee, Ann"; the title turns the name round.
    EXPECT_EQ(m_host.Dialogs().back(), "Entries for Ann Lee");

    const std::vector<CCat*> milo = EntriesFor(m_doc.Entries(), 9, 0);
    answer = ShowEntriesFor(m_host, m_doc, DialogScaleFor(2), milo, 9, EEntriesForChoice::EntryList, false);
    // A single entry on an unchanged form is chosen at once, without a window to answer.
    EXPECT_FALSE(answer.opened);
    EXPECT_EQ(answer.chosen, milo[0]);
    // A changed form still shows the list, and Cancel chooses nothing.
    answer = ShowEntriesFor(m_host, m_doc, DialogScaleFor(2), milo, 9, EEntriesForChoice::EntryList, true);
    EXPECT_TRUE(answer.opened);
    EXPECT_EQ(answer.chosen, nullptr);
    // Owner 9 is not in the people list, so nothing follows "for " in the title.
    EXPECT_EQ(m_host.Dialogs().back(), "Entries for ");
    // An owner missing from the people list has no exhibitor information.
    answer = ShowEntriesFor(m_host, m_doc, DialogScaleFor(2), milo, 9, EEntriesForChoice::ExhibitorInfo, false);
    EXPECT_FALSE(answer.opened);
    EXPECT_EQ(answer.chosen, nullptr);
}

TEST_F(EntryListTest, AllFillsOnlyAnEmptyConfirmList) {
    const std::vector<CCat*> lee = EntriesFor(m_doc.Entries(), 1, 0);
    CConfirmList confirm;
    EXPECT_TRUE(PutAllInConfirmList(m_host, confirm, lee));
    // The confirm list takes the entries in the order given, the deleted one included.
    EXPECT_EQ(std::vector<CCat*>(confirm.begin(), confirm.end()), lee);
    EXPECT_TRUE(m_host.Messages().empty());

    EXPECT_FALSE(PutAllInConfirmList(m_host, confirm, EntriesFor(m_doc.Entries(), 9, 0)));
    // The refused call must add nothing: the size is still that of the first filling.
    EXPECT_EQ(confirm.Size(), lee.size());
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, "Entries in Confirm list. Please Clear or Group them first.");
    EXPECT_EQ(m_host.Messages()[0].icon, EIcon::Stop);
}

TEST_F(EntryListTest, RowsShowDeletedEntriesInLightRedAndCutLongNamesVisibly) {
    // Added before All() is called, so that the long name is among the rows.
    Add({.name = std::string(200, 'W')});
    CEntryListDlg dialog("Entries in Show", All(), DialogScaleFor(1));
    CRecordingDevice device({});
    const CRect row{0, 0, dialog.ListRect().Width(), dialog.List().ItemHeight()};
    // The second row is drawn as the selected one. The deleted entry has the empty name and sorts
    // to row 0, so it is drawn unselected and its own color can show.
    for (int i = 0; i < dialog.List().Count(); ++i) dialog.List().DrawRow(device, row, i, i == 1);
    const std::string drawn = device.Text();
    EXPECT_NE(drawn.find("color #6060ff"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("(no name)"), std::string::npos);
    EXPECT_NE(drawn.find("WWW..."), std::string::npos);
    // The dots alone would not prove the cut, so the full name must also be missing from what was
    // drawn.
    EXPECT_EQ(drawn.find(std::string(200, 'W')), std::string::npos);
}

}  // namespace

namespace {

// The show's cats: each row with its registration number, catalog number
// and owner, and a search that finds a cat by any of them.
TEST_F(EntryListTest, TheCatsListShowsDetailsAndSearchesThem) {
    // Entry 0 is zephyr, the first one added. Just this cat gets a known serial and catalog
    // number, so a search for either can find no other.
    m_doc.Entries().At(0).SetRegistrationSerial(777001);
    m_doc.Entries().At(0).SetCatalogNumber(42);
    // Passing the people list is what gives the window its owner column and its search; the same
    // window made without it has none.
    CEntryListDlg dialog("Entries in Show", All(), DialogScaleFor(1), m_doc.People());
    ASSERT_TRUE(dialog.HasSearch());
    CRecordingDevice device({});
    const CRect row{0, 0, dialog.ListRect().Width(), dialog.List().ItemHeight()};
    const int zephyr = 4;  // (no name), Amber, amber, MILO, zephyr: by name, ignoring case
    // Makes sure of the row before it is drawn. If the sorting changed, the checks below would
    // otherwise read another cat's details.
    ASSERT_EQ(dialog.List().At(zephyr)->Name(), std::string_view("zephyr"));
    dialog.List().DrawRow(device, row, zephyr, false);
    const std::string drawn = device.Text();
    for (const char* shown : {"zephyr", "0181-777001", "42", "Smith, Bob"})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << " in " << drawn;

    struct Case {
        const char* typed;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"AMB", {"Amber", "amber"}},      // the name, any case
        {"777001", {"zephyr"}},           // the registration number
        {"42", {"zephyr"}},               // the catalog number
        {"lee", {"", "Amber", "amber"}},  // the owner
        {"nobody", {}},
        {"", {"", "Amber", "amber", "MILO", "zephyr"}},
    };
    for (const Case& c : cases) {
        // The searches run one after another on the same window, and each one must look through
        // the full list again: zephyr is found right after AMB had left only the two Ambers. The
        // empty text brings back the five rows.
        dialog.Search(c.typed);
        EXPECT_EQ(Names(dialog.List()), c.found) << c.typed;
    }
}

// A script's "{text ...}" searches and chooses the first cat found.
TEST_F(EntryListTest, AScriptedSearchChoosesTheFirstCatFound) {
    CEntryListDlg dialog("Entries in Show", All(), DialogScaleFor(1), m_doc.People());
    // The text matches the owner, Smith, and no cat's name; the one cat found is his zephyr.
    m_host.QueueDialogAnswer(CDialogAnswer::Text("smith"));
    m_host.RunDialog(dialog);
    ASSERT_NE(dialog.Chosen(), nullptr);
    EXPECT_EQ(dialog.Chosen()->Name(), std::string_view("zephyr"));
    // The lists of other windows have no search to type into.
    CEntryListDlg plain("Entries for", All(), DialogScaleFor(1));
    EXPECT_FALSE(plain.HasSearch());
}

// Browsing keys and typing move the cursor row of a long list without
// choosing; Enter chooses the cursor row.
TEST(EntryListBrowsing, KeysMoveTheCursorAndEnterChooses) {
    // Owns the cats, while entries holds plain pointers to them. When the vector grows the owners
    // move but the cats stay where they are, so those pointers remain good.
    std::vector<std::unique_ptr<CCat>> cats;
    std::vector<CCat*> entries;
    for (int i = 0; i < 25; ++i) {
        cats.push_back(MakeEntry({.name = Format("Cat %02d", i)}));
        entries.push_back(cats.back().get());
    }
    // Added last but sorted first, so that the row of a cat differs from its place in the list.
    // Cat 00 is row 1, Cat n is row n + 1, and the last of the 26 rows is 25.
    cats.push_back(MakeEntry({.name = "amber"}));
    entries.push_back(cats.back().get());
    auto press = [](EKey key) {
        CKeyPress p;
        p.key = key;
        return p;
    };
    // A page moves 9 rows and stops at the ends: three pages down would reach 27 and stay at 25,
    // and one page up from 25 gives 16. Typed letters add up to a name's start, so "cat 1" goes to
    // Cat 10 in row 11.
    const struct {
        std::vector<EKey> keys;
        std::string typed;
        int row;  // the cursor row afterwards: 0 is "amber", then "Cat 00"...
    } cases[] = {
        {{}, "", 0},
        {{EKey::Down, EKey::Down}, "", 2},
        {{EKey::Up}, "", 0},
        {{EKey::PageDown}, "", 9},
        {{EKey::PageDown, EKey::PageDown, EKey::PageDown}, "", 25},
        {{EKey::End, EKey::PageUp}, "", 16},
        {{EKey::End, EKey::Home}, "", 0},
        {{}, "cat 1", 11},
        {{}, "CAT 07", 8},
        {{}, "c", 1},
        {{}, "x", 0},   // nothing starts so: the cursor stays
        {{}, "cx", 1},  // "cx" is no name's start, and no name starts with "x"
        {{}, "ca", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " " + std::to_string(c.keys.size()));
        CEntryListDlg dialog("Entries in Show", entries, DialogScaleFor(1));
        // A key that cannot move the cursor, such as Up in row 0, still counts as handled.
        for (EKey key : c.keys) EXPECT_TRUE(dialog.KeyDown(press(key)));
        for (char ch : c.typed) dialog.TypeAhead(ch);
        EXPECT_EQ(dialog.CursorRow(), c.row);
        // Checked before Enter is pressed: moving about must neither close the window nor choose a
        // cat.
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.Chosen(), nullptr);
        EXPECT_TRUE(dialog.KeyDown(press(EKey::Enter)));
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_EQ(dialog.Chosen(), dialog.List().At(c.row));
    }
    // An empty list has no row to go to, and Enter chooses nothing.
    CEntryListDlg empty("Entries in Show", {}, DialogScaleFor(1));
    EXPECT_EQ(empty.CursorRow(), -1);
    // Without rows the key is reported as not handled, unlike Up at the top of a filled list.
    EXPECT_FALSE(empty.KeyDown(press(EKey::Down)));
    empty.KeyDown(press(EKey::Enter));
    EXPECT_EQ(empty.Chosen(), nullptr);
}

}  // namespace

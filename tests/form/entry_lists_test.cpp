// Finding stored entries again from the Entries menu: the show's entries
// and the confirm list's, and bringing a chosen one back onto the form.
#include <gtest/gtest.h>

#include <strings.h>
#include <algorithm>

#include "app/document.h"
#include "dialogs/entries_for.h"
#include "dialogs/people_list_dlg.h"
#include "form/form_view.h"
#include "model/cat.h"
#include "platform/format.h"
#include "support/form_keys.h"
#include "support/show_builder.h"

namespace {

constexpr const char* kModified = "message=Form has been modified. Do you want to clear it?";

bool Has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// The show's entries as the list shows them: by cat name, case ignored.
std::vector<CCat*> ByName(CRoskDoc& document) {
    std::vector<CCat*> entries;
    for (std::size_t i = 0; i < document.Entries().Size(); ++i) entries.push_back(&document.Entries().At(i));
    std::stable_sort(entries.begin(), entries.end(), [](const CCat* a, const CCat* b) {
        return strcasecmp(std::string(a->Name()).c_str(), std::string(b->Name()).c_str()) < 0;
    });
    return entries;
}

TEST(EntriesInShow, PickLoadsTheEntryAfterTheModifiedQuestion) {
    struct CRow {
        const char* what;
        std::string typed;   // keyed before the list opens
        bool picked;         // a row is picked in the list
        std::string answer;  // to the modified question
        bool asked;
        bool loaded;
    };
    const CRow rows[] = {
        {"unchanged form", "", true, "", false, true},
        {"changed form, clear it", "{click 62}note", true, "{yes}", true, true},
        {"changed form, keep it", "{click 62}note", true, "{no}", true, false},
        {"cancelled list", "{click 62}note", false, "", false, false},
    };
    for (const CRow& row : rows) {
        CFormKeys form;
        CRoskDoc& document = form.View().Document();
        ASSERT_GE(document.Entries().Size(), 3u);
        // A deleted entry is still listed, so it can be looked at again.
        std::vector<CCat*> sorted = ByName(document);
        CCat& target = *sorted.back();
        target.SetDeleted(true);
        const int pick = static_cast<int>(sorted.size());
        form.Keys(row.typed);
        const int current = form.Current();
        const std::string note = form.Text(62);
        const std::vector<std::string> log =
            form.Keys((row.picked ? Format("{pick %d}", pick) : std::string()) + row.answer + "{menu Entries/Cats...}");
        EXPECT_EQ(Has(log, kModified), row.asked) << row.what;
        if (row.loaded) {
            EXPECT_EQ(form.Text(1), std::string(target.Name())) << row.what;
            EXPECT_EQ(form.Text(62), std::string(target.Note())) << row.what;
            EXPECT_FALSE(form.View().IsFormModified()) << row.what;
        } else {
            EXPECT_EQ(form.Text(62), note) << row.what;
            EXPECT_TRUE(form.View().IsFormModified()) << row.what;
        }
        EXPECT_EQ(form.Current(), current) << row.what;
        EXPECT_EQ(form.Host().Dialogs().back(), "Entries in Show") << row.what;
    }
}

TEST(ConfirmedEntries, StatusTellsTheListSizeAndAPickLoadsNothing) {
    CFormKeys form;
    EXPECT_TRUE(Has(form.Keys("{F8}"), "status=No entries in Confirm list"));
    EXPECT_TRUE(form.Host().Dialogs().empty());

    CRoskDoc& document = form.View().Document();
    ASSERT_GE(document.Entries().Size(), 2u);
    form.View().ConfirmList().Append(document.Entries().At(0));
    form.View().ConfirmList().Append(document.Entries().At(1));
    const std::vector<std::string> log = form.Keys("{pick 1}{menu Entries/Confirmed Entries...}");
    EXPECT_TRUE(Has(log, "status=2 entries in Confirm list"));
    EXPECT_EQ(form.Host().Dialogs().back(), "Entries in Confirm List");
    EXPECT_EQ(form.Text(1), "");
}

}  // namespace

namespace {

// The people list's row (from 1) of the first person owning count entries
// when count is 1, or more than one when count is 2; 0 when none does.
int PersonRowOwning(CFormKeys& form, EPeopleListMode mode, std::size_t count, std::vector<CCat*>& owned) {
    CRoskDoc& document = form.View().Document();
    CPeopleListDlg list(form.Host(), document.People(), mode, DialogScaleFor(0));
    for (std::size_t row = 0; row < list.Rows().size(); ++row) {
        owned = EntriesFor(document.Entries(), list.Rows()[row]->Id(), 0);
        if (count == 1 ? owned.size() == 1 : owned.size() > 1) return static_cast<int>(row) + 1;
    }
    return 0;
}

TEST(EntriesOfPerson, OneEntryLoadsStraightAwaySeveralOpenTheirList) {
    const std::pair<EPeopleListMode, const char*> lists[] = {{EPeopleListMode::People, "People..."},
                                                             {EPeopleListMode::Owners, "Owners..."}};
    for (const auto& [mode, menu] : lists)
        for (std::size_t count : {1u, 2u}) {
            SCOPED_TRACE(menu);
            CFormKeys form;
            std::vector<CCat*> owned;
            const int row = PersonRowOwning(form, mode, count, owned);
            ASSERT_GT(row, 0) << count;
            std::stable_sort(owned.begin(), owned.end(), [](const CCat* a, const CCat* b) {
                return strcasecmp(std::string(a->Name()).c_str(), std::string(b->Name()).c_str()) < 0;
            });
            form.Keys(Format("{pick %d}", row) + (count > 1 ? "{pick 1}" : "") + "{menu Entries/" + menu + "}");
            ASSERT_EQ(form.Host().Dialogs().size(), count) << count;
            if (count > 1) {
                EXPECT_EQ(form.Host().Dialogs().back().rfind("Entries for ", 0), 0u);
            }
            EXPECT_EQ(form.Text(1), std::string(owned.front()->Name())) << count;
            EXPECT_FALSE(form.View().IsFormModified()) << count;
        }
}

}  // namespace

namespace {

constexpr std::int32_t kFirstId = 9001;

// A show nobody has numbered yet, its owners new to the people list: who
// owns each entry (an offset from kFirstId; -1 is an owner missing from
// the people list), its fee kind and whether it was deleted.
struct CNewEntry {
    int owner;
    EFeeKind feeKind;
    bool deleted = false;
};

void MakeNewShow(CRoskDoc& document, const std::vector<CNewEntry>& entries) {
    document.Entries().DeleteAll();
    document.Entries().SetHighestExhibitorNumber(0);
    for (int i = 0; i < 6; ++i)
        CShowBuilder::AddPerson(document.People(), Format("Owner%c, Pat", 'A' + i), kFirstId + i);
    for (const CNewEntry& e : entries) {
        CEntrySpec spec;
        spec.owner = e.owner < 0 ? 8999 : kFirstId + e.owner;
        spec.feeKind = e.feeKind;
        spec.deleted = e.deleted;
        spec.name = Format("CAT %d", static_cast<int>(document.Entries().Size()) + 1);
        spec.birthYear = 1996;  // old enough for the show of the nineties
        document.Entries().Append(MakeEntry(spec));
        // As a load marks the owners of the show's entries.
        if (CPerson* owner = document.People().FindById(spec.owner)) owner->SetUsedMark(1);
    }
}

TEST(Exhibitors, NumbersFirstEntriesThenPetsAndSpecialsThenTheRest) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    // A: a second entry only; B: first entries at 2 and 8; C: household pet;
    // D: first entry; E: special; F: only a deleted entry; one entry whose
    // owner is not in the people list.
    MakeNewShow(document, {{0, EFeeKind::Second},
                           {1, EFeeKind::First},
                           {2, EFeeKind::Hhp},
                           {3, EFeeKind::First},
                           {-1, EFeeKind::First},
                           {4, EFeeKind::Special},
                           {5, EFeeKind::First, true},
                           {1, EFeeKind::Second}});
    form.Keys("{F12}");  // the list is left with Cancel
    EXPECT_EQ(form.Host().Dialogs(), std::vector<std::string>{"Exhibitors"});
    const int numbers[] = {5, 1, 3, 2, 0, 4, 0, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(document.Entries().At(i).ExhibitorNumber(), numbers[i]) << "entry " << i + 1;
    const int listNumbers[] = {5, 1, 3, 2, 4, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(document.People().FindById(kFirstId + i)->ListNumber(), listNumbers[i]) << "owner " << i;
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(form.Current(), form.View().CurrentField());
    EXPECT_TRUE(form.View().CaretShown());

    // Choosing an exhibitor opens the exhibitor information on the entries
    // carrying that number; a second run numbers nothing anew.
    CPeopleListDlg list(form.Host(), document.People(), EPeopleListMode::Exhibitors, DialogScaleFor(0));
    int row = 0;
    for (std::size_t r = 0; r < list.Rows().size(); ++r)
        if (list.Rows()[r]->Id() == kFirstId + 1) row = static_cast<int>(r) + 1;
    ASSERT_GT(row, 0);
    document.SetModified(false);
    form.Keys(Format("{pick %d}{button Done}{F12}", row));
    EXPECT_EQ(form.Host().Dialogs().back(), "Exhibitor Information");
    EXPECT_FALSE(document.IsModified());
}

TEST(Exhibitors, AnOwnerNumberedBeforeWithoutAFirstEntryIsStillListed) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    MakeNewShow(document, {{0, EFeeKind::Second}, {1, EFeeKind::First}});
    document.Entries().At(0).SetExhibitorNumber(7);
    document.Entries().SetHighestExhibitorNumber(7);
    form.Keys("{F12}");  // the list is left with Cancel
    EXPECT_EQ(document.People().FindById(kFirstId)->ListNumber(), 7);
    EXPECT_EQ(document.Entries().At(1).ExhibitorNumber(), 8);
}

TEST(ExhibitorInfo, AChangedEntryIsConfirmedGroupedAndSavedBeforeTheDialog) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    MakeNewShow(document, {{0, EFeeKind::First}, {0, EFeeKind::Second}, {1, EFeeKind::First}});
    // The first entry is brought back and changed: F6 keeps it, groups the
    // owner's entries under one number and saves the show.
    form.Keys("{pick 1}{menu Entries/Cats...}{click 62}paid by check");
    ASSERT_TRUE(form.View().IsFormModified());
    form.Keys("{button Done}{F6}");
    EXPECT_EQ(form.Host().Dialogs().back(), "Exhibitor Information");
    EXPECT_EQ(std::string(document.Entries().At(0).Note()), "paid by check");
    EXPECT_EQ(document.Entries().At(0).ExhibitorNumber(), 1);
    EXPECT_EQ(document.Entries().At(1).ExhibitorNumber(), 1);
    EXPECT_EQ(document.Entries().At(2).ExhibitorNumber(), 0);
    EXPECT_EQ(form.View().ConfirmList().Size(), 1u);  // kept for its confirmation
    EXPECT_FALSE(document.IsModified());

    CFormKeys reopened;
    reopened.Session().App().Document().Open(form.ShowPath());
    EXPECT_EQ(std::string(reopened.View().Document().Entries().At(0).Note()), "paid by check");
}

TEST(ExhibitorInfo, AllPutsTheExhibitorsEntriesInTheConfirmListOnlyWhenItIsEmpty) {
    struct CRow {
        const char* what;
        bool listHeldOne;
        std::size_t listAfter;
        bool told;
    };
    const CRow rows[] = {{"empty list", false, 3, false}, {"list in use", true, 1, true}};
    for (const CRow& row : rows) {
        CFormKeys form;
        CRoskDoc& document = form.View().Document();
        MakeNewShow(document, {{0, EFeeKind::First}, {0, EFeeKind::Second}, {1, EFeeKind::First}, {0, EFeeKind::Hhp}});
        for (std::size_t i : {0u, 1u, 3u}) document.Entries().At(i).SetExhibitorNumber(4);
        document.Entries().SetHighestExhibitorNumber(4);
        if (row.listHeldOne) form.View().ConfirmList().Append(document.Entries().At(2));
        form.Keys("{pick 1}{menu Entries/Cats...}");  // the unchanged first entry of owner A
        const std::vector<std::string> log = form.Keys("{button All}{F6}");
        EXPECT_EQ(form.View().ConfirmList().Size(), row.listAfter) << row.what;
        EXPECT_EQ(Has(log, std::string("message=") + kConfirmListNotEmpty), row.told) << row.what;
        EXPECT_EQ(form.Text(1), row.listHeldOne ? "CAT 1" : "") << row.what;
    }
}

TEST(OwnersExhib, ExhibOpensTheExhibitorInformationAndAPaymentReachesTheFile) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    MakeNewShow(document, {{0, EFeeKind::First}, {0, EFeeKind::Second}});
    for (std::size_t i : {0u, 1u}) {
        document.Entries().At(i).SetExhibitorNumber(1);
        document.Entries().At(i).SetDue(CMoney::FromCents(6000));
    }
    document.Entries().SetHighestExhibitorNumber(1);
    CPeopleListDlg owners(form.Host(), document.People(), EPeopleListMode::Owners, DialogScaleFor(0));
    int row = 0;
    for (std::size_t r = 0; r < owners.Rows().size(); ++r)
        if (owners.Rows()[r]->Id() == kFirstId) row = static_cast<int>(r) + 1;
    ASSERT_GT(row, 0);
    form.Keys(Format("{pick %d Exhib.}{button Pay}{text 100}{button Done}{menu Entries/Owners...}", row));
    EXPECT_EQ(form.Host().Dialogs(), (std::vector<std::string>{"Owners", "Exhibitor Information", "Payment"}));

    CFormKeys reopened;
    reopened.Session().App().Document().Open(form.ShowPath());
    CCatList& saved = reopened.View().Document().Entries();
    EXPECT_EQ(saved.At(0).Paid() + saved.At(1).Paid(), CMoney::FromCents(10000));
    EXPECT_EQ(saved.At(0).Due() + saved.At(1).Due(), CMoney::FromCents(2000));
}

}  // namespace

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

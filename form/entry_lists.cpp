// The entry lists of the Entries menu: finding a stored entry again and
// bringing it back onto the form.
#include <algorithm>

#include "app/confirm_commands.h"
#include "app/doc_commands.h"
#include "app/document.h"
#include "app/rosk_app.h"
#include "dialogs/entries_for.h"
#include "dialogs/entry_list_dlg.h"
#include "dialogs/people_list_dlg.h"
#include "form/form_view.h"
#include "model/name_order.h"
#include "platform/format.h"
#include "platform/host.h"

bool CRoskView::LoadChosenEntry(CCat& entry) {
    if (m_form.modified) {
        HideCaret();
        if (m_host.MessageBox("Form has been modified. Do you want to clear it?", EButtons::YesNo, EIcon::Stop) !=
            EAnswer::Yes) {
            PlaceCaret();
            return false;
        }
        // What the clerk was typing goes with the rest of the form.
        Field(m_form.current).SetModified(false);
    }
    LoadEntry(entry, true);
    GoToField(m_form.current);
    return true;
}

void CRoskView::ShowEntriesInShow() {
    std::vector<CCat*> entries;
    // Deleted entries are listed too, so that one can be looked at again.
    CCatList& all = Document().Entries();
    for (std::size_t i = 0; i < all.Size(); ++i) entries.push_back(&all.At(i));
    HideCaret();
    SuppressCaret();
    CEntryListDlg dialog("Entries in Show", entries, DialogScaleFor(m_app.GetScale()), Document().People());
    m_host.RunDialog(dialog);
    m_caretSuppressed = false;
    if (dialog.Chosen())
        LoadChosenEntry(*dialog.Chosen());
    else
        GoToField(m_form.current);
}

void CRoskView::ShowConfirmedEntries() {
    if (m_confirmList.IsEmpty()) {
        StatusText("No entries in Confirm list");
        return;
    }
    const std::vector<CCat*> entries(m_confirmList.begin(), m_confirmList.end());
    HideCaret();
    SuppressCaret();
    // The list is for looking only: a pick loads nothing.
    CEntryListDlg dialog("Entries in Confirm List", entries, DialogScaleFor(m_app.GetScale()));
    m_host.RunDialog(dialog);
    m_caretSuppressed = false;
    GoToField(m_form.current);
    StatusText(Format("%d entries in Confirm list", static_cast<int>(m_confirmList.Size())));
}

void CRoskView::ShowEntriesFor(std::int32_t person, int number, bool exhibitorInfo) {
    if (person == 0) {
        GoToField(m_form.current);
        return;
    }
    CRoskDoc& document = Document();
    const std::vector<CCat*> lookUp = EntriesFor(document.Entries(), person, number);
    if (!exhibitorInfo) {
        const CEntriesForAnswer answer = ::ShowEntriesFor(m_host, document, DialogScaleFor(m_app.GetScale()), lookUp,
                                                          person, EEntriesForChoice::EntryList, m_form.modified);
        if (answer.chosen)
            LoadChosenEntry(*answer.chosen);
        else
            GoToField(m_form.current);
        return;
    }
    // The dialog tells each entry's catalog number.
    CCatList catalog(EOwnership::Referring);
    document.Entries().NumberCatalog(catalog, document.ShowDate());
    HideCaret();
    SuppressCaret();
    // A payment is kept at once, as File Save keeps it.
    const CEntriesForAnswer answer = ::ShowEntriesFor(m_host, document, DialogScaleFor(m_app.GetScale()), lookUp,
                                                      person, EEntriesForChoice::ExhibitorInfo, m_form.modified,
                                                      [this] { return m_app.DocCommands().Save(); });
    m_caretSuppressed = false;
    const bool wasModified = m_form.modified;
    const CCat* shown =
        m_binding.saved && m_binding.saved->Name() == m_binding.entry.Name() ? m_binding.saved : nullptr;
    UpdateConfirmTotals(CMoney(), CMoney(), shown);
    m_form.modified = wasModified;
    if (answer.chosen) {
        LoadChosenEntry(*answer.chosen);
    } else if (answer.all && m_confirmList.IsEmpty()) {
        if (m_form.modified) {
            if (m_host.MessageBox("Form has been modified. Do you want to clear it?", EButtons::YesNo, EIcon::Stop) !=
                EAnswer::Yes) {
                PlaceCaret();
                return;
            }
        }
        PutAllInConfirmList(m_host, m_confirmList, lookUp);
        ClearForm();
    } else if (answer.all) {
        PutAllInConfirmList(m_host, m_confirmList, lookUp);
        GoToField(m_form.current);
    } else {
        GoToField(m_form.current);
    }
}

// Runs the people list and returns the picked id, which callers treat as no pick when it is 0,
// along with whether the exhibitor view was asked for.
CRoskView::CListedPerson CRoskView::PersonFromList(EPeopleListMode mode) {
    HideCaret();
    SuppressCaret();
    CPeopleListDlg list(m_host, Document().People(), mode, DialogScaleFor(m_app.GetScale()));
    m_host.RunDialog(list);
    m_caretSuppressed = false;
    return {list.ChosenId(), list.Exhibitor()};
}

// The exhibitor number is looked up only for a real person; 0 is passed on and ends in
// ShowEntriesFor's early return.
void CRoskView::ShowExhibitorOf(std::int32_t person) {
    ShowEntriesFor(person, person ? Document().Entries().ExhibitorNumberOf(person, false) : 0, true);
}

void CRoskView::ShowEntriesOfOwner() {
    const CListedPerson owner = PersonFromList(EPeopleListMode::Owners);
    if (owner.exhibitor)
        ShowExhibitorOf(owner.id);
    else
        ShowEntriesFor(owner.id, 0, false);
}

void CRoskView::ShowEntriesOfPerson() { ShowEntriesFor(PersonFromList(EPeopleListMode::People).id, 0, false); }

void CRoskView::ShowExhibitorInfo() {
    CRoskDoc& document = Document();
    if (m_form.modified || (m_binding.entry.Owner() != 0 && m_binding.entry.ExhibitorNumber() == 0)) {
        // The entry on the form joins its exhibitor's group first, so that
        // the dialog shows it with the others; the confirm list is kept.
        ConfirmEntry();
        if (!m_form.modified && !m_confirmList.IsEmpty() && AgreesToGroup()) {
            GroupConfirmList(document, m_confirmList, m_host);
            UpdateConfirmTotals(CMoney(), CMoney(), nullptr);
            m_app.DocCommands().Save();
        }
        if (m_form.modified) return;
    }
    ShowExhibitorOf(m_binding.entry.Owner() != 0 ? m_binding.entry.Owner() : m_binding.lastOwnerId);
}

// Grouping gives every owner waiting in the confirm list the first one's
// exhibitor number, and is saved at once: with other owners' entries
// waiting, the clerk is asked first.
bool CRoskView::AgreesToGroup() {
    std::vector<std::int32_t> owners;
    for (const CCat* entry : m_confirmList)
        if (std::find(owners.begin(), owners.end(), entry->Owner()) == owners.end()) owners.push_back(entry->Owner());
    if (owners.size() < 2) return true;
    const CPerson* first = Document().People().FindById(owners.front());
    const std::string name = first ? ToFirstLast(first->Name()) : Format("owner %d", owners.front());
    const std::string question =
        Format("Group %d owners under %s's exhibitor number?", static_cast<int>(owners.size()), name.c_str());
    HideCaret();
    return m_host.MessageBox(question, EButtons::YesNo, EIcon::Question) == EAnswer::Yes;
}

void CRoskView::ShowExhibitors() {
    CRoskDoc& document = Document();
    // The document counts as modified only when the numbering reports a change, so merely looking
    // at the list need not lead to a save.
    if (NumberExhibitors(document.Entries(), document.People())) document.SetModified(true);
    ShowExhibitorOf(PersonFromList(EPeopleListMode::Exhibitors).id);
}

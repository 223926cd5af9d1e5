/*
 * Finds, shows and numbers the entries that belong to a person or exhibitor. The look-up vectors
 * hold plain pointers to the show's entries, so they must not outlive those entries. Showing a
 * list only reports the choice back to the caller, while NumberExhibitors works directly on the
 * people and entry lists.
 */
#include "dialogs/entries_for.h"

#include <string>
#include <unordered_map>

#include "app/confirm_list.h"
#include "app/document.h"
#include "dialogs/entry_list_dlg.h"
#include "dialogs/exhibitor_info_dlg.h"
#include "model/cat.h"
#include "model/name_order.h"
#include "model/people.h"
#include "platform/host.h"

std::vector<CCat*> EntriesFor(CCatList& entries, std::int32_t person, int exhibitorNumber) {
    std::vector<CCat*> found;
    for (CCat* entry : entries) {
        const bool match =
            exhibitorNumber != 0 ? entry->ExhibitorNumber() == exhibitorNumber : entry->Owner() == person;
        if (match) found.push_back(entry);
    }
    return found;
}

CEntriesForAnswer ShowEntriesFor(CHost& host, CRoskDoc& document, const CDialogScale& scale,
                                 const std::vector<CCat*>& lookUp, std::int32_t person, EEntriesForChoice choice,
                                 bool formModified, std::function<bool()> save) {
    CEntriesForAnswer answer;
    if (choice == EEntriesForChoice::ExhibitorInfo) {
        CExhibitorInfoDlg dialog(host, lookUp, document.People(), document, scale, std::move(save));
        // With no exhibitor found, the answer goes back untouched and opened stays false, so the
        // caller can tell that no window appeared.
        if (!dialog.Found()) return answer;
        host.RunDialog(dialog);
        answer.opened = true;
        answer.chosen = dialog.Chosen();
        answer.all = dialog.AllChosen();
        return answer;
    }
    // A modified form gets the window even for a single entry; the shortcut would otherwise choose
    // an entry without the clerk picking it.
    if (!formModified && lookUp.size() == 1) {
        answer.chosen = lookUp.front();
        return answer;
    }
    // An id that is not in the people list leaves the name in the title empty.
    const CPerson* who = document.People().FindById(person);
    const std::string name = who ? ToFirstLast(who->Name()) : std::string();
    CEntryListDlg dialog("Entries for " + name, lookUp, scale);
    host.RunDialog(dialog);
    answer.opened = true;
    answer.chosen = dialog.Chosen();
    return answer;
}

bool PutAllInConfirmList(CHost& host, CConfirmList& confirmList, const std::vector<CCat*>& lookUp) {
    // Checked before anything is appended, so a refusal leaves the confirm list exactly as it was.
    if (!confirmList.IsEmpty()) {
        host.MessageBox(kConfirmListNotEmpty, EButtons::Ok, EIcon::Stop);
        return false;
    }
    for (CCat* entry : lookUp)
        if (entry) confirmList.Append(*entry);
    return true;
}

bool NumberExhibitors(CCatList& entries, CPeople& people) {
    // 0 marks an owner as not yet numbered for the passes below, so old list numbers must go
    // first.
    for (CPerson* person : people) person->SetListNumber(0);
    // Each owner's live entries gathered once, so that numbering a large show
    // walks it a few times instead of once per owner.
    std::unordered_map<std::int32_t, std::vector<CCat*>> liveOf;
    // listed and before are filled together: the same index means the same entry and its number
    // before the passes.
    std::vector<CCat*> listed;
    std::vector<int> before;
    for (CCat* entry : entries) {
        // Dropping entries with an unknown owner here is what lets the passes use the owner
        // without a null test.
        if (entry->Deleted() || !people.FindById(entry->Owner())) continue;
        liveOf[entry->Owner()].push_back(entry);
        listed.push_back(entry);
        before.push_back(entry->ExhibitorNumber());
    }
    // An owner's first matching entry settles the number for all their live entries; the
    // ListNumber test then skips the owner's other entries, in this pass and in later ones.
    auto pass = [&](auto takes) {
        for (CCat* entry : listed) {
            if (!takes(*entry)) continue;
            CPerson* owner = people.FindById(entry->Owner());
            if (owner->ListNumber() != 0) continue;
            owner->SetListNumber(entries.ExhibitorNumberOf(liveOf[entry->Owner()], true));
        }
    };
    // Pass order outranks list order: an owner whose first entry is in row 9 is handled before one
    // who has only a household pet entry in row 1.
    pass([](const CCat& e) { return e.FeeKind() == EFeeKind::First; });
    pass([](const CCat& e) { return e.FeeKind() == EFeeKind::Hhp || e.FeeKind() == EFeeKind::Special; });
    // Last, the rest: owners without a number get one in list order, and an
    // owner whose entries were numbered before without a first entry is
    // still listed under that number.
    pass([](const CCat&) { return true; });
    // Compares the entries' own numbers, because list numbers were reset above and would differ
    // even when nothing needs saving.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i]->ExhibitorNumber() != before[i]) return true;
    return false;
}

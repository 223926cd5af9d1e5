#include "dialogs/entries_for.h"

#include <string>

#include "app/confirm_list.h"
#include "app/document.h"
#include "dialogs/entry_list_dlg.h"
#include "dialogs/exhibitor_info_dlg.h"
#include "model/cat.h"
#include "model/name_order.h"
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
        if (!dialog.Found()) return answer;
        host.RunDialog(dialog);
        answer.opened = true;
        answer.chosen = dialog.Chosen();
        answer.all = dialog.AllChosen();
        return answer;
    }
    if (!formModified && lookUp.size() == 1) {
        answer.chosen = lookUp.front();
        return answer;
    }
    const CPerson* who = document.People().FindById(person);
    const std::string name = who ? ToFirstLast(who->Name()) : std::string();
    CEntryListDlg dialog("Entries for " + name, lookUp, scale);
    host.RunDialog(dialog);
    answer.opened = true;
    answer.chosen = dialog.Chosen();
    return answer;
}

bool PutAllInConfirmList(CHost& host, CConfirmList& confirmList, const std::vector<CCat*>& lookUp) {
    if (!confirmList.IsEmpty()) {
        host.MessageBox(kConfirmListNotEmpty, EButtons::Ok, EIcon::Stop);
        return false;
    }
    for (CCat* entry : lookUp)
        if (entry) confirmList.Append(*entry);
    return true;
}

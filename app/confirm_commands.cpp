/*
 * Grouping and ungrouping both walk the confirm list to change exhibitor numbers and mark the
 * document modified, then empty the list, report the count and save. The numbers change before the
 * clearing because the list alone says which entries to touch. The save comes last, so the file
 * gets the new numbers.
 */
#include "app/confirm_commands.h"

#include "app/confirm_list.h"
#include "app/document.h"
#include "model/cat.h"
#include "platform/format.h"
#include "platform/host.h"

int GroupConfirmList(CRoskDoc& document, CConfirmList& list, CHost& host) {
    if (list.IsEmpty()) return 0;
    CCatList& entries = document.Entries();
    const int number = entries.ExhibitorNumberOf(list.At(0).Owner(), true);
    int seen = 0;
    int firsts = 0;
    for (CCat* entry : list) {
        ++seen;
        // An entry listed twice counts twice here, so a single first entry confirmed twice brings
        // the warning for 2.
        if (entry->FeeKind() == EFeeKind::First) ++firsts;
        if (seen > 1) entries.AssignExhibitorNumber(entry->Owner(), number);
    }
    document.SetModified(true);
    if (firsts == 0)
        host.MessageBox(kNoFirstEntryWarning, EButtons::Ok, EIcon::Exclamation);
    else if (firsts > 1)
        host.MessageBox(Format("Warning: %d entries marked as 1st Entry!", firsts), EButtons::Ok, EIcon::Exclamation);
    return seen;
}

void ClearConfirmList(CConfirmList& list, CHost& host) {
    list.Clear();
    host.SetStatusText(kNoEntriesWaiting);
}

std::string EntriesDoneText(int count, const char* done) {
    return count == 1 ? Format("1 Entry %s.", done) : Format("%d Entries %s.", count, done);
}

bool SaveShow(CRoskDoc& document) {
    if (document.PathName().empty()) return false;
    return document.Save(document.PathName());
}

bool GroupEntries(CRoskDoc& document, CConfirmList& list, CHost& host) {
    if (list.IsEmpty()) return false;
    const int seen = GroupConfirmList(document, list, host);
    ClearConfirmList(list, host);
    // Set after the clearing, whose own status text would otherwise replace the count.
    host.SetStatusText(EntriesDoneText(seen, "Grouped"));
    return SaveShow(document);
}

void UngroupEntries(CRoskDoc& document, CConfirmList& list, CHost& host) {
    int count = 0;
    for (CCat* entry : list) {
        entry->SetExhibitorNumber(0);
        ++count;
    }
    // An empty list changes no entry, so it does not mark the show modified.
    if (count > 0) document.SetModified(true);
    ClearConfirmList(list, host);
    host.SetStatusText(EntriesDoneText(count, "Ungrouped"));
    SaveShow(document);
}

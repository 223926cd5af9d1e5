/*
 * Writes and reads a whole show data file by running the section functions over one stream of
 * lines. The sections must come back in the order they went out, because each reader takes up
 * where the one before it stopped. A separate test describes the first value the format could not
 * hold, so that a writer can refuse before it starts.
 */
#include "persistence/show_file.h"

#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/field_format.h"
#include "persistence/people_section.h"
#include "persistence/show_section.h"
#include "platform/format.h"

void StoreShowFile(CLineWriter& out, const CShow& show, CPeople& people, CCatList& entries, const CClock& clock) {
    StoreShow(out, show);
    StorePeople(out, people);
    // The format is switched before the entries are written and is not put back here.
    entries.SetFormat(ECatFormat::Show);
    StoreEntries(out, entries, clock);
}

void LoadShowFile(CLineReader& in, CShow& show, CPeople& people, CCatList& entries, const CClock& clock) {
    entries.SetFormat(ECatFormat::Show);
    LoadShow(in, show);
    if (show.LoadError() != 0) return;
    LoadPeople(in, people);
    // A damaged people section ends the load before the entries: a stored check of 7 against a
    // computed 8 stops here, while a stored 0 goes on.
    if (!SectionChecksAgree(people.ComputedCheck(), people.StoredCheck())) return;
    LoadEntries(in, entries, clock);
}

int LiveEntriesOf(const CCatList& entries) {
    int live = 0;
    for (const CCat* entry : entries)
        if (!entry->Deleted()) ++live;
    return live;
}

std::string ShowFileLimitFault(const CShow& show, const CCatList& entries) {
    for (int fee = 0; fee < kFeeCount; ++fee)
        if (!IsAmountInBounds(show.Fee(fee)))
            return Format("fee %d of the show is $%.2f, and a show data file holds amounts up to $%.2f", fee + 1,
                          static_cast<double>(show.Fee(fee)), static_cast<double>(kMaxAmount));
    const int live = LiveEntriesOf(entries);
    if (live > kMaxLiveEntries)
        return Format("the show has %d entries, and a show data file holds at most %d", live, kMaxLiveEntries);
    // Deleted entries are tested here too, although the count above leaves them out.
    for (const CCat* entry : entries) {
        if (!IsAmountInBounds(entry->Paid()) || !IsAmountInBounds(entry->Due()))
            return Format("the entry '%s' has paid $%.2f and due $%.2f, and a show data file holds amounts up to $%.2f",
                          entry->Name().c_str(), static_cast<double>(entry->Paid()), static_cast<double>(entry->Due()),
                          static_cast<double>(kMaxAmount));
        if (entry->CatalogNumber() < 0 || entry->ExhibitorNumber() < 0)
            return Format(
                "the entry '%s' has catalog number %d and exhibitor number %d, and a show data file holds "
                "only numbers from 0 to %d",
                entry->Name().c_str(), entry->CatalogNumber(), entry->ExhibitorNumber(), kMaxLiveEntries);
    }
    return std::string();
}

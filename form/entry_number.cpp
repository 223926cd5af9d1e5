/*
 * Converts between stored entries and numbers that skip deleted ones, so deleting an entry lowers
 * the number of each live entry after it.
 */
#include "form/entry_number.h"

#include "app/document.h"
#include "form/form_view.h"

int LiveEntryCount(const CCatList& entries) {
    int count = 0;
    for (const CCat* entry : entries)
        if (!entry->Deleted()) ++count;
    return count;
}

CCat* LiveEntryAt(CCatList& entries, int number) {
    if (number < 1) return nullptr;
    for (CCat* entry : entries) {
        if (entry->Deleted()) continue;
        // If the second of three entries is deleted, number 2 passes over it and gives the third;
        // number 3 gives nullptr.
        if (--number == 0) return entry;
    }
    return nullptr;
}

int LiveEntryNumber(const CCatList& entries, const CCat* entry) {
    if (!entry || entry->Deleted()) return 0;
    int number = 0;
    for (const CCat* live : entries) {
        if (live->Deleted()) continue;
        ++number;
        if (live == entry) return number;
    }
    return 0;
}

bool LoadLiveEntry(CRoskView& view, int number) {
    CCat* entry = LiveEntryAt(view.Document().Entries(), number);
    if (!entry) return false;
    view.LoadEntry(*entry, true);
    return true;
}

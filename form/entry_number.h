#pragma once
// An entry's number as the clerk reads it: its place among the show's live
// entries in list order, counted from 1, deleted entries left out. The
// printed entry form's "Entry #" and `showrite-cli report entry-form
// --entry N` both count so.
#include "model/cat_list.h"

class CRoskView;

int LiveEntryCount(const CCatList& entries);
// The live entry with that number, or nullptr when there is none.
CCat* LiveEntryAt(CCatList& entries, int number);
// The number of a live entry of the list; 0 for anything else.
int LiveEntryNumber(const CCatList& entries, const CCat* entry);

// Puts the show's entry with that number on the form, as the clerk's
// look-up does (LoadEntry, in the show); false when there is none.
bool LoadLiveEntry(CRoskView& view, int number);

#pragma once
// The entry section: every entry of a list in the list's format (three
// lines each in the show format, two in the master format), the closing
// line "-1" and the trailer "#$" with the section's file check and the time
// of writing.
#include <vector>

#include "model/cat_list.h"

class CClock;
class CLineReader;
class CLineWriter;

// In the master format entries without a registration serial are left out
// (the list's master skip flag), and each entry's color class code is first
// converted for the association (which changes the entry). The list's file
// checks both become the section's check.
void StoreEntries(CLineWriter& out, CCatList& list, const CClock& clock);

// Appends the entries read, in file order, until the closing or a damaged
// line; in the show format the list's highest exhibitor number becomes the
// highest one read. Turns the scrambler off and reads the trailer. The list
// keeps the computed and the stored file check for the caller to compare,
// and is left unmodified.
// Each entry read dates its later changes by clock.
void LoadEntries(CLineReader& in, CCatList& list, const CClock& clock);

// A large show's entry section (see CLineReader::ChecksOnThread) has its
// entries parsed in parts on a thread each besides the caller's, each part
// from the first entry past a share of the bytes, to the same records,
// notes and checks as on one thread. The shares depend on how many
// processors the machine has; tests set their own (none: one thread) and
// go back to those.
void SetLaterEntriesPercents(std::vector<int> percents);
void SetLaterEntriesPercentsAsShipped();

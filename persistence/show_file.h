#pragma once
// A whole show data file: the show section, the people section and the
// entry section (show format), in this order.
#include <string>

#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"

class CClock;
class CLineReader;
class CLineWriter;

void StoreShowFile(CLineWriter& out, const CShow& show, CPeople& people, CCatList& entries, const CClock& clock);

// Reads into a show that the caller has reset and lists it has emptied; the
// entry list is switched to the show format. Reading ends at the first
// section that went wrong (a show load error, or a people section whose
// stored check is not 0 and differs from the computed one), so that the
// lists hold only what was read before the damaged line.
// The entries date their later changes by clock.
void LoadShowFile(CLineReader& in, CShow& show, CPeople& people, CCatList& entries, const CClock& clock);

// A section's checks agree: a stored check of 0 turns the comparison off.
inline bool SectionChecksAgree(std::uint32_t computed, std::uint32_t stored) {
    return stored == 0 || stored == computed;
}

// What of the show a show data file cannot hold, so that it would not read
// back (catalog and exhibitor numbers are 16-bit in the file): empty when
// it all fits. Writers check it before they write.
std::string ShowFileLimitFault(const CShow& show, const CCatList& entries);
// The number of live (not deleted) entries.
int LiveEntriesOf(const CCatList& entries);

#pragma once
// The headings above an entry: in the full catalog a centred breed heading
// where a new breed starts, and the underlined class line wherever the
// color class or the class group changes.
class CCat;
class CEntryListing;

// Brings the listing's breed, color class code and class to the entry's,
// printing the headings that the change needs. With catalogNumber 0 (the
// confirmations) no breed heading is printed.
void PrintClassHeading(CEntryListing& listing, const CCat& entry, int catalogNumber);

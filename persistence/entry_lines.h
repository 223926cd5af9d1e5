#pragma once
// One entry in the show format: three lines.
#include <string>

class CCat;
class CLineReader;
class CLineWriter;

// Read statuses that an entry's catalog number carries while a file is read.
inline constexpr int kEndOfEntries = -1;   // the closing line "-1"
inline constexpr int kDamagedLine1 = -2;   // line 1 does not read
inline constexpr int kBadCheckLine1 = -3;  // line 1 fails its check
inline constexpr int kBadCheckLine2 = -4;
inline constexpr int kBadCheckLine3 = -5;

void StoreEntry(CLineWriter& out, const CCat& cat);

// Reads one entry into a new record (one that no earlier read filled). Gives
// the catalog number read, or the negative status that ends the section.
// A line 2 or 3 that does not read in full leaves its fields as they were.
int LoadEntry(CLineReader& in, CCat& cat);
// Room for the first two lines of an entry while it is read: a line from the
// reader lasts only until the next, and the entry's texts are stored once
// all three are read. Kept from entry to entry, it keeps its size.
struct CEntryReadRoom {
    std::string lines[2];
};
int LoadEntry(CLineReader& in, CCat& cat, CEntryReadRoom& room);

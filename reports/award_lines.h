#pragma once
// The lines after each breed of the catalog on which the judges' finals are
// written: best, second best and best champion or premier, each followed
// by a blank per ring; for household pets the finals block with up to ten
// placings. Every award text ends in column 41 and the ring blanks start
// after column 42.
#include <cstddef>

class CCatList;
class CEntryListing;
class CReportFrame;

// How many lines the award lines of the breed just finished take (the
// listing's current breed, its last class and its group counters); 0 when
// it gets none. minimumBBWins is the show's, read as at most 2.
int AwardLineCount(const CEntryListing& listing, int minimumBBWins);

// Prints them at the cursor; nothing when AwardLineCount gives 0.
void PrintAwardLines(CEntryListing& listing, int minimumBBWins);

// From column 42 a blank and an underlined blank per ring, then endText
// (when given) and the end of the line. size is the font size in use (0
// for the base size), to which the font comes back.
void PrintRingBlanks(CReportFrame& frame, int size, const char* endText = nullptr);
// The same with each ring's winner written into its blank (0: none).
void PrintRingCells(CReportFrame& frame, int size, const int* winners, const char* endText = nullptr);

enum class ERunKind { ByBreed, ByColorClass };

// The lines that the run of consecutive catalog entries starting at first
// (all of its breed, or all of its color class code) needs with its award
// lines, as the listing's state stands; the state is left as it was.
int RunLineCount(CEntryListing& listing, const CCatList& catalog, std::size_t first, ERunKind kind, int minimumBBWins);

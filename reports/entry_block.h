#pragma once
// An entry as the catalog and the confirmations print it: its color when
// the class does not say it, the name line with catalog number and ring
// columns, the registration, birth date, age and class, the parents and
// the people; and, for confirmations, the flags and money lines below it.
#include <string>

class CCat;
class CEntryListing;

// Catalog number 0 (confirmations, e-mail) prints neither the number nor
// the ring columns. An entry whose owner is missing is warned about on
// every drawing and prints with an empty owner name.
struct CEntryDayText;
void PrintEntryBlock(CEntryListing& listing, const CCat& entry, int catalogNumber);
// With what the show day made of the entry printed beside it.
void PrintEntryBlock(CEntryListing& listing, const CCat& entry, int catalogNumber, const CEntryDayText& day);

// What the show day made of an entry, as the catalogs print it: a mark
// after the ring columns ("ABS", "WD", "TR") and, for a transfer, where it
// came from after the class ("from 0180 OPN"). Empty texts print nothing.
struct CEntryDayText {
    const char* mark = "";
    std::string from;
};

// The lines to keep together for the entry, its headings included, as the
// listing's state stands before PrintClassHeading (the catalog number is
// the one the entry holds).
int EntryLineCount(const CEntryListing& listing, const CCat& entry);

// "1st entry, w/Ann Lee, Early Bird, double cage, ...".
std::string FlagsLineText(const CCat& entry);
void PrintFlagsLine(CEntryListing& listing, const CCat& entry);
// Paid, due and the clerk's own note, in bold.
void PrintMoneyLine(CEntryListing& listing, const CCat& entry);

// The region as one character: its digit, "I" for the international region.
char RegionCharacter(int region);
// The note as the owner line shows it: a note that begins with "*" is meant
// for the catalog and shows without its asterisk; any other note is the
// clerk's own and shows as empty.
std::string CatalogNote(const std::string& note);

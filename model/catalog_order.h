#pragma once
// The catalog order: the order in which the catalog and the other show
// documents list the entries. By catalog section, then the row of the
// entry's catalog class in the color class table, then the color class
// code (male before female, a code without letter before the same code
// with one), then the class (novice first), then age (younger first).
#include <cstdint>
#include <vector>

class CCat;

// The first day of the show; ages in months are taken at this day.
struct CShowDate {
    int month = 0;
    int day = 0;
    int year = 0;
};

// Age at the show in whole months; -1 for an entry without a birth year.
std::int16_t AgeInMonths(const CCat& entry, const CShowDate& showDate);

// The catalog section 1 to 9 for the entry's effective class (which it
// stores); 0 for an entry without a class 1 to 15.
int CatalogSectionOf(const CCat& entry, const CShowDate& showDate);

// Sets each entry's catalog section (an entry without a class keeps the one
// it had) and catalog key, then puts the entries into catalog order. Of two
// entries that tie on everything, the later one in the input comes first.
void SortIntoCatalogOrder(std::vector<CCat*>& entries, const CShowDate& showDate);

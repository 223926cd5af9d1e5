#pragma once
// The catalog's sections and their two heading lines: the section's title
// with each ring's judge's initials above the ring columns, and for the
// kitten, championship and premiership sections each ring's judging type.
#include <string>
#include "model/competitive_class.h"

class CPeople;
class CShow;

struct CCatalogSection {
    const char* title = "";
    int slot = -1;  // the ring slot whose judges head the columns; -1 none
};

// The section that an entry of this class opens, in the longhair division
// (digit '1') or another. Exhibition entries of a one-ring show are junior
// showmanship.
CCatalogSection CatalogSectionFor(EClass competitiveClass, char divisionDigit, int rings);

// Four characters from a judge's name as stored: the letters after the
// first and second blanks, then the first letter ("Smith, John Q" gives
// "JQS ", "Smith" gives "S   ").
std::string JudgeInitials(const std::string& storedName);

struct CSectionHeading {
    std::string first;
    std::string second;  // empty for sections without judging types
};

// The judges are looked up among the show's people, then the master people
// (which may be absent); a judge found in neither gets four blanks.
CSectionHeading BuildSectionHeading(const CCatalogSection& section, const CShow& show, const CPeople& people,
                                    const CPeople* masterPeople);

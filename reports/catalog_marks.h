#pragma once
// What a marked catalog writes into the catalog's ring columns: each ring's
// winners on the award lines after a breed, each entry's placings beside
// it, and each ring's finals after the last breed. The results fill it in;
// the catalog only asks, so a catalog without results prints its blanks.
#include <string>
#include <vector>

#include "model/competitive_class.h"

enum class ECatalogAward { Best, SecondBest, BestTitled, HhpPlace, HighestScoringHhp };

class CCatalogMarks {
public:
    virtual ~CCatalogMarks() = default;
    // The catalog number that won the award of the breed in the ring; 0
    // when none was keyed. competitiveClass: the class of the breed's last
    // entry, which says the section; place: 1 to 10 for a household pet
    // placing, 0 for the highest scoring household pet.
    virtual int BreedWinner(int ring, int breed, EClass competitiveClass, ECatalogAward award, int place) const = 0;
    // The entry's placings in the ring, short ("1", "1B", "2BB"); empty
    // for none.
    virtual std::string EntryMarks(int ring, int catalogNumber) const = 0;
    // The lines of every ring's finals, printed after the last breed.
    virtual std::vector<std::string> FinalsLines() const = 0;
};

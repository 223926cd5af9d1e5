#pragma once
// The Show Info dialog's judge rows: one row per ring and judge, with the
// classes that judge does in that ring. Rows are made from the ring records
// and stored back into them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/person.h"

class CPeople;
class CShow;

inline constexpr int kJudgeRows = 12;
// The items of the kitten, champion and premiership lists: the empty item,
// then the judging types "AB", "SP", "LH", "SH" by their numbers.
inline constexpr int kJudgingItems = 5;

struct CJudgeRow {
    std::string ring;  // the ring number box as typed
    // The judge list's item: 0 the empty item, n the judge list's nth
    // person, -1 no item (a judge the list lacks).
    int judge = 0;
    int kitten = 0;
    int champion = 0;
    int premiership = 0;
    bool provisional = false;
    bool miscellaneous = false;
    bool householdPets = false;
    bool special = false;

    bool operator==(const CJudgeRow&) const = default;
};

using CJudgeRows = std::array<CJudgeRow, kJudgeRows>;

// Judges offered: the master list's judges in its order, then the show's
// judges the master list lacks, in the show's order.
std::vector<const CPerson*> JudgeList(const CPeople& master, const CPeople& show);

struct CFilledRows {
    int count = 0;     // rows filled
    int lastRing = 0;  // ring number of the last filled row
};

// Ring by ring up to the number of rings, each distinct judge of a ring in
// slot order of first appearance, until the rows are full.
CFilledRows FillJudgeRows(const CShow& show, const std::vector<const CPerson*>& judges, CJudgeRows& rows);

// Resets rings 1 to lastRing, then stores the rows top to bottom; a later
// row overwrites an earlier one's slots. takeIn is told of each judge
// stored, so that one the show's people lack is taken into the show. Gives
// the highest ring number among rows numbered 1 to 8, or 0.
int StoreJudgeRows(CShow& show, const std::vector<const CPerson*>& judges, const CJudgeRows& rows, int lastRing,
                   const std::function<void(const CPerson&)>& takeIn);

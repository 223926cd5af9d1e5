#pragma once
// The rings as the Show Info dialog shows them: one row for each judge of a
// ring, with the judging type the judge has for kittens, championship and
// premiership and marks for the untyped classes.
#include <cstdint>
#include <vector>

#include "model/ring.h"

class CShow;

struct CRingTableRow {
    int ring = 0;               // 1 to 8
    std::int32_t judge = 0;     // person id; 0 is the empty choice
    int kitten = kJudgingNone;  // EJudgingType
    int championship = kJudgingNone;
    int premiership = kJudgingNone;
    bool provisional = false;
    bool miscellaneous = false;
    bool householdPets = false;
    bool special = false;

    bool operator==(const CRingTableRow&) const = default;
};

// For rings 1 to the number of rings, every distinct judge of slots 0 to 9 in
// the order of first appearance. Where a judge has both halves of a class,
// the shorthair half's type shows. A ring without judges gives no row.
std::vector<CRingTableRow> RingTableRows(const CShow& show);

// Puts one row's judge into the slots the row asks for: "AB" or "SP" fills
// both halves of a class with the judge and the type, "LH" the longhair half
// only, "SH" the shorthair half only, no type leaves the class as it is; the
// marks fill their slots (special both twins).
void StoreRingTableRow(CRing& ring, const CRingTableRow& row);

// Stores the dialog's rows back: rings 1 to lastRingShown start from the
// ring defaults, then each row whose ring is 1 to 8 and whose judge is not
// the empty choice is stored in turn, a later row overwriting an earlier
// one. Gives the highest ring number among the rows whose ring is 1 to 8
// (0 when none), empty judges included.
int StoreRingTableRows(CShow& show, const std::vector<CRingTableRow>& rows, int lastRingShown);

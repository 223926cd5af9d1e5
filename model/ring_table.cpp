/*
 * Turns the rings of a show into table rows, one for each judge of a ring, and stores such rows
 * back. Reading collects a ring's distinct judges and then asks, class by class, what each one
 * does there. Storing resets the rings first and then lays the rows over them in order, so the
 * order of the rows decides who keeps a slot that two of them claim.
 */
#include "model/ring_table.h"

#include <algorithm>

#include "model/show.h"

namespace {

// The type shown for a class whose halves are slots longhair and longhair + 1.
int ClassChoice(const CRing& ring, int longhair, std::int32_t judge) {
    // The loop runs on after a match, so the shorthair half has the last word: a judge with type 3
    // in the longhair slot and 4 in the shorthair slot gives 4. A judge with neither half gives
    // kJudgingNone.
    int choice = kJudgingNone;
    for (int slot = longhair; slot <= longhair + 1; ++slot)
        if (ring.Judge(slot) == judge) choice = ring.JudgingType(slot);
    return choice;
}

// Touches only the halves the type covers, so an "LH" row for one judge and an "SH" row for
// another can share a class. An "AB" row stored after them takes both halves.
void StoreClass(CRing& ring, int longhair, int type, std::int32_t judge) {
    int shorthair = longhair + 1;
    switch (type) {
        case kJudgingAllbreed:
        case kJudgingSpecialty:
            for (int slot : {longhair, shorthair}) {
                ring.SetJudge(slot, judge);
                ring.SetJudgingType(slot, type);
            }
            break;
        case kJudgingLonghair:
            ring.SetJudge(longhair, judge);
            ring.SetJudgingType(longhair, type);
            break;
        case kJudgingShorthair:
            ring.SetJudge(shorthair, judge);
            ring.SetJudgingType(shorthair, type);
            break;
        default: break;
    }
}

}  // namespace

std::vector<CRingTableRow> RingTableRows(const CShow& show) {
    std::vector<CRingTableRow> rows;
    for (int number = 1; number <= show.NumberOfRings(); ++number) {
        // The show keeps its number of rings at 8 or below, so Ring gives no nullptr here.
        const CRing& ring = *show.Ring(number);
        std::vector<std::int32_t> judges;
        // Stops at kSlotSpecial, as its twin holds the same judge.
        for (int slot = 0; slot <= kSlotSpecial; ++slot) {
            std::int32_t judge = ring.Judge(slot);
            if (judge != 0 && std::find(judges.begin(), judges.end(), judge) == judges.end()) judges.push_back(judge);
        }
        for (std::int32_t judge : judges) {
            CRingTableRow row;
            row.ring = number;
            row.judge = judge;
            row.kitten = ClassChoice(ring, kSlotKittenLonghair, judge);
            row.championship = ClassChoice(ring, kSlotChampionshipLonghair, judge);
            row.premiership = ClassChoice(ring, kSlotPremiershipLonghair, judge);
            row.provisional = ring.Judge(kSlotProvisional) == judge;
            row.miscellaneous = ring.Judge(kSlotMiscellaneous) == judge;
            row.householdPets = ring.Judge(kSlotHouseholdPets) == judge;
            row.special = ring.Judge(kSlotSpecial) == judge;
            rows.push_back(row);
        }
    }
    return rows;
}

void StoreRingTableRow(CRing& ring, const CRingTableRow& row) {
    StoreClass(ring, kSlotKittenLonghair, row.kitten, row.judge);
    StoreClass(ring, kSlotChampionshipLonghair, row.championship, row.judge);
    StoreClass(ring, kSlotPremiershipLonghair, row.premiership, row.judge);
    if (row.provisional) ring.SetJudge(kSlotProvisional, row.judge);
    if (row.miscellaneous) ring.SetJudge(kSlotMiscellaneous, row.judge);
    if (row.householdPets) ring.SetJudge(kSlotHouseholdPets, row.judge);
    if (row.special) ring.SetJudge(kSlotSpecial, row.judge);
}

int StoreRingTableRows(CShow& show, const std::vector<CRingTableRow>& rows, int lastRingShown) {
    // Ring gives nullptr above kMaxRings, hence the limit.
    for (int number = 1; number <= std::min(lastRingShown, kMaxRings); ++number) show.Ring(number)->Reset();
    int highest = 0;
    for (const CRingTableRow& row : rows) {
        CRing* ring = show.Ring(row.ring);
        if (!ring) continue;
        // Counted before the empty judge is skipped, so a row for ring 5 without a judge still
        // gives at least 5. The show's own number of rings is not changed here.
        highest = std::max(highest, row.ring);
        if (row.judge == 0) continue;
        StoreRingTableRow(*ring, row);
    }
    return highest;
}

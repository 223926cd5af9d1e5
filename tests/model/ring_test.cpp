/*
 * Checks the judge slots of a ring and the table that shows them as rows, one for each distinct
 * judge of a ring. RingTableRows folds slots into rows, and StoreRingTableRow and
 * StoreRingTableRows spread rows back over slots; each direction is tested alone, then both in a
 * round trip. A judge is an id, negative in these tests, and 0 stands for an empty slot. Kittens,
 * championship and premiership each have a longhair and a shorthair slot, which a row joins into
 * one choice.
 */
#include "model/ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/ring_table.h"
#include "model/show.h"

namespace {

void SetSlot(CRing& ring, int slot, std::int32_t judge, int type) {
    ring.SetJudge(slot, judge);
    ring.SetJudgingType(slot, type);
}

// Leaves the judging types alone, so on a new ring the typed slots stay allbreed.
void SetWholeRing(CRing& ring, std::int32_t judge) {
    for (int slot = 0; slot < kRingSlots; ++slot) ring.SetJudge(slot, judge);
}

}  // namespace

TEST(Ring, NewRingAndSlotLimits) {
    CRing ring;
    for (int slot = 0; slot < kRingSlots; ++slot) {
        // Only the first kTypedSlots slots start with a judging type; the later ones have none.
        EXPECT_EQ(ring.JudgingType(slot), slot < kTypedSlots ? kJudgingAllbreed : kJudgingNone) << slot;
        EXPECT_EQ(ring.Judge(slot), 0) << slot;
    }
    // The two special slots act as one: a judge written to either is read from both, so the last
    // write wins.
    ring.SetJudge(kSlotSpecial, -4);
    EXPECT_EQ(ring.Judge(kSlotSpecialSecond), -4);
    ring.SetJudge(kSlotSpecialSecond, -5);
    EXPECT_EQ(ring.Judge(kSlotSpecial), -5);

    // Slot numbers outside the range are ignored on writing and read as 0, with no error.
    ring.SetJudge(kRingSlots, -6);
    ring.SetJudge(-1, -6);
    EXPECT_EQ(ring.Judge(kRingSlots), 0);
    EXPECT_EQ(ring.Judge(-1), 0);
    EXPECT_EQ(ring.JudgingType(kRingSlots), 0);

    EXPECT_STREQ(JudgingTypeName(kJudgingAllbreed), "AB");
    EXPECT_STREQ(JudgingTypeName(kJudgingShorthair), "SH");
    EXPECT_STREQ(JudgingTypeName(kJudgingNone), "");
}

TEST(RingTable, RowsPerDistinctJudgeOfARing) {
    CShow show;
    show.SetNumberOfRings(4);
    SetWholeRing(*show.Ring(1), -1);  // one judge for everything
    CRing& split = *show.Ring(2);     // longhair and shorthair kitten judges
    // Two judges share the kittens, so the ring gives two rows, each with the type of its own
    // half.
    SetSlot(split, kSlotKittenLonghair, -2, kJudgingLonghair);
    SetSlot(split, kSlotKittenShorthair, -3, kJudgingShorthair);
    SetSlot(split, kSlotPremiershipLonghair, -3, kJudgingSpecialty);
    SetSlot(split, kSlotPremiershipShorthair, -3, kJudgingShorthair);  // both halves: the shorthair type shows
    split.SetJudge(kSlotHouseholdPets, -2);
    // Ring 3 has no judges; ring 5 lies beyond the number of rings.
    SetWholeRing(*show.Ring(5), -9);

    // After ring and judge come the choices for kittens, championship and premiership, then the
    // marks for provisional, miscellaneous, household pets and special. Ring 1 needs one row
    // because a single judge holds every slot.
    std::vector<CRingTableRow> expected(3);
    expected[0] = {1, -1, kJudgingAllbreed, kJudgingAllbreed, kJudgingAllbreed, true, true, true, true};
    expected[1] = {2, -2, kJudgingLonghair, kJudgingNone, kJudgingNone, false, false, true, false};
    expected[2] = {2, -3, kJudgingShorthair, kJudgingNone, kJudgingShorthair, false, false, false, false};
    EXPECT_EQ(RingTableRows(show), expected);
}

TEST(RingTable, StoringARowFillsTheSlotsItsChoicesName) {
    struct CCase {
        int choice;
        std::int32_t longhairJudge, shorthairJudge;
        int longhairType, shorthairType;
    };
    // Allbreed and specialty put the judge in both halves, longhair and shorthair in one, and none
    // in neither. A half that is not named keeps judge 0 and the allbreed default, as with
    // longhair: -7 and 0.
    const CCase cases[] = {
        {kJudgingAllbreed, -7, -7, kJudgingAllbreed, kJudgingAllbreed},
        {kJudgingSpecialty, -7, -7, kJudgingSpecialty, kJudgingSpecialty},
        {kJudgingLonghair, -7, 0, kJudgingLonghair, kJudgingAllbreed},
        {kJudgingShorthair, 0, -7, kJudgingAllbreed, kJudgingShorthair},
        {kJudgingNone, 0, 0, kJudgingAllbreed, kJudgingAllbreed},
    };
    for (const CCase& c : cases) {
        CRing ring;
        CRingTableRow row;
        row.ring = 1;
        row.judge = -7;
        row.championship = c.choice;
        StoreRingTableRow(ring, row);
        EXPECT_EQ(ring.Judge(kSlotChampionshipLonghair), c.longhairJudge) << c.choice;
        EXPECT_EQ(ring.Judge(kSlotChampionshipShorthair), c.shorthairJudge) << c.choice;
        EXPECT_EQ(ring.JudgingType(kSlotChampionshipLonghair), c.longhairType) << c.choice;
        EXPECT_EQ(ring.JudgingType(kSlotChampionshipShorthair), c.shorthairType) << c.choice;
        // Only the championship choice was set, so the kitten slots must stay empty.
        EXPECT_EQ(ring.Judge(kSlotKittenLonghair), 0) << c.choice;
    }

    CRing ring;
    CRingTableRow marks;
    marks.judge = -8;
    marks.miscellaneous = true;
    marks.special = true;
    // A mark that is off writes nothing, while the special mark reaches both special slots.
    StoreRingTableRow(ring, marks);
    EXPECT_EQ(ring.Judge(kSlotProvisional), 0);
    EXPECT_EQ(ring.Judge(kSlotMiscellaneous), -8);
    EXPECT_EQ(ring.Judge(kSlotHouseholdPets), 0);
    EXPECT_EQ(ring.Judge(kSlotSpecial), -8);
    EXPECT_EQ(ring.Judge(kSlotSpecialSecond), -8);
}

TEST(RingTable, RowsStoredBackGiveTheSameRings) {
    CShow show;
    show.SetNumberOfRings(3);
    SetWholeRing(*show.Ring(1), -1);
    CRing& split = *show.Ring(2);
    SetSlot(split, kSlotKittenLonghair, -2, kJudgingLonghair);
    SetSlot(split, kSlotKittenShorthair, -3, kJudgingShorthair);
    // A row has one choice for both halves, so a judge who holds both needs the same type in each
    // to come back unchanged. Slots without a judge appear in no row, and their types must
    // therefore stay at the default here.
    SetSlot(split, kSlotChampionshipLonghair, -2, kJudgingSpecialty);
    SetSlot(split, kSlotChampionshipShorthair, -2, kJudgingSpecialty);
    SetSlot(split, kSlotPremiershipShorthair, -3, kJudgingShorthair);
    split.SetJudge(kSlotProvisional, -3);
    split.SetJudge(kSlotSpecial, -2);

    CShow stored;
    stored.SetNumberOfRings(3);
    // Every slot of the ring starts with a wrong judge, so one that storing fails to replace shows
    // up in the comparison.
    SetWholeRing(*stored.Ring(1), -50);  // what the dialog found at opening
    EXPECT_EQ(StoreRingTableRows(stored, RingTableRows(show), 2), 2);
    for (int number = 1; number <= 3; ++number)
        for (int slot = 0; slot < kRingSlots; ++slot) {
            EXPECT_EQ(stored.Ring(number)->Judge(slot), show.Ring(number)->Judge(slot)) << number << "/" << slot;
            EXPECT_EQ(stored.Ring(number)->JudgingType(slot), show.Ring(number)->JudgingType(slot))
                << number << "/" << slot;
        }
}

TEST(RingTable, StoringRowsSkipsBadRingsAndEmptyJudges) {
    CShow show;
    SetWholeRing(*show.Ring(1), -1);
    SetWholeRing(*show.Ring(4), -4);
    std::vector<CRingTableRow> rows(4);
    // Rows are stored in order: the first puts -2 in both kitten halves of ring 1, then the second
    // takes the shorthair half for -3 and leaves -2 in the longhair half.
    rows[0] = {1, -2, kJudgingAllbreed, kJudgingNone, kJudgingNone, false, false, false, false};
    rows[1] = {1, -3, kJudgingShorthair, kJudgingNone, kJudgingNone, false, false, false, false};  // overwrites
    rows[2] = {6, 0, kJudgingAllbreed, kJudgingAllbreed, kJudgingAllbreed, true, true, true, true};
    rows[3] = {9, -5, kJudgingAllbreed, kJudgingAllbreed, kJudgingAllbreed, true, true, true, true};

    // The result is the highest usable ring number among the rows, 6, even though only 2 rings are
    // shown and that row has no judge. Ring 9 does not exist and is passed over.
    EXPECT_EQ(StoreRingTableRows(show, rows, 2), 6);
    const CRing& first = *show.Ring(1);
    EXPECT_EQ(first.Judge(kSlotKittenLonghair), -2);
    EXPECT_EQ(first.Judge(kSlotKittenShorthair), -3);
    EXPECT_EQ(first.JudgingType(kSlotKittenShorthair), kJudgingShorthair);
    // No row names a championship judge, so the old -1 must be gone: the rings shown are emptied
    // before the rows are stored.
    EXPECT_EQ(first.Judge(kSlotChampionshipLonghair), 0);
    EXPECT_EQ(show.Ring(4)->Judge(kSlotKittenLonghair), -4);  // beyond the rings shown: untouched
    for (int slot = 0; slot < kRingSlots; ++slot) EXPECT_EQ(show.Ring(6)->Judge(slot), 0) << slot;
}

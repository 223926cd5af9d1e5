/*
 * Turns a show's ring records into editable judge rows and back. JudgeList sets the order of
 * judges, and a row stores a judge as a position in that list, so filling and storing must be
 * given the same list. FillJudgeRows merges all slots one judge holds in a ring into one row;
 * StoreJudgeRows clears the rings that were shown and writes the rows back through StoreHalves and
 * the single slots. The ring number returned as lastRing by the first is what limits the clearing
 * in the second.
 */
#include "dialogs/judge_rows.h"

#include <algorithm>
#include <utility>

#include "dialogs/box_number.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/format.h"

std::vector<const CPerson*> JudgeList(const CPeople& master, const CPeople& show) {
    std::vector<const CPerson*> judges;
    for (const auto& person : master)
        if (IsJudgeId(person->Id())) judges.push_back(person);
    const std::size_t fromMaster = judges.size();
    for (const auto& person : show) {
        if (!IsJudgeId(person->Id())) continue;
        // Only the master's part is searched. The end is taken afresh on each pass because
        // push_back may move the vector's storage and leave older iterators invalid.
        const auto end = judges.begin() + static_cast<std::ptrdiff_t>(fromMaster);
        if (std::none_of(judges.begin(), end, [&](const CPerson* j) { return j->Id() == person->Id(); }))
            judges.push_back(person);
    }
    return judges;
}

namespace {
// Items start at 1 because 0 is the empty item: the second judge in the list gives 2.
// StoreJudgeRows takes the 1 off again.
int JudgeItem(const std::vector<const CPerson*>& judges, std::int32_t id) {
    if (!IsJudgeId(id)) return 0;
    for (std::size_t i = 0; i < judges.size(); ++i)
        if (judges[i]->Id() == id) return static_cast<int>(i) + 1;
    return -1;
}

// A typed list's choice into its longhair and shorthair slots.
void StoreHalves(CRing& ring, int longhairSlot, int item, std::int32_t judge) {
    // The empty item and values outside the list store nothing, so the slots keep what they hold.
    if (item < kJudgingAllbreed || item > kJudgingShorthair) return;
    // "AB" and "SP" fill both halves, "LH" only the longhair slot and "SH" only the shorthair slot
    // after it. Two rows can thus share a ring's kittens, one with "LH" and one with "SH".
    const bool longhair = item != kJudgingShorthair;
    const bool shorthair = item != kJudgingLonghair;
    if (longhair) {
        ring.SetJudge(longhairSlot, judge);
        ring.SetJudgingType(longhairSlot, item);
    }
    if (shorthair) {
        ring.SetJudge(longhairSlot + 1, judge);
        ring.SetJudgingType(longhairSlot + 1, item);
    }
}
}  // namespace

CFilledRows FillJudgeRows(const CShow& show, const std::vector<const CPerson*>& judges, CJudgeRows& rows) {
    rows = CJudgeRows{};
    CFilledRows filled;
    for (int number = 1; number <= show.NumberOfRings() && filled.count < kJudgeRows; ++number) {
        const CRing& ring = *show.Ring(number);
        std::vector<std::int32_t> seen;
        for (int slot = 0; slot <= kSlotSpecial && filled.count < kJudgeRows; ++slot) {
            const std::int32_t id = ring.Judge(slot);
            // An empty slot or a judge already given a row in this ring is passed over. The list
            // of seen judges starts anew for each ring, so a judge of two rings gets two rows.
            if (id == 0 || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
            seen.push_back(id);
            CJudgeRow& row = rows[static_cast<std::size_t>(filled.count++)];
            filled.lastRing = number;
            row.ring = Format("%d", number);
            row.judge = JudgeItem(judges, id);
            // Starting at the present slot is enough, since a judge found in an earlier one would
            // already be in seen. Where both halves match, the shorthair type is written last; the
            // step below settles which type is shown.
            for (int s = slot; s <= kSlotSpecial; ++s) {
                if (ring.Judge(s) != id) continue;
                switch (s) {
                    case kSlotKittenLonghair:
                    case kSlotKittenShorthair: row.kitten = ring.JudgingType(s); break;
                    case kSlotChampionshipLonghair:
                    case kSlotChampionshipShorthair: row.champion = ring.JudgingType(s); break;
                    case kSlotPremiershipLonghair:
                    case kSlotPremiershipShorthair: row.premiership = ring.JudgingType(s); break;
                    case kSlotProvisional: row.provisional = true; break;
                    case kSlotMiscellaneous: row.miscellaneous = true; break;
                    case kSlotHouseholdPets: row.householdPets = true; break;
                    case kSlotSpecial: row.special = true; break;
                    default: break;
                }
            }
            // A judge of both halves must show a choice that covers both, or
            // OK would take the judge off one of them: the shorthair half's
            // type when it is "AB" or "SP", else the longhair half's, else
            // "SP" (one judge doing "LH" and "SH" judges a specialty).
            for (auto [first, item] :
                 {std::pair{kSlotKittenLonghair, &row.kitten}, std::pair{kSlotChampionshipLonghair, &row.champion},
                  std::pair{kSlotPremiershipLonghair, &row.premiership}}) {
                const auto both = [](int type) { return type == kJudgingAllbreed || type == kJudgingSpecialty; };
                const bool longhair = ring.Judge(first) == id;
                const bool shorthair = ring.Judge(first + 1) == id;
                // A judge of one half only shows that half, whatever type
                // says both, so that OK leaves the other half's judge alone.
                if (longhair != shorthair) {
                    // For example, a judge who holds only the longhair kittens with the stored
                    // type "AB" shows as "LH".
                    if (both(*item)) *item = longhair ? kJudgingLonghair : kJudgingShorthair;
                    continue;
                }
                // The judge holds neither half here, so the item stays empty.
                if (!longhair) continue;
                // With "LH" and "SH" stored for the same judge, neither test holds and the row
                // shows "SP"; with "AB" in the longhair half and "SH" in the other, it shows "AB".
                if (both(ring.JudgingType(first + 1)))
                    *item = ring.JudgingType(first + 1);
                else if (both(ring.JudgingType(first)))
                    *item = ring.JudgingType(first);
                else
                    *item = kJudgingSpecialty;
            }
            // A stored type outside the lists shows as the empty item.
            for (int* item : {&row.kitten, &row.champion, &row.premiership})
                if (*item < 0 || *item >= kJudgingItems) *item = 0;
        }
    }
    return filled;
}

int StoreJudgeRows(CShow& show, const std::vector<const CPerson*>& judges, const CJudgeRows& rows, int lastRing,
                   const std::function<void(const CPerson&)>& takeIn) {
    // Clearing comes before storing because rows only ever set slots: a box no longer ticked is
    // emptied by this step alone. Rings above lastRing are not cleared, so what they hold stays
    // unless a row overwrites it.
    for (int number = 1; number <= std::min(lastRing, kMaxRings); ++number) show.Ring(number)->Reset();
    int highest = 0;
    for (const CJudgeRow& row : rows) {
        const long number = ReadBoxNumber(row.ring);
        if (number < 1 || number > kMaxRings) continue;
        // Counted before the judge is checked, so a row with ring 5 and no judge chosen still
        // makes the result at least 5.
        highest = std::max(highest, static_cast<int>(number));
        if (row.judge < 1 || row.judge > static_cast<int>(judges.size())) continue;
        const CPerson& judge = *judges[static_cast<std::size_t>(row.judge - 1)];
        // Called for each row with a valid judge, even with no class marked, so takeIn must cope
        // with the same judge coming more than once.
        takeIn(judge);
        CRing& ring = *show.Ring(static_cast<int>(number));
        const std::int32_t id = judge.Id();
        StoreHalves(ring, kSlotKittenLonghair, row.kitten, id);
        StoreHalves(ring, kSlotChampionshipLonghair, row.champion, id);
        StoreHalves(ring, kSlotPremiershipLonghair, row.premiership, id);
        if (row.provisional) ring.SetJudge(kSlotProvisional, id);
        if (row.miscellaneous) ring.SetJudge(kSlotMiscellaneous, id);
        if (row.householdPets) ring.SetJudge(kSlotHouseholdPets, id);
        if (row.special) ring.SetJudge(kSlotSpecial, id);
    }
    return highest;
}

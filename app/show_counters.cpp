/*
 * Keeps running tallies of a show's entries and their money, adjusted one entry at a time rather
 * than recounted. Add turns an entry into a step of 1 or -1 for its counters and moves both sums
 * the same way. It reads the entry as it stands at the call, so take an entry back before editing
 * or deleting it and add it again afterwards; otherwise the old figures stay behind.
 */
#include "app/show_counters.h"

#include "model/breeds.h"
#include "model/cat.h"

void CShowCounters::Reset() {
    m_counters.fill(0);
    m_paid = CMoney();
    m_due = CMoney();
}

void CShowCounters::Count(EShowCounter counter, int step) { m_counters[counter] += step; }

int CShowCounters::Counter(int index) const {
    return index >= 0 && index < kShowCounterCount ? m_counters[static_cast<std::size_t>(index)] : 0;
}

void CShowCounters::Add(const CCat& entry, bool remove) {
    if (entry.Deleted()) return;
    const int step = remove ? -1 : 1;
    const CMoney paid = CMoney::FromAmount(entry.Paid());
    const CMoney due = CMoney::FromAmount(entry.Due());
    m_paid += remove ? -paid : paid;
    m_due += remove ? -due : due;
    Count(kTotalEntries, step);
    // Every division digit other than '1' counts as shorthair.
    const bool longhair = Breeds().DivisionDigit(entry.Breed()) == '1';
    switch (entry.EffectiveClass()) {
        case EClass::Kitten:
            Count(longhair ? kLonghairKittens : kShorthairKittens, step);
            Count(kAllKittens, step);
            break;
        case EClass::Provisional: Count(kProvisionals, step); break;
        case EClass::Miscellaneous: Count(kMiscellaneous, step); break;
        // A longhair champion raises kLonghairChampions, then falls through to raise
        // kLonghairChampionship and kChampionshipTotal; an open or grand champion raises only the
        // latter two.
        case EClass::Champion: Count(longhair ? kLonghairChampions : kShorthairChampions, step); [[fallthrough]];
        case EClass::OpenChamp:
        case EClass::GrandChampion:
            Count(longhair ? kLonghairChampionship : kShorthairChampionship, step);
            Count(kChampionshipTotal, step);
            break;
        // Premiers count in the same two stages.
        case EClass::Premier: Count(longhair ? kLonghairPremiers : kShorthairPremiers, step); [[fallthrough]];
        case EClass::OpenPrem:
        case EClass::GrandPremier:
            Count(longhair ? kLonghairPremiership : kShorthairPremiership, step);
            Count(kPremiershipTotal, step);
            break;
        case EClass::Hhp: Count(kHouseholdPets, step); break;
        case EClass::Exhibition: Count(kExhibition, step); break;
        case EClass::AovPrem:
        case EClass::AovChamp:
        case EClass::AovKitten: Count(kAov, step); break;
        default: break;  // no class, or novice: the total only
    }
}

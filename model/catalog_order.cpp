#include "model/catalog_order.h"

#include <algorithm>
#include <tuple>

#include "model/breeds.h"
#include "model/cat.h"

namespace {
constexpr int kAdultMonths = 8;

// Everything the order compares, taken from the entry once. Smaller sorts
// first; the birth date is negated so that the younger cat is smaller.
struct COrderKey {
    int section;
    int key;
    unsigned code;
    int classRank;
    long negatedBirth;
    CCat* entry;

    bool operator<(const COrderKey& other) const {
        return std::tie(section, key, code, classRank, negatedBirth) <
               std::tie(other.section, other.key, other.code, other.classRank, other.negatedBirth);
    }
};

COrderKey KeyOf(CCat& entry) {
    const EClass competitiveClass = entry.EffectiveClass();
    const long birth = entry.BirthYear() * 10000L + entry.BirthMonth() * 100L + entry.BirthDay();
    // Novice sorts before every other class, the others by their number.
    const int classRank = competitiveClass == EClass::NoviceChamp ? -1 : static_cast<int>(competitiveClass);
    return {entry.Section(), entry.Key(), entry.ClassCode(), classRank, -birth, &entry};
}
}  // namespace

std::int16_t AgeInMonths(const CCat& entry, const CShowDate& showDate) {
    if (entry.BirthYear() == 0) return -1;
    const int month = entry.BirthMonth() == 0 ? 1 : entry.BirthMonth();
    const int day = entry.BirthDay() == 0 ? 1 : entry.BirthDay();
    int age = (showDate.year - entry.BirthYear()) * 12 + (showDate.month - month);
    if (showDate.day < day) --age;
    return static_cast<std::int16_t>(age);
}

int CatalogSectionOf(const CCat& entry, const CShowDate& showDate) {
    switch (entry.EffectiveClass()) {
        case EClass::Kitten:
        case EClass::AovKitten: return 1;
        case EClass::Provisional:
            if (AgeInMonths(entry, showDate) < kAdultMonths) return 2;
            return entry.Sex() == ESex::Neuter || entry.Sex() == ESex::Spay ? 4 : 3;
        case EClass::Miscellaneous: return 5;
        case EClass::OpenChamp:
        case EClass::Champion:
        case EClass::GrandChampion:
        case EClass::AovChamp:
        case EClass::NoviceChamp: return 6;
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier:
        case EClass::AovPrem: return 7;
        case EClass::Hhp: return 8;
        case EClass::Exhibition: return 9;
        default: return 0;
    }
}

void SortIntoCatalogOrder(std::vector<CCat*>& entries, const CShowDate& showDate) {
    const CBreeds& breeds = Breeds();
    for (CCat* entry : entries) {
        const int section = CatalogSectionOf(*entry, showDate);
        if (section != 0) entry->SetSection(section);
        entry->SetKey(breeds.CatalogPosition(entry->ClassCode(), true).row);
    }
    // Each entry of the catalog goes in front of the entries it ties with
    // that came before it, so ties end up in reverse input order: a stable
    // sort of the reversed input gives exactly that.
    std::vector<COrderKey> keys;
    keys.reserve(entries.size());
    for (auto at = entries.rbegin(); at != entries.rend(); ++at) keys.push_back(KeyOf(**at));
    std::stable_sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) entries[i] = keys[i].entry;
}

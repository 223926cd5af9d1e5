#pragma once
// The show counters the summary and the form show: how many live entries
// there are of each kind, and what they have paid and still owe.
#include <array>
#include <cstdint>

#include "model/money.h"

class CCat;

enum EShowCounter {
    kLonghairKittens = 0,
    kShorthairKittens = 1,
    kProvisionals = 2,
    kMiscellaneous = 3,
    kLonghairChampionship = 4,
    kShorthairChampionship = 5,
    kLonghairPremiership = 6,
    kShorthairPremiership = 7,
    kHouseholdPets = 8,
    kExhibition = 9,
    kTotalEntries = 10,
    kAllKittens = 11,
    kLonghairChampions = 12,
    kShorthairChampions = 13,
    kChampionshipTotal = 14,
    kLonghairPremiers = 15,
    kShorthairPremiers = 16,
    kPremiershipTotal = 17,
    kAov = 18,
};
inline constexpr int kShowCounterCount = 19;

class CShowCounters {
public:
    void Reset();
    // Adds a live entry's contribution, or with remove takes it back. A
    // deleted entry counts nowhere.
    void Add(const CCat& entry, bool remove);

    // 0 for an index outside the counters.
    int Counter(int index) const;
    // Exact sums of the amounts as printed.
    CMoney PaidSum() const { return m_paid; }
    CMoney DueSum() const { return m_due; }

private:
    void Count(EShowCounter counter, int step);

    // Wider than the 16 bits the counts need: a show read past the file's
    // entry limit still counts exactly, never wrapping to a negative count.
    std::array<std::int32_t, kShowCounterCount> m_counters{};
    CMoney m_paid;
    CMoney m_due;
};

#pragma once
// One ring of the show: for each of eleven class slots, how it is judged
// and by which judge (a person id, 0 for none).
#include <cstdint>

enum ERingSlot : int {
    kSlotKittenLonghair = 0,
    kSlotKittenShorthair,
    kSlotChampionshipLonghair,
    kSlotChampionshipShorthair,
    kSlotPremiershipLonghair,
    kSlotPremiershipShorthair,
    kSlotProvisional,
    kSlotMiscellaneous,
    kSlotHouseholdPets,
    kSlotSpecial,
    kSlotSpecialSecond,  // always the twin of kSlotSpecial
    kRingSlots
};

// Only the first six slots have a judging type that means something.
inline constexpr int kTypedSlots = 6;

enum EJudgingType : int {
    kJudgingNone = 0,
    kJudgingAllbreed = 1,   // "AB": the judge does both halves
    kJudgingSpecialty = 2,  // "SP"
    kJudgingLonghair = 3,   // "LH"
    kJudgingShorthair = 4,  // "SH"
};

// "AB", "SP", "LH", "SH"; empty for none or anything else.
const char* JudgingTypeName(int type);

class CRing {
public:
    // A new ring: allbreed in the six typed slots, no judges.
    CRing() { Reset(); }
    void Reset();

    // Slots outside 0 to 10 read as 0 and are not set. Setting either
    // special slot sets both.
    int JudgingType(int slot) const;
    void SetJudgingType(int slot, int type);
    std::int32_t Judge(int slot) const;
    void SetJudge(int slot, std::int32_t judge);

private:
    std::int16_t m_types[kRingSlots];
    std::int32_t m_judges[kRingSlots];
};

#pragma once
// Competitive classes, numbered as the show data file and the reports'
// tables number them.
#include <cstdint>

enum class EClass : std::int16_t {
    None = 0,
    Kitten = 1,
    Hhp = 2,
    Provisional = 3,
    Miscellaneous = 4,
    Exhibition = 5,
    OpenChamp = 6,
    Champion = 7,
    GrandChampion = 8,
    OpenPrem = 9,
    Premier = 10,
    GrandPremier = 11,
    AovPrem = 12,
    AovChamp = 13,
    AovKitten = 14,
    NoviceChamp = 15,
};
constexpr EClass kLastClass = EClass::NoviceChamp;
constexpr int kClassCount = static_cast<int>(kLastClass) + 1;

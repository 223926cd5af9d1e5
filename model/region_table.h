#pragma once
// The region of an exhibitor's home area, derived from a telephone area code
// when the form does not say.
#include <cstdint>
#include <span>

// One region and its area codes.
struct CRegionAreaCodes {
    int region;
    std::span<const std::int16_t> areaCodes;
};

// Regions 1 to 9, tried in this order; the first that lists a code wins, so
// a code listed under two regions (907) belongs to the first.
std::span<const CRegionAreaCodes> RegionTable();

// 0 when the code is in no region.
int RegionFromAreaCode(int areaCode);

/*
 * Looks up fonts and sizes by scale; normalising first keeps the index between 0 and 3, so 9 gives
 * row 0.
 */
#include "app/scales.h"

namespace {
constexpr CScaleRow kScales[kScaleCount] = {
    {{1, 2, 3, 5}, 13, 8},
    {{1, 2, 5, 6}, 16, 9},
    {{2, 3, 6, 7}, 19, 9},
    {{3, 4, 7, 8}, 26, 11},
};
}  // namespace

int NormalScale(int value) { return value >= 2 && value <= kScaleCount ? value : 1; }

const CScaleRow& ScaleRow(int scale) { return kScales[NormalScale(scale) - 1]; }

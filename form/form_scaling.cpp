/*
 * Converts form units to device units in whole numbers, using one table row per scale.
 */
#include "form/form_scaling.h"

namespace {
// Values follow the member order of CFormScaling, and row i must hold scale i + 1.
constexpr CFormScaling kScalings[] = {
    {1, 1, 2, 4, 8, 400, 13, 948, 272, 66, 140, 106},
    {2, 5, 8, 5, 10, 500, 16, 964, 236, 56, 120, 86},
    {3, 3, 4, 6, 12, 600, 19, 964, 236, 56, 120, 86},
    {4, 1, 1, 8, 16, 800, 26, 964, 256, 56, 120, 96},
};
}  // namespace

int MulDivRound(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    long long quotient = product / denominator;
    // Compared doubled, so that exact halves go away from zero.
    const long long twiceRest = 2 * (product - quotient * denominator);
    // At scale 2, X(100) has 500 / 8 = 62 rest 4; doubled, 8 reaches the denominator, giving 63,
    // plus offset 5 = 68.
    if (twiceRest >= denominator) ++quotient;
    if (twiceRest <= -denominator) --quotient;
    return static_cast<int>(quotient);
}

int CFormScaling::X(int x) const { return offsetX + MulDivRound(x, numerator, denominator); }
int CFormScaling::Y(int y) const { return offsetY + MulDivRound(y, numerator, denominator); }

CFormScaling FormScaling(int scale) {
    if (scale < 2 || scale > 4) scale = 1;
    return kScalings[scale - 1];
}

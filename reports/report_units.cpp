/*
 * Scales an integer by a ratio, working on magnitudes so that both signs round alike.
 */
#include "reports/report_units.h"

#include <limits>

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    std::int64_t divisor = c;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Division truncates, so half the divisor goes in first: -5 * 1 / 2 gives -((5 + 1) / 2) = -3.
    std::int64_t half = divisor / 2;
    std::int64_t result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(result);
}

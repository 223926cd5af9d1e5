// Amounts kept to the cent where they are typed: the cents "%.2f" shows.
#include "model/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/format.h"

namespace {

TEST(Money, ATypedAmountIsKeptAsTheCentsItShows) {
    struct CCase {
        float typed;
        float kept;
    };
    // 2.125 and 0.375 are exact halves of a cent and go to the even cent,
    // as "%.2f" prints them; 2.135 is a little below its half as a float.
    const CCase cases[] = {{2.125f, 2.12f},  {2.135f, 2.13f}, {0.375f, 0.38f}, {-2.125f, -2.12f},
                           {19.999f, 20.0f}, {50.0f, 50.0f},  {0.004f, 0.0f},  {1234.565f, 1234.56f}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const float kept = RoundToCents(c.typed);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(Format("%.2f", static_cast<double>(kept)), Format("%.2f", static_cast<double>(c.typed)));
        // Kept once: rounding again changes nothing, and sums add as printed.
        EXPECT_EQ(RoundToCents(kept), kept);
        EXPECT_EQ((CMoney::FromAmount(kept) + CMoney::FromAmount(kept)).Cents(), 2 * CMoney::FromAmount(kept).Cents());
    }
    EXPECT_TRUE(std::isnan(RoundToCents(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(RoundToCents(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

}  // namespace

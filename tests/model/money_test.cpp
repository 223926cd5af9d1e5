// Amounts kept to the cent where they are typed: the cents "%.2f" shows.
#include "model/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/format.h"

namespace {

TEST(Money, ATypedAmountIsKeptAsTheCentsItShows) {
    struct CCase {
        float typed;
        std::int64_t cents;
    };
    // 2.125 and 0.375 are exact halves of a cent and go to the even cent,
    // as "%.2f" prints them; 2.135 is a little below its half as a float.
    const CCase cases[] = {{2.125f, 212},   {2.135f, 213}, {0.375f, 38}, {-2.125f, -212},
                           {19.999f, 2000}, {50.0f, 5000}, {0.004f, 0},  {1234.565f, 123456}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const CMoney kept = CMoney::FromAmount(c.typed);
        ASSERT_TRUE(kept.IsExact());
        EXPECT_EQ(kept.Cents(), c.cents);
        EXPECT_EQ(Format("%.2f", kept.Dollars()), Format("%.2f", static_cast<double>(c.typed)));
        // Kept once: rounding what it shows again changes nothing, and sums add as printed.
        EXPECT_EQ(CMoney::FromAmount(static_cast<float>(kept.Dollars())), kept);
        EXPECT_EQ((kept + kept).Cents(), 2 * kept.Cents());
    }
    EXPECT_FALSE(CMoney::FromAmount(std::numeric_limits<float>::quiet_NaN()).IsExact());
    const CMoney infinite = CMoney::FromAmount(std::numeric_limits<float>::infinity());
    EXPECT_FALSE(infinite.IsExact());
    EXPECT_EQ(infinite.Dollars(), std::numeric_limits<double>::infinity());
    EXPECT_FALSE((CMoney::FromCents(5) + infinite).IsExact());
}

}  // namespace

/*
 * Reads box texts through three readers, to a long, to a 16-bit range and to a float amount, and
 * compares each result with a table row. The text is put in the trace, so a failure names its row.
 */
#include "dialogs/box_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Reading stops at the first character that cannot continue a whole number, so "1e5" gives 1. Too
// large a value stops at the edge of its range: 99999 stays whole as a long but gives 32767 from
// the 16-bit reader.
TEST(BoxNumberTest, Numbers) {
    struct CCase {
        const char* text;
        long number;
        int number16;
    } const cases[] = {
        {"12", 12, 12},
        {"  7 rings", 7, 7},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-3", -3, -3},
        {"+4", 4, 4},
        {"99999", 99999, 32767},
        {"-99999", -99999, -32768},
        {"99999999999999999999999", LONG_MAX, 32767},
        {"1e5", 1, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadBoxNumber(c.text), c.number);
        EXPECT_EQ(ReadBoxNumber16(c.text), c.number16);
    }
}

// Exponents and hex are not read: "1e40" gives 1 and "0x1F" gives 0. Twenty nines come back as
// 1e15, the cap.
TEST(BoxNumberTest, AmountsAreFiniteDecimals) {
    struct CCase {
        const char* text;
        float amount;
    } const cases[] = {
        {" $45.00", 45.0f},
        {"$ $ 12.5", 12.5f},
        {"abc", 0.0f},
        {"", 0.0f},
        {"$", 0.0f},
        {".75", 0.75f},
        {"-5", -5.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"1e40", 1.0f},
        {"0x1F", 0.0f},
        {"12.50 each", 12.5f},
        {"99999999999999999999", 1e15f},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        const float got = ReadBoxAmount(c.text);
        EXPECT_TRUE(std::isfinite(got));
        EXPECT_FLOAT_EQ(got, c.amount);
    }
}

}  // namespace

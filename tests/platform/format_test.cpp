/*
 * Checks that Format pads numbers by printf rules and returns 1000 characters uncut.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>

TEST(Format, BuildsShortAndLongTexts) {
    EXPECT_EQ(Format("%4.4u-%6.6ld", 12u, 34L), "0012-000034");
    std::string longText(1000, 'x');
    EXPECT_EQ(Format("<%s>", longText.c_str()), "<" + longText + ">");
}

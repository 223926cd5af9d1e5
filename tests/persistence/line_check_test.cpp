#include "persistence/line_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LineCheck, KnownValues) {
    struct Case {
        std::string text;
        unsigned check;
    };
    const Case cases[] = {
        {"", 0},
        {"a", 97},
        {"ab", 18},    // 97 rotated right is 176; + 98 = 274 -> 18
        {"abc", 108},  // 18 rotated right is 9; + 99
        {std::string("\xFF\x80", 2), (((0xFF << 7) | (0xFF >> 1)) + 0x80) & 0xFF},
    };
    for (const Case& c : cases) EXPECT_EQ(LineCheck(c.text), c.check) << c.text;
}

TEST(FileCheckStep, KnownValuesAndSignedBytes) {
    EXPECT_EQ(FileCheckStep(0, "abc"), 0x000190A3u);
    EXPECT_EQ(FileCheckStep(FileCheckStep(0, "ab"), "c"), 0x000190A3u);
    // Bytes from 128 up count as negative.
    EXPECT_EQ(FileCheckStep(0, "\xFF"), 0xFFFFFFFFu);
    // The top bits of a negative value come back in with the sign copied.
    EXPECT_EQ(FileCheckStep(0x80000000u, "\x01"), (0x80000000u * 32u) + 0xFFFFFFF0u + 1u);
    EXPECT_EQ(FileCheckStep(0x40000000u, std::string_view("\0", 1)), 0x00000008u);
}

}  // namespace

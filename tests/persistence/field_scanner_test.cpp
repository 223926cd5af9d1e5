/*
 * Runs ScanFields and std::sscanf over the same lines with matching formats and compares how many
 * values each reports. Each helper fixes one format, and the case table pairs it with lines. The
 * later tests look at the stored values: codes above the signed range, numbers too large for their
 * type and very long texts.
 */
#include "persistence/field_scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Each runs one format through the scanner and through sscanf: the counts
// must agree, -1 for a line that ends before the first value included.
struct CCounts {
    int ours;
    int theirs;
};

// sscanf needs the width 63 to stay within its buffer, while ScanFields takes a text of any
// length. The counts can therefore be compared only for lines whose texts fit into 63 characters.
CCounts NumberTextNumber(const char* line) {
    std::int16_t a = 0, b = 0;
    std::string text;
    short x = 0, y = 0;
    char buffer[64];
    return {ScanFields(line, "%hd|%[^|]|%hd|", a, text, b), std::sscanf(line, "%hd|%63[^|]|%hd|", &x, buffer, &y)};
}
CCounts BarThenNumber(const char* line) {
    std::int16_t a = 0;
    short x = 0;
    return {ScanFields(line, "|%hd", a), std::sscanf(line, "|%hd", &x)};
}
CCounts ThreeNumbers(const char* line) {
    std::int16_t a = 0, b = 0, c = 0;
    short x = 0, y = 0, z = 0;
    return {ScanFields(line, "%hd|%hd|%hd", a, b, c), std::sscanf(line, "%hd|%hd|%hd", &x, &y, &z)};
}
CCounts Trailer(const char* line) {
    std::uint32_t a = 0;
    unsigned long x = 0;
    CCounts counts{ScanFields(line, "#$%lX", a), std::sscanf(line, "#$%lX", &x)};
    // Values are compared only once the count says they were read; otherwise both sides would just
    // show their starting zeros.
    if (counts.ours == 1) {
        EXPECT_EQ(a, x) << line;
    }
    return counts;
}
CCounts Money(const char* line) {
    float a = 0, b = 0, c = 0, x = 0, y = 0, z = 0;
    CCounts counts{ScanFields(line, "$%f|$%f|$%f|", a, b, c), std::sscanf(line, "$%f|$%f|$%f|", &x, &y, &z)};
    if (counts.ours == 3) {
        EXPECT_EQ(c, z) << line;
    }
    return counts;
}
CCounts Date(const char* line) {
    std::uint16_t a = 0, b = 0, c = 0;
    unsigned short x = 0, y = 0, z = 0;
    return {ScanFields(line, "%hu-%hu-%hu", a, b, c), std::sscanf(line, "%hu-%hu-%hu", &x, &y, &z)};
}
CCounts TextThenCheck(const char* line) {
    std::string text;
    std::uint32_t a = 0;
    char buffer[64];
    unsigned x = 0;
    CCounts counts{ScanFields(line, "%[^|]|%X", text, a), std::sscanf(line, "%63[^|]|%X", buffer, &x)};
    if (counts.ours == 2) {
        EXPECT_EQ(a, x) << line;
    }
    return counts;
}
// ScanFields fills 32-bit integers for both %d and %ld, but sscanf must be given a long for %ld,
// whose size depends on the platform.
CCounts SignedNumbers(const char* line) {
    std::int32_t a = 0, b = 0;
    int x = 0;
    long y = 0;
    CCounts counts{ScanFields(line, "%d|%ld|", a, b), std::sscanf(line, "%d|%ld|", &x, &y)};
    if (counts.ours == 2) {
        EXPECT_EQ(b, y) << line;
    }
    return counts;
}

TEST(FieldScanner, CountsLikeSscanf) {
    struct Case {
        const char* line;
        CCounts (*scan)(const char*);
    };
    // The count stops at the first thing that does not match. "12||7|" gives 1, as a set needs at
    // least one character, and "3 |4|" gives 1, as the blank is not the expected "|". A lone "|"
    // gives -1 and not 0: the line ends after the literal, before any value.
    const Case cases[] = {
        {"12|abc|7|", NumberTextNumber},
        {"12|abc|7", NumberTextNumber},  // the last "|" is missing
        {"12||7|", NumberTextNumber},    // an empty text does not match
        {"", NumberTextNumber},          // nothing at all: -1
        {"   ", NumberTextNumber},       // only blanks: -1 as well
        {"x", NumberTextNumber},         // no number: 0
        {"-1", NumberTextNumber},        // the closing line
        {"|", BarThenNumber},
        {"", BarThenNumber},
        {"5|6", ThreeNumbers},
        {" 7| 8|+9", ThreeNumbers},  // numbers skip leading blanks
        {"#$0001ABCD", Trailer},
        {"#$0x1f", Trailer},
        {"#$", Trailer},
        {"#$ zz", Trailer},
        {"$1.50|$2|$.5|", Money},
        {"$1.50|$x|$2|", Money},
        {"$1e2|$-3.25|$7.|", Money},
        {"12-5-03", Date},
        {"12-5", Date},
        {"C|6C", TextThenCheck},
        {" |20", TextThenCheck},
        {"|20", TextThenCheck},
        {"+3|-4|", SignedNumbers},
        {"3 |4|", SignedNumbers},
    };
    for (const Case& c : cases) {
        CCounts counts = c.scan(c.line);
        EXPECT_EQ(counts.ours, counts.theirs) << '"' << c.line << '"';
    }
}

TEST(FieldScanner, StoresValuesAsTheFileMeansThem) {
    // A 16-bit code written unsigned reads back into the same bits.
    std::uint16_t code = 0;
    std::string text;
    float money = 0;
    std::uint32_t check = 0;
    // 49333 is 3 << 14 plus 181, too large for a signed 16-bit number, yet all its bits must
    // survive %hd. The trailing blank of the text is kept, since trimming is not the scanner's
    // work.
    ASSERT_EQ(ScanFields("49333|0181M-001234 |$12.50|6C", "%hd|%[^|]|$%f|%X", code, text, money, check), 4);
    EXPECT_EQ(code, 49333);
    EXPECT_EQ(text, "0181M-001234 ");
    EXPECT_FLOAT_EQ(money, 12.5f);
    EXPECT_EQ(check, 0x6Cu);

    // Out of range numbers neither crash nor wrap into nonsense for 32 bits.
    std::int32_t id = 0;
    std::int16_t small = 0;
    // The two sizes differ on overflow: 32-bit values stop at the largest number, while 16-bit
    // values keep their low 16 bits, so 70000 becomes 4464.
    ASSERT_EQ(ScanFields("99999999999999999999999|70000|", "%ld|%hd|", id, small), 2);
    EXPECT_EQ(id, 2147483647);
    EXPECT_EQ(small, static_cast<std::int16_t>(70000 - 65536));

    std::uint32_t stored = 0;
    ASSERT_EQ(ScanFields("#$FFFFFFFF", "#$%lX", stored), 1);
    EXPECT_EQ(stored, 0xFFFFFFFFu);

    float huge = 0;
    // A number too large for a float still counts as read and is stored as infinity.
    ASSERT_EQ(ScanFields("$1e999|", "$%f|", huge), 1);
    EXPECT_TRUE(std::isinf(huge));
}

TEST(FieldScanner, LongTextsNeverOverflow) {
    std::string longText(100000, 'x');
    std::string line = "1|" + longText + "|2";
    std::int16_t a = 0, b = 0;
    std::string text;
    // A count of 3 shows that the scan goes on behind the long text and finds the last number.
    ASSERT_EQ(ScanFields(line, "%hd|%[^|]|%hd", a, text, b), 3);
    EXPECT_EQ(text, longText);
    EXPECT_EQ(b, 2);
}

}  // namespace

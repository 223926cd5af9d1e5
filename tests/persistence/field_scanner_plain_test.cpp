// The scanner reads a line as the program writes it in one go and gives up
// to the step-by-step reading at anything else. Both must read every line
// alike: the count and every value stored, whichever part of the line the
// quick reading got through before it gave up.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/field_scanner.h"

namespace {

// The formats the readers of the show and master files use, with the kinds
// of their targets: d h-signed, D signed, u h-unsigned, U unsigned, x hex
// short, X hex, f float, s text, v view.
struct CFormatCase {
    const char* format;
    const char* targets;
};
constexpr CFormatCase kFormats[] = {
    {"%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|%hd|$%f|$%f|%[^|]|%X", "dssdddsduDdddffsX"},
    {"|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%X", "dvvvvX"},
    {"|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%X", "sssdssssvvvX"},
    {"%ld|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%hd|%[^|]|%[^|]|%hd|%X", "DvvvvvdvdvvdX"},
    {"%hd|%[^|]|%[^|]|%hd/%hd/%hd|%ld|%hd|%hd|%[^|]|%X", "dvvdddDdusX"},
    {"#%[^|]|%[^|]|%[^|]|%[^|]|%X", "vvvvX"},
    {"%hu-%hu-%hu", "uuu"},
    {"#$%lX", "X"},
    {"%hd|%ld|%hd/%hd/%hd|%hd|%hd|%[^|]|%hX", "dDdddddvx"},
    {"%lu|%u|$%f|%X|%hX", "UUfXx"},
};

// One scan's outcome: the count and every target as text.
struct CResult {
    int count = 0;
    std::string values;
    bool operator==(const CResult&) const = default;
};

CResult Scan(const CFormatCase& format, std::string_view line, bool byStep) {
    const CFieldFormat scanner(format.format);
    const std::size_t n = std::strlen(format.targets);
    // Every target starts from a value no reading gives, so that one left
    // alone by one reading and written by the other shows.
    std::vector<std::int16_t> i16(n, -12345);
    std::vector<std::uint16_t> u16(n, 54321);
    std::vector<std::int32_t> i32(n, -123456789);
    std::vector<std::uint32_t> u32(n, 987654321u);
    std::vector<float> f(n, -777.25f);
    std::vector<std::string> s(n, "untouched");
    std::vector<std::string_view> v(n, "untouched");
    std::vector<CScanTarget> targets;
    for (std::size_t i = 0; i < n; ++i) {
        switch (format.targets[i]) {
            case 'd': targets.emplace_back(i16[i]); break;
            case 'u':
            case 'x': targets.emplace_back(u16[i]); break;
            case 'D': targets.emplace_back(i32[i]); break;
            case 'U':
            case 'X': targets.emplace_back(u32[i]); break;
            case 'f': targets.emplace_back(f[i]); break;
            case 's': targets.emplace_back(s[i]); break;
            default: targets.emplace_back(v[i]); break;
        }
    }
    CResult result;
    result.count = byStep ? scanner.ScanListByStep(line, targets.data(), n) : scanner.ScanList(line, targets.data(), n);
    std::ostringstream out;
    for (std::size_t i = 0; i < n; ++i) {
        switch (format.targets[i]) {
            case 'd': out << i16[i]; break;
            case 'u':
            case 'x': out << u16[i]; break;
            case 'D': out << i32[i]; break;
            case 'U':
            case 'X': out << u32[i]; break;
            case 'f': {
                std::uint32_t bits = 0;
                std::memcpy(&bits, &f[i], sizeof bits);  // -0 and every NaN apart
                out << bits;
                break;
            }
            case 's': out << '[' << s[i] << ']'; break;
            default: out << '[' << v[i] << ']'; break;
        }
        out << ';';
    }
    result.values = out.str();
    return result;
}

void ExpectAlike(const CFormatCase& format, std::string_view line) {
    EXPECT_EQ(Scan(format, line, false), Scan(format, line, true)) << format.format << "\n  line: " << line;
}

// The format's line with the values given for its conversions, in order.
std::string LineOf(const char* format, const std::vector<std::string>& values) {
    std::string line;
    std::size_t next = 0;
    for (const char* f = format; *f;) {
        if (*f != '%') {
            line += *f++;
            continue;
        }
        ++f;
        if (*f == 'h' || *f == 'l') ++f;
        if (*f == '[')
            while (*f && *f != ']') ++f;
        ++f;
        line += values[next++];
    }
    return line;
}

// What a conversion may meet: the first as the program writes it, then the
// edges of the quick reading (nine and ten digits, four and five decimals,
// eight and nine hex digits, the targets' limits) and what is past it
// (blanks, signs, "0x", exponents, words, an empty field).
const std::vector<std::string>& ValuesFor(char kind) {
    static const std::vector<std::string> kDecimal = {"7",
                                                      "0",
                                                      "-1",
                                                      "-0",
                                                      "123456789",
                                                      "999999999",
                                                      "1000000000",
                                                      "1234567890",
                                                      "2147483647",
                                                      "2147483648",
                                                      "-2147483648",
                                                      "-2147483649",
                                                      "4294967295",
                                                      "4294967296",
                                                      "9999999999",
                                                      "32767",
                                                      "32768",
                                                      "-32769",
                                                      "65535",
                                                      "65536",
                                                      "0000000012",
                                                      "000000000012",
                                                      " 7",
                                                      "+7",
                                                      "-",
                                                      "--7",
                                                      "",
                                                      "7x"};
    static const std::vector<std::string> kHex = {
        "A7", "0",   "ff",  "FFFFFFFF", "12345678", "123456789", "FFFFFFFFF", "000000001", "0x1F", "0X1f",
        "0x", "0xG", "+1F", "-1F",      " 1F",      "G",         "",          "10000",     "FFFF"};
    static const std::vector<std::string> kFloat = {"75.00",
                                                    "0.00",
                                                    "-0.00",
                                                    "-12.5",
                                                    "99999.99",
                                                    "100000.00",
                                                    "123456789.1234",
                                                    "1234567890.5",
                                                    "1.1234",
                                                    "1.12345",
                                                    "0.0001",
                                                    "999999999.9999",
                                                    "1e3",
                                                    "2.5E-2",
                                                    "1e",
                                                    "1e+",
                                                    ".5",
                                                    "5.",
                                                    "-.5",
                                                    "inf",
                                                    "nan",
                                                    "-inf",
                                                    "infinity",
                                                    " 1.00",
                                                    "+1.00",
                                                    "",
                                                    "-",
                                                    "3.40282e39"};
    static const std::vector<std::string> kText = {
        "Spayed Sue", " ", "Blue ", "", "x", "Doe, Jane", "a text of more than sixteen bytes, for the search"};
    switch (kind) {
        case 'f': return kFloat;
        case 's':
        case 'v': return kText;
        case 'x':
        case 'X': return kHex;
        default: return kDecimal;
    }
}

// The line as written, each of its beginnings (a line may end anywhere),
// and the line with one value at a time made awkward.
TEST(FieldScannerPlain, ReadsEveryLineAsTheStepsDo) {
    for (const CFormatCase& format : kFormats) {
        const std::size_t n = std::strlen(format.targets);
        std::vector<std::string> values;
        for (std::size_t i = 0; i < n; ++i) values.push_back(ValuesFor(format.targets[i]).front());
        const std::string written = LineOf(format.format, values);
        for (std::size_t size = 0; size <= written.size(); ++size)
            ExpectAlike(format, std::string_view(written).substr(0, size));
        for (std::size_t i = 0; i < n; ++i) {
            for (const std::string& value : ValuesFor(format.targets[i])) {
                std::vector<std::string> odd = values;
                odd[i] = value;
                ExpectAlike(format, LineOf(format.format, odd));
            }
        }
    }
}

// Random lines of the characters that matter to a reading: digits, bars,
// signs, blanks, points, hex letters, exponents, the odd other byte, at
// every length, so that fields fall at every place of the eight-byte search.
TEST(FieldScannerPlain, ReadsRandomLinesAsTheStepsDo) {
    std::mt19937 random(20250401);
    const std::string alphabet = "0123456789||||||  -+.$/#eExXaAfFgG!\x80\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 90);
    for (int round = 0; round < 4000; ++round) {
        std::string line(length(random), ' ');
        for (char& c : line) c = alphabet[pick(random)];
        for (const CFormatCase& format : kFormats) ExpectAlike(format, line);
    }
}

// Every line of the fuzzers' seed files, through every format.
TEST(FieldScannerPlain, ReadsTheFuzzSeedsAsTheStepsDo) {
    const std::filesystem::path corpus = std::filesystem::path(SHOWRITE_SOURCE_DIR) / "fuzz" / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            for (const CFormatCase& format : kFormats) ExpectAlike(format, line);
        }
        ++files;
    }
    EXPECT_GT(files, 0) << corpus;
}

}  // namespace

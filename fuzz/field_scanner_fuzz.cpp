// The field scanner's quick reading of a line as the program writes it
// against its step-by-step reading: for every line and each format of the
// show and master file readers, the count and every value stored must be
// the same. The first byte chooses the format, the rest is the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/field_scanner.h"

namespace {

struct CFormatCase {
    const char* format;
    const char* targets;  // d h-signed, u h-unsigned, D signed, U unsigned, f float, s text, v view
};
constexpr CFormatCase kFormats[] = {
    {"%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|%hd|$%f|$%f|%[^|]|%X", "dssdddsduDdddffsU"},
    {"|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%X", "dvvvvU"},
    {"|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%X", "sssdssssvvvU"},
    {"%ld|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%hd|%[^|]|%[^|]|%hd|%X", "DvvvvvdvdvvdU"},
    {"%hd|%[^|]|%[^|]|%hd/%hd/%hd|%ld|%hd|%hd|%[^|]|%X", "dvvdddDdusU"},
    {"#%[^|]|%[^|]|%[^|]|%[^|]|%X", "vvvvU"},
    {"%hu-%hu-%hu", "uuu"},
    {"#$%lX", "U"},
    {"%hd|%ld|%hd/%hd/%hd|%hd|%hd|%[^|]|%hX", "dDdddddvu"},
    {"%lu|%u|$%f|%X|%hX", "UUfUu"},
};
constexpr std::size_t kMost = 17;

struct CTargets {
    std::int16_t i16[kMost];
    std::uint16_t u16[kMost];
    std::int32_t i32[kMost];
    std::uint32_t u32[kMost];
    float f[kMost];
    std::string s[kMost];
    std::string_view v[kMost];
};

int Scan(const CFormatCase& format, std::string_view line, bool byStep, CTargets& t) {
    const std::size_t n = std::strlen(format.targets);
    std::vector<CScanTarget> list;
    for (std::size_t i = 0; i < n; ++i) {
        t.i16[i] = -12345;
        t.u16[i] = 54321;
        t.i32[i] = -123456789;
        t.u32[i] = 987654321u;
        t.f[i] = -777.25f;
        t.s[i] = "untouched";
        t.v[i] = "untouched";
        switch (format.targets[i]) {
            case 'd': list.emplace_back(t.i16[i]); break;
            case 'u': list.emplace_back(t.u16[i]); break;
            case 'D': list.emplace_back(t.i32[i]); break;
            case 'U': list.emplace_back(t.u32[i]); break;
            case 'f': list.emplace_back(t.f[i]); break;
            case 's': list.emplace_back(t.s[i]); break;
            default: list.emplace_back(t.v[i]); break;
        }
    }
    const CFieldFormat scanner(format.format);
    return byStep ? scanner.ScanListByStep(line, list.data(), n) : scanner.ScanList(line, list.data(), n);
}

bool Same(const CTargets& a, const CTargets& b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (a.i16[i] != b.i16[i] || a.u16[i] != b.u16[i] || a.i32[i] != b.i32[i] || a.u32[i] != b.u32[i] ||
            std::memcmp(&a.f[i], &b.f[i], sizeof a.f[i]) != 0 || a.s[i] != b.s[i] || a.v[i] != b.v[i])
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const CFormatCase& format = kFormats[data[0] % (sizeof kFormats / sizeof kFormats[0])];
    const std::string line(reinterpret_cast<const char*>(data) + 1, size - 1);
    static CTargets quick, steps;
    const int a = Scan(format, line, false, quick);
    const int b = Scan(format, line, true, steps);
    if (a != b || !Same(quick, steps, std::strlen(format.targets))) std::abort();
    return 0;
}

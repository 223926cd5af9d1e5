/*
 * Compares, trims and splits names as plain bytes, whatever the locale; equality goes through
 * CompareNoCase, so both share one rule for case.
 */
#include "model/name_text.h"

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII even where char is signed.
        auto x = static_cast<unsigned char>(ToLowerAscii(a[i]));
        auto y = static_cast<unsigned char>(ToLowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareNoCase(a, b) == 0; }

std::string Trim(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

CNameParts SplitNamePart(std::string_view text) {
    std::size_t slash = text.find('/');
    // Without a slash rest is unset, whereas "Lee/" gives a rest that is set but empty.
    if (slash == std::string_view::npos) return {std::string(text), std::nullopt};
    return {std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

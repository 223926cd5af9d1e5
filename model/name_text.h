#pragma once
// Small text helpers of names and addresses. Text is bytes; case rules touch
// only the ASCII letters, so Latin-1 letters keep their case.
#include <optional>
#include <string>
#include <string_view>

char ToLowerAscii(char c);
char ToUpperAscii(char c);

// Byte-wise comparison with the ASCII letters folded to lower case:
// negative, 0 or positive like strcmp.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Removes trailing blanks.
std::string Trim(std::string_view text);

// The first name part of a text ends at its first "/", whether before or
// after a comma; rest is what follows that "/", or nothing without one.
struct CNameParts {
    std::string first;
    std::optional<std::string> rest;
};
CNameParts SplitNamePart(std::string_view text);

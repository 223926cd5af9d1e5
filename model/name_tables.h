#pragma once
// The word tables of the name rules: title forms of sire and dam names,
// suffix words of people's names, and the words of sire and dam names that
// keep a fixed spelling.
#include <span>
#include <string_view>

// A title as clerks write it and its standard form; both end in a blank.
struct CTitleForm {
    const char* written;
    const char* standard;
};

// In the order they are tried: the first written form that begins a text
// wins, unless a longer one that begins it too comes later.
std::span<const CTitleForm> TitleTable();

// "Jr", "Sr.", "III", "DVM", "Inc." ...: they stay with the last name.
std::span<const char* const> SuffixWords();

// "DM", "D.M." at the end of a sire or dam name.
std::span<const char* const> SireDamWords();

// Whether word equals one of the suffix words, ignoring case.
bool IsSuffixWord(std::string_view word);

#pragma once
// The association's color class code: the class number 0 to 9999 in bits
// 0 to 13 (bit 0 doubles as the sex bit, odd for a female or spay) and a
// letter flag in bits 14 and 15 (0 none, 1 "M", 2 "T", 3 "S"). The
// registration prefix uses the same number-and-letter encoding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::uint16_t kClassNumberMask = 0x3FFF;
constexpr int kClassLetterShift = 14;
constexpr unsigned kClassNumberLimit = 10000;

constexpr unsigned ClassNumber(std::uint16_t code) { return code & kClassNumberMask; }
constexpr unsigned ClassLetterFlag(std::uint16_t code) { return code >> kClassLetterShift; }
constexpr std::uint16_t WithoutLetter(std::uint16_t code) { return code & kClassNumberMask; }

// "", "M", "T" or "S" for the letter flag of a code.
const char* ClassLetterText(std::uint16_t code);

// The text form: four digits with leading zeros, then the letter.
std::string ClassCodeText(std::uint16_t code);

// Reads decimal digits and an optional letter M, T or S (either case) that
// follows them at once. A number of 10000 or more gives 0. When `next` is
// given it receives the position after the letter (after the digits when
// there is none), where a registration number goes on with "-" and the
// serial.
std::uint16_t ParseClassCode(std::string_view text, std::size_t* next = nullptr);

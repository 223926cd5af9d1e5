#pragma once
// Numbers typed into the dialogs' boxes. A box is read as far as it reads
// as a number; what does not read gives 0. Results are limited to what the
// record the number goes into can hold, so no text can wrap a 16-bit field
// or store an amount that the money arithmetic cannot add.
#include <cstdint>
#include <string>
#include <string_view>

// Leading blanks, a sign and decimal digits; anything after the digits is
// ignored. Saturates at the limits of long.
long ReadBoxNumber(std::string_view text);
// The same, limited to the range of a 16-bit field.
std::int16_t ReadBoxNumber16(std::string_view text);

// A decimal amount: leading blanks and dollar signs are skipped, then a
// sign, digits and a decimal point with more digits. No exponent, no
// "inf" or "nan": a fee box never gives a number that is not finite.
float ReadBoxAmount(std::string_view text);

// At most max bytes of text, for the boxes' length limits.
std::string FirstBytes(const std::string& text, std::size_t max);
// A one-line box holds no line breaks: pasted ones become blanks, as the
// show data file would turn them.
std::string OneLine(std::string text);

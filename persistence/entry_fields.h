#pragma once
// Fields that the show format and the master format of an entry share.
#include <string>
#include <string_view>

class CCat;

// "%d/%d/%.2d": birth month, day and the year's last two digits, then "|".
void AppendBirthDate(std::string& line, const CCat& cat);
// The registration number's text form, then "|".
void AppendRegistration(std::string& line, const CCat& cat);
// The custom color text when there is one, otherwise the color number,
// then "|".
void AppendColorField(std::string& line, const CCat& cat);

// The prefix by its class code, the serial after the "-".
void DecodeRegistration(CCat& cat, std::string_view text);
// A field that begins with a digit is a color number, anything else the
// custom color's text.
void DecodeColor(CCat& cat, std::string_view field);
// The same, but the custom color's text is left in custom, for the caller
// to store with the entry's other texts; true when there is one.
bool DecodeColorNumber(CCat& cat, std::string_view field, std::string& custom);

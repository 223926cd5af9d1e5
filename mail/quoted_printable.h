#pragma once
// Quoted-printable text for a server that takes only 7-bit bytes: "=",
// control bytes and bytes above 126 become "=XX", a blank or tab at the
// end of a line too, and a line longer than 76 characters is broken with a
// soft line break ("=" at its end), which the reader takes out again.
#include <string>
#include <string_view>
#include <vector>

// The encoded lines of one text line (without its line end).
std::vector<std::string> QuotedPrintableLines(std::string_view line);

// A header value for the 7-bit path: as it is when all its bytes are
// below 128, otherwise as encoded words ("=?ISO-8859-1?Q?J=F6rg?="), each
// at most 75 characters, separated by blanks (which the reader drops).
std::string EncodedWords(std::string_view text);

#pragma once
// Hand-written lines of show data files for the tests, with real checks.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "persistence/line_check.h"

// A record line: the fields and the check of all of them.
inline std::string Checked(const std::string& fields) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%2.2X", LineCheck(fields));
    return fields + digits;
}

// A text line: the text, "|", and the check of the text.
inline std::string CheckedText(const std::string& text) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%2.2X", LineCheck(text));
    return text + "|" + digits;
}

// The lines, each ended by a line feed.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    return bytes;
}

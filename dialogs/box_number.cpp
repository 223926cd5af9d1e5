/*
 * Turns typed text into bounded numbers and strings. The integer readers share one scan: the
 * 16-bit one clamps what the long one returns. The amount reader first copies the characters it
 * accepts into a string of its own and converts only that, so trailing text never reaches the
 * conversion.
 */
#include "dialogs/box_number.h"

#include <charconv>
#include <climits>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

long ReadBoxNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        // Tested before multiplying, because signed overflow is undefined. With a 64-bit long,
        // 922337203685477580 may still take a 7, which gives exactly LONG_MAX, while an 8
        // saturates.
        if (value > (LONG_MAX - digit) / 10) return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::int16_t ReadBoxNumber16(std::string_view text) {
    // "70000" arrives here as 70000 and leaves as 32767; a plain cast would wrap it to 4464.
    const long value = ReadBoxNumber(text);
    if (value > INT16_MAX) return INT16_MAX;
    if (value < INT16_MIN) return INT16_MIN;
    return static_cast<std::int16_t>(value);
}

float ReadBoxAmount(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '$')) ++at;
    std::string number;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) number += text[at++];
    bool digits = false;
    while (at < text.size() && IsDigit(text[at])) {
        number += text[at++];
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        number += text[at++];
        while (at < text.size() && IsDigit(text[at])) {
            number += text[at++];
            digits = true;
        }
    }
    // Text such as "-" or "." ends here. Past this point number holds at least one digit, so
    // reading its first character below is valid.
    if (!digits) return 0.0f;
    // A box holds few characters, but a long run of digits must not make an
    // amount too large for a float.
    // from_chars reads the point whatever locale the window system set.
    double value = 0.0;
    // from_chars takes a minus sign but rejects a plus.
    const char* first = number.data();
    if (*first == '+') ++first;
    if (std::from_chars(first, number.data() + number.size(), value, std::chars_format::fixed).ec != std::errc())
        return 0.0f;
    constexpr double kLimit = 1e15;
    if (value > kLimit) return static_cast<float>(kLimit);
    if (value < -kLimit) return static_cast<float>(-kLimit);
    return static_cast<float>(value);
}

std::string FirstBytes(const std::string& text, std::size_t max) {
    return text.size() > max ? text.substr(0, max) : text;
}

// Each break character is replaced by itself, so "\r\n" gives two blanks and the length stays the
// same.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

/*
 * Turns texts, amounts, numbers and birth years into the fields of a line and back. The Append
 * functions add to the end of the caller's line and leave what it holds alone, so a line is built
 * by calling them in field order. Two helpers carry the rules for texts: one swaps bytes that
 * would end a field or line, the other tells whether a text needs a blank put before it. The
 * reader asks the same question before it takes that blank off, so both sides must change
 * together.
 */
#include "persistence/field_format.h"

#include <charconv>
#include <cmath>

#include "persistence/text_log.h"

namespace {

// Looks past leading blanks, so a text that already begins " //" gets a blank too. Without it the
// reader would take away the text's own blank.
bool NeedsGuard(std::string_view text, ELeadGuard guard) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    std::string_view rest = text.substr(start);
    switch (guard) {
        case ELeadGuard::Comment: return rest.starts_with("//");
        case ELeadGuard::CommentOrHash: return rest.starts_with("//") || rest.starts_with('#');
        // rest holds at least its first non-blank character here, so rest[0] exists.
        case ELeadGuard::Digit: return rest[0] >= '0' && rest[0] <= '9';
    }
    return false;
}

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

void AppendCleanText(std::string& line, std::string_view text, bool keepBar) {
    const std::size_t start = line.size();
    line.append(text);
    // Few texts hold any of them: three quick searches spare most texts the
    // walk byte by byte.
    if (!Holds(text, '\n') && !Holds(text, '\r') && (keepBar || !Holds(text, '|'))) return;
    // Starts at the appended text: the "|" separators earlier in the line must stay.
    for (std::size_t at = start; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '\n' || c == '\r')
            line[at] = ' ';
        else if (c == '|' && !keepBar)
            line[at] = '!';
    }
}

}  // namespace

void AppendFieldText(std::string& line, std::string_view text) { AppendCleanText(line, text, false); }

void AppendField(std::string& line, std::string_view text) {
    if (text.empty()) line += ' ';
    AppendFieldText(line, text);
    line += '|';
}

void AppendFieldBlank(std::string& line, std::string_view text) {
    AppendFieldText(line, text);
    line += " |";
}

// An empty text never needs a guard, so it still ends up as the single blank that AppendField
// writes.
void AppendGuardedField(std::string& line, std::string_view text, ELeadGuard guard) {
    if (NeedsGuard(text, guard)) line += ' ';
    AppendField(line, text);
}

std::string TextLineText(std::string_view text) {
    std::string line;
    if (text.empty() || NeedsGuard(text, ELeadGuard::Comment)) line += ' ';
    AppendCleanText(line, text, true);
    return line;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void ReadFieldText(std::string& out, std::string_view field) { out.assign(TrimTrailingBlanks(field)); }

std::string& TrimBlanks(std::string& text) {
    text.resize(TrimTrailingBlanks(text).size());
    return text;
}

std::string_view GuardedText(std::string_view field, ELeadGuard guard) {
    std::string_view text = TrimTrailingBlanks(field);
    // "  //x" gives " //x" back, while "//x" without a blank before it stays whole.
    if (text.starts_with(' ') && NeedsGuard(text, guard)) text.remove_prefix(1);
    return text;
}

void ReadGuardedText(std::string& out, std::string_view field, ELeadGuard guard) {
    out.assign(GuardedText(field, guard));
}

void AppendMoney(std::string& line, float amount) {
    // Under half a cent either way prints as no cents: without its sign.
    if (std::fabs(static_cast<double>(amount)) < 0.005) amount = 0.0f;
    // The longest float has 39 digits before the point; with sign, point and cents that is 43
    // characters.
    char digits[64];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<double>(amount), std::chars_format::fixed, 2);
    if (error == std::errc())
        line.append(digits, end);
    else
        line += "0.00";
}

// Floats of this size lie 1/128 apart, so the last one below the bound is 99999.9921875, which is
// also what kMaxAmount holds.
bool IsAmountInBounds(float amount) { return std::isfinite(amount) && std::fabs(amount) < kAmountBound; }

bool AmountsInBounds(std::span<const float> amounts, std::string_view line) {
    for (const float amount : amounts) {
        // Not a number and infinite are read as 0 on their own terms.
        if (std::isnan(amount) || std::isinf(amount) || IsAmountInBounds(amount)) continue;
        const std::string text(line);
        Log("Amount %.2f is more than a show can hold ($%.2f at most); the line is read as damaged: %s\n",
            static_cast<double>(amount), static_cast<double>(kMaxAmount), text.c_str());
        return false;
    }
    return true;
}

float AmountAsRead(float amount, std::string_view what, std::string_view of) {
    // The same half-cent limit as in AppendMoney: what would print as "0.00" is 0 in memory too.
    if (std::isfinite(amount)) return std::fabs(static_cast<double>(amount)) < 0.005 ? 0.0f : amount;
    const std::string name(what), owner(of);
    Log("Amount %s read as 0: %s of %s\n", std::isnan(amount) ? "nan" : (amount > 0 ? "inf" : "-inf"), name.c_str(),
        owner.c_str());
    return 0.0f;
}

void AppendNumber(std::string& line, std::int64_t number) {
    // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot run
    // out of room.
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    (void)error;
    line.append(digits, end);
}

void AppendCheckDigits(std::string& line, unsigned check) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    line += kDigits[(check >> 4) & 0xF];
    line += kDigits[check & 0xF];
}

std::int16_t BirthYearAsRead(std::int16_t month, std::int16_t day, std::int16_t year) {
    // Must come before the widening, which would turn year 0 into 2000.
    if (month == 0 && day == 0 && year == 0) return 0;
    return WidenBirthYear(year);
}

std::int16_t WidenBirthYear(std::int16_t year) {
    if (year >= 0 && year < 50) return static_cast<std::int16_t>(2000 + year);
    if (year >= 50 && year < 100) return static_cast<std::int16_t>(1900 + year);
    return year;
}

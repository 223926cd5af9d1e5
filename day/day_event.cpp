/*
 * Turns one show-day event into its journal line and back. DayEventLine writes nine fields, each
 * ended by a bar, and then two check digits over them; ParseDayEventLine splits at the bars, tests
 * the check and only then reads the fields in the same order. The time and the kind each have a
 * pair of functions, one for writing and one for reading. A change to a field on one side must be
 * made on the other, or journals already written no longer read.
 */
#include "day/day_event.h"

#include <cstdlib>
#include <vector>

#include "persistence/field_format.h"
#include "persistence/line_check.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace {

// Serves both directions. The words are stored in journals, so changing one makes older lines with
// it unreadable.
constexpr struct {
    EDayEventKind kind;
    const char* text;
} kKinds[] = {
    {EDayEventKind::Frozen, "frozen"},       {EDayEventKind::Unfrozen, "unfrozen"},
    {EDayEventKind::Present, "present"},     {EDayEventKind::Absent, "absent"},
    {EDayEventKind::Transfer, "transfer"},   {EDayEventKind::LateEntry, "late entry"},
    {EDayEventKind::Withdrawn, "withdrawn"}, {EDayEventKind::Correction, "correction"},
    {EDayEventKind::Result, "result"},
};

// Nine characters at most keep the sum within int, the largest being 999999999. A lone "-" is
// refused, and value is left alone on failure.
bool ReadInt(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    int number = 0;
    std::size_t at = 0;
    const bool negative = text[0] == '-';
    if (negative) ++at;
    if (at == text.size()) return false;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        number = number * 10 + (text[at] - '0');
    }
    value = negative ? -number : number;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A text cut to its room loses the blanks it then ends in, as the reader
// would drop them: what is written is what reads back.
std::string Cut(std::string_view text, std::size_t most) {
    // The cut comes before the trim: a name of 41 bytes whose 40th is a blank is written with 39.
    return std::string(TrimTrailingBlanks(text.substr(0, most)));
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its end.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the year becomes 1969, so era is 4, yoe
    // 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is 0.
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

}  // namespace

const char* DayEventKindText(EDayEventKind kind) {
    for (const auto& row : kKinds)
        if (row.kind == kind) return row.text;
    return "";
}

bool ParseDayEventKind(std::string_view text, EDayEventKind& kind) {
    for (const auto& row : kKinds) {
        if (text == row.text) {
            kind = row.kind;
            return true;
        }
    }
    return false;
}

std::string DayTimeText(std::time_t time, const CClock& clock) {
    const std::tm local = clock.Local(time);
    const long offset = local.tm_gmtoff / 60;
    // The sign is split off before dividing, so that it is written once: -210 minutes gives
    // "-0330".
    const long size = offset < 0 ? -offset : offset;
    return Format("%04d-%02d-%02d %02d:%02d:%02d %c%02ld%02ld", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', size / 60, size % 60);
}

bool ParseDayTime(std::string_view text, std::time_t& time) {
    // "YYYY-MM-DD HH:MM:SS +HHMM"
    if (text.size() != 25) return false;
    // In the shape d is a digit and s a sign; other characters must match exactly. The number
    // lambda below relies on this check and does not test its digits again.
    static constexpr const char* kShape = "dddd-dd-dd dd:dd:dd sdddd";
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char want = kShape[at];
        const char c = text[at];
        if (want == 'd' && (c < '0' || c > '9')) return false;
        if (want == 's' && c != '+' && c != '-') return false;
        if (want != 'd' && want != 's' && c != want) return false;
    }
    auto number = [&](std::size_t at, std::size_t size) {
        int value = 0;
        for (std::size_t i = at; i < at + size; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // "-0500" gives -300 minutes. Subtracting it below adds five hours, so 08:05 at that offset is
    // 13:05 UTC.
    const int offset = (number(21, 2) * 60 + number(23, 2)) * (text[20] == '-' ? -1 : 1);
    // Second 60 is let through, as a clock may show it for a leap second.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return false;
    // A time this program wrote: from a clock, in a zone the world has.
    if (year < 1970 || year > 9000 || number(21, 2) > 14 || number(23, 2) > 59) return false;
    const std::int64_t seconds =
        DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - offset * 60;
    // The first hours of 1970 east of UTC fall before the epoch: 00:00 at +0100 is -3600, and is
    // refused.
    if (seconds < 0) return false;
    time = static_cast<std::time_t>(seconds);
    return true;
}

std::string DayEventLine(const CDayEvent& event, const CClock& clock) {
    std::string line;
    AppendNumber(line, event.number);
    line += '|';
    AppendField(line, DayTimeText(event.time, clock));
    AppendField(line, Cut(event.clerk, kMaxDayClerk));
    AppendField(line, DayEventKindText(event.kind));
    AppendNumber(line, event.catalogNumber);
    line += '|';
    AppendField(line, event.registration);
    AppendField(line, event.oldValue);
    AppendField(line, event.newValue);
    AppendField(line, Cut(event.reason, kMaxDayReason));
    // The check covers the line as it stands here, last bar included, so nothing may be added to
    // it between the fields and this call.
    AppendCheckDigits(line, LineCheck(line));
    return line;
}

bool ParseDayEventLine(std::string_view line, CDayEvent& event) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '|') continue;
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    const std::string_view digits = line.substr(start);
    // A bar inside a text would make a tenth field, so such a line does not read.
    if (fields.size() != 9 || digits.size() != 2) return false;
    const int high = HexDigit(digits[0]), low = HexDigit(digits[1]);
    if (high < 0 || low < 0) return false;
    if (!RecordCheckPasses(line, static_cast<std::uint32_t>(high * 16 + low))) return false;

    // Filled apart from event, so the caller's event stays unchanged when a later field fails.
    CDayEvent read;
    if (!ReadInt(fields[0], read.number) || read.number <= 0) return false;
    if (!ParseDayTime(TrimTrailingBlanks(fields[1]), read.time)) return false;
    read.clerk = std::string(TrimTrailingBlanks(fields[2]));
    if (!ParseDayEventKind(TrimTrailingBlanks(fields[3]), read.kind)) return false;
    // 0 is allowed here, unlike for the event number, because freezing and unfreezing concern no
    // single entry.
    if (!ReadInt(fields[4], read.catalogNumber) || read.catalogNumber < 0) return false;
    read.registration = std::string(TrimTrailingBlanks(fields[5]));
    read.oldValue = std::string(TrimTrailingBlanks(fields[6]));
    read.newValue = std::string(TrimTrailingBlanks(fields[7]));
    read.reason = std::string(TrimTrailingBlanks(fields[8]));
    event = std::move(read);
    return true;
}

#pragma once
// One event of the show day as its journal keeps it: a line of "|"
// separated fields ending in the line check the show data file's record
// lines carry, so that a line cut short or damaged is told from a good one.
//
//   number|time|clerk|kind|catalog number|registration|old|new|reason|CK
//
// The time is local with its offset from UTC ("2027-02-13 08:05:00
// -0500"), so that it reads back to the same moment wherever it is read.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

class CClock;

// Result: one award of a ring, which the results keep.
enum class EDayEventKind { Frozen, Unfrozen, Present, Absent, Transfer, LateEntry, Withdrawn, Correction, Result };

// "frozen", "unfrozen", "present", "absent", "transfer", "late entry",
// "withdrawn", "correction", "result".
const char* DayEventKindText(EDayEventKind kind);
bool ParseDayEventKind(std::string_view text, EDayEventKind& kind);

struct CDayEvent {
    int number = 0;  // 1, 2, 3 ... in the order written
    std::time_t time = 0;
    std::string clerk;
    EDayEventKind kind = EDayEventKind::Present;
    int catalogNumber = 0;  // 0 for the freeze and its end
    std::string registration;
    // A transfer or correction: the entry's class, color class code, color
    // and sex before and after (DayEntryValue); a mark: the mark it had
    // before; the freeze: the highest catalog number then.
    std::string oldValue;
    std::string newValue;
    std::string reason;
};

// Texts kept in the journal are cut to these, so that a line stays well
// within the longest line the program's files hold.
inline constexpr std::size_t kMaxDayReason = 126;
inline constexpr std::size_t kMaxDayClerk = 40;

// The line of an event without its line end; the time as the clock's local
// time.
std::string DayEventLine(const CDayEvent& event, const CClock& clock);
// Reads a line (without its line end); false when it does not read or its
// check fails.
bool ParseDayEventLine(std::string_view line, CDayEvent& event);

// The time field: "%Y-%m-%d %H:%M:%S %z" of the clock's local time.
std::string DayTimeText(std::time_t time, const CClock& clock);
bool ParseDayTime(std::string_view text, std::time_t& time);

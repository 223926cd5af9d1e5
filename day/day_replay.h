#pragma once
// What the journal's events make of the show day: the freeze, each entry's
// mark, its transfers and corrections and whether it came late. Applying
// the events one by one in order gives the state the reports print.
#include <cstdint>
#include <string>
#include <vector>

#include "day/day_event.h"
#include "model/day_state.h"

class CCat;

// The values a transfer or correction changes, as the journal keeps them
// before and after: "class/code/color/sex", the competitive class number,
// the color class code as four digits and its letter, the color number and
// the sex number ("6/0180/12/0").
std::string DayEntryValue(const CCat& entry);
struct CDayEntryValue {
    int competitiveClass = 0;
    std::uint16_t classCode = 0;
    std::int32_t color = 0;
    int sex = 0;
};
bool ParseDayEntryValue(const std::string& text, CDayEntryValue& value);

// "present", "absent", "withdrawn", "not seen".
const char* DayMarkText(EDayMark mark);

// Applies one event. highestGiven keeps the highest catalog number the
// freeze and the late entries gave out, so a number is never given twice.
void ApplyDayEvent(const CDayEvent& event, CDayState& state, int& highestGiven);
// The state of the whole journal, from an empty day.
void ReplayDayEvents(const std::vector<CDayEvent>& events, CDayState& state, int& highestGiven);

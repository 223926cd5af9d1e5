/*
 * Turns journal events into the day state and converts the values those events carry to and from
 * text. ApplyDayEvent is the single step, used both for a whole replay and for each event just
 * written, so a running session and a reopened show reach the same state. Its result depends on
 * order, because an unfreeze wipes what came before it.
 */
#include "day/day_replay.h"

#include <algorithm>
#include <cstdlib>

#include "model/cat.h"
#include "model/class_code.h"
#include "platform/format.h"

// The text serves as journal value and as the test for whether a save changed anything, so its
// layout must stay in step with ParseDayEntryValue and with journals already written.
std::string DayEntryValue(const CCat& entry) {
    return Format("%d/%s/%ld/%d", static_cast<int>(entry.CompetitiveClass()), ClassCodeText(entry.ClassCode()).c_str(),
                  static_cast<long>(entry.Color()), static_cast<int>(entry.Sex()));
}

// In "6/0180/12/0" the slashes are at 1, 6 and 9, so the code is the 4 characters from 2. Each
// number must end exactly at its slash, the last at the end of the text. On false, value is
// unchanged.
bool ParseDayEntryValue(const std::string& text, CDayEntryValue& value) {
    const std::size_t a = text.find('/');
    // A missing slash passes npos down the chain, so the one test of c covers all three.
    const std::size_t b = a == std::string::npos ? a : text.find('/', a + 1);
    const std::size_t c = b == std::string::npos ? b : text.find('/', b + 1);
    if (c == std::string::npos) return false;
    char* end = nullptr;
    const long klass = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + a) return false;
    const std::string code = text.substr(a + 1, b - a - 1);
    if (code.empty()) return false;
    const long color = std::strtol(text.c_str() + b + 1, &end, 10);
    if (end != text.c_str() + c) return false;
    const long sex = std::strtol(text.c_str() + c + 1, &end, 10);
    if (*end != '\0') return false;
    value.competitiveClass = static_cast<int>(klass);
    value.classCode = ParseClassCode(code);
    value.color = static_cast<std::int32_t>(color);
    value.sex = static_cast<int>(sex);
    return true;
}

// These words go into messages and the events' old and new values; replay takes the mark from the
// event's kind instead.
const char* DayMarkText(EDayMark mark) {
    switch (mark) {
        case EDayMark::kPresent: return "present";
        case EDayMark::kAbsent: return "absent";
        case EDayMark::kWithdrawn: return "withdrawn";
        case EDayMark::kNotSeen: break;
    }
    return "not seen";
}

void ApplyDayEvent(const CDayEvent& event, CDayState& state, int& highestGiven) {
    // The stamp moves for every kind, results included, before the switch returns.
    state.stamp.lastEvent = event.number;
    state.stamp.time = event.time;
    switch (event.kind) {
        case EDayEventKind::Frozen:
            state.frozen = true;
            highestGiven = std::max(highestGiven, std::atoi(event.newValue.c_str()));
            return;
        case EDayEventKind::Unfrozen:
            // The next catalog numbers the entries afresh: what the day said
            // of the old numbers no longer names the same cats.
            state.frozen = false;
            state.entries.clear();
            // Starting from 0 lets the next freeze set a lower highest number, which the max above
            // would otherwise hold up.
            highestGiven = 0;
            return;
        case EDayEventKind::Present:
        case EDayEventKind::Absent:
        case EDayEventKind::Withdrawn: {
            CEntryDay& day = state.entries[event.catalogNumber];
            day.mark = event.kind == EDayEventKind::Present  ? EDayMark::kPresent
                       : event.kind == EDayEventKind::Absent ? EDayMark::kAbsent
                                                             : EDayMark::kWithdrawn;
            // Kept apart from the reason of a transfer or correction, so neither overwrites the
            // other.
            day.markReason = event.reason;
            return;
        }
        case EDayEventKind::Transfer:
        case EDayEventKind::Correction: {
            CEntryDay& day = state.entries[event.catalogNumber];
            // Only the first change sets the origin: from class 6 to 7 and then to 8, fromClass
            // stays 6, while the reason is that of the latest change.
            if (!day.transferred) {
                CDayEntryValue from;
                if (ParseDayEntryValue(event.oldValue, from)) {
                    day.fromClass = from.competitiveClass;
                    day.fromClassCode = from.classCode;
                    day.fromColor = from.color;
                }
                day.transferred = true;
            }
            day.reason = event.reason;
            return;
        }
        case EDayEventKind::LateEntry:
            state.entries[event.catalogNumber].late = true;
            highestGiven = std::max(highestGiven, event.catalogNumber);
            return;
        case EDayEventKind::Result:
            // The results replay their own events; for the day only the stamp moves.
            return;
    }
}

// Both outputs are reset first, so old contents do not matter. Frozen with "120" and then late
// entry 121 gives 121; an unfreeze after them gives 0 and no entries.
void ReplayDayEvents(const std::vector<CDayEvent>& events, CDayState& state, int& highestGiven) {
    state = CDayState();
    highestGiven = 0;
    for (const CDayEvent& event : events) ApplyDayEvent(event, state, highestGiven);
}

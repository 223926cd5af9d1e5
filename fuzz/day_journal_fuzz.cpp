// The show-day journal as the open reads it: whatever the bytes, the events
// read write back to lines that read as the same events (their texts as the
// writer keeps them), and replaying them gives a day state without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "day/day_event.h"
#include "day/day_journal.h"
#include "day/day_replay.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFixedClock clock{1802000000};
    const CJournalContents contents = ParseDayJournal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (contents.goodBytes > size) std::abort();
    for (const CDayEvent& event : contents.events) {
        // What the writer makes of an event read, it reads back to the same line.
        const std::string line = DayEventLine(event, clock);
        CDayEvent again;
        if (!ParseDayEventLine(line, again) || DayEventLine(again, clock) != line) std::abort();
        if (again.number != event.number || again.time != event.time || again.kind != event.kind ||
            again.catalogNumber != event.catalogNumber)
            std::abort();
    }
    CDayState state;
    int highest = 0;
    ReplayDayEvents(contents.events, state, highest);
    return 0;
}

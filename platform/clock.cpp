#include "platform/clock.h"

namespace {
CSystemClock g_systemClock;
CClock* g_clock = &g_systemClock;
}  // namespace

std::tm CClock::Local(std::time_t t) const {
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

CClock& Clock() { return *g_clock; }

void SetClock(CClock* clock) { g_clock = clock ? clock : &g_systemClock; }

std::string TodayText() {
    std::tm now = Clock().Local(Clock().Now());
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%y", &now);
    return text;
}

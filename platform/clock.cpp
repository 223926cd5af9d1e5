/*
 * Reads local calendar fields from a clock and prints them as a date.
 */
#include "platform/clock.h"

#include "platform/format.h"

namespace {
const CSystemClock g_systemClock;
}  // namespace

std::tm CClock::Local(std::time_t t) const {
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

const CClock& SystemClock() { return g_systemClock; }

std::string TodayText(const CClock& clock) {
    std::tm now = clock.Local(clock.Now());
    // tm_year counts from 1900: 2005 is 105, printed as 05.
    return Format("%02d-%02d-%02d", now.tm_mon + 1, now.tm_mday, now.tm_year % 100);
}

#pragma once
// Today and now. Everything that stamps a date (dates of entry and change,
// mail dates, trailers) is handed the clock it asks: the application owns
// one and passes it down, so a test fixes the time by handing its own.
#include <ctime>
#include <string>

class CClock {
public:
    virtual ~CClock() = default;
    virtual std::time_t Now() const = 0;
    // Broken-down local time of t, with tm_gmtoff set for the zone in force then.
    virtual std::tm Local(std::time_t t) const;
};

// The real clock of the machine.
class CSystemClock : public CClock {
public:
    std::time_t Now() const override { return std::time(nullptr); }
};

// A clock that stands still; Local() still uses the process time zone (TZ).
class CFixedClock : public CClock {
public:
    explicit CFixedClock(std::time_t t) : m_time(t) {}
    std::time_t Now() const override { return m_time; }
    void Set(std::time_t t) { m_time = t; }

private:
    std::time_t m_time;
};

// The machine's clock, for whoever is given no other.
const CClock& SystemClock();

// Today as "%m-%d-%y" by the given clock, the form of the dates of entry and
// change.
std::string TodayText(const CClock& clock);

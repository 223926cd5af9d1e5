#pragma once
// What the show day has made of each entry, as the reports print it: the
// day's marks (present, absent, withdrawn), a transfer with the class and
// color the entry was in before, and the late entries keyed after the
// catalog was frozen. The show-day journal builds it; the judge's book, the
// absentee list and the catalogs only read it, so a report never needs to
// know how the journal is kept.
#include <cstdint>
#include <ctime>
#include <map>
#include <string>

enum class EDayMark { kNotSeen, kPresent, kAbsent, kWithdrawn };

struct CEntryDay {
    EDayMark mark = EDayMark::kNotSeen;
    // A transfer or correction at the show: the class code and color the
    // entry had before the first of them (the entry itself holds the new).
    bool transferred = false;
    std::uint16_t fromClassCode = 0;
    std::int32_t fromColor = 0;
    std::string reason;
    // Keyed after the freeze: numbered past the printed catalog.
    bool late = false;
    // The competitive class before the first transfer or correction (the
    // entry itself holds the new one), and why the last mark was given.
    int fromClass = 0;
    std::string markReason;
};

// Stamps a printed page so that a book reprinted after a late change is told
// apart from the first: the number and time of the journal's last event.
struct CDayStamp {
    int lastEvent = 0;  // 0: no event yet
    std::time_t time = 0;
};

struct CDayState {
    bool frozen = false;
    CDayStamp stamp;
    // By catalog number; an entry the day has not touched is not here.
    std::map<int, CEntryDay> entries;

    const CEntryDay* Find(int catalogNumber) const {
        auto it = entries.find(catalogNumber);
        return it == entries.end() ? nullptr : &it->second;
    }
};

#pragma once
// The show day's journal: FILE.day beside FILE.rsk, one event a line,
// only ever appended to. Each event is on the disk (written and flushed)
// before the command that made it reports success, so a crash loses at
// most the event being written, and that one shows as a last line cut
// short, which the next open drops. A damaged line with good lines after
// it is not something a crash leaves: the journal is then refused, and
// nothing more is written to it until it is mended.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "day/day_event.h"

class CClock;

// "show.rsk" -> "show.day"; a name without ".rsk" gets ".day" added.
std::string DayJournalPath(const std::string& showPath);

enum class EJournalRead {
    Read,     // every line read (or there is no journal yet)
    Torn,     // the last line was cut short and is dropped
    Damaged,  // a line before the last does not read: refused
    Unreadable,
};

struct CJournalContents {
    EJournalRead status = EJournalRead::Read;
    std::vector<CDayEvent> events;  // the good events, up to the damage
    int badLine = 0;                // the line number of the torn or damaged line
    std::string badText;            // its first bytes, for the message
    std::string reason;             // Unreadable: the system's words
    std::uint64_t goodBytes = 0;    // the bytes up to the end of the last good line
    std::uint64_t fileBytes = 0;    // the file's size as read
    bool exists = false;
};

// Reads the journal at path; a missing file is an empty journal.
CJournalContents ReadDayJournal(const std::string& path);
// The same from the journal's bytes.
CJournalContents ParseDayJournal(std::string_view bytes);

// The clerk's words for a torn or damaged journal; empty when it read.
std::string JournalProblemMessage(const std::string& path, const CJournalContents& contents);

class CDayJournal {
public:
    // The journal at path as contents read it; appending goes on after its
    // last good line (a torn line is cut off first).
    CDayJournal(std::string path, const CJournalContents& contents);

    const std::string& Path() const { return m_path; }
    // Writes the event's line and flushes it to the disk. False, with the
    // clerk's words in message, when any step failed: the journal is then
    // as it was before.
    bool Append(const CDayEvent& event, const CClock& clock, std::string& message);

private:
    std::string m_path;
    std::uint64_t m_goodBytes = 0;
    std::uint64_t m_expectedBytes = 0;  // the size the file must have now
    bool m_existed = false;
};

#pragma once
// The open show: its show record, its people and its entries, backed by one
// show data file, and the counters the summary and the form show.
#include <ctime>
#include <string>
#include <string_view>

#include "app/show_counters.h"
#include "model/cat_list.h"
#include "model/catalog_order.h"
#include "model/day_state.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/clock.h"
#include "platform/whole_file.h"

class CCat;
class CDocSettings;
class CHost;

// How an open went: the file could not be read at all, or it was read and
// refused as damaged.
enum class EOpenStatus { Opened, Unreadable, Refused };

// A show read with more live entries than the file can hold (written by
// another program) opens, but can be saved only once it holds no more.
inline constexpr const char* kOverLimitNotice =
    "The show data file %s holds %d entries, more than the %d a show data file can hold. It is open read-only: no "
    "entry can be added, and it cannot be saved while it holds more than that.";

// How a save went: written, failed (the disk, the folder, the format's
// limits), or refused because another program changed the file since this
// show read or wrote it.
enum class ESaveStatus { Saved, Failed, ChangedOnDisk };

// The bytes of a show data file, or false and the message for the clerk.
bool ReadShowFile(const std::string& path, std::string& bytes, std::string& message);

class CRoskDoc {
public:
    // The document tells the clerk through host, takes its backup path and
    // the settings it writes back from settings, and dates the changes of
    // its entries by clock; all three outlive it.
    CRoskDoc(CHost& host, CDocSettings& settings, const CClock& clock = SystemClock());
    CRoskDoc(const CRoskDoc&) = delete;
    CRoskDoc& operator=(const CRoskDoc&) = delete;

    // An empty show without a path.
    void New();

    // Reads the show data file at path. On failure tells the clerk why and
    // gives false; the document then holds what was read before the damage.
    bool Open(const std::string& path);
    // Open without telling the clerk: the message comes back instead.
    EOpenStatus OpenQuietly(const std::string& path, std::string& message);
    // The same from the file's bytes, read already.
    EOpenStatus OpenBytes(const std::string& path, const std::string& bytes, std::string& message);
    // After an open that worked: what the clerk must still be told (a show
    // past the file's limits), empty when nothing.
    const std::string& OpenNotice() const { return m_openNotice; }
    bool ReloadFromDisk() { return Open(m_path); }

    // Writes the rotating backup, then replaces the file at path, which
    // becomes the document's path. A save that fails tells the clerk and
    // leaves the file on disk as it was. The show's own file is replaced
    // only while it is still the file this show last read or wrote; when
    // another program (a second clerk on a shared folder) changed it, the
    // save writes nothing.
    bool Save(const std::string& path);
    // The same, without making path the document's path (Save Copy As).
    bool SaveCopy(const std::string& path);
    // Save without telling the clerk: the message comes back instead.
    ESaveStatus SaveQuietly(const std::string& path, std::string& message);
    // Takes the file now on disk as the one the next save may replace (one
    // that was seen and does not read as a show).
    void AcceptFileOnDisk();
    // The message of the last save that failed; empty after one that worked.
    const std::string& SaveFailure() const { return m_saveFailure; }

    // The whole file: show section, people section, entry section.
    std::string Store();
    // Empties the document, then reads as much of the file as reads.
    void Load(std::string_view bytes);
    // After Load: the message that refuses the file, empty when it is good.
    std::string LoadMessage() const;

    // True when the file on disk is not the one last read or written (a
    // file that has gone counts as changed). False without a path.
    bool IsChangedOnDisk() const;
    // Remembers the modification time of path (the document's own path when
    // empty), 0 when the file cannot be examined.
    void RememberFileTime(const std::string& path = std::string());
    std::time_t RememberedFileTime() const { return m_fileTime; }

    // Whole months at the first show day; -1 without a birth year.
    int EntryAgeInMonths(const CCat& entry) const;
    // Counts an entry in, or with remove takes its old contribution back;
    // the entry keeps the class it is counted in.
    void AddToCounters(CCat& entry, bool remove);
    int Counter(int index) const { return m_counters.Counter(index); }
    CMoney PaidSum() const { return m_counters.PaidSum(); }
    CMoney DueSum() const { return m_counters.DueSum(); }
    int ShowMonth() const { return m_show.ShowMonth(); }
    int ShowDay() const { return m_show.ShowDay(); }
    int ShowYear() const { return m_show.ShowYear(); }
    CShowDate ShowDate() const { return {m_show.ShowMonth(), m_show.ShowDay(), m_show.ShowYear()}; }

    // While locked, entries are not changed. Mirrored in the show record
    // and so stored with it; setting it does not mark the document modified.
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked);

    // The clock that dates entries made for this show and their changes.
    const CClock& Clock() const { return m_clock; }

    CShow& Show() { return m_show; }
    CPeople& People() { return m_people; }
    CCatList& Entries() { return m_entries; }
    const CShow& Show() const { return m_show; }
    const CPeople& People() const { return m_people; }
    const CCatList& Entries() const { return m_entries; }
    // What the show day's journal says of the entries; empty before the day.
    const CDayState& DayState() const { return m_dayState; }
    CDayState& DayState() { return m_dayState; }

    const std::string& PathName() const { return m_path; }
    void SetPathName(const std::string& path) { m_path = path; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

private:
    ESaveStatus WriteDocument(const std::string& path, bool makeItMine, std::string& message);
    bool TellFailure(ESaveStatus status);
    void Empty();

    CHost& m_host;
    CDocSettings& m_settings;
    const CClock& m_clock;
    CShow m_show;
    CPeople m_people;
    CCatList m_entries;
    CDayState m_dayState;
    bool m_locked = false;
    CShowCounters m_counters;
    std::string m_path;
    std::time_t m_fileTime = 0;
    // The file as the reload question last saw it, finer than the time.
    std::int64_t m_seenMtimeNs = 0;
    std::uint64_t m_seenSize = 0;
    // The file as this show last read or wrote it.
    CFileStamp m_diskStamp;
    std::string m_saveFailure;
    std::string m_openNotice;
    bool m_modified = false;
};

#pragma once
// The open show: its show record, its people and its entries, backed by one
// show data file, and the counters the summary and the form show.
#include <ctime>
#include <string>
#include <string_view>

#include "app/show_counters.h"
#include "model/cat_list.h"
#include "model/catalog_order.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/clock.h"

class CCat;
class CDocSettings;
class CHost;

// How an open went: the file could not be read at all, or it was read and
// refused as damaged.
enum class EOpenStatus { Opened, Unreadable, Refused };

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
    bool ReloadFromDisk() { return Open(m_path); }

    // Writes the rotating backup, then replaces the file at path, which
    // becomes the document's path. A save that fails tells the clerk and
    // leaves the file on disk as it was.
    bool Save(const std::string& path);
    // The same, without making path the document's path (Save Copy As).
    bool SaveCopy(const std::string& path);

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

    const std::string& PathName() const { return m_path; }
    void SetPathName(const std::string& path) { m_path = path; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

private:
    bool WriteDocument(const std::string& path, bool makeItMine);
    void Empty();

    CHost& m_host;
    CDocSettings& m_settings;
    const CClock& m_clock;
    CShow m_show;
    CPeople m_people;
    CCatList m_entries;
    bool m_locked = false;
    CShowCounters m_counters;
    std::string m_path;
    std::time_t m_fileTime = 0;
    bool m_modified = false;
};

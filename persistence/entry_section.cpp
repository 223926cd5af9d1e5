#include "persistence/entry_section.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "model/cat.h"
#include "model/record_arena.h"
#include "persistence/entry_lines.h"
#include "persistence/line_checks_ahead.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/master_entry.h"
#include "persistence/people_section.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/format.h"

void StoreEntries(CLineWriter& out, CCatList& list, const CClock& clock) {
    out.StartFileCheck();
    for (CCat* cat : list) {
        if (list.IsShowFormat()) {
            StoreEntry(out, *cat);
        } else if (list.MasterSkip() && cat->RegistrationSerial() == 0) {
            continue;
        } else if (cat->ClassCode() == 0) {
            // A code of 0 is how a reader knows the section has ended: the
            // entry and every one after it would be lost.
            Log("Entry '%s' (%ld) left out of the master format: its color class code is 0\n", cat->Name().c_str(),
                static_cast<long>(cat->RegistrationSerial()));
        } else {
            StoreMasterEntry(out, *cat);
        }
    }
    out.WriteClosingLine("-1");
    // The time of writing, "%m-%d-%y %H:%M:%S".
    std::tm now = clock.Local(clock.Now());
    out.WriteTrailer(Format("#$%8.8lX | %02d-%02d-%02d %02d:%02d:%02d", static_cast<unsigned long>(out.FileCheck()),
                            now.tm_mon + 1, now.tm_mday, now.tm_year % 100, now.tm_hour, now.tm_min, now.tm_sec));
    list.SetFileChecks(out.FileCheck(), out.FileCheck());
}

namespace {
int g_laterPercent = kLaterEntriesPercent;

// The later part of a large entry section parsed on a second thread, from
// the entry whose first line is the first past a share of the bytes (the
// thread first counts its way there), while the caller parses the entries
// before it. Every entry of the show format is three lines, so that entry
// starts at line three times its number, as long as every entry before it
// reads: the caller takes the later part only once it has read all of
// those itself. The thread builds its records in room borrowed from the
// list's arena, so taking them costs no copy; its notes for the log are
// kept until then, and dropped with its records when the caller ends the
// section first.
class CLaterEntries {
public:
    CLaterEntries(std::string_view rest, int percent, const CCat& fresh, CCatList& list)
        : m_rest(rest), m_percent(percent), m_fresh(fresh), m_room(list.Room(), m_roomLock) {}
    ~CLaterEntries() {
        m_stop.store(true, std::memory_order_relaxed);
        if (m_thread.joinable()) m_thread.join();
        // Records not taken lie in the list's room, which frees it with the
        // list; their own parts go now.
        for (CCat* entry : m_made) entry->~CCat();
    }
    CLaterEntries(const CLaterEntries&) = delete;
    CLaterEntries& operator=(const CLaterEntries&) = delete;

    bool Start() {
        try {
            m_thread = std::thread(&CLaterEntries::Run, this);
            KeepOffThisProcessor(m_thread);
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // The number of the entry the later part starts with, once known.
    long StartEntry() const { return m_startEntry.load(std::memory_order_acquire); }

    // Waits for the thread; false when it could not read its part (out of
    // memory), which the caller then reads itself.
    bool Finish() {
        m_thread.join();
        return m_finished;
    }

    // Hands the records over to list, in file order.
    void AppendTo(CCatList& list) {
        for (CCat* entry : m_made) list.AppendInRoom(*entry);
        m_made.clear();
    }
    int Highest() const { return m_highest; }
    std::uint64_t LinesRead() const { return m_linesRead; }
    const std::string& LogNotes() const { return m_log; }

private:
    void Run() {
        const CLogCapture capture(m_log);
        try {
            CLineReader scan(m_rest);
            scan.LinesOnly();
            const std::size_t from = m_rest.size() / 100 * static_cast<std::size_t>(m_percent);
            std::string_view line;
            std::uint64_t lines = 0;
            for (;; ++lines) {
                if (!scan.ReadLine(line) || !scan.LineLasts(line)) return;
                const auto at = static_cast<std::size_t>(line.data() - m_rest.data());
                if (lines % 3 == 0 && at >= from) {
                    m_startAt = at;
                    break;
                }
                if (lines % 1024 == 0 && m_stop.load(std::memory_order_relaxed)) return;
            }
            m_startEntry.store(static_cast<long>(lines / 3), std::memory_order_release);

            CLineReader part(m_rest.substr(m_startAt));
            CCat scratch;
            CEntryReadRoom room;
            for (long done = 0;; ++done) {
                if (done % 256 == 0 && m_stop.load(std::memory_order_relaxed)) return;
                scratch = m_fresh;
                if (LoadEntry(part, scratch, room) < 0) break;
                m_highest = std::max(m_highest, scratch.ExhibitorNumber());
                // Room for the pointer first: a record made is always kept.
                if (m_made.size() == m_made.capacity()) m_made.reserve(std::max<std::size_t>(1024, m_made.size() * 2));
                CCat* made = new (m_room.Allocate(sizeof(CCat), alignof(CCat))) CCat(scratch);
                m_made.push_back(made);
                made->KeepTextsIn(m_room);
            }
            m_linesRead = part.LinesRead();
            m_finished = true;
        } catch (const std::bad_alloc&) {
            m_finished = false;
        }
    }

    std::string_view m_rest;
    int m_percent;
    const CCat& m_fresh;
    std::mutex m_roomLock;
    CRecordArena m_room;
    std::thread m_thread;
    std::atomic<long> m_startEntry{-1};
    std::atomic<bool> m_stop{false};
    // The thread's own until Finish.
    std::size_t m_startAt = 0;
    std::vector<CCat*> m_made;
    int m_highest = 0;
    std::uint64_t m_linesRead = 0;
    std::string m_log;
    bool m_finished = false;
};
}  // namespace

void SetLaterEntriesPercent(int percent) { g_laterPercent = percent; }

void LoadEntries(CLineReader& in, CCatList& list, const CClock& clock) {
    in.StartFileCheck();
    const bool showFormat = list.IsShowFormat();
    int highest = 0;
    // Each entry is read into a fresh record, so that a line that does not
    // read in full cannot carry the previous entry's values over. The
    // scratch record is reset from a fresh one (making one dates it), keeps
    // the room of its texts from entry to entry, and the list keeps a copy
    // in its own room.
    const CCat fresh(clock);
    CCat scratch;
    CEntryReadRoom room;
    std::unique_ptr<CLaterEntries> later;
    if (const std::string_view rest = showFormat && g_laterPercent > 0 ? in.RestWorthAThread() : std::string_view();
        !rest.empty()) {
        later = std::make_unique<CLaterEntries>(rest, g_laterPercent, fresh, list);
        if (!later->Start()) later.reset();
    }
    for (long number = 0;; ++number) {
        if (later && number == later->StartEntry()) {
            if (later->Finish()) {
                // Its lines go through this reader too, for the file check.
                std::string_view line;
                for (std::uint64_t i = 0; i < later->LinesRead(); ++i) in.ReadLine(line);
                if (!later->LogNotes().empty()) LogText(later->LogNotes());
                later->AppendTo(list);
                highest = std::max(highest, later->Highest());
                later.reset();
                break;
            }
            later.reset();
        }
        scratch = fresh;
        int status = showFormat ? LoadEntry(in, scratch, room) : LoadMasterEntry(in, scratch);
        if (status < 0) break;
        if (showFormat) highest = std::max(highest, scratch.ExhibitorNumber());
        list.AppendCopy(scratch);
    }
    later.reset();
    std::uint32_t computed = in.FileCheck();
    in.ScramblerOff();
    list.SetFileChecks(computed, ReadTrailer(in));
    if (showFormat) list.SetHighestExhibitorNumber(highest);
}

#include "persistence/entry_section.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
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
// Set by tests; else the shares for as many parts as the machine has
// processors to spare.
bool g_percentsSet = false;
std::vector<int> g_laterPercents;

const std::vector<int>& LaterPercents() {
    if (g_percentsSet) return g_laterPercents;
    // The caller, the line checks and the stamp's hash have a processor
    // each; the parts after the caller's get what is left, four at most.
    // The shares are those measured fastest for each count (the later
    // parts' threads also make the line checks of their lines).
    static const std::vector<int> shipped = [] {
        static const std::vector<int> forParts[] = {{}, {66}, {45, 72}, {40, 60, 80}, {30, 50, 70, 85}};
        const unsigned processors = std::thread::hardware_concurrency();
        const std::size_t parts = processors > 3 ? std::min<std::size_t>(processors - 3, 4) : 0;
        return forParts[parts];
    }();
    return shipped;
}
constexpr long kStartUnknown = -1;
constexpr long kNoStart = -2;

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
    // The part ends where next's starts (next may be null: the last part).
    // roomLock is the same for every part of the list.
    CLaterEntries(std::string_view rest, int percent, const CCat& fresh, CCatList& list, std::mutex& roomLock,
                  CLaterEntries* next)
        : m_rest(rest), m_percent(percent), m_fresh(fresh), m_next(next), m_room(list.Room(), roomLock) {}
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

    // The number of the entry the later part starts with, once known
    // (kStartUnknown before, kNoStart when it has none).
    long StartEntry() const { return m_startEntry.load(std::memory_order_acquire); }
    // Whether the part ended where the next one starts, every entry read.
    bool ReachedNext() const { return m_reachedNext; }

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
        // A part that finds no start says so, for the part before it.
        struct CNoStartUnlessFound {
            std::atomic<long>& start;
            ~CNoStartUnlessFound() {
                long unknown = kStartUnknown;
                start.compare_exchange_strong(unknown, kNoStart, std::memory_order_release);
            }
        } noStart{m_startEntry};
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
            const long first = static_cast<long>(lines / 3);
            m_startEntry.store(first, std::memory_order_release);

            CLineReader part(m_rest.substr(m_startAt));
            CCat scratch;
            CEntryReadRoom room;
            // The next part's start is found by counting lines, far quicker
            // than this part's parsing reaches it.
            long end = kNoStart;
            if (m_next) {
                while ((end = m_next->StartEntry()) == kStartUnknown) {
                    if (m_stop.load(std::memory_order_relaxed)) return;
                    std::this_thread::yield();
                }
            }
            for (long done = 0;; ++done) {
                if (done % 256 == 0 && m_stop.load(std::memory_order_relaxed)) return;
                if (end != kNoStart && first + done >= end) {
                    m_reachedNext = true;
                    break;
                }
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
    CLaterEntries* m_next;
    CRecordArena m_room;
    std::thread m_thread;
    std::atomic<long> m_startEntry{kStartUnknown};
    std::atomic<bool> m_stop{false};
    // The thread's own until Finish.
    std::size_t m_startAt = 0;
    std::vector<CCat*> m_made;
    int m_highest = 0;
    std::uint64_t m_linesRead = 0;
    std::string m_log;
    bool m_finished = false;
    bool m_reachedNext = false;
};
// The parts in file order, each stopped before the one after it, whose start
// it may be waiting for.
struct CLaterParts {
    std::mutex roomLock;
    std::vector<std::unique_ptr<CLaterEntries>> parts;
    ~CLaterParts() { Drop(); }
    void Drop() {
        for (std::unique_ptr<CLaterEntries>& part : parts) part.reset();
        parts.clear();
    }
};
}  // namespace

void SetLaterEntriesPercents(std::vector<int> percents) {
    g_laterPercents = std::move(percents);
    g_percentsSet = true;
}

void SetLaterEntriesPercentsAsShipped() {
    g_laterPercents.clear();
    g_percentsSet = false;
}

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
    // The parts after the caller's, the last first so that each can be
    // told where the next starts.
    CLaterParts holder;
    std::vector<std::unique_ptr<CLaterEntries>>& later = holder.parts;
    const std::vector<int>& percents = LaterPercents();
    if (const std::string_view rest = showFormat && !percents.empty() ? in.RestWorthAThread() : std::string_view();
        !rest.empty()) {
        for (auto percent = percents.rbegin(); percent != percents.rend(); ++percent) {
            CLaterEntries* next = later.empty() ? nullptr : later.back().get();
            later.push_back(std::make_unique<CLaterEntries>(rest, *percent, fresh, list, holder.roomLock, next));
            if (!later.back()->Start()) {
                // The last made first: those started wait for the ones after.
                while (!later.empty()) later.pop_back();
                break;
            }
        }
        std::reverse(later.begin(), later.end());
    }
    std::size_t part = 0;
    for (long number = 0;; ++number) {
        if (part < later.size() && number == later[part]->StartEntry()) {
            // Its lines go through this reader too, for the file check.
            CLaterEntries& taken = *later[part];
            if (taken.Finish()) {
                std::string_view line;
                for (std::uint64_t i = 0; i < taken.LinesRead(); ++i) in.ReadLine(line);
                if (!taken.LogNotes().empty()) LogText(taken.LogNotes());
                taken.AppendTo(list);
                highest = std::max(highest, taken.Highest());
                number += static_cast<long>(taken.LinesRead() / 3) - 1;
                ++part;
                if (taken.ReachedNext()) continue;
                break;
            }
            holder.Drop();
        }
        scratch = fresh;
        int status = showFormat ? LoadEntry(in, scratch, room) : LoadMasterEntry(in, scratch);
        if (status < 0) break;
        if (showFormat) highest = std::max(highest, scratch.ExhibitorNumber());
        list.AppendCopy(scratch);
    }
    holder.Drop();
    std::uint32_t computed = in.FileCheck();
    in.ScramblerOff();
    list.SetFileChecks(computed, ReadTrailer(in));
    if (showFormat) list.SetHighestExhibitorNumber(highest);
}

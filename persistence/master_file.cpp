#include "persistence/master_file.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/master_entry.h"
#include "persistence/people_section.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace {
// The file's bytes for each person and each entry when reserving room: a
// person line takes about 100 bytes and an entry's two lines about 140, and
// a master file holds about two entries a person. Short of that by a margin,
// so that a file richer in either one still seldom grows the lists.
constexpr std::size_t kBytesPerPerson = 256;
constexpr std::size_t kBytesPerEntry = 160;

CMasterLoad CheckSections(const CPeople& people, const CCatList& cats) {
    CMasterLoad load;
    if (!SectionChecksAgree(people.ComputedCheck(), people.StoredCheck())) {
        load.error = EMasterError::Names;
        if (people.IsEmpty()) {
            load.logText = "Error in 'rosk.cdm' before (or on) first name record.";
        } else {
            // The last person in name order, which is not always the last one read.
            const CPerson& last = people.At(people.Size() - 1);
            load.logText = Format("Error in 'rosk.cdm' after name '%s' (record %d, id %d).", last.Name().c_str(),
                                  static_cast<int>(people.Size()), static_cast<int>(last.Id()));
        }
        load.message = "Error reading name in 'rosk.cdm'. See 'trace.txt' for details.";
    } else if (!SectionChecksAgree(cats.ComputedCheck(), cats.StoredCheck())) {
        load.error = EMasterError::Entries;
        if (cats.IsEmpty()) {
            load.logText = "Error in 'rosk.cdm' before (or on) first entry record.";
        } else {
            load.logText = Format("Error in 'rosk.cdm' after entry '%s' (record %d).", cats.Last()->Name().c_str(),
                                  static_cast<int>(cats.Size()));
        }
        load.message = "Error reading entry in 'rosk.cdm'. See 'trace.txt' for details.";
    }
    return load;
}

// One line of a batch as the reader gave it, and where the reader stood
// after it.
struct CBatchLine {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::uint32_t fileCheck = 0;
    std::uint8_t recordCheck = 0;
    CLineReader::CMark mark;
};

// Lines taken in a row, and the records a parsing thread made of them.
struct CBatch {
    std::string bytes;
    std::vector<CBatchLine> lines;
    std::vector<CMasterLine> views;
    std::vector<void*> records;
    // The lines the section's reading takes from the batch: all, or up to
    // the one that ends the section (ended).
    std::size_t used = 0;
    bool ended = false;
    bool done = false;
    std::exception_ptr error;
};

// The people section: a person a line, in the people list's own order.
class CPeopleSection {
public:
    static constexpr std::size_t kLinesPerRecord = 1;
    struct CScratch {
        CPersonFields fields;
    };

    explicit CPeopleSection(CPeople& people) : m_people(people) {}

    void LoadOnOneThread(CLineReader& in) { LoadPeople(in, m_people); }
    // The same when the first line is taken already.
    void LoadOnOneThreadFrom(CLineReader& in, std::string_view first, std::uint8_t firstCheck) {
        CPersonFields fields;
        if (LoadPerson(first, firstCheck, fields) != 0) {
            m_people.AddAsRead(fields);
            while (LoadPerson(in, fields) != 0) m_people.AddAsRead(fields);
        }
        Finish(in, in.FileCheck());
    }

    // As LoadPeople reads them, but on a parsing thread, in room it
    // borrows from the list's.
    void Parse(CBatch& batch, CRecordArena& room, CScratch& scratch) const {
        for (std::size_t i = 0; i < batch.views.size(); ++i) {
            const CMasterLine& line = batch.views[i];
            if (LoadPerson(line.text, line.recordCheck, scratch.fields) == 0) {
                batch.used = i + 1;
                batch.ended = true;
                return;
            }
            batch.records.push_back(CPeople::BuildAsRead(scratch.fields, room).release());
        }
        batch.used = batch.views.size();
    }
    // A person kept in the list's room (destroyed, never freed, by it).
    void Take(void* record) { m_people.Add(std::unique_ptr<CPerson>(static_cast<CPerson*>(record))); }
    CRecordArena& Room() const { return m_people.Room(); }
    void Finish(CLineReader& in, std::uint32_t computed) {
        in.ScramblerOff();
        m_people.SetFileChecks(computed, ReadTrailer(in));
    }

private:
    CPeople& m_people;
};

// The entry section: two lines an entry, in file order.
class CEntrySection {
public:
    static constexpr std::size_t kLinesPerRecord = 2;
    struct CScratch {
        CCat cat;
    };

    CEntrySection(CCatList& cats, const CClock& clock) : m_cats(cats), m_clock(clock), m_fresh(clock) {}

    void LoadOnOneThread(CLineReader& in) { LoadEntries(in, m_cats, m_clock); }
    void LoadOnOneThreadFrom(CLineReader& in, std::string_view first, std::uint8_t firstCheck) {
        bool given = false;
        const CMasterNextLine next = [&](std::string_view& line) {
            if (!given) {
                given = true;
                line = first;
                return firstCheck;
            }
            in.ReadLine(line);
            return in.RecordCheck();
        };
        CCat scratch;
        for (;;) {
            scratch = m_fresh;
            if (LoadMasterEntry(next, scratch) < 0) break;
            m_cats.AppendCopy(scratch);
        }
        Finish(in, in.FileCheck());
    }

    // As LoadEntries reads them: each into a fresh record, then copied,
    // texts and all, into room the parsing thread borrows from the list's.
    void Parse(CBatch& batch, CRecordArena& room, CScratch& scratch) const {
        const std::size_t count = batch.views.size();
        for (std::size_t at = 0; at < count;) {
            scratch.cat = m_fresh;
            std::size_t used = 0;
            if (LoadMasterEntry(batch.views.data() + at, count - at, scratch.cat, used) < 0) {
                batch.used = at + used;
                batch.ended = true;
                return;
            }
            at += used;
            CCat* copy = new (room.Allocate(sizeof(CCat), alignof(CCat))) CCat(scratch.cat);
            copy->KeepTextsIn(room);
            batch.records.push_back(copy);
        }
        batch.used = count;
    }
    void Take(void* record) { m_cats.AppendInRoom(*static_cast<CCat*>(record)); }
    CRecordArena& Room() const { return m_cats.Room(); }
    void Finish(CLineReader& in, std::uint32_t computed) {
        in.ScramblerOff();
        m_cats.SetFileChecks(computed, ReadTrailer(in));
    }

private:
    CCatList& m_cats;
    const CClock& m_clock;
    const CCat m_fresh;
};

// The threads that parse a section's batches, each in room it borrows from
// the list's, so that the records are the list's from the start. Without a thread (none could be started) a batch is
// parsed as it is handed in.
template <class Section>
class CParsers {
public:
    CParsers(const Section& section, unsigned threads) : m_section(section), m_room(section.Room(), m_roomLock) {
        for (unsigned i = 0; i < threads; ++i) {
            try {
                m_threads.emplace_back(&CParsers::Run, this);
            } catch (const std::system_error&) {
                break;
            }
        }
    }
    ~CParsers() { Stop(); }
    CParsers(const CParsers&) = delete;
    CParsers& operator=(const CParsers&) = delete;

    void Hand(CBatch& batch) {
        batch.done = false;
        batch.error = nullptr;
        if (m_threads.empty()) {
            Parse(batch, m_room, m_scratch);
            batch.done = true;
            return;
        }
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(&batch);
        }
        m_work.notify_one();
    }

    // Waits for the batch; what went wrong parsing it is thrown here.
    void Wait(CBatch& batch) {
        if (!m_threads.empty()) {
            std::unique_lock lock(m_mutex);
            m_done.wait(lock, [&batch] { return batch.done; });
        }
        if (batch.error) std::rethrow_exception(batch.error);
    }

    // Lets the threads finish the batch they parse and joins them; the
    // batches still queued are left unparsed.
    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads) thread.join();
        m_threads.clear();
    }

private:
    void Run() {
        typename Section::CScratch scratch;
        CRecordArena room(m_section.Room(), m_roomLock);
        for (;;) {
            CBatch* batch = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_work.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                if (m_stop) return;
                batch = m_queue.front();
                m_queue.pop_front();
            }
            Parse(*batch, room, scratch);
            {
                std::lock_guard lock(m_mutex);
                batch->done = true;
            }
            m_done.notify_all();
        }
    }

    void Parse(CBatch& batch, CRecordArena& room, typename Section::CScratch& scratch) {
        try {
            batch.views.clear();
            batch.records.clear();
            batch.used = 0;
            batch.ended = false;
            for (const CBatchLine& line : batch.lines)
                batch.views.push_back(
                    {std::string_view(batch.bytes.data() + line.offset, line.size), line.recordCheck});
            m_section.Parse(batch, room, scratch);
        } catch (...) {
            // Out of memory, as a rule: the reading thread meets it at this
            // batch, in file order.
            batch.error = std::current_exception();
        }
    }

    const Section& m_section;
    std::mutex m_roomLock;
    CRecordArena m_room;                   // without threads
    typename Section::CScratch m_scratch;  // without threads
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<CBatch*> m_queue;
    bool m_stop = false;
};

// Reads a section as its reader on one thread would, its lines parsed on
// other threads. The reading thread takes the lines in batches and hands
// them out, a few batches ahead of the one whose records it adds to the
// list next, in file order. The batch where the section ends says at which
// line the one-thread reading would have stopped: the records after it are
// dropped, and the reader goes back to just after that line, so the
// trailer, and the next section, are read from where they would have been.
template <class Section>
void LoadSection(CLineReader& in, Section& section, const CMasterParsing& parsing) {
    if (parsing.threads == 0 || !in.ReadsAhead()) {
        section.LoadOnOneThread(in);
        return;
    }
    in.StartFileCheck();
    // Enough batches out to keep every thread busy while the next is
    // taken, and few, since each holds its lines twice over.
    const std::size_t batchesOut = std::size_t{parsing.threads} + 2;
    std::deque<std::unique_ptr<CBatch>> out;
    std::vector<std::unique_ptr<CBatch>> spare;
    CParsers<Section> parsers(section, parsing.threads);

    // The first line tells whether the reader reads ahead: should its
    // thread not start, it could not go back, and the section is read on
    // this thread alone.
    std::string_view first;
    bool atEnd = !in.ReadLine(first);
    if (!in.ReadsAhead()) {
        section.LoadOnOneThreadFrom(in, first, in.RecordCheck());
        return;
    }
    bool firstTaken = false;
    for (;;) {
        while ((!atEnd || !firstTaken) && out.size() < batchesOut) {
            std::unique_ptr<CBatch> batch;
            if (spare.empty()) {
                batch = std::make_unique<CBatch>();
            } else {
                batch = std::move(spare.back());
                spare.pop_back();
            }
            batch->bytes.clear();
            batch->lines.clear();
            while (batch->bytes.size() < parsing.batchBytes || batch->lines.size() % Section::kLinesPerRecord != 0) {
                std::string_view line = first;
                if (firstTaken) {
                    atEnd = !in.ReadLine(line);
                } else {
                    firstTaken = true;
                }
                batch->lines.push_back({static_cast<std::uint32_t>(batch->bytes.size()),
                                        static_cast<std::uint32_t>(line.size()), in.FileCheck(), in.RecordCheck(),
                                        in.Mark()});
                batch->bytes.append(line);
                if (atEnd) break;
            }
            parsers.Hand(*batch);
            out.push_back(std::move(batch));
        }
        CBatch& next = *out.front();
        parsers.Wait(next);
        for (void* record : next.records) section.Take(record);
        // The input's end always ends the section; the second test is a
        // guard.
        if (next.ended || (atEnd && out.size() == 1)) break;
        spare.push_back(std::move(out.front()));
        out.pop_front();
    }
    const CBatch& last = *out.front();
    const CBatchLine& ending = last.lines[std::max<std::size_t>(last.used, 1) - 1];
    // The lines taken past the end of the section are given back.
    if (out.size() > 1 || last.used < last.lines.size()) in.RewindForReset(ending.mark);
    section.Finish(in, ending.fileCheck);
}

CMasterLoad LoadSections(CLineReader& in, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats,
                         const CMasterParsing& parsing) {
    in.SetScrambler(&scrambler);
    in.SetUpScrambler(!plain);
    CPeopleSection peopleSection(people);
    LoadSection(in, peopleSection, parsing);
    // The entry section's key starts afresh, as it was written.
    in.SetUpScrambler(!plain);
    cats.SetFormat(ECatFormat::Master);
    // The master lists are the program's own: the machine's clock dates
    // whatever changes them (a class converted as they are written).
    CEntrySection entrySection(cats, SystemClock());
    LoadSection(in, entrySection, parsing);
    in.SetUpScrambler(false);
    in.SetScrambler(nullptr);
    return CheckSections(people, cats);
}
}  // namespace

CMasterLoad LoadMasterFile(CLineReader& in, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats) {
    return LoadSections(in, scrambler, plain, people, cats, CMasterParsing{});
}

CMasterParsing MasterParsingFor(std::uint64_t fileBytes) {
    CMasterParsing parsing;
    // A small file is read before threads would be under way.
    constexpr std::uint64_t kParallelFrom = std::uint64_t{1} << 20;
    if (fileBytes < kParallelFrom) return parsing;
    // Beside the two threads that read ahead and the one that takes the
    // lines: three parse as fast as those hand the lines out.
    const unsigned cores = std::thread::hardware_concurrency();
    parsing.threads = cores > 3 ? std::min(cores - 3, 3u) : 0;
    return parsing;
}

namespace {
// With parsing nullptr, it is picked for the file's size.
CMasterLoad LoadMasterFileWith(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats,
                               const CMasterParsing* parsing) {
    // Room for the records from the bytes there are, so that the lists and
    // the id index are not rebuilt again and again as they grow. A file that
    // cannot tell its size reads without it.
    const long start = std::ftell(file);
    long end = -1;
    if (start >= 0 && std::fseek(file, 0, SEEK_END) == 0) {
        end = std::ftell(file);
        if (std::fseek(file, start, SEEK_SET) != 0) end = -1;
    }
    if (end >= start) {
        // The size is only what the file system reports: a folder or a
        // sparse file reports anything. Room goes no further than the most
        // the reader below takes in.
        const auto bytes = static_cast<std::size_t>(std::min<std::uint64_t>(end - start, kMaxMasterFileBytes));
        people.Reserve(people.Size() + bytes / kBytesPerPerson);
        cats.Reserve(cats.Size() + bytes / kBytesPerEntry);
    }
    CLineReader in(file, kMaxMasterFileBytes);
    // Finding, unscrambling and checking the lines is a serial walk as long
    // as the parsing: on a thread of its own it runs beside it.
    in.ReadAheadOnThread();
    const std::uint64_t size = end >= start ? static_cast<std::uint64_t>(end - start) : 0;
    return LoadSections(in, scrambler, plain, people, cats, parsing ? *parsing : MasterParsingFor(size));
}
}  // namespace

CMasterLoad LoadMasterFile(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats) {
    return LoadMasterFileWith(file, scrambler, plain, people, cats, nullptr);
}

CMasterLoad LoadMasterFile(std::FILE* file, CLineScrambler& scrambler, bool plain, CPeople& people, CCatList& cats,
                           const CMasterParsing& parsing) {
    return LoadMasterFileWith(file, scrambler, plain, people, cats, &parsing);
}

std::string StoreMasterFile(CPeople& people, CCatList& cats, CLineScrambler* scrambler, const CClock& clock) {
    std::string bytes;
    CLineWriter out(bytes);
    out.SetScrambler(scrambler);
    if (scrambler) scrambler->SetUp(true);
    StorePeople(out, people);
    if (scrambler) scrambler->SetUp(true);
    cats.SetFormat(ECatFormat::Master);
    StoreEntries(out, cats, clock);
    if (scrambler) scrambler->SetUp(false);
    return bytes;
}

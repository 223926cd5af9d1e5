#include "persistence/line_reader.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "persistence/line_check.h"
#include "persistence/line_checks_ahead.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler_hook.h"

namespace {
constexpr std::size_t kBlockSize = 1 << 16;

// The first carriage return or line feed in [from, to), or to.
const char* FindLineEnd(const char* from, const char* to) {
    const void* feed = std::memchr(from, '\n', static_cast<std::size_t>(to - from));
    const char* end = feed ? static_cast<const char*>(feed) : to;
    const void* ret = std::memchr(from, '\r', static_cast<std::size_t>(end - from));
    return ret ? static_cast<const char*>(ret) : end;
}
// The lines read ahead are handed over in chunks: the first small, since a
// trailer is often all that is wanted before the reader is set anew, then
// larger, so that the two threads meet seldom. A few chunks in the queue
// keep the thread ahead busy without holding much of the file.
constexpr std::size_t kFirstChunkBytes = 1 << 14;
constexpr std::size_t kLargestChunkBytes = 1 << 17;
constexpr std::size_t kChunksQueued = 4;
constexpr std::size_t kUsualLineRoom = 1 << 12;

// One line as read ahead: where its text lies in the chunk, its checks as
// the caller would have seen them, and the bytes of the file taken up to its
// end, counted from where the thread started.
struct CAheadLine {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t fileCheck;
    std::uint8_t recordCheck;
    std::uint64_t taken;
    std::uint64_t applied;  // bytes unscrambled up to its end
};

struct CAheadChunk {
    std::string bytes;
    std::vector<CAheadLine> lines;
    // The input ended after the lines: the bytes taken then and the file
    // check, which the skipped lines at the end leave as it was.
    bool end = false;
    std::uint64_t endTaken = 0;
    std::uint64_t endApplied = 0;
    std::uint32_t endFileCheck = 0;
};
}  // namespace

// The thread that reads ahead, from where the file stands when it starts,
// with the reader's scrambler and file check as they are then. A reader of
// its own finds and unscrambles the lines, and a second thread checks them
// (the line check and the running file check, a walk over every byte as
// long as the first), so that they come out as the one thread would read
// them; the caller only takes them. Anything that
// changes how lines are read stops the thread, and the lines it read past
// the caller are read again.
class CReadAhead {
public:
    CReadAhead(std::FILE* file, std::uint64_t position) : m_file(file), m_position(position) {}
    ~CReadAhead() { Join(); }

    bool Running() const { return m_thread.joinable() || m_checker.joinable(); }

    // False when no thread can be started: the reader then reads alone,
    // from where the file stands.
    bool Start(CLineReader& reader) {
        if (m_current) Recycle(std::move(m_current));
        m_stop = false;
        m_error = nullptr;
        m_taken = 0;
        m_applied = 0;
        m_scrambler = reader.m_scrambler;
        m_savedKey.clear();
        if (m_scrambler && m_scrambler->IsOn()) m_savedKey = m_scrambler->SavedKey();
        m_foundError = nullptr;
        try {
            m_checker = std::thread(&CReadAhead::Check, this, reader.m_fileCheck);
            m_thread = std::thread(&CReadAhead::Run, this, reader.m_bytesLeft);
        } catch (const std::system_error&) {
            Join();
            return false;
        }
        return true;
    }

    // The last line handed over stays where it is until the next start.
    // Without keepKey the scrambler is about to be set up afresh, and its
    // key is left as the thread left it.
    void Stop(CLineReader& reader, bool keepKey) {
        if (!Running()) return;
        Join();
        for (auto* queue : {&m_found, &m_full}) {
            while (!queue->empty()) {
                Recycle(std::move(queue->front()));
                queue->pop_front();
            }
        }
        reader.m_bytesLeft -= std::min(reader.m_bytesLeft, m_taken);
        m_position += m_taken;
        m_taken = 0;
        // The thread unscrambled past the caller: the key goes back to where
        // the caller's lines leave it.
        if (keepKey && !m_savedKey.empty()) {
            m_scrambler->RestoreKey(m_savedKey);
            std::vector<char> scratch(static_cast<std::size_t>(std::min<std::uint64_t>(m_applied, kBlockSize)));
            for (std::uint64_t left = m_applied; left > 0;) {
                const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, scratch.size()));
                m_scrambler->Apply(scratch.data(), piece);
                left -= piece;
            }
        }
        // A regular file always goes back; should it not, the input ends
        // there and the section reads as damaged rather than wrongly.
        if (std::fseek(m_file, static_cast<long>(m_position), SEEK_SET) != 0) reader.m_bytesLeft = 0;
    }

    CLineReader::CMark Mark(const CLineReader& reader) const { return {m_taken, m_applied, reader.m_fileCheck}; }

    void Rewind(CLineReader& reader, const CLineReader::CMark& mark) {
        if (!Running()) return;
        m_taken = mark.taken;
        m_applied = mark.applied;
        reader.m_fileCheck = mark.fileCheck;
        reader.m_recordCheck = 0;
        Stop(reader, false);
    }

    bool Next(CLineReader& reader, std::string_view& line) {
        for (;;) {
            if (m_current) {
                if (m_next < m_current->lines.size()) {
                    const CAheadLine& ahead = m_current->lines[m_next++];
                    line = std::string_view(m_current->bytes.data() + ahead.offset, ahead.size);
                    reader.m_recordCheck = ahead.recordCheck;
                    reader.m_fileCheck = ahead.fileCheck;
                    m_taken = ahead.taken;
                    m_applied = ahead.applied;
                    return true;
                }
                if (m_current->end) {
                    reader.m_recordCheck = 0;
                    reader.m_fileCheck = m_current->endFileCheck;
                    m_taken = m_current->endTaken;
                    m_applied = m_current->endApplied;
                    line = std::string_view();
                    return false;
                }
                Recycle(std::move(m_current));
            }
            std::unique_lock lock(m_mutex);
            m_ready.wait(lock, [this] { return !m_full.empty() || m_error; });
            if (m_full.empty()) std::rethrow_exception(m_error);
            m_current = std::move(m_full.front());
            m_full.pop_front();
            m_next = 0;
            m_room.notify_one();
        }
    }

private:
    void Join() {
        if (!Running()) return;
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_room.notify_all();
        m_foundReady.notify_all();
        m_foundRoom.notify_all();
        if (m_thread.joinable()) m_thread.join();
        if (m_checker.joinable()) m_checker.join();
    }

    void Recycle(std::unique_ptr<CAheadChunk> chunk) {
        std::lock_guard lock(m_mutex);
        m_free.push_back(std::move(chunk));
    }

    std::unique_ptr<CAheadChunk> FreeChunk() {
        {
            std::lock_guard lock(m_mutex);
            if (!m_free.empty()) {
                std::unique_ptr<CAheadChunk> chunk = std::move(m_free.back());
                m_free.pop_back();
                return chunk;
            }
        }
        // Room for the largest chunk and its last line as a rule, so that
        // the chunk does not double at its end.
        auto chunk = std::make_unique<CAheadChunk>();
        chunk->bytes.reserve(kLargestChunkBytes + kUsualLineRoom);
        return chunk;
    }

    // False when the thread is to stop.
    bool Hand(std::unique_ptr<CAheadChunk> chunk) {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [this] { return m_full.size() < kChunksQueued || m_stop; });
        if (m_stop) return false;
        m_full.push_back(std::move(chunk));
        m_ready.notify_one();
        return true;
    }

    // False when the thread is to stop.
    bool HandFound(std::unique_ptr<CAheadChunk> chunk) {
        std::unique_lock lock(m_mutex);
        m_foundRoom.wait(lock, [this] { return m_found.size() < kChunksQueued || m_stop; });
        if (m_stop) return false;
        m_found.push_back(std::move(chunk));
        m_foundReady.notify_one();
        return true;
    }

    // The lines as found, unchecked: the second thread checks them.
    void Run(std::uint64_t bytesLeft) {
        try {
            CLineReader in(m_file, bytesLeft);
            in.m_scrambler = m_scrambler;
            in.m_checking = false;
            std::size_t budget = kFirstChunkBytes;
            for (;;) {
                std::unique_ptr<CAheadChunk> chunk = FreeChunk();
                chunk->bytes.clear();
                chunk->lines.clear();
                chunk->end = false;
                std::string_view line;
                while (chunk->bytes.size() < budget) {
                    if (!in.ReadLine(line)) {
                        chunk->end = true;
                        chunk->endTaken = in.Consumed();
                        chunk->endApplied = in.m_applied;
                        break;
                    }
                    chunk->lines.push_back({static_cast<std::uint32_t>(chunk->bytes.size()),
                                            static_cast<std::uint32_t>(line.size()), 0, 0, in.Consumed(),
                                            in.m_applied});
                    chunk->bytes.append(line);
                }
                budget = std::min(budget * 4, kLargestChunkBytes);
                const bool end = chunk->end;
                if (!HandFound(std::move(chunk)) || end) return;
            }
        } catch (...) {
            // Out of memory, as a rule: the caller meets it after the lines
            // found before, where it would have met it reading alone.
            std::lock_guard lock(m_mutex);
            m_foundError = std::current_exception();
            m_foundReady.notify_one();
        }
    }

    // Checks the lines found in the order they were found, from the file
    // check the reader had, and hands them to the caller.
    void Check(std::uint32_t fileCheck) {
        try {
            for (;;) {
                std::unique_ptr<CAheadChunk> chunk;
                {
                    std::unique_lock lock(m_mutex);
                    m_foundReady.wait(lock, [this] { return !m_found.empty() || m_foundError || m_stop; });
                    if (m_stop) return;
                    if (m_found.empty()) {
                        m_error = m_foundError;
                        m_ready.notify_one();
                        return;
                    }
                    chunk = std::move(m_found.front());
                    m_found.pop_front();
                    m_foundRoom.notify_one();
                }
                for (CAheadLine& line : chunk->lines) {
                    line.recordCheck = FileCheckAndRecordCheck(
                        fileCheck, std::string_view(chunk->bytes.data() + line.offset, line.size));
                    line.fileCheck = fileCheck;
                }
                chunk->endFileCheck = fileCheck;
                const bool end = chunk->end;
                if (!Hand(std::move(chunk)) || end) return;
            }
        } catch (...) {
            std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
            m_ready.notify_one();
        }
    }

    std::FILE* const m_file;
    std::uint64_t m_position;     // of the file where the thread started
    std::uint64_t m_taken = 0;    // since then, to the end of the last line handed over
    std::uint64_t m_applied = 0;  // bytes unscrambled since then, to the same end
    // The scrambler the thread uses, and its key when the thread started
    // (none when it was off).
    CScramblerHook* m_scrambler = nullptr;
    std::vector<std::uint8_t> m_savedKey;
    std::thread m_thread;   // finds and unscrambles
    std::thread m_checker;  // checks
    std::mutex m_mutex;
    std::condition_variable m_ready;                   // a chunk or an error for the caller
    std::condition_variable m_room;                    // room in the queue, or stop
    std::condition_variable m_foundReady;              // a chunk or an error for the checker
    std::condition_variable m_foundRoom;               // room in the checker's queue, or stop
    std::deque<std::unique_ptr<CAheadChunk>> m_found;  // found, not yet checked
    std::exception_ptr m_foundError;
    std::deque<std::unique_ptr<CAheadChunk>> m_full;
    std::vector<std::unique_ptr<CAheadChunk>> m_free;
    std::exception_ptr m_error;
    bool m_stop = false;
    std::unique_ptr<CAheadChunk> m_current;
    std::size_t m_next = 0;
};

CLineReader::CLineReader(std::string_view bytes) : m_pos(bytes.data()), m_end(bytes.data() + bytes.size()) {}

CLineReader::CLineReader(std::FILE* file, std::uint64_t maxBytes)
    : m_file(file), m_bytesLeft(maxBytes), m_block(kBlockSize) {}

// The thread is joined (by its owner) and the file left as it stands.
CLineReader::~CLineReader() = default;

bool CLineReader::ReadAheadOnThread() {
    if (m_ahead) return true;
    // Only before the first line: what the reader holds stays its own.
    if (!m_file || m_taken != 0) return false;
    const long position = std::ftell(m_file);
    if (position < 0) return false;
    m_ahead = std::make_unique<CReadAhead>(m_file, static_cast<std::uint64_t>(position));
    return true;
}

CLineReader::CMark CLineReader::Mark() const { return m_ahead ? m_ahead->Mark(*this) : CMark{}; }

void CLineReader::RewindForReset(const CMark& mark) {
    if (m_ahead) m_ahead->Rewind(*this, mark);
}

void CLineReader::StopAhead(bool keepKey) {
    if (m_ahead) m_ahead->Stop(*this, keepKey);
    StopChecksAhead();
}

void CLineReader::ChecksOnThread(std::size_t fromBytes, bool (*takeAlone)(std::uint32_t line)) {
    if (m_file) return;
    m_checksFromBytes = fromBytes;
    m_takeAlone = takeAlone;
}

void CLineReader::StopChecksAhead() {
    if (!m_checksAhead) return;
    m_checksAhead->Stop();
    m_pos = m_checksAhead->ConsumedEnd();
    m_checksAhead.reset();
}

void CLineReader::SetScrambler(CScramblerHook* scrambler) {
    StopAhead();
    m_scrambler = scrambler;
}

void CLineReader::SetUpScrambler(bool on) {
    StopAhead(false);
    if (m_scrambler) m_scrambler->SetUp(on);
}

void CLineReader::StartFileCheck() {
    StopAhead();
    m_fileCheck = 0;
    // The thread's lines are views of the bytes, and its marks count them
    // in 32 bits.
    const auto left = static_cast<std::size_t>(m_end - m_pos);
    if (m_file || left < m_checksFromBytes || left >= (std::size_t{1} << 31) || (m_scrambler && m_scrambler->IsOn()))
        return;
    auto ahead = std::make_unique<CLineChecksAhead>(std::string_view(m_pos, left), m_takeAlone);
    if (ahead->Start()) m_checksAhead = std::move(ahead);
}

bool CLineReader::Refill() {
    if (!m_file || m_bytesLeft == 0) return false;
    const std::size_t want = m_bytesLeft < m_block.size() ? static_cast<std::size_t>(m_bytesLeft) : m_block.size();
    std::size_t got = std::fread(m_block.data(), 1, want, m_file);
    if (got == 0) return false;
    m_bytesLeft -= got;
    m_taken += got;
    m_pos = m_block.data();
    m_end = m_pos + got;
    return true;
}

void CLineReader::AppendKept(const char* from, const char* to) {
    const std::size_t room = kMaxLineBytes - std::min(m_line.size(), kMaxLineBytes);
    m_line.append(from, std::min(static_cast<std::size_t>(to - from), room));
}

bool CLineReader::NextRawLine(std::string_view& line) {
    bool spanning = false;
    for (;;) {
        if (m_pos == m_end && !Refill()) {
            // A last line without a line end still counts; the next call then finds nothing
            // collected and returns false.
            if (!spanning) return false;
            line = m_line;
            return true;
        }
        const char* stop = FindLineEnd(m_pos, m_end);
        if (stop != m_end) {
            if (spanning) {
                AppendKept(m_pos, stop);
                line = m_line;
            } else {
                line = std::string_view(m_pos, std::min(static_cast<std::size_t>(stop - m_pos), kMaxLineBytes));
            }
            m_pos = stop + 1;
            return true;
        }
        // The block ends inside the line: keep what there is and read on.
        if (!spanning) m_line.clear();
        AppendKept(m_pos, m_end);
        spanning = true;
        m_pos = m_end;
    }
}

std::string_view CLineReader::RestWorthAThread() const {
    if (m_file || (m_scrambler && m_scrambler->IsOn())) return std::string_view();
    const char* from = m_checksAhead ? m_checksAhead->ConsumedEnd() : m_pos;
    const auto left = static_cast<std::size_t>(m_end - from);
    return left >= m_checksFromBytes ? std::string_view(from, left) : std::string_view();
}

bool CLineReader::ReadLine(std::string_view& line) {
    if (!ReadCountedLine(line)) return false;
    ++m_linesRead;
    return true;
}

bool CLineReader::ReadCountedLine(std::string_view& line) {
    if (m_checksAhead) {
        std::uint32_t fileCheck = m_fileCheck;
        switch (m_checksAhead->Take(line, m_recordCheck, fileCheck)) {
            case CLineChecksAhead::ETake::Line: m_fileCheck = fileCheck; return true;
            case CLineChecksAhead::ETake::End:
                m_fileCheck = fileCheck;
                StopChecksAhead();
                m_recordCheck = 0;
                line = std::string_view();
                return false;
            case CLineChecksAhead::ETake::NotYet: {
                m_pos = m_checksAhead->ConsumedEnd();
                const bool read = ReadLineAlone(line);
                m_checksAhead->TakenAlone(m_pos);
                if (!read) StopChecksAhead();
                return read;
            }
            case CLineChecksAhead::ETake::ReadOnAlone: StopChecksAhead(); break;
        }
    }
    return ReadLineAlone(line);
}

bool CLineReader::ReadLineAlone(std::string_view& line) {
    if (m_ahead) {
        if (m_ahead->Running() || m_ahead->Start(*this)) return m_ahead->Next(*this, line);
        m_ahead.reset();
    }
    std::string_view raw;
    while (NextRawLine(raw)) {
        if (raw.empty()) continue;
        if (m_scrambler && m_scrambler->IsOn()) {
            // A line in the reader's own block is unscrambled where it
            // lies; the caller's bytes are copied first.
            char* text = nullptr;
            if (raw.data() == m_line.data()) {
                text = m_line.data();
            } else if (m_file) {
                text = m_block.data() + (raw.data() - m_block.data());
            } else {
                m_line.assign(raw);
                text = m_line.data();
            }
            m_scrambler->Apply(text, raw.size());
            m_applied += raw.size();
            raw = std::string_view(text, raw.size());
        }
        if (raw.size() >= 2 && raw[0] == '/' && raw[1] == '/') continue;
        if (m_checking) m_recordCheck = FileCheckAndRecordCheck(m_fileCheck, raw);
        line = raw;
        return true;
    }
    m_recordCheck = 0;
    line = std::string_view();
    return false;
}

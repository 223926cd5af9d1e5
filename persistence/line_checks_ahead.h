#pragma once
// The lines of bytes in memory found and checked on a second thread, ahead
// of the reader that takes them: where each line lies, its line check and
// the running file check after it, exactly as the reader would have found
// them alone (the thread reads with a reader of its own). Nothing is
// copied: the lines are views of the bytes, which the caller keeps alive.
// The caller never waits: a line the thread has not reached yet the caller
// reads alone and counts as taken, so a thread slow to start (a busy
// machine) costs no more than reading alone.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>

// A new thread waits as a rule on its parent's processor until the
// scheduler's next balancing tick, milliseconds later: about all the time a
// reader's thread could save. Kept off the caller's processor, it starts
// elsewhere at once.
void KeepOffThisProcessor(std::thread& thread);

class CLineChecksAhead {
public:
    // Reads bytes from their start, the file check starting at zero.
    // takeAlone, for the tests: the lines it names (counted from zero) go
    // to the caller to read alone, as though the thread were behind.
    explicit CLineChecksAhead(std::string_view bytes, bool (*takeAlone)(std::uint32_t line) = nullptr);
    CLineChecksAhead(const CLineChecksAhead&) = delete;
    CLineChecksAhead& operator=(const CLineChecksAhead&) = delete;
    ~CLineChecksAhead() { Stop(); }

    // False when no thread can be started.
    bool Start();

    // The next line and its checks. NotYet: the thread has not reached it,
    // and the caller reads it alone, then says so with TakenAlone. End: no
    // line is left, and fileCheck is the file check at the end.
    // ReadOnAlone: the thread has stopped short of the end (out of memory,
    // or at a last line without its end, which the reader gives as a copy
    // of its own); the caller reads the rest alone from ConsumedEnd().
    enum class ETake { Line, NotYet, End, ReadOnAlone };
    ETake Take(std::string_view& line, std::uint8_t& recordCheck, std::uint32_t& fileCheck);
    // The caller read the next line alone, up to next.
    void TakenAlone(const char* next);

    // The bytes up to the end of the last line taken (all of them at the end).
    const char* ConsumedEnd() const { return m_bytes.data() + m_consumed; }

    // Joins the thread; the lines taken stay taken.
    void Stop();

private:
    struct CMark {
        std::uint32_t start;
        std::uint32_t size;
        std::uint32_t next;  // where the line after it is looked for
        std::uint32_t fileCheck;
        std::uint8_t recordCheck;
    };
    static constexpr std::size_t kBlockLines = 4096;
    static constexpr std::uint32_t kPublishEvery = 128;

    void Run();
    // Tells the caller the lines marked so far, and whether that is all.
    void Publish(std::uint32_t lines, bool finished);

    std::string_view m_bytes;
    bool (*m_takeAlone)(std::uint32_t line);
    // Blocks of marks, made by the thread as it needs them; the table is as
    // long as the most lines the bytes can hold, so it never moves.
    std::unique_ptr<std::unique_ptr<CMark[]>[]> m_blocks;
    std::size_t m_blockCount = 0;
    // The lines marked, times two, plus one once the thread has finished;
    // each side's own fields on cache lines of their own, so that the
    // threads meet only where they mean to.
    alignas(64) std::atomic<std::uint32_t> m_published{0};
    std::atomic<bool> m_stop{false};
    // Written by the thread before its last publication.
    bool m_readOnAlone = false;
    std::uint32_t m_endFileCheck = 0;
    std::thread m_thread;

    // The caller's side.
    alignas(64) std::uint32_t m_taken = 0;
    std::uint32_t m_known = 0;
    bool m_finished = false;
    std::size_t m_consumed = 0;
};

#pragma once
// Reads the lines of a show data file or a master data file: a line ends at
// a carriage return or a line feed, empty lines and comment lines ("//" at
// the start, after unscrambling) are skipped, and every other line feeds the
// running file check of the section being read. A line keeps its first
// kMaxLineBytes bytes; the rest of a longer one is skipped.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CScramblerHook;
class CReadAhead;
class CLineChecksAhead;

class CLineReader {
public:
    // Reads from bytes that the caller keeps alive while the reader is used.
    explicit CLineReader(std::string_view bytes);
    // Reads the open file from its current position in large blocks, at
    // most maxBytes of it; past that the input ends.
    explicit CLineReader(std::FILE* file, std::uint64_t maxBytes = UINT64_MAX);
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;
    ~CLineReader();

    // A file reader whose file can be sought: from here on a second thread
    // finds and unscrambles the lines ahead of the caller and a third checks
    // them; the caller only takes them. The lines, their checks and the end
    // are the same as read on one thread. The threads stop, and the file
    // goes back to just after the last line taken, whenever the scrambler or
    // the file check is set; the file must stay open until the reader goes,
    // which joins the threads.
    // False, and the reader reads on alone, when the file cannot tell its
    // position.
    bool ReadAheadOnThread();
    // True while a second thread reads the lines ahead.
    bool ReadsAhead() const { return m_ahead != nullptr; }

    // Where a reader reading ahead stands after a line: a caller that took
    // lines past the last one it wanted (parsing them on other threads)
    // goes back with RewindForReset, as if it had read no further.
    struct CMark {
        std::uint64_t taken = 0;
        std::uint64_t applied = 0;
        std::uint32_t fileCheck = 0;
    };
    // Only while ReadsAhead.
    CMark Mark() const;
    // Back to just after the line of the mark, taken since the scrambler or
    // the file check was last set. The scrambler's key is left as it
    // stands: the caller sets it up afresh (or off) before the next line.
    void RewindForReset(const CMark& mark);

    // A reader of bytes in memory: from here on, each start of the file
    // check with at least fromBytes left to read hands the finding and the
    // checks of the lines to a second thread, which finds them in the
    // caller's bytes ahead of the caller (CLineChecksAhead). The lines, their
    // checks and the end are the same as read on one thread. Setting the
    // scrambler or starting the file check anew stops the thread; plain
    // lines only (the thread does not start while the scrambler is on).
    // takeAlone, for the tests: the lines it names (counted from each start
    // of the file check) are read here, as though the thread were behind.
    static constexpr std::size_t kChecksOnThreadFromBytes = 1 << 18;
    void ChecksOnThread(std::size_t fromBytes = kChecksOnThreadFromBytes,
                        bool (*takeAlone)(std::uint32_t line) = nullptr);

    // nullptr: lines are plain text. Otherwise each line is unscrambled
    // while the scrambler is on.
    void SetScrambler(CScramblerHook* scrambler);
    CScramblerHook* Scrambler() const { return m_scrambler; }
    // Sets the scrambler up (on: its key afresh), when there is one. Its
    // own SetUp must not be called while the reader reads ahead.
    void SetUpScrambler(bool on);
    // Turns the scrambler off, when there is one.
    void ScramblerOff() { SetUpScrambler(false); }

    // The next line that counts. It stays valid until the next call. At the
    // end of the input: false and an empty line.
    bool ReadLine(std::string_view& line);
    // Whether a line just read is a view of the caller's bytes, which lasts
    // as long as they do (not a line of a file, nor one unscrambled or
    // otherwise copied into the reader's own room).
    bool LineLasts(std::string_view line) const { return !m_file && !line.empty() && line.data() != m_line.data(); }

    // The line check of the last line read over its checked part (up to and
    // including its last "|").
    std::uint8_t RecordCheck() const { return m_recordCheck; }

    // From here on only finds the lines: no line check, no file check (a
    // reader that only counts its way to a place).
    void LinesOnly() { m_checking = false; }
    // The lines that counted so far.
    std::uint64_t LinesRead() const { return m_linesRead; }
    // What is left of plain bytes in memory, from the next line on, when
    // it is at least as long as ChecksOnThread asked; else nothing (a file,
    // the scrambler on, or too little left).
    std::string_view RestWorthAThread() const;

    // The running file check over the lines read since the last start.
    void StartFileCheck();
    std::uint32_t FileCheck() const { return m_fileCheck; }

private:
    friend class CReadAhead;
    friend class CLineChecksAhead;
    // The bytes of the file taken up to the end of the last line read.
    std::uint64_t Consumed() const { return m_taken - static_cast<std::uint64_t>(m_end - m_pos); }
    // Stops the thread reading ahead and puts the file back after the last
    // line taken, and the scrambler's key with it unless it is to be set up
    // afresh.
    void StopAhead(bool keepKey = true);
    // Stops the thread checking ahead; the reader goes on after the last
    // line taken.
    void StopChecksAhead();
    bool NextRawLine(std::string_view& line);
    // The next line that counts, read on this thread.
    bool ReadLineAlone(std::string_view& line);
    bool ReadCountedLine(std::string_view& line);
    // Adds [from, to) to the line that spans blocks, up to the longest kept.
    void AppendKept(const char* from, const char* to);
    bool Refill();

    std::FILE* m_file = nullptr;
    std::uint64_t m_bytesLeft = UINT64_MAX;  // of the file
    std::uint64_t m_taken = 0;               // from the file so far
    std::uint64_t m_applied = 0;             // bytes unscrambled so far
    std::unique_ptr<CReadAhead> m_ahead;
    std::unique_ptr<CLineChecksAhead> m_checksAhead;
    std::size_t m_checksFromBytes = SIZE_MAX;  // never, unless asked
    bool (*m_takeAlone)(std::uint32_t line) = nullptr;
    std::vector<char> m_block;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    std::string m_line;  // a line that spans blocks, or one being unscrambled
    CScramblerHook* m_scrambler = nullptr;
    std::uint32_t m_fileCheck = 0;
    std::uint8_t m_recordCheck = 0;
    // Off for the reader of the thread that finds the lines ahead: another
    // checks them.
    bool m_checking = true;
    std::uint64_t m_linesRead = 0;
};

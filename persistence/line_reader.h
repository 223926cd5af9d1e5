#pragma once
// Reads the lines of a show data file or a master data file: a line ends at
// a carriage return or a line feed, empty lines and comment lines ("//" at
// the start, after unscrambling) are skipped, and every other line feeds the
// running file check of the section being read. A line keeps its first
// kMaxLineBytes bytes; the rest of a longer one is skipped.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CScramblerHook;

class CLineReader {
public:
    // Reads from bytes that the caller keeps alive while the reader is used.
    explicit CLineReader(std::string_view bytes);
    // Reads the open file from its current position in large blocks, at
    // most maxBytes of it; past that the input ends.
    explicit CLineReader(std::FILE* file, std::uint64_t maxBytes = UINT64_MAX);
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // nullptr: lines are plain text. Otherwise each line is unscrambled
    // while the scrambler is on.
    void SetScrambler(CScramblerHook* scrambler) { m_scrambler = scrambler; }
    CScramblerHook* Scrambler() const { return m_scrambler; }
    // Turns the scrambler off, when there is one.
    void ScramblerOff();

    // The next line that counts. It stays valid until the next call. At the
    // end of the input: false and an empty line.
    bool ReadLine(std::string_view& line);

    // The line check of the last line read over its checked part (up to and
    // including its last "|").
    std::uint8_t RecordCheck() const { return m_recordCheck; }

    // The running file check over the lines read since the last start.
    void StartFileCheck() { m_fileCheck = 0; }
    std::uint32_t FileCheck() const { return m_fileCheck; }

private:
    bool NextRawLine(std::string_view& line);
    // Adds [from, to) to the line that spans blocks, up to the longest kept.
    void AppendKept(const char* from, const char* to);
    bool Refill();

    std::FILE* m_file = nullptr;
    std::uint64_t m_bytesLeft = UINT64_MAX;  // of the file
    std::vector<char> m_block;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    std::string m_line;  // a line that spans blocks, or one being unscrambled
    CScramblerHook* m_scrambler = nullptr;
    std::uint32_t m_fileCheck = 0;
    std::uint8_t m_recordCheck = 0;
};

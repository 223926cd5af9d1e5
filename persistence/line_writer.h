#pragma once
// Writes the lines of a show data file or of the master format into a text
// that the caller then puts on disk in one piece. Record and closing lines
// feed the section's file check (over their plain text) and go through the
// scrambler when it is on, with their control characters made blanks;
// trailers go out as they are.
#include <cstdint>
#include <string>
#include <string_view>

class CScramblerHook;

class CLineWriter {
public:
    explicit CLineWriter(std::string& out) : m_out(out) {}
    CLineWriter(const CLineWriter&) = delete;
    CLineWriter& operator=(const CLineWriter&) = delete;

    void SetScrambler(CScramblerHook* scrambler) { m_scrambler = scrambler; }
    CScramblerHook* Scrambler() const { return m_scrambler; }

    void StartFileCheck() { m_fileCheck = 0; }
    std::uint32_t FileCheck() const { return m_fileCheck; }

    // A record line: the fields up to and including the last "|", then the
    // line check of all of it as two capital hex digits.
    void WriteRecord(std::string_view fields);
    // A text line: the text, "|", and the line check of the text alone.
    void WriteTextLine(std::string_view text);
    // A closing line ("0", "-1"): no line check of its own.
    void WriteClosingLine(std::string_view line);
    // A section trailer: neither checked nor scrambled.
    void WriteTrailer(std::string_view line);

private:
    // The line's check digits follow text, whose file check and line check
    // are taken in one pass; then the line goes out.
    void PutChecked(std::string_view text, std::string_view separator, bool checkDigits);

    std::string& m_out;
    CScramblerHook* m_scrambler = nullptr;
    std::uint32_t m_fileCheck = 0;
    std::string m_line;
};

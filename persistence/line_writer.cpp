#include "persistence/line_writer.h"

#include "persistence/field_format.h"
#include "persistence/line_check.h"
#include "persistence/scrambler_hook.h"

void CLineWriter::PutChecked(std::string_view text, std::string_view separator, bool checkDigits) {
    m_line.assign(text);
    if (m_scrambler && m_scrambler->IsOn()) {
        // Scrambling keeps a byte of 32 and above there, but a control
        // character may turn into a line end and split the line: blanks go
        // in their place before the checks are taken.
        for (char& byte : m_line)
            if (static_cast<unsigned char>(byte) < ' ') byte = ' ';
    }
    const std::uint8_t check = FileCheckAndLineCheck(m_fileCheck, m_line);
    const std::size_t tail = m_line.size();
    m_line += separator;
    if (checkDigits) AppendCheckDigits(m_line, check);
    m_fileCheck = FileCheckStep(m_fileCheck, std::string_view(m_line).substr(tail));
    if (m_scrambler && m_scrambler->IsOn()) m_scrambler->Apply(m_line.data(), m_line.size());
    m_out += m_line;
    m_out += '\n';
}

void CLineWriter::WriteRecord(std::string_view fields) { PutChecked(fields, "", true); }

void CLineWriter::WriteTextLine(std::string_view text) { PutChecked(text, "|", true); }

void CLineWriter::WriteClosingLine(std::string_view line) { PutChecked(line, "", false); }

void CLineWriter::WriteTrailer(std::string_view line) {
    m_out += line;
    m_out += '\n';
}

/*
 * Collects characters into lines over any number of Add calls and appends each finished line to
 * wire. The open line and a pending CR live in the object, so a text needs one encoder throughout
 * and Finish at its end.
 */
#include "mail/body_encoder.h"

#include "mail/quoted_printable.h"

void CBodyEncoder::Add(std::string_view text, std::string& wire) {
    for (char c : text) {
        if (m_afterCr) {
            m_afterCr = false;
            if (c == '\n') continue;
        }
        if (c == '\r' || c == '\n') {
            Emit(wire);
            m_afterCr = c == '\r';
        } else {
            m_line += c;
        }
    }
}

void CBodyEncoder::EndLine(std::string& wire) {
    m_afterCr = false;
    Emit(wire);
}

void CBodyEncoder::Finish(std::string& wire) {
    m_afterCr = false;
    if (!m_line.empty()) Emit(wire);
}

void CBodyEncoder::Emit(std::string& wire) {
    // With quoted-printable the added blank ends the line, so "." goes out as "..=20".
    if (m_line == ".") m_line = ". ";
    if (m_quotedPrintable)
        for (const std::string& line : QuotedPrintableLines(m_line)) EmitStuffed(line, wire);
    else
        EmitStuffed(m_line, wire);
    m_line.clear();
}

void CBodyEncoder::EmitStuffed(const std::string& line, std::string& wire) {
    if (!line.empty() && line[0] == '.') wire += '.';
    wire += line;
    wire += "\r\n";
}

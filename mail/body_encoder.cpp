#include "mail/body_encoder.h"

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
    if (m_line == ".") m_line = ". ";
    if (!m_line.empty() && m_line[0] == '.') wire += '.';
    wire += m_line;
    wire += "\r\n";
    m_line.clear();
}

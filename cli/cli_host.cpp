/*
 * Writes messages and status texts to the error stream, one line each, and answers questions
 * without waiting for anyone. Only a given answer of no leads to Cancel or No; without an answer
 * the result is Ok or Yes.
 */
#include "cli/cli_host.h"

#include <ostream>

namespace {
// A message on one line: line feeds inside it are written as "\n".
std::string OneLine(const std::string& text) {
    // Carriage returns are dropped, so a CR LF pair also becomes a single "\n".
    std::string result;
    for (char c : text) {
        if (c == '\n')
            result += "\\n";
        else if (c != '\r')
            result += c;
    }
    return result;
}
}  // namespace

EAnswer CCliHost::MessageBox(const std::string& text, EButtons buttons, EIcon) {
    m_err << "message=" << OneLine(text) << '\n';
    switch (buttons) {
        case EButtons::Ok: return EAnswer::Ok;
        case EButtons::OkCancel: return m_answer.has_value() && !*m_answer ? EAnswer::Cancel : EAnswer::Ok;
        case EButtons::YesNo:
        case EButtons::YesNoCancel: return m_answer.has_value() && !*m_answer ? EAnswer::No : EAnswer::Yes;
    }
    return EAnswer::Ok;
}

void CCliHost::SetStatusText(const std::string& text) { m_err << "status=" << OneLine(text) << '\n'; }

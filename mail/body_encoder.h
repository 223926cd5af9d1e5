#pragma once
// Turns message text into body lines as they go on the wire. Every line end
// (CRLF, a lone LF or a lone CR) becomes CRLF, since the mail standard
// allows no other. A line that is exactly "." goes out as ". ", and every
// line that starts with "." gets one more in front, which the server takes
// off again: so the recipient reads what was written, and no body line can
// end the message early and let the rest be read as commands.
//
// Quoted-printable: each line is encoded (after the "." rule, so that the
// reader decodes the same bytes as over the 8-bit path) and then every
// encoded line is dot-stuffed.
#include <string>
#include <string_view>

class CBodyEncoder {
public:
    explicit CBodyEncoder(bool quotedPrintable = false) : m_quotedPrintable(quotedPrintable) {}

    // Adds text; every line it completes is appended to wire.
    void Add(std::string_view text, std::string& wire);
    // Ends the line being built, even an empty one.
    void EndLine(std::string& wire);
    // Ends the text: a line still open is ended; nothing else is added.
    void Finish(std::string& wire);

private:
    void Emit(std::string& wire);
    static void EmitStuffed(const std::string& line, std::string& wire);

    std::string m_line;
    bool m_quotedPrintable;
    bool m_afterCr = false;  // a LF right after a CR belongs to the same line end
};

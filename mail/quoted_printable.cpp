/*
 * Encodes bytes for a 7-bit path, in one form for body lines and another for header values. Both
 * build the output from pieces, a single character or a whole "=XX", and check the room before
 * adding one, so an escape is not split between lines or words.
 */
#include "mail/quoted_printable.h"

namespace {

constexpr size_t kMaxLine = 76;

bool IsLiteral(unsigned char c) { return (c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t'; }

std::string Escaped(unsigned char c) {
    static const char kHex[] = "0123456789ABCDEF";
    return std::string{'=', kHex[c >> 4], kHex[c & 15]};
}

}  // namespace

std::vector<std::string> QuotedPrintableLines(std::string_view line) {
    // Starts with one empty line, so empty input still gives a line to send.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        bool last = i + 1 == line.size();
        std::string piece = IsLiteral(c) && !(last && (c == ' ' || c == '\t')) ? std::string(1, line[i]) : Escaped(c);
        // The last line may use all 76; others keep one for the soft break.
        size_t room = last ? kMaxLine : kMaxLine - 1;
        // 76 letters fit on one line; of 77, the first 75 go out with "=" and two follow on the
        // next line.
        if (lines.back().size() + piece.size() > room) {
            lines.back() += '=';
            lines.emplace_back();
        }
        lines.back() += piece;
    }
    return lines;
}

std::string EncodedWords(std::string_view text) {
    bool plain = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) > 127) plain = false;
    if (plain) return std::string(text);
    static constexpr std::string_view kStart = "=?ISO-8859-1?Q?";
    static constexpr std::string_view kEnd = "?=";
    static constexpr size_t kMaxWord = 75;
    std::string result;
    std::string word;
    auto flush = [&]() {
        if (word.empty()) return;
        if (!result.empty()) result += ' ';
        result += kStart;
        result += word;
        result += kEnd;
        word.clear();
    };
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        // "_", "=" and "?" have a meaning inside an encoded word, so they are escaped.
        bool literal = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       std::string_view("!*+-/").find(ch) != std::string_view::npos;
        std::string piece = c == ' ' ? std::string("_") : literal ? std::string(1, ch) : Escaped(c);
        // The frame takes 17 of the 75 characters and leaves 58, enough for 19 escaped bytes.
        if (kStart.size() + word.size() + piece.size() + kEnd.size() > kMaxWord) flush();
        word += piece;
    }
    flush();
    return result;
}

/*
 * Turns a whole EHLO reply into flags and a size limit. ParseEhloReply cuts the reply into lines,
 * passes over the greeting and the first four characters of each later line, and gives the rest to
 * ReadLine, which records what its first word announces in the one CSmtpExtensions being filled.
 * Unknown keywords change nothing.
 */
#include "mail/smtp_extensions.h"

#include <string>

namespace {

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The words of one line, after its code and separator.
void ReadLine(std::string_view line, CSmtpExtensions& found) {
    // Keywords count in either case, so they are compared in capitals; rest and each word are
    // views into text, which must outlive them.
    std::string text = Upper(line);
    std::string_view rest(text);
    auto nextWord = [&rest]() {
        size_t start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) return std::string_view();
        rest.remove_prefix(start);
        // '=' ends a word as a space does, so "AUTH=LOGIN" reads like "AUTH LOGIN".
        size_t end = rest.find_first_of(" \t=");
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        return word;
    };
    std::string_view keyword = nextWord();
    if (keyword == "STARTTLS") {
        found.startTls = true;
    } else if (keyword == "8BITMIME") {
        found.eightBitMime = true;
    } else if (keyword == "AUTH") {
        for (std::string_view word = nextWord(); !word.empty(); word = nextWord()) {
            if (word == "PLAIN") found.authPlain = true;
            if (word == "LOGIN") found.authLogin = true;
        }
    } else if (keyword == "SIZE") {
        std::uint64_t size = 0;
        for (char c : nextWord()) {
            // A character other than a digit, or a number that could overflow, returns with
            // found.size unchanged.
            if (c < '0' || c > '9' || size > UINT64_MAX / 10 - 1) return;
            size = size * 10 + static_cast<std::uint64_t>(c - '0');
        }
        found.size = size;
    }
}

}  // namespace

CSmtpExtensions ParseEhloReply(std::string_view reply) {
    CSmtpExtensions found;
    bool first = true;
    while (!reply.empty()) {
        size_t end = reply.find('\n');
        std::string_view line = reply.substr(0, end);
        reply.remove_prefix(end == std::string_view::npos ? reply.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first line greets; the code and its separator start every line.
        if (!first && line.size() > 4) ReadLine(line.substr(4), found);
        first = false;
    }
    return found;
}

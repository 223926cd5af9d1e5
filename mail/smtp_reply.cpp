/*
 * Splits the bytes of an SMTP dialogue into whole replies and judges them. SmtpReplyLength finds
 * where the first reply ends, SmtpReplyCode reads the number from a reply cut at that length, and
 * SmtpReplyFits compares it with what the command allows. None of them keeps state, so bytes
 * beyond the first reply stay with the caller.
 */
#include "mail/smtp_reply.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithCode(std::string_view line) {
    return line.size() >= 3 && IsDigit(line[0]) && IsDigit(line[1]) && IsDigit(line[2]);
}

}  // namespace

size_t SmtpReplyLength(std::string_view received) {
    size_t start = 0;
    while (start < received.size()) {
        size_t end = received.find('\n', start);
        if (end == std::string_view::npos) return 0;
        std::string_view line = received.substr(start, end - start);
        bool continues = StartsWithCode(line) && line.size() > 3 && line[3] == '-';
        // A line without a code ends the reply too. "250-A\r\n250 B\r\n" gives 7 + 7 = 14.
        if (!continues) return end + 1;
        start = end + 1;
    }
    return 0;
}

int SmtpReplyCode(std::string_view reply) {
    // The last line: skip the final line end, then look back to the one before.
    size_t end = reply.size();
    if (end > 0 && reply[end - 1] == '\n') --end;
    size_t start = reply.rfind('\n', end == 0 ? 0 : end - 1);
    // A reply of one line has no earlier line end, so its code is read from position 0.
    start = (start == std::string_view::npos || start >= end) ? 0 : start + 1;
    std::string_view line = reply.substr(start, end - start);
    if (!StartsWithCode(line)) return 0;
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

bool SmtpReplyFits(ESmtpExpect expect, int code) {
    switch (expect) {
        case ESmtpExpect::kReady: return code == 220;
        case ESmtpExpect::kData: return code == 354;
        case ESmtpExpect::kLoggedIn: return code == 235;
        case ESmtpExpect::kChallenge: return code == 334;
        case ESmtpExpect::kPositive: break;
    }
    return code >= 200 && code <= 299;
}

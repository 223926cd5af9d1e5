/*
 * Joins the filtered prefix, the time in UTC and a random part into the left side of a message id,
 * then adds the sender's domain or, when that is no dot-atom, the fallback.
 */
#include "mail/message_id.h"

#include <openssl/rand.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform/format.h"

namespace {

constexpr const char* kFallbackDomain = "showrite.invalid";

bool IsAtomChar(char c) {
    // strchr also finds the terminating zero, so a zero byte is ruled out first.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr("!#$%&'*+-/=?^_`{|}~", c) != nullptr);
}

// 64 random bits; should the generator fail, a count that differs for
// every id of the run still keeps two ids apart.
std::uint64_t RandomPart() {
    static std::atomic<std::uint64_t> s_count{0};
    std::uint64_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) value = 0;
    // The multiplier is odd, so different counts give different products modulo 2^64, even with
    // value at 0.
    return value ^ (++s_count * 0x9E3779B97F4A7C15ull);
}

}  // namespace

bool IsDotAtom(const std::string& text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            // i + 1 stays in range: the last character is known not to be a dot.
            if (text[i + 1] == '.') return false;
        } else if (!IsAtomChar(text[i])) {
            return false;
        }
    }
    return true;
}

std::string MakeMessageId(const std::string& left, const std::string& senderAddress, std::time_t now) {
    std::string start;
    for (char c : left)
        if (IsAtomChar(c)) start += c;
    const size_t at = senderAddress.rfind('@');
    std::string domain = at == std::string::npos ? std::string() : senderAddress.substr(at + 1);
    // A sender in angle brackets leaves ">" on the domain, which fails this test.
    if (!IsDotAtom(domain)) domain = kFallbackDomain;
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::string id = start.empty() ? std::string() : start + ".";
    id += Format("%04d%02d%02d%02d%02d%02d.%016llx@", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                 utc.tm_min, utc.tm_sec, static_cast<unsigned long long>(RandomPart()));
    return id + domain;
}

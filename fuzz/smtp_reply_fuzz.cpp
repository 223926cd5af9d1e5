// The framing of the mail server's replies: whatever arrives, the reply
// length stays inside what was received and its code is 0 or three digits (000 to 999).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mail/smtp_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    std::string_view rest = received;
    while (!rest.empty()) {
        const std::size_t length = SmtpReplyLength(rest);
        if (length > rest.size()) std::abort();
        if (length == 0) break;
        const int code = SmtpReplyCode(rest.substr(0, length));
        if (code < 0 || code > 999) std::abort();
        rest.remove_prefix(length);
    }
    return 0;
}

#pragma once
// What a server offers in its reply to EHLO: one keyword a line after the
// first ("250-STARTTLS", "250-AUTH PLAIN LOGIN", "250 SIZE 1000000").
#include <cstdint>
#include <string_view>

struct CSmtpExtensions {
    bool startTls = false;
    bool eightBitMime = false;
    bool authPlain = false;
    bool authLogin = false;
    std::uint64_t size = 0;  // the largest message it takes; 0 when it names none
};

CSmtpExtensions ParseEhloReply(std::string_view reply);

#pragma once
// A short message that checks the mail settings: from an address to
// another (usually the same), with the server's last reply to show.
#include <string>

#include "mail/mail_settings.h"

inline constexpr const char* kTestMailSubject = "Showrite test mail";

struct CTestMailResult {
    bool ok = false;
    std::string failure;    // one sentence for the clerk when not ok
    std::string lastReply;  // the server's last reply, without its line end
};

// trace: the dialogue goes to the text log too (the credentials never do).
CTestMailResult SendTestMail(const CMailSettings& settings, const std::string& password, const std::string& from,
                             const std::string& to, bool trace = false);

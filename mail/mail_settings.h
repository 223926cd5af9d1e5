#pragma once
// Where and how mail goes out: the server ("SMTP", a name or "name:port"),
// the port, the security of the connection, the user name for the log-in
// and an extra CA file for a server whose certificate no public authority
// signed. All in section "Settings" next to "SMTP". The password is never
// a setting.
#include <string>

#include "mail/mail_time_limits.h"

class CSettingsStore;

inline constexpr const char* kSmtpPortKey = "SMTP Port";
inline constexpr const char* kSmtpSecurityKey = "SMTP Security";
inline constexpr const char* kSmtpUserKey = "SMTP User";
inline constexpr const char* kSmtpCaFileKey = "SMTP CA File";

// kNone: plain text, as to an old server on port 25; kStartTls: plain
// first, then TLS before anything else is said (port 587); kImplicitTls:
// TLS from the first byte (port 465).
enum class EMailSecurity { kNone, kStartTls, kImplicitTls };

struct CMailSettings {
    std::string server;
    int port = 0;  // 0: the port in the server text, else the security's
    EMailSecurity security = EMailSecurity::kNone;
    std::string user;  // empty: no log-in
    std::string caFile;
    CMailTimeLimits limits;
};

// The stored words: "none", "starttls", "tls"; anything else reads as none.
const char* MailSecurityWord(EMailSecurity security);
EMailSecurity MailSecurityOf(const std::string& word);
int DefaultMailPort(EMailSecurity security);

// The "SMTP" key is read and written here too, as is; its length limit is
// the settings object's.
CMailSettings ReadMailSettings(const CSettingsStore& settings);
// Writes the keys that differ from what is stored (the time limits are not written).
void WriteMailSettings(CSettingsStore& settings, const CMailSettings& mail);

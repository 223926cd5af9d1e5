/*
 * Moves the mail settings between the store and a CMailSettings. Reading turns unusable values
 * into neutral ones, and writing compares with the store first, so that unchanged keys are left
 * alone. The time limits come from their own reader.
 */
#include "mail/mail_settings.h"

#include "platform/settings_store.h"

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kServerKey = "SMTP";

void WriteText(CSettingsStore& settings, const char* key, const std::string& value) {
    // A missing key reads as empty here, so an empty value does not create the key.
    if (settings.GetText(kSection, key, std::string()) != value) settings.SetText(kSection, key, value);
}

}  // namespace

const char* MailSecurityWord(EMailSecurity security) {
    switch (security) {
        case EMailSecurity::kStartTls: return "starttls";
        case EMailSecurity::kImplicitTls: return "tls";
        // Leaves the switch for the shared return, which also serves a value outside the
        // enumerators.
        case EMailSecurity::kNone: break;
    }
    return "none";
}

EMailSecurity MailSecurityOf(const std::string& word) {
    if (word == "starttls") return EMailSecurity::kStartTls;
    if (word == "tls") return EMailSecurity::kImplicitTls;
    return EMailSecurity::kNone;
}

int DefaultMailPort(EMailSecurity security) {
    switch (security) {
        case EMailSecurity::kStartTls: return 587;
        case EMailSecurity::kImplicitTls: return 465;
        case EMailSecurity::kNone: break;
    }
    return 25;
}

CMailSettings ReadMailSettings(const CSettingsStore& settings) {
    CMailSettings mail;
    mail.server = settings.GetText(kSection, kServerKey, std::string());
    int port = settings.GetInt(kSection, kSmtpPortKey, 0);
    // 0 stands for no port of its own, so a stored 70000 reads like a missing key.
    mail.port = port >= 1 && port <= 65535 ? port : 0;
    mail.security = MailSecurityOf(settings.GetText(kSection, kSmtpSecurityKey, "none"));
    mail.user = settings.GetText(kSection, kSmtpUserKey, std::string());
    mail.caFile = settings.GetText(kSection, kSmtpCaFileKey, std::string());
    mail.limits = ReadMailTimeLimits(settings);
    return mail;
}

void WriteMailSettings(CSettingsStore& settings, const CMailSettings& mail) {
    WriteText(settings, kServerKey, mail.server);
    // The same range as in reading, so a port that reading would drop is stored as 0.
    int port = mail.port >= 1 && mail.port <= 65535 ? mail.port : 0;
    if (settings.GetInt(kSection, kSmtpPortKey, 0) != port) settings.SetInt(kSection, kSmtpPortKey, port);
    std::string security = MailSecurityWord(mail.security);
    // Compares the stored word itself, not its meaning: "TLS" reads as kNone, so writing that back
    // replaces it with "none".
    if (settings.GetText(kSection, kSmtpSecurityKey, "none") != security)
        settings.SetText(kSection, kSmtpSecurityKey, security);
    WriteText(settings, kSmtpUserKey, mail.user);
    WriteText(settings, kSmtpCaFileKey, mail.caFile);
}

/*
 * Holds editable copies of the mail settings, so that no field is stored until OK passes the port
 * check. The constructor fills the copies, the widget or a scripted answer changes them, and the
 * test mail and the save both read them back through one function, so a test works on the values a
 * save starts from. The password is kept apart: it counts only once typed, goes to the password
 * holder rather than the settings store, and is wiped with the dialog.
 */
#include "dialogs/mail_settings_dlg.h"

#include <utility>

#include "app/app_settings.h"
#include "app/mail_password.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"

namespace {

// 1 to 65535, or 0 for anything else.
int PortOf(const std::string& text) {
    // The limit of five digits keeps the sum within an int. "70000" still passes the loop and
    // becomes 0 at the last check, while "00587" gives 587.
    if (text.empty() || text.size() > 5) return 0;
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        port = port * 10 + (c - '0');
    }
    return port <= 65535 ? port : 0;
}

std::string Trimmed(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return std::string();
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

}  // namespace

CMailSettingsDlg::CMailSettingsDlg(CAppSettings& settings, CMailPassword& passwords, std::string clerkAddress,
                                   CSender sender)
    : m_settings(settings),
      m_passwords(passwords),
      m_clerkAddress(std::move(clerkAddress)),
      m_sender(std::move(sender)) {
    if (!m_sender)
        m_sender = [](const CMailSettings& mail, const std::string& password, const std::string& from,
                      const std::string& to) { return SendTestMail(mail, password, from, to); };
    CMailSettings stored = ReadMailSettings(m_settings.Store());
    m_server = m_settings.MailServer();
    m_port = stored.port > 0 ? std::to_string(stored.port) : std::string();
    m_security = stored.security;
    m_user = stored.user;
    m_caFile = stored.caFile;
    m_remember = m_passwords.HasKeyring();
}

CMailSettingsDlg::~CMailSettingsDlg() { WipeSecret(m_password); }

const char* CMailSettingsDlg::SecurityText(EMailSecurity security) {
    switch (security) {
        case EMailSecurity::kStartTls: return "STARTTLS (port 587)";
        case EMailSecurity::kImplicitTls: return "TLS (port 465)";
        case EMailSecurity::kNone: break;
    }
    return "None (port 25)";
}

void CMailSettingsDlg::SetPassword(const std::string& text) {
    // The old text is wiped before the assignment, which could otherwise move to new storage and
    // leave it behind in memory.
    WipeSecret(m_password);
    m_password = text;
    m_passwordTyped = !text.empty();
}

bool CMailSettingsDlg::CanRemember() const { return m_passwords.HasKeyring(); }

CMailSettings CMailSettingsDlg::Current() const {
    // Starts from the stored settings so that values without a field here survive a save. A port
    // that is no number becomes 0, the same as an empty one, so callers need Problem() to tell the
    // two apart.
    CMailSettings settings = ReadMailSettings(m_settings.Store());
    settings.server = Trimmed(m_server).substr(0, kMailServerMaxLength);
    settings.port = PortOf(Trimmed(m_port));
    settings.security = m_security;
    settings.user = Trimmed(m_user);
    settings.caFile = m_caFile;
    return settings;
}

std::string CMailSettingsDlg::Problem() const {
    if (!Trimmed(m_port).empty() && PortOf(Trimmed(m_port)) == 0) return "The port must be a number from 1 to 65535.";
    return std::string();
}

const std::string& CMailSettingsDlg::SendTest() {
    CMailSettings settings = Current();
    std::string problem = Problem();
    if (!problem.empty()) return m_outcome = problem;
    if (m_clerkAddress.empty())
        return m_outcome = "The entry clerk has no e-mail address: set one in Show Info, then try again.";
    std::string password;
    // A typed password wins over one already held. Get is given no way to ask, so when it finds
    // none the clerk is told to type it; without a user name the password stays empty.
    if (!settings.user.empty()) {
        if (m_passwordTyped)
            password = m_password;
        else if (!m_passwords.Get(settings.server, settings.user, nullptr, password))
            return m_outcome = "Type the password first.";
    }
    CTestMailResult result = m_sender(settings, password, m_clerkAddress, m_clerkAddress);
    WipeSecret(password);
    m_outcome = result.ok ? "The test mail went to " + m_clerkAddress + "." : result.failure;
    if (!result.lastReply.empty()) m_outcome += "\nThe server's last reply: " + result.lastReply;
    return m_outcome;
}

void CMailSettingsDlg::Save() {
    CMailSettings settings = Current();
    m_settings.SetMailServer(settings.server);
    // Read back so that the stored settings and the password both go with the server name the
    // application setting now gives.
    settings.server = m_settings.MailServer();
    WriteMailSettings(m_settings.Store(), settings);
    if (m_passwordTyped && !settings.user.empty())
        m_passwords.Set(settings.server, settings.user, m_password, m_remember && CanRemember());
}

void CMailSettingsDlg::OnOk() {
    m_outcome = Problem();
    if (!m_outcome.empty()) return;
    Save();
    Close(EDialogResult::Ok);
}

// False for an unknown label, and also for the keyring box where no keyring is running, so a
// script learns that its answer was not taken.
bool CMailSettingsDlg::SetField(const std::string& label, const std::string& value) {
    if (label == "Server")
        m_server = value;
    else if (label == "Port")
        m_port = value;
    else if (label == "Security")
        m_security = MailSecurityOf(value);
    else if (label == "User Name")
        m_user = value;
    else if (label == "Password")
        SetPassword(value);
    else if (label == "Remember in keyring" && CanRemember())
        m_remember = value == "1";
    else
        return false;
    return true;
}

bool CMailSettingsDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    if (answer.kind == CDialogAnswer::EKind::Text) return SetField(answer.field, answer.text);
    if (answer.kind == CDialogAnswer::EKind::Button) {
        // The button belongs to no row, so an answer that names one is refused.
        if (answer.row != 0 || answer.text != kSendTestMail) return false;
        SendTest();
        return true;
    }
    return ApplyOkOrCancel(answer, result);
}

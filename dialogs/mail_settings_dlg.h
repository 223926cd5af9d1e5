#pragma once
// "Mail Settings": server, port, security, user name and password of the
// mail that goes out, and "Send Test Mail", which sends a short message
// from the entry clerk's address to itself with what the dialog holds now
// and shows the server's last reply. OK keeps the settings; the server is
// the same setting the Show Info dialog edits. The password goes to the
// run's memory, and to the keyring when "Remember in keyring" is ticked
// (offered only where a keyring is running); never to a setting.
//
// A scripted answer types into a box by its label ("Server", "Port",
// "Security" with "none", "starttls" or "tls", "User Name", "Password",
// "Remember in keyring" with "1" or "0") or presses a button; the dialog
// stays open until OK or Cancel.
#include <functional>
#include <string>

#include "dialogs/modal_dialog.h"
#include "mail/mail_settings.h"
#include "mail/test_mail.h"

class CAppSettings;
class CMailPassword;

class CMailSettingsDlg : public CModalDialog {
public:
    static constexpr const char* kSendTestMail = "Send Test Mail";
    // Sends the test mail; none: SendTestMail.
    using CSender = std::function<CTestMailResult(const CMailSettings&, const std::string& password,
                                                  const std::string& from, const std::string& to)>;

    CMailSettingsDlg(CAppSettings& settings, CMailPassword& passwords, std::string clerkAddress,
                     CSender sender = nullptr);
    ~CMailSettingsDlg() override;

    std::string Title() const override { return "Mail Settings"; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    // Keeps the settings and closes; with a bad port it stays open and says so.
    void OnOk() override;

    // The fields as the widget shows them.
    const std::string& Server() const { return m_server; }
    void SetServer(const std::string& text) { m_server = text; }
    // Empty: the security's usual port.
    const std::string& Port() const { return m_port; }
    void SetPort(const std::string& text) { m_port = text; }
    EMailSecurity Security() const { return m_security; }
    void SetSecurity(EMailSecurity security) { m_security = security; }
    const std::string& User() const { return m_user; }
    void SetUser(const std::string& text) { m_user = text; }
    // Empty: the password stays as it is.
    void SetPassword(const std::string& text);
    bool CanRemember() const;
    bool Remember() const { return m_remember; }
    void SetRemember(bool on) { m_remember = on; }
    // The choices of the security box, in the order of EMailSecurity.
    static const char* SecurityText(EMailSecurity security);

    // "Send Test Mail": gives what the dialog shows under the button.
    const std::string& SendTest();
    const std::string& TestOutcome() const { return m_outcome; }
    // A message for the clerk when the fields cannot be kept (a bad port); empty when they can.
    std::string Problem() const;

private:
    CMailSettings Current() const;
    bool SetField(const std::string& label, const std::string& value);
    void Save();

    CAppSettings& m_settings;
    CMailPassword& m_passwords;
    std::string m_clerkAddress;
    CSender m_sender;
    std::string m_server;
    std::string m_port;
    EMailSecurity m_security = EMailSecurity::kNone;
    std::string m_user;
    std::string m_caFile;
    std::string m_password;
    bool m_passwordTyped = false;
    bool m_remember = false;
    std::string m_outcome;
};

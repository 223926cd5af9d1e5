#pragma once
// "Mail Password": asks for the mail server's password when a mail is first
// sent in a run and no keyring holds it. The text is shown as dots and
// never kept beyond the dialog.
#include <string>

#include "dialogs/modal_dialog.h"

class CPasswordDlg : public CModalDialog {
public:
    explicit CPasswordDlg(std::string prompt) : m_prompt(std::move(prompt)) {}
    ~CPasswordDlg() override;

    std::string Title() const override { return "Mail Password"; }
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;
    void OnOk() override { Close(EDialogResult::Ok); }
    void OnCancel() override;

    const std::string& Prompt() const { return m_prompt; }
    // The typed password, moved out (the dialog keeps nothing).
    std::string TakePassword();
    void SetPassword(const std::string& text) { m_password = text; }

private:
    std::string m_prompt;
    std::string m_password;
};

class CHost;
class CMailPassword;
struct CMailSettings;

// The password for the settings' user before a mail goes out: the keyring's
// or this run's, else asked through host (once a run). False when there is
// no user (nothing to log in) or the clerk cancelled.
bool MailPasswordFor(CHost& host, CMailPassword& passwords, const CMailSettings& settings, std::string& password);

// After the server refused the log-in: offers to type the password anew
// and, when the clerk does, puts it in place of the run's and the
// keyring's (where one is running). True when a new password was given.
bool OfferNewMailPassword(CHost& host, CMailPassword& passwords, const CMailSettings& settings);

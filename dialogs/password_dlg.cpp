/*
 * Asks for a mail password and hands it on to CMailPassword, wiping what the dialog still holds
 * when it is cancelled or destroyed. MailPasswordFor passes a callback, so that the dialog is run
 * from within passwords.Get, while OfferNewMailPassword asks the clerk directly and then replaces
 * the stored password.
 */
#include "dialogs/password_dlg.h"

#include <utility>

#include "app/mail_password.h"
#include "mail/mail_settings.h"
#include "platform/host.h"
#include "platform/secret_store.h"

CPasswordDlg::~CPasswordDlg() { WipeSecret(m_password); }

std::string CPasswordDlg::TakePassword() {
    std::string password = std::move(m_password);
    // A moved-from string has unspecified contents; clearing it makes a second call give an empty
    // password.
    m_password.clear();
    return password;
}

void CPasswordDlg::OnCancel() {
    WipeSecret(m_password);
    Close(EDialogResult::Cancel);
}

bool CPasswordDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    if (answer.kind == CDialogAnswer::EKind::Text) {
        // Typed, then OK.
        m_password = answer.text;
        OnOk();
        result = Result();
        return true;
    }
    return ApplyOkOrCancel(answer, result);
}

namespace {
std::string PasswordPrompt(const CMailSettings& settings) {
    return "Password for " + settings.user + " at " + settings.server + ":";
}
}  // namespace

bool MailPasswordFor(CHost& host, CMailPassword& passwords, const CMailSettings& settings, std::string& password) {
    auto ask = [&](std::string& typed) {
        CPasswordDlg dialog(PasswordPrompt(settings));
        // On cancel typed stays as it was, and the false tells Get that there is no password.
        if (host.RunDialog(dialog) != EDialogResult::Ok) return false;
        typed = dialog.TakePassword();
        return true;
    };
    return passwords.Get(settings.server, settings.user, ask, password);
}

bool OfferNewMailPassword(CHost& host, CMailPassword& passwords, const CMailSettings& settings) {
    if (settings.user.empty()) return false;
    // HasKeyring decides both this warning and the last argument of Set below, so the clerk is
    // told of the keyring exactly when Set is told to use it.
    const std::string where = passwords.HasKeyring() ? " It replaces the one in the keyring." : "";
    if (host.MessageBox("The mail server refused the password of " + settings.user + ". Type a new one?" + where,
                        EButtons::YesNo, EIcon::Question) != EAnswer::Yes)
        return false;
    CPasswordDlg dialog(PasswordPrompt(settings));
    if (host.RunDialog(dialog) != EDialogResult::Ok) return false;
    std::string password = dialog.TakePassword();
    passwords.Set(settings.server, settings.user, password, passwords.HasKeyring());
    // This local copy is separate from the dialog's, so the dialog's destructor does not wipe it.
    WipeSecret(password);
    return true;
}

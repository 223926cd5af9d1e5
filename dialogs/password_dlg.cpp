/*
 * Gives the password holder a callback that runs the password dialog, so the clerk is asked only
 * if the holder calls it. On Ok the typed text is moved out to the caller; Cancel and the
 * destructor wipe what the dialog still holds.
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
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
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
        // OnOk must come first: it sets the result read next.
        OnOk();
        result = Result();
        return true;
    }
    return ApplyOkOrCancel(answer, result);
}

bool MailPasswordFor(CHost& host, CMailPassword& passwords, const CMailSettings& settings, std::string& password) {
    auto ask = [&](std::string& typed) {
        CPasswordDlg dialog("Password for " + settings.user + " at " + settings.server + ":");
        if (host.RunDialog(dialog) != EDialogResult::Ok) return false;
        typed = dialog.TakePassword();
        return true;
    };
    return passwords.Get(settings.server, settings.user, ask, password);
}

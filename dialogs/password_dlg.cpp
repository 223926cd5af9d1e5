#include "dialogs/password_dlg.h"

#include <utility>

#include "platform/secret_store.h"

CPasswordDlg::~CPasswordDlg() { WipeSecret(m_password); }

std::string CPasswordDlg::TakePassword() {
    std::string password = std::move(m_password);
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

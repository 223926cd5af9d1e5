#include "dialogs/password_dlg.h"

#include <utility>

#include "platform/secret_store.h"

CPasswordDlg::~CPasswordDlg() { WipeSecret(m_password); }

std::string CPasswordDlg::TakePassword() {
    std::string password = std::move(m_password);
    m_password.clear();
    return password;
}

bool CPasswordDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Text:
            m_password = answer.text;
            result = EDialogResult::Ok;
            return true;
        case CDialogAnswer::EKind::Ok: result = EDialogResult::Ok; return true;
        case CDialogAnswer::EKind::Cancel:
            WipeSecret(m_password);
            result = EDialogResult::Cancel;
            return true;
        default: return false;
    }
}

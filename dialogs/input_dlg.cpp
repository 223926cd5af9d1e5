/*
 * Asks for one line of text, which OnOk turns into the answer and OnCancel empties, while AskText
 * runs the dialog and hands back only that answer.
 */
#include "dialogs/input_dlg.h"

#include <utility>

#include "dialogs/box_number.h"
#include "platform/host.h"

CInputDlg::CInputDlg(std::string prompt, std::string title, std::string initialText)
    : m_prompt(std::move(prompt)), m_title(std::move(title)), m_edit(std::move(initialText)) {}

void CInputDlg::OnOk() {
    // Line breaks are dealt with before the cut, so the limit of 126 bytes applies to the text as
    // it will be returned.
    m_answer = FirstBytes(OneLine(m_edit), kMaxAnswer);
    Close(EDialogResult::Ok);
}

void CInputDlg::OnCancel() {
    m_answer.clear();
    Close(EDialogResult::Cancel);
}

bool CInputDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    if (answer.kind == CDialogAnswer::EKind::Text) {
        // There is just one edit and it has no name, so text meant for a named field is refused
        // before m_edit changes.
        if (!answer.field.empty()) return false;
        m_edit = answer.text;
        // Going through OnOk gives prepared text the same shortening as typed text.
        OnOk();
        result = Result();
        return true;
    }
    if (answer.kind == CDialogAnswer::EKind::Button) {
        if (answer.row != 0) return false;  // no list to choose from
        if (answer.text == "OK")
            OnOk();
        else if (answer.text == "Cancel")
            OnCancel();
        else
            return false;
        result = Result();
        return true;
    }
    return ApplyOkOrCancel(answer, result);
}

std::string AskText(CHost& host, const std::string& prompt, const std::string& title, const std::string& initialText) {
    CInputDlg dialog(prompt, title, initialText);
    host.RunDialog(dialog);
    return dialog.Answer();
}

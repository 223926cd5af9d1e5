/*
 * Turns the desk's keys, and the answers a script gives, into calls on the check-in desk. Buttons,
 * Ok and the keys meet in Press, which shows the desk's message in the status bar whether or not
 * the mark was accepted. Neither path closes the dialog; that is left to OnCancel.
 */
#include "day/check_in_dlg.h"

#include "platform/host.h"

bool CCheckInDlg::Press(EKey key) {
    bool done = true;
    switch (key) {
        case EKey::Present:
        case EKey::Enter: done = m_desk.Mark(EDayMark::kPresent); break;
        case EKey::Absent: done = m_desk.Mark(EDayMark::kAbsent); break;
        case EKey::Withdrawn: done = m_desk.Mark(EDayMark::kWithdrawn); break;
        case EKey::Correct: m_desk.StartCorrection(); break;
    }
    m_host.SetStatusText(m_desk.Message());
    return done;
}

void CCheckInDlg::OnOk() { Press(EKey::Enter); }

bool CCheckInDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    using EKind = CDialogAnswer::EKind;
    result = EDialogResult::Ok;
    switch (answer.kind) {
        case EKind::Text:
            // An answer that names no field is taken as meant for the number box.
            if (!answer.field.empty() && answer.field != kNumberLabel) return false;
            m_desk.SetNumber(answer.text);
            return true;
        case EKind::Button:
            // The comma drops Press's result: true says the button was known, even when the desk
            // refused the mark.
            if (answer.text == "Present") return Press(EKey::Present), true;
            if (answer.text == "Absent") return Press(EKey::Absent), true;
            if (answer.text == "Withdrawn") return Press(EKey::Withdrawn), true;
            if (answer.text == "Correct") return Press(EKey::Correct), true;
            if (answer.text == "Close") {
                OnCancel();
                return true;
            }
            return false;
        case EKind::Ok: OnOk(); return true;
        case EKind::Cancel: OnCancel(); return true;
        case EKind::Pick: break;
    }
    return false;
}

/*
 * Keeps the text being typed apart from the cover: the edit may change freely, and only OnSend
 * copies it to the cover. Buttons, keys and scripted answers all end in OnSend or OnCancel.
 * AskMailCover goes by IsSent, not by the host's return value, and leaves the caller's cover
 * untouched unless the text was sent.
 */
#include "dialogs/mail_cover_dlg.h"

#include "dialogs/box_number.h"
#include "platform/format.h"
#include "platform/host.h"

CMailCoverDlg::CMailCoverDlg(int entries, const std::string& cover, const std::string& recipient)
    : m_countText(Format("%d entries to send.", entries)),
      m_recipientText(recipient.empty() ? std::string() : "To: " + recipient),
      m_edit(cover) {}

void CMailCoverDlg::OnSend() {
    m_cover = FirstBytes(m_edit, kMaxCover);
    m_sent = true;
    Close(EDialogResult::Ok);
}

void CMailCoverDlg::OnOk() { OnCancel(); }

void CMailCoverDlg::OnCancel() {
    m_sent = false;
    Close(EDialogResult::Cancel);
}

bool CMailCoverDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Text:
            // There is only one edit, so a text that names a field is refused. One without a field
            // is typed and sent in one step.
            if (!answer.field.empty()) return false;
            m_edit = answer.text;
            OnSend();
            break;
        case CDialogAnswer::EKind::Button:
            if (answer.row != 0) return false;  // no list to choose from
            if (answer.text == "Send")
                OnSend();
            else if (answer.text == "Cancel")
                OnCancel();
            else
                return false;
            break;
        // Ok stands for Enter and so closes without sending.
        case CDialogAnswer::EKind::Ok: OnOk(); break;
        case CDialogAnswer::EKind::Cancel: OnCancel(); break;
        default: return false;
    }
    result = Result();
    return true;
}

bool AskMailCover(CHost& host, int entries, std::string& cover, const std::string& recipient) {
    CMailCoverDlg dialog(entries, cover, recipient);
    host.RunDialog(dialog);
    if (!dialog.IsSent()) return false;
    cover = dialog.CoverText();
    return true;
}

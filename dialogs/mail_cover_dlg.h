#pragma once
// The cover of an e-mailed confirmation: a multi-line text the clerk types
// above the confirmation (Ctrl+Enter starts a new line), the number of
// entries going out, "Send" and "Cancel". Enter alone, like Esc and Cancel,
// closes it without sending, so a stray Enter never sends a mail.
#include <cstddef>
#include <string>

#include "dialogs/modal_dialog.h"

class CHost;

class CMailCoverDlg : public CModalDialog {
public:
    static constexpr const char* kTitle = "E-Mail Conformation";
    static constexpr const char* kGroupTitle = "Cover Message (Ctrl-Enter for new line)";
    static constexpr std::size_t kMaxCover = 1999;

    // Opening: the edit starts with cover; the cover text itself starts
    // empty. recipient, when given, is who the mail goes to.
    CMailCoverDlg(int entries, const std::string& cover, const std::string& recipient = {});

    std::string Title() const override { return kTitle; }
    // "3 entries to send."
    const std::string& CountText() const { return m_countText; }
    // "To: Jane Smith <jane@example.com>", empty without a recipient.
    const std::string& RecipientText() const { return m_recipientText; }

    const std::string& EditText() const { return m_edit; }
    void SetEditText(const std::string& text) { m_edit = text; }

    // "Send": the edit's text (its first 1999 characters) becomes the cover.
    void OnSend();
    // Enter without Ctrl: closes without sending.
    void OnOk() override;
    void OnCancel() override;
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    bool IsSent() const { return m_sent; }
    const std::string& CoverText() const { return m_cover; }

private:
    std::string m_countText;
    std::string m_recipientText;
    std::string m_edit;
    std::string m_cover;
    bool m_sent = false;
};

// Runs the dialog through host; true when the clerk pressed Send, with the
// text in cover.
bool AskMailCover(CHost& host, int entries, std::string& cover, const std::string& recipient = {});

#pragma once
// The program's one-line question: a prompt, one line of text, OK and
// Cancel. Each caller reads Answer() and makes of it what it needs; an
// empty answer means the clerk cancelled or typed nothing.
#include <cstddef>
#include <string>

#include "dialogs/modal_dialog.h"

class CInputDlg : public CModalDialog {
public:
    static constexpr const char* kTemplateTitle = "User Input";
    static constexpr std::size_t kMaxAnswer = 126;

    // An empty title keeps "User Input".
    explicit CInputDlg(std::string prompt, std::string title = {}, std::string initialText = {});

    std::string Title() const override { return m_title.empty() ? kTemplateTitle : m_title; }
    const std::string& Prompt() const { return m_prompt; }

    // The edit's text while the dialog is open.
    const std::string& EditText() const { return m_edit; }
    void SetEditText(const std::string& text) { m_edit = text; }

    void OnOk() override;
    void OnCancel() override;
    bool ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) override;

    const std::string& Answer() const { return m_answer; }

private:
    std::string m_prompt;
    std::string m_title;
    std::string m_edit;
    std::string m_answer;
};

class CHost;
// Asks the question through host and gives the answer ("" when cancelled).
std::string AskText(CHost& host, const std::string& prompt, const std::string& title = {},
                    const std::string& initialText = {});

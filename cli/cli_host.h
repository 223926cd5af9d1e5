#pragma once
// The host of the command-line tool: no windows. Message boxes are printed
// on standard error as "message=<text>" and questions take their default
// answer, or the one given with --answer.
#include <iosfwd>
#include <optional>

#include "platform/host.h"

class CCliHost : public CHost {
public:
    CCliHost(std::ostream& err, std::optional<bool> answer) : m_err(err), m_answer(answer) {}

    EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) override;
    void SetStatusText(const std::string& text) override;
    void SetCheck(const std::string&, bool) override {}
    bool IsShiftDown() const override { return false; }
    bool IsCtrlDown() const override { return false; }
    void CreateCaret(int, int) override {}
    void ShowCaret(int, int) override {}
    void HideCaret() override {}
    void CaptureMouse(bool) override {}
    void SetCursor(ECursor) override {}
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    void OpenHelpTopic(int) override {}
    // A shell has no one to answer a dialog: it is cancelled.
    EDialogResult RunDialog(CDialog&) override { return EDialogResult::Cancel; }
    std::string ChooseOpenFile(const std::string&) override { return {}; }
    std::string ChooseSaveFile(const std::string&, const std::string&) override { return {}; }
    std::string ChooseFolder(const std::string&, const std::string& start) override { return start; }

private:
    std::ostream& m_err;
    std::optional<bool> m_answer;
    std::string m_clipboard;
};

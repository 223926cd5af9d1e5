#pragma once
// The host of the tests: records what the program asked and answers
// questions from a queue (the default answer when the queue is empty).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"

struct CRecordedMessage {
    std::string text;
    EButtons buttons;
    EIcon icon;
    EAnswer answer;
};

struct CRecordedPopup {
    int x, y;
    std::vector<CMenuItem> items;
    int choice;
};

class CScriptedHost : public CHost {
public:
    EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) override;
    void SetStatusText(const std::string& text) override;
    void SetCheck(const std::string& command, bool checked) override;
    bool IsShiftDown() const override { return m_shift; }
    bool IsCtrlDown() const override { return m_ctrl; }
    void CreateCaret(int width, int height) override;
    void ShowCaret(int x, int y) override;
    void HideCaret() override;
    void CaptureMouse(bool capture) override;
    void SetCursor(ECursor cursor) override;
    std::string ClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    int PopupMenu(int x, int y, const std::vector<CMenuItem>& items) override;
    void OpenHelpTopic(int topic) override { m_helpTopics.push_back(topic); }
    // Answers from the dialog queue; with the queue empty the dialog is
    // cancelled, as a clerk pressing Esc would.
    EDialogResult RunDialog(CDialog& dialog) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggested) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

    // Script.
    void QueueAnswer(EAnswer answer) { m_answers.push_back(answer); }
    void QueueFile(const std::string& path) { m_files.push_back(path); }
    // File choices queued that no file choice has taken yet.
    size_t PendingFiles() const { return m_files.size(); }
    // Index of the pop-up menu item to choose next; -1 when the queue is empty.
    void QueuePopupChoice(int index) { m_popupChoices.push_back(index); }
    void QueueDialogAnswer(const CDialogAnswer& answer) { m_dialogAnswers.push_back(answer); }
    // Answers no dialog asked for (a script that answers too much is wrong).
    size_t PendingDialogAnswers() const { return m_dialogAnswers.size(); }
    void SetShift(bool down) { m_shift = down; }
    void SetCtrl(bool down) { m_ctrl = down; }
    // Ctrl state to report once the next message box has been dismissed.
    void SetCtrlAfterMessage(bool down) { m_ctrlAfterMessage = down ? 1 : 0; }

    // Records.
    const std::vector<CRecordedMessage>& Messages() const { return m_messages; }
    const std::vector<std::string>& StatusTexts() const { return m_status; }
    std::string LastStatus() const { return m_status.empty() ? std::string() : m_status.back(); }
    bool IsChecked(const std::string& command) const;
    bool HasCheck(const std::string& command) const { return m_checks.count(command) != 0; }
    const std::vector<std::string>& CaretCalls() const { return m_caret; }
    ECursor Cursor() const { return m_cursor; }
    bool MouseCaptured() const { return m_captured; }
    const std::vector<int>& HelpTopics() const { return m_helpTopics; }
    const std::vector<std::string>& FileFilters() const { return m_filters; }
    const std::vector<CRecordedPopup>& Popups() const { return m_popups; }
    // Titles of the dialogs run, in order.
    const std::vector<std::string>& Dialogs() const { return m_dialogs; }
    // Set when a queued answer did not fit the dialog it was given to.
    bool HadRefusedDialogAnswer() const { return m_refusedDialogAnswer; }

private:
    static EAnswer DefaultAnswer(EButtons buttons);

    std::deque<EAnswer> m_answers;
    std::deque<std::string> m_files;
    std::deque<int> m_popupChoices;
    std::deque<CDialogAnswer> m_dialogAnswers;
    std::vector<std::string> m_dialogs;
    bool m_refusedDialogAnswer = false;
    std::vector<CRecordedPopup> m_popups;
    bool m_shift = false;
    bool m_ctrl = false;
    int m_ctrlAfterMessage = -1;
    std::vector<CRecordedMessage> m_messages;
    std::vector<std::string> m_status;
    std::map<std::string, bool> m_checks;
    std::vector<std::string> m_caret;
    ECursor m_cursor = ECursor::Arrow;
    bool m_captured = false;
    std::string m_clipboard;
    std::vector<int> m_helpTopics;
    std::vector<std::string> m_filters;
};

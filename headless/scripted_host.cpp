/*
 * Plays the user's part for a program under test: message boxes, file choices, pop-up menus and
 * dialogs are answered from queues filled beforehand, and what the program asked is recorded for
 * later inspection. Each queue is taken from the front, so answers must be queued in the order the
 * questions will come. An empty queue gives a default answer, an empty path, no choice or a
 * cancelled dialog.
 */
#include "headless/scripted_host.h"

#include "platform/format.h"

EAnswer CScriptedHost::DefaultAnswer(EButtons buttons) {
    switch (buttons) {
        case EButtons::Ok:
        case EButtons::OkCancel: return EAnswer::Ok;
        case EButtons::YesNo:
        case EButtons::YesNoCancel: return EAnswer::Yes;
    }
    return EAnswer::Ok;
}

EAnswer CScriptedHost::MessageBox(const std::string& text, EButtons buttons, EIcon icon) {
    EAnswer answer = DefaultAnswer(buttons);
    // A queued answer is taken as it stands, without a check that the buttons offer it.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    m_messages.push_back({text, buttons, icon, answer});
    // -1 means no change is waiting, 0 Ctrl up and 1 Ctrl down; going back to -1 makes the change
    // apply to one message box.
    if (m_ctrlAfterMessage >= 0) {
        m_ctrl = m_ctrlAfterMessage == 1;
        m_ctrlAfterMessage = -1;
    }
    return answer;
}

void CScriptedHost::SetStatusText(const std::string& text) { m_status.push_back(text); }

void CScriptedHost::SetCheck(const std::string& command, bool checked) { m_checks[command] = checked; }

bool CScriptedHost::IsChecked(const std::string& command) const {
    auto it = m_checks.find(command);
    return it != m_checks.end() && it->second;
}

void CScriptedHost::CreateCaret(int width, int height) { m_caret.push_back(Format("create %d %d", width, height)); }
void CScriptedHost::ShowCaret(int x, int y) { m_caret.push_back(Format("show %d %d", x, y)); }
void CScriptedHost::HideCaret() { m_caret.push_back("hide"); }
void CScriptedHost::CaptureMouse(bool capture) { m_captured = capture; }
void CScriptedHost::SetCursor(ECursor cursor) { m_cursor = cursor; }

std::string CScriptedHost::ChooseOpenFile(const std::string& filter) {
    m_filters.push_back(filter);
    if (m_files.empty()) return std::string();
    std::string path = m_files.front();
    m_files.pop_front();
    return path;
}

// Takes from the same queue as ChooseOpenFile, so open, save and folder choices must be queued in
// one common order.
std::string CScriptedHost::ChooseSaveFile(const std::string& filter, const std::string&) {
    return ChooseOpenFile(filter);
}

std::string CScriptedHost::ChooseFolder(const std::string&, const std::string&) { return ChooseOpenFile("folder"); }

// A queued choice of a disabled item or a separator chooses nothing, as a
// real menu would not let the clerk pick it.
int CScriptedHost::PopupMenu(int x, int y, const std::vector<CMenuItem>& items) {
    int choice = -1;
    if (!m_popupChoices.empty()) {
        choice = m_popupChoices.front();
        m_popupChoices.pop_front();
    }
    // The range tests stand before the reads of items[choice]; the -1 of an empty queue stops at
    // the first of them.
    if (choice < 0 || choice >= static_cast<int>(items.size()) || !items[choice].enabled || items[choice].text.empty())
        choice = -1;
    m_popups.push_back({x, y, items, choice});
    return choice;
}

// A dialog that stays open after an answer takes the next one; when the
// queue runs dry, or an answer does not fit, the dialog is cancelled as Esc
// would, so that its state is the cancelled one.
EDialogResult CScriptedHost::RunDialog(CDialog& dialog) {
    m_dialogs.push_back(dialog.Title());
    EDialogResult result = EDialogResult::Cancel;
    for (;;) {
        if (m_dialogAnswers.empty()) break;
        CDialogAnswer answer = m_dialogAnswers.front();
        m_dialogAnswers.pop_front();
        const bool applied = answer.page ? dialog.TurnPage(answer.text) : dialog.ApplyAnswer(answer, result);
        // A refused answer has already left the queue, while those behind it stay for the next
        // dialog.
        if (!applied) {
            m_refusedDialogAnswer = true;
            break;
        }
        if (!dialog.IsOpen()) return result;
    }
    EDialogResult cancelled = EDialogResult::Cancel;
    dialog.ApplyAnswer(CDialogAnswer::Cancel(), cancelled);
    return EDialogResult::Cancel;
}

/*
 * Replays a script of typed characters, keys, clicks, menu choices and prepared answers on a form
 * session, and turns the form's state into text lines. ReplayFormScript sends input steps to the
 * view or the session and hands answer steps to CReplayHost, which queues each one twice: as a
 * plain answer in the scripted host and as the whole step in a queue of its own. As the scripted
 * host uses up answers, its own queues are shortened to match, so what is left, or was refused,
 * can be traced to its place in the script.
 */
#include "headless/form_replay.h"

#include <cctype>

#include "form/form_view.h"
#include "headless/form_session.h"
#include "platform/format.h"

const char* AnswerName(EAnswer answer) {
    switch (answer) {
        case EAnswer::Ok: return "ok";
        case EAnswer::Cancel: return "cancel";
        case EAnswer::Yes: return "yes";
        case EAnswer::No: return "no";
    }
    // Reached only by a value outside the four cases.
    return "ok";
}

EAnswer CReplayHost::MessageBox(const std::string& text, EButtons buttons, EIcon icon) {
    // One step goes per box asked. With none queued there is nothing to drop, and the scripted
    // host still decides the answer.
    if (!m_answers.empty()) m_answers.pop_front();
    const EAnswer answer = CScriptedHost::MessageBox(text, buttons, icon);
    m_log.push_back("message=" + text);
    m_log.push_back(std::string("answer=") + AnswerName(answer));
    return answer;
}

void CReplayHost::SetStatusText(const std::string& text) {
    CScriptedHost::SetStatusText(text);
    m_log.push_back("status=" + text);
}

EDialogResult CReplayHost::RunDialog(CDialog& dialog) {
    const EDialogResult result = CScriptedHost::RunDialog(dialog);
    // A dialog that stays open after an answer (a category of the color
    // list) takes more than one.
    while (m_dialogAnswers.size() > PendingDialogAnswers()) {
        // Kept because the step leaves the queue here, while a refusal is known only after the
        // loop. With three steps queued and one still pending, two are dropped and the second
        // stays as the last.
        m_lastDialog = m_dialogAnswers.front();
        m_dialogAnswers.pop_front();
    }
    if (HadRefusedDialogAnswer()) m_refused = true;
    return result;
}

// The scripted host's save and folder choices go through its open choice,
// so the queue is matched by what is left in it, not by counting calls.
void CReplayHost::TakeFileAnswers() {
    while (m_fileAnswers.size() > PendingFiles()) m_fileAnswers.pop_front();
}

std::string CReplayHost::ChooseOpenFile(const std::string& filter) {
    std::string path = CScriptedHost::ChooseOpenFile(filter);
    // Has to follow the call above, since the pending count falls only once the scripted host has
    // taken its file.
    TakeFileAnswers();
    return path;
}

std::string CReplayHost::ChooseSaveFile(const std::string& filter, const std::string& suggested) {
    std::string path = CScriptedHost::ChooseSaveFile(filter, suggested);
    TakeFileAnswers();
    return path;
}

std::string CReplayHost::ChooseFolder(const std::string& title, const std::string& start) {
    std::string path = CScriptedHost::ChooseFolder(title, start);
    TakeFileAnswers();
    return path;
}

// Both queues must grow together and in the same order, because steps are later dropped by
// comparing their sizes. Any kind other than File or Answer is taken as a dialog answer.
void CReplayHost::QueueScriptAnswer(const CScriptStep& step) {
    if (step.kind == CScriptStep::EKind::File) {
        QueueFile(step.path);
        m_fileAnswers.push_back(step);
    } else if (step.kind == CScriptStep::EKind::Answer) {
        QueueAnswer(step.answer);
        m_answers.push_back(step);
    } else {
        QueueDialogAnswer(step.dialog);
        m_dialogAnswers.push_back(step);
    }
}

const CScriptStep* CReplayHost::UnusedAnswer() const {
    const CScriptStep* first = nullptr;
    for (const auto* queue : {&m_answers, &m_dialogAnswers, &m_fileAnswers}) {
        if (queue->empty()) continue;
        const CScriptStep& step = queue->front();
        if (!first || step.line < first->line || (step.line == first->line && step.column < first->column))
            first = &step;
    }
    return first;
}

namespace {
// The character a key types, as the window passes it on after the key: 0
// for keys that type none.
int CharOfKey(const CKeyPress& key) {
    switch (key.key) {
        case EKey::Backspace: return 8;
        case EKey::Tab: return 9;
        case EKey::Enter: return key.ctrl ? 10 : 13;
        case EKey::Escape: return 27;
        case EKey::Other: break;
        default: return 0;
    }
    const int c = key.character;
    // With the character 'C', Ctrl gives 3, Shift gives 'C' and neither gives 'c'.
    if (c >= 'A' && c <= 'Z') return key.ctrl ? c - 'A' + 1 : key.shift ? c : std::tolower(c);
    if (c >= '0' && c <= '9') return key.ctrl ? 0 : c;
    return 0;
}

// False with the reason in error when the key's command could not run.
bool PressKey(CFormSession& session, CReplayHost& host, const CKeyPress& key, std::string& error) {
    // The host shows these modifiers while the command or the form handles the key, so every way
    // out has to release them again.
    host.SetShift(key.shift);
    host.SetCtrl(key.ctrl);
    if (!session.RunAccelerator(key, error)) {
        // The form itself takes no function key: one no command has would do nothing.
        if (key.key >= EKey::F1 && key.key <= EKey::F12 && key.key != EKey::F1) {
            // F2 to F12 stop here. F1 goes on to the form as a key press alone, as it types no
            // character.
            host.SetShift(false);
            host.SetCtrl(false);
            error = "no menu command has this key";
            return false;
        }
        session.View().KeyDown(key);
        if (const int code = CharOfKey(key)) session.View().Char(code);
    }
    host.SetShift(false);
    host.SetCtrl(false);
    // A command that was found but failed shows only through this text, so the caller must pass
    // error in empty.
    return error.empty();
}

// Goes straight to the form without trying the menu keys. The key carries the capital and Shift
// tells the case: 'a' gives 'A' without Shift, 'A' gives 'A' with it, and '%' leaves the key's
// character unset. The code must fit an unsigned char, as the character tests require.
void TypeCharacter(CFormSession& session, int code) {
    CKeyPress key;
    if (std::isalnum(code)) key.character = std::toupper(code);
    key.shift = std::isupper(code) != 0;
    session.View().KeyDown(key);
    session.View().Char(code);
}

void Click(CRoskView& view, int x, int y) {
    view.MouseDown(x, y, EMouseButton::Left);
    view.MouseUp(x, y);
}
}  // namespace

// Stops at the first step that fails; what earlier steps did to the form remains. Answers are only
// queued when their step is reached, so they must stand in the script before the step that opens
// the box.
bool ReplayFormScript(CFormSession& session, CReplayHost& host, const std::vector<CScriptStep>& steps,
                      std::string& error) {
    CRoskView& view = session.View();
    for (const CScriptStep& step : steps) {
        switch (step.kind) {
            case CScriptStep::EKind::Type: TypeCharacter(session, step.code); break;
            case CScriptStep::EKind::Key: {
                std::string why;
                if (!PressKey(session, host, step.key, why)) {
                    error = ScriptError(step, why);
                    return false;
                }
                break;
            }
            case CScriptStep::EKind::ClickField: {
                // Checked first so that Field is asked only for a number the form has.
                if (!CRoskView::IsDefined(step.field)) {
                    error = ScriptError(step, Format("there is no field %d", step.field));
                    return false;
                }
                const CRect& frame = view.Field(step.field).Frame();
                Click(view, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
                break;
            }
            case CScriptStep::EKind::ClickPoint: Click(view, step.x, step.y); break;
            case CScriptStep::EKind::Menu: {
                std::string why;
                if (!session.RunMenuPath(step.path, why)) {
                    error = ScriptError(step, why);
                    return false;
                }
                break;
            }
            case CScriptStep::EKind::Answer:
            case CScriptStep::EKind::Dialog:
            case CScriptStep::EKind::File: host.QueueScriptAnswer(step); break;
        }
        // Looked at after every step, so nothing more is played once a dialog refuses. The error
        // points at the answer's own step, not at the one that opened the dialog.
        if (const CScriptStep* refused = host.RefusedAnswer()) {
            error = ScriptError(*refused, "the dialog could not take this answer");
            return false;
        }
    }
    if (const CScriptStep* unused = host.UnusedAnswer()) {
        error = ScriptError(*unused, "no message box or dialog asked for this answer");
        return false;
    }
    return true;
}

std::vector<std::string> FormStateLines(const CRoskView& view, bool fields) {
    std::vector<std::string> lines;
    lines.push_back(Format("current=%d", view.CurrentField()));
    if (!fields) return lines;
    for (int field = kFirstField; field <= kLastField; ++field) {
        // A field without a line is therefore either undefined or empty.
        if (!CRoskView::IsDefined(field) || view.Field(field).Text().empty()) continue;
        lines.push_back(Format("field.%d=", field) + view.Field(field).Text());
    }
    std::string marks;
    auto isMark = [](int field) { return (field >= 30 && field <= 61) || (field >= 89 && field <= 101); };
    for (int field = kFirstField; field <= kLastField; ++field) {
        if (!CRoskView::IsDefined(field) || !isMark(field) || view.Field(field).Text().empty()) continue;
        // Leaves 30 to 34, 44 to 61 and 89 to 101: with 31, 36 and 90 filled the line reads
        // "marks=31,90", and with none it is still written, as "marks=".
        if (field >= 35 && field <= 43) continue;  // regions have a line of their own
        if (!marks.empty()) marks += ',';
        marks += Format("%d", field);
    }
    lines.push_back("marks=" + marks);
    lines.push_back(Format("class=%d", view.ClassField()));
    lines.push_back(Format("region=%d", view.RegionField()));
    return lines;
}

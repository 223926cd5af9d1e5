#pragma once
// Replays a script of the clerk's keystrokes on a form session and tells
// what the clerk saw: every message box with its answer and every status
// text, in order, then where the form stands.
#include <deque>
#include <string>
#include <vector>

#include "headless/form_script.h"
#include "headless/scripted_host.h"

class CFormSession;
class CRoskView;

// The scripted host that keeps the messages and status texts in one log
// and knows where in the script each answer was given.
class CReplayHost : public CScriptedHost {
public:
    EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) override;
    void SetStatusText(const std::string& text) override;
    EDialogResult RunDialog(CDialog& dialog) override;
    std::string ChooseOpenFile(const std::string& filter) override;
    std::string ChooseSaveFile(const std::string& filter, const std::string& suggested) override;
    std::string ChooseFolder(const std::string& title, const std::string& start) override;

    void QueueScriptAnswer(const CScriptStep& step);
    // The first answer of the script that nothing asked for, or nullptr.
    const CScriptStep* UnusedAnswer() const;
    // The dialog answer a dialog could not take, or nullptr.
    const CScriptStep* RefusedAnswer() const { return m_refused ? &m_lastDialog : nullptr; }

    // "message=...", "answer=...", "status=..." lines since the last ClearLog.
    const std::vector<std::string>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // A line of the program's own in the log ("printed=benching pages=3").
    void Note(const std::string& line) { m_log.push_back(line); }

private:
    // Drops the file steps the scripted host has given away.
    void TakeFileAnswers();

    std::vector<std::string> m_log;
    std::deque<CScriptStep> m_answers;
    std::deque<CScriptStep> m_dialogAnswers;
    std::deque<CScriptStep> m_fileAnswers;
    CScriptStep m_lastDialog;
    bool m_refused = false;
};

// Runs the steps; false with "line L, column C: ..." in error for a menu
// path, a field or an answer that the form does not know or need.
bool ReplayFormScript(CFormSession& session, CReplayHost& host, const std::vector<CScriptStep>& steps,
                      std::string& error);

// "current=N" and, with fields, "field.N=text" for every field that holds
// a text, then "marks=", "class=" and "region=".
std::vector<std::string> FormStateLines(const CRoskView& view, bool fields);

const char* AnswerName(EAnswer answer);

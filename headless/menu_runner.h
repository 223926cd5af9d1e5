#pragma once
// The menu tree's commands on a form session without a window: what the
// window's menus and keys run, run the same way for a keystroke script.
// Reports print on a printer fixed in advance (the command-line tool's PDF
// printer); without one a print job is refused once its checks have run.
// A preview lays its pages out without printing, and mail goes out through
// the mail settings of the store.
#include <functional>
#include <memory>
#include <string>

#include "app/mail_password.h"
#include "headless/form_session.h"
#include "import/import_dlg.h"
#include "menus/menu_tree.h"
#include "reports/report_frame.h"
#include "reports/text_copy.h"

class CPrintDevice;
class CReplayHost;
class CSettingsStore;

class CMenuRunner : public CMenuCommands {
public:
    // The printer of one print job; nullptr prints into a recording, or
    // with error set stops the job. Without it nothing can be printed.
    using CPrinterFor = std::function<CPrintDevice*(const CReportRequest& request, std::string& error)>;
    // Called once a job on that printer has ended: printed is false when
    // preparation stopped it (nothing to keep). False with error when what
    // it printed could not be kept.
    using CJobEnded = std::function<bool(bool printed, std::string& error)>;

    // Runs the commands of session, whose host and store these are; it
    // takes the session's menu commands until it goes.
    CMenuRunner(CFormSession& session, CReplayHost& host, CSettingsStore& settings);
    ~CMenuRunner() override;
    CMenuRunner(const CMenuRunner&) = delete;
    CMenuRunner& operator=(const CMenuRunner&) = delete;

    void SetPrinter(CPrinterFor printer, CJobEnded ended = nullptr) {
        m_printer = std::move(printer);
        m_jobEnded = std::move(ended);
    }
    // The run's mail passwords (the keyring is the window's alone).
    CMailPassword& MailPasswords() { return m_passwords; }
    // Why the script's last Email Confirmed did not go, in the clerk's
    // words; empty when it went or none was refused.
    const std::string& MailFailure() const { return m_mailFailure; }

    bool RunMenuPath(const std::string& path, std::string& error) override;
    bool RunKey(const CKeyPress& key, std::string& error) override;
    // One item of the tree; false with the reason in error.
    bool Run(const CMenuEntry& item, std::string& error);

private:
    bool RunAction(const CMenuEntry& item, std::string& error);
    // A report job as the request says (the judge's book and the absentee
    // list of bookRing, 0 every ring); the entries count its frame left, or
    // -1 when preparation stopped it.
    int RunReport(const CReportRequest& request, std::string& error, int bookRing = 0);
    void RunConfirmOutput(EFormCommand command);

    CFormSession& m_session;
    CReplayHost& m_host;
    CSettingsStore& m_settings;
    CReportFrame m_frame;
    // As in the window, a text copy goes to "trace.txt".
    CTextCopyFile m_textCopy{kDefaultLogName};
    CMailPassword m_passwords{nullptr};
    CPrinterFor m_printer;
    CJobEnded m_jobEnded;
    std::string m_jobError;
    std::string m_mailFailure;
    CImportCommand m_import;
};

/*
 * Runs menu commands on a form session without a window, found by menu path or by key. Both ways
 * meet in Run, which holds down the modifiers an item stands for and hands over to RunAction,
 * where the item goes to the application, the form, a dialog or a report job. While it lives, the
 * runner is also the form's output for confirmed entries; that callback returns nothing, so a
 * failed print travels back to Run through m_jobError. Report jobs run by RunReport share one
 * frame, whose totals are read after the job is gone.
 */
#include "headless/menu_runner.h"

#include <optional>

#include "app/document.h"
#include "app/email_data.h"
#include "day/day_of_show.h"
#include "dialogs/mail_cover_dlg.h"
#include "dialogs/mail_settings_command.h"
#include "dialogs/password_dlg.h"
#include "dialogs/show_info_command.h"
#include "form/entry_form_fields.h"
#include "headless/form_replay.h"
#include "headless/recording_device.h"
#include "mail/mail_settings.h"
#include "menus/book_ring.h"
#include "platform/format.h"
#include "platform/paper.h"
#include "platform/secret_store.h"
#include "reports/email_confirmation.h"
#include "reports/print_confirmed.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "results/association_disk.h"
#include "results/results_marks.h"
#include "results/ring_results_dlg.h"
#include "results/show_results.h"

namespace {
// The name `showrite-cli report` knows a job's report by.
std::string ReportName(const CReportRequest& request) {
    // A negative variant in the table fits every variant of its kind, and rows with an empty name
    // are passed over. A report without a row is still told apart by its number, as "kind-N".
    for (const CReportCommandInfo* info : AvailableReportCommands())
        if (info->kind == request.kind && *info->cliName && (info->variant < 0 || info->variant == request.variant))
            return info->cliName;
    return Format("kind-%d", static_cast<int>(request.kind));
}
}  // namespace

CMenuRunner::CMenuRunner(CFormSession& session, CReplayHost& host, CSettingsStore& settings)
    : m_session(session), m_host(host), m_settings(settings) {
    // Session and form now both refer to this object, so the session has to outlive the runner,
    // whose destructor takes both references back.
    m_session.SetMenuCommands(this);
    m_session.View().SetConfirmOutput([this](EFormCommand command) { RunConfirmOutput(command); });
}

CMenuRunner::~CMenuRunner() {
    // The callback captured this runner and must not stay behind in the form.
    m_session.View().SetConfirmOutput(nullptr);
    m_session.SetMenuCommands(nullptr);
}

bool CMenuRunner::RunMenuPath(const std::string& path, std::string& error) {
    const CMenuEntry* item = FindMenuItem(path);
    if (!item) {
        error = "no menu command " + path;
        return false;
    }
    return Run(*item, error);
}

bool CMenuRunner::RunKey(const CKeyPress& key, std::string& error) {
    const CMenuEntry* item = FindMenuItemByKey(key);
    if (!item) return false;
    // The result is dropped on purpose of the return value's meaning: the key belongs to a command
    // even when that command failed, so it must not go on to the form. The failure shows only in
    // error.
    Run(*item, error);
    return true;
}

bool CMenuRunner::Run(const CMenuEntry& item, std::string& error) {
    // A variant item runs as its key would: with Shift or Ctrl held.
    const bool shift = m_host.IsShiftDown(), ctrl = m_host.IsCtrlDown();
    // Modifiers are only added here; a key the script already holds stays down. Both states are
    // put back after the action, so an item's Shift does not reach the next step.
    if (item.shift) m_host.SetShift(true);
    if (item.ctrl) m_host.SetCtrl(true);
    // Cleared first, or the failure of an earlier job would make this command fail too.
    m_jobError.clear();
    const bool ran = RunAction(item, error);
    m_host.SetShift(shift);
    m_host.SetCtrl(ctrl);
    // The form's commands report success from RunAction even when a confirmed print failed inside
    // the callback; the job's error turns that into a failure here.
    if (ran && !m_jobError.empty()) error = m_jobError;
    return ran && m_jobError.empty();
}

bool CMenuRunner::RunAction(const CMenuEntry& item, std::string& error) {
    CRoskApp& app = m_session.App();
    CRoskView& view = m_session.View();
    switch (item.action) {
        case EMenuAction::App:
            view.HideCaret();
            if (item.app == EAppCommand::Exit)
                app.CanExit();
            else
                app.RunCommand(item.app);
            view.PlaceCaret();
            return true;
        case EMenuAction::Form: view.RunCommand(*item.form); return true;
        case EMenuAction::Report: {
            int ring = 0;
            // When no ring comes back, the command ends without a job and without an error, so it
            // counts as run.
            if (!AskBookRing(m_host, app.Document().Show(), item.report, ring)) return true;
            view.HideCaret();
            RunReport(ReportRequestFor(item.report, m_host), error, ring);
            view.PlaceCaret();
            // Success is read from error alone, so error has to be empty when the command starts.
            // A job that Begin turns down sets no error and counts as run.
            return error.empty();
        }
        case EMenuAction::Funds: {
            view.HideCaret();
            RunReport(ReportRequestFor(AskFundsCommand(m_host), m_host), error);
            // m_frame belongs to the runner, not to the job, so the totals can still be read here.
            m_host.SetStatusText(JobTotalsText(m_frame));
            view.PlaceCaret();
            return error.empty();
        }
        case EMenuAction::ShowInfo:
            view.HideCaret();
            RunShowInfo(app);
            view.Repaint();
            return true;
        case EMenuAction::MailSettings:
            view.HideCaret();
            RunMailSettings(app, m_passwords);
            view.PlaceCaret();
            return true;
        case EMenuAction::EmailData: {
            // The window offers the command only where the program is.
            const std::string program = FindMailProgram();
            if (program.empty()) {
                error = MenuPlainText(item.caption) + " needs the desktop's mail program (" + kMailProgram +
                        "), which is not installed";
                return false;
            }
            const std::string& path = app.Document().PathName();
            // An empty path is caught before EmailData is called. Either failure goes to the
            // status text, and the command still counts as run.
            if (path.empty() || !EmailData(program, path))
                m_host.SetStatusText("The show data file could not be handed to the mail program.");
            return true;
        }
        case EMenuAction::OsrDisk:
            view.HideCaret();
            SaveAssociationDiskWithResults(view.DayOfShow(), m_settings, m_host);
            view.PlaceCaret();
            return true;
        case EMenuAction::Day:
            view.HideCaret();
            RunDayCommand(view.DayOfShow(), m_host, item.day, app.Settings().Store());
            view.PlaceCaret();
            return true;
        case EMenuAction::ImportEntries: m_import.Run(app, view, m_host); return true;
        case EMenuAction::RingResults:
            view.HideCaret();
            RunRingResults(view.DayOfShow(), m_host);
            view.PlaceCaret();
            return true;
        case EMenuAction::Scale: m_session.MainWindow().OnScaleCommand(item.scale); return true;
        // The status bar is the window's own; without a window there is none to hide.
        case EMenuAction::StatusBar: return true;
        // These entries run nothing themselves and get the same error as an unknown path.
        case EMenuAction::RecentFiles:
        case EMenuAction::Separator:
        case EMenuAction::Submenu: break;
    }
    error = "no menu command " + MenuPlainText(item.caption);
    return false;
}

// Fills the source, picks a device, runs the job, logs it and lets m_jobEnded keep the output, in
// that order. The result is -1 when the job was stopped or its output could not be kept, so a
// caller can tell that from a job with 0 entries.
int CMenuRunner::RunReport(const CReportRequest& request, std::string& error, int bookRing) {
    CRoskView& view = m_session.View();
    CDocumentReportSource source(m_session.App().Document(), m_host, m_settings);
    source.Data().SetBookRing(bookRing);
    source.Data().SetEntryForm([&view] { return EntryFormFieldsOf(view); }, &view.Logo());
    // After the show day the summary also gives each ring's finals, as the
    // command line's does.
    std::optional<CShowResultsDesk> desk;
    // Declared outside the block below because the source is given its address, and the job reads
    // from that source later.
    CResultsMarks finals;
    if (request.kind == EReportKind::Summary && view.DayOfShow().IsFrozen()) {
        if (!finals.Build(desk.emplace(view.DayOfShow()), error)) return -1;
        source.Data().SetCatalogMarks(&finals);
    }
    source.SetConfirmList(view.ConfirmList());
    // A preview only lays out its pages; a print goes to the run's printer.
    CPrintDevice* device = !request.preview && m_printer ? m_printer(request, error) : nullptr;
    // A null device alone is no failure, since a recording takes its place; only a text in error
    // stops the job.
    if (!error.empty()) return -1;
    std::optional<CRecordingDevice> record;
    if (!device) {
        CDeviceCaps caps = PaperCaps(EPaper::Letter, 600);
        caps.deviceName = "Recording";
        // From here on, a filled record also means that no real printer is in use, which keeps
        // m_jobEnded from being called.
        device = &record.emplace(caps);
    }
    CFixedPrintUi printUi(device);
    int pages = 0;
    {
        // The inner block destroys the job before m_jobEnded is told that it printed.
        CReportJob job(m_frame, source, printUi, m_host, &m_textCopy);
        if (!job.Begin(request)) {
            std::string ignored;
            // The printer was already handed out, so its owner has to hear that nothing came of
            // it. Its own error is of no interest, as the job has failed anyway.
            if (!record && m_jobEnded) m_jobEnded(false, ignored);
            return -1;
        }
        pages = job.Print();
        job.End();
    }
    // Printed on no printer at all is not printed: the job is refused, so
    // nothing that follows a print (a cleared list, a save) happens.
    if (!request.preview && !m_printer) {
        error = "there is no printer to print " + ReportName(request) + " on (keys --pdf OUT prints into a PDF)";
        return -1;
    }
    m_host.Note(Format("%s=%s pages=%d", request.preview ? "preview" : "printed", ReportName(request).c_str(), pages));
    // Output that could not be kept makes the whole job -1, although its pages were laid out and
    // logged.
    if (!record && m_jobEnded && !m_jobEnded(true, error)) return -1;
    return m_frame.Totals().entries;
}

// Called by the form in the middle of a command. PrintConfirmed leaves its failure in m_jobError;
// any other command is taken as the mail, whose refusal goes to m_mailFailure. An outcome that is
// neither Refused nor Sent leaves an earlier failure standing.
void CMenuRunner::RunConfirmOutput(EFormCommand command) {
    CRoskView& view = m_session.View();
    CRoskDoc& document = m_session.App().Document();
    if (command == EFormCommand::PrintConfirmed) {
        PrintConfirmed(document, view.ConfirmList(), m_host, [this](const CReportRequest& request) {
            // The -1 of a failed job becomes 0 for PrintConfirmed: a print of 3 entries answers 3,
            // while a preview of the same 3 answers 0.
            const int entries = RunReport(request, m_jobError);
            // A script's preview prints nothing: the list waits.
            return entries < 0 || request.preview ? 0 : entries;
        });
        return;
    }
    const CMailSettings settings = ReadMailSettings(m_settings);
    std::string password;
    // A server without a log-in needs no password; a cancelled question sends nothing.
    if (!settings.user.empty() && !MailPasswordFor(m_host, m_passwords, settings, password)) return;
    CReportFrame frame;
    const CEmailResult result = EmailConfirmed(document, view.ConfirmList(), m_host, frame, settings, password,
                                               [this](int entries, const std::string& recipient, std::string& cover) {
                                                   return AskMailCover(m_host, entries, cover, recipient);
                                               });
    WipeSecret(password);
    // A mail the server did not take is the script's failure too; one sent
    // after it is not.
    if (result.outcome == EEmailOutcome::Refused)
        m_mailFailure = std::string(kNotSent) + " " + result.failure;
    else if (result.outcome == EEmailOutcome::Sent)
        m_mailFailure.clear();
}

/*
 * Turns a report command into a request and runs it as one job, shown in a preview window or sent
 * to the printer. Run asks for the show's source and picks the branch; a preview left by its print
 * result goes on to Print as a second job. Both branches share the printer, the frame and the text
 * copy, and once Begin has succeeded both call End. Two free functions put the commands on the
 * main window's menus.
 */
#include "ui/print/report_ui.h"

#include <QAction>
#include <filesystem>

#include "menus/menu_tree.h"
#include "platform/host.h"
#include "reports/report_job.h"
#include "reports/report_kind.h"
#include "reports/report_prompt.h"
#include "reports/report_registry.h"
#include "ui/main_window.h"
#include "ui/print/preview_window.h"
#include "ui/print/print_progress.h"
#include "ui/print/qt_print_ui.h"
#include "ui/qt_host.h"

CReportUi::CReportUi(QWidget* parent, CHost& host, CSourceFor source)
    : m_parent(parent), m_host(host), m_source(std::move(source)) {}

void CReportUi::RunCommand(EReportCommand command) { Run(ReportRequestFor(command, m_host)); }

void CReportUi::RunFundsCommand() {
    RunCommand(AskFundsCommand(m_host));
    m_host.SetStatusText(JobTotalsText(m_frame));
}

bool CReportUi::Run(const CReportRequest& request) {
    // Cleared first, so that a run without a source, one that Begin refuses or a preview merely
    // closed leaves LastRunPrinted false.
    m_printed = false;
    CReportSource* source = m_source ? m_source() : nullptr;
    if (!source) return false;
    return request.preview ? Preview(*source, request) : Print(*source, request);
}

bool CReportUi::Print(CReportSource& source, const CReportRequest& request) {
    CQtPrintUi printUi(m_printers, m_parent);
    printUi.SuggestFile(SuggestedOutputFile(request));
    CReportJob job(m_frame, source, printUi, m_host, &m_textCopy);
    if (!job.Begin(request)) return false;
    CPrintProgress progress(m_parent, job.Pages());
    // The hook runs first, so that a Stop it calls for page 3 is already in the progress dialog
    // when KeepGoing(3) is asked.
    job.Print(std::nullopt, [&](int page) {
        if (m_pageHook) m_pageHook(page, progress);
        return progress.KeepGoing(page);
    });
    // Abort has to come before Finish, which then returns true, so a stopped job raises no message
    // about the printer. That is also why m_printed tests Stopped itself.
    if (progress.Stopped() && printUi.JobDevice()) printUi.JobDevice()->Abort();
    job.End();
    const bool finished = !printUi.JobDevice() || printUi.JobDevice()->Finish();
    if (!finished) m_host.MessageBox("The report could not be sent to the printer.", EButtons::Ok, EIcon::Exclamation);
    m_printed = finished && !progress.Stopped();
    return true;
}

bool CReportUi::Preview(CReportSource& source, const CReportRequest& request) {
    int result = QDialog::Rejected;
    {
        // The block ends the preview's job and device before Print starts a new job on the same
        // printer, frame and text copy; only the result outlives it.
        CQtPrintUi printUi(m_printers, m_parent, CQtPrintUi::EUse::Preview);
        CReportJob job(m_frame, source, printUi, m_host, &m_textCopy);
        if (!job.Begin(request)) return false;
        CPreviewWindow preview(job, printUi.Device()->Caps(), m_parent);
        result = preview.exec();
        job.End();
    }
    // Printing from the preview is the same report printed as a new job.
    if (result == CPreviewWindow::kPrintResult) {
        CReportRequest print = request;
        print.preview = false;
        // The return value is dropped, since Run answers for the preview, which did start;
        // LastRunPrinted tells about the printing.
        Print(source, print);
    }
    return true;
}

std::string CReportUi::SuggestedOutputFile(const CReportRequest& request) const {
    const std::filesystem::path show = m_showPath ? std::filesystem::path(m_showPath()) : std::filesystem::path();
    const std::string stem = show.empty() ? std::string("Untitled") : show.stem().string();
    // The kind's name as the command line knows it; a list's variant picks
    // its own name.
    std::string kind;
    // The first named command of the kind is the fallback, and one whose variant matches too
    // replaces it. The loop relies on the commands being numbered from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(kLastReportCommand); ++i) {
        const CReportCommandInfo& info = ReportCommandInfo(static_cast<EReportCommand>(i));
        if (info.kind != request.kind || !*info.cliName) continue;
        if (kind.empty() || info.variant == request.variant) kind = info.cliName;
    }
    if (kind.empty()) kind = "report";
    // A bare "winter27.rsk" has no parent path, so it gets the current folder just as an unsaved
    // show does.
    const std::filesystem::path folder = show.has_parent_path() ? show.parent_path() : std::filesystem::current_path();
    return (folder / (stem + "-" + kind + ".pdf")).string();
}

void AddReportCommands(CMainWindowQt& window, CReportUi& reports) {
    for (const CMenu& menu : MenuTree()) {
        if (menu.title != "&Reports") continue;
        window.AddMenu(
            menu,
            [&window, &reports](const CMenuEntry& item) {
                // The preview and text copy items run as with Shift or Ctrl held.
                window.Host().HoldKeys(item.shift, item.ctrl);
                // The whole job runs inside this call, reading the held keys through the host.
                // They are let go only afterwards; otherwise the next command would still see
                // them. The window and the reports are captured by reference and must outlive the
                // menu.
                if (item.action == EMenuAction::Funds)
                    reports.RunFundsCommand();
                else
                    reports.RunCommand(item.report);
                window.Host().HoldKeys(false, false);
            },
            nullptr);
    }
}

void AddPrintSetupCommand(CMainWindowQt& window, CReportUi& reports) {
    window.AddCommand("&File", "P&rint Setup...", [&reports, &window] { reports.Printers().RunPrintSetup(&window); });
}

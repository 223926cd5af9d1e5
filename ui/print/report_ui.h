#pragma once
// The report commands in the window: each reads Shift and Ctrl at the
// moment it runs, then previews or prints its report on the current
// printer, with the print dialog, the preview window and the progress of
// long jobs. Whatever stops a job after it started, the job's end steps run.
#include <functional>
#include <string>

#include "reports/report_command.h"
#include "reports/report_frame.h"
#include "reports/text_copy.h"
#include "ui/print/printer_holder.h"

class QWidget;
class CHost;
class CMainWindowQt;
class CReportSource;

class CReportUi {
public:
    // The open show's report source, or nullptr without one; asked at each
    // command, as the open show changes.
    using CSourceFor = std::function<CReportSource*()>;

    CReportUi(QWidget* parent, CHost& host, CSourceFor source);

    CPrinterHolder& Printers() { return m_printers; }
    // The job state that outlives jobs (the catalog's page offset).
    CReportFrame& Frame() { return m_frame; }

    // A menu command: the keys as they are now decide preview and text copy.
    void RunCommand(EReportCommand command);
    // "&Funds": asks by exhibitor or by entry, then shows the job's totals.
    void RunFundsCommand();
    // Previews or prints as the request says; false when preparation
    // stopped the job.
    bool Run(const CReportRequest& request);

    // Whether the last Run printed (a preview printed from counts; a job the
    // clerk stopped does not).
    bool LastRunPrinted() const { return m_printed; }
    // The open show's file, for the name a report printed into a file is
    // offered under: "winter27-benching.pdf" beside "winter27.rsk".
    void SetShowPath(std::function<std::string()> path) { m_showPath = std::move(path); }
    // That name for a request; in the current folder for a show not saved yet.
    std::string SuggestedOutputFile(const CReportRequest& request) const;

    // Called before each printed page with the job's progress dialog (the
    // tests stop jobs through it).
    void SetPageHook(std::function<void(int page, class CPrintProgress&)> hook) { m_pageHook = std::move(hook); }

private:
    bool Print(CReportSource& source, const CReportRequest& request);
    bool Preview(CReportSource& source, const CReportRequest& request);

    QWidget* m_parent;
    CHost& m_host;
    CSourceFor m_source;
    CPrinterHolder m_printers;
    CReportFrame m_frame;
    // A command with Ctrl held keeps its text copy in "trace.txt", beside
    // the program's notes.
    CTextCopyFile m_textCopy{kDefaultLogName};
    std::function<void(int, CPrintProgress&)> m_pageHook;
    std::function<std::string()> m_showPath;
    bool m_printed = false;
};

// The "&Reports" menu of the menu tree alone, for a window without the
// program's other menus; "&Funds" asks which of its two lists to print.
void AddReportCommands(CMainWindowQt& window, CReportUi& reports);
// "P&rint Setup..." on the "&File" menu.
void AddPrintSetupCommand(CMainWindowQt& window, CReportUi& reports);

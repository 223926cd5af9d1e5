#pragma once
// One print or preview job of a report, from the command to its end steps.
// The Qt print and preview code, the PDF output and `showrite-cli report`
// all drive reports through it:
//
//   CReportJob job(frame, source, printUi, host, &textCopy);
//   if (!job.Begin(ReportRequestFor(command, shift, ctrl))) return;  // stopped
//   job.Print();              // or, in a preview, PageExists / DrawPage per page
//   job.End();                // also run by the destructor
//
// Preparation (Begin's first half) may stop the job with the kind's
// message; such a job produces nothing and runs no end steps, so what
// preparation changed (the summary's emptied "summary.txt", the text-copy
// flag it set) stays.
//
// The text copy goes into the sink the caller gives (the one a command with
// Ctrl held, or showrite-cli's --text, asks for), except that the summary
// always keeps its copy in "summary.txt", a file of its own.
#include <functional>
#include <limits>
#include <optional>

#include "platform/host.h"
#include "reports/print_ui.h"
#include "reports/report_command.h"
#include "reports/report_frame.h"
#include "reports/report_page.h"
#include "reports/report_source.h"
#include "reports/text_copy.h"

// The end of a job's range when nobody chose one: the whole document.
inline constexpr int kAllPages = std::numeric_limits<int>::max();
// The highest page the print dialog offers to choose; the document itself
// may be longer.
inline constexpr int kHighestReportPage = 300;

enum class EPageOutcome {
    Missing,  // the data ended before this page
    More,     // drawn; more pages follow
    Last,     // drawn; the data ended on it
};

class CReportJob {
public:
    // copy: where a text copy asked for goes; nullptr drops it.
    CReportJob(CReportFrame& frame, CReportSource& source, CPrintUi& printUi, CHost& host,
               CTextCopySink* copy = nullptr);
    ~CReportJob();
    CReportJob(const CReportJob&) = delete;
    CReportJob& operator=(const CReportJob&) = delete;

    // Prepares the job (the kind's checks and messages, the page range, the
    // print dialog, the printer checks) and starts it (metrics, fonts, the
    // label paper checks). False when preparation stopped it.
    bool Begin(const CReportRequest& request);
    bool IsRunning() const { return m_running; }

    // The job's lowest and highest page: the range chosen in the print
    // dialog, else 1 to kAllPages (1 to 1 for one-page kinds). In a preview
    // the highest page becomes the last page once the data has ended.
    CPageRange Pages() const { return m_pages; }
    bool IsLastPageKnown() const { return m_dataEnded; }
    // The document's last page, once IsLastPageKnown.
    int LastPage() const { return m_dataEnded ? m_laidOut : 0; }

    // Lays out the pages before `page` without drawing as far as needed
    // (going on from the last page laid out, or from the start when `page`
    // is not after it).
    // False when the page lies beyond the data or the job's range.
    bool PageExists(int page);
    // Draws `page` on the canvas: the printer's page, or a preview surface
    // with the printer's capabilities. Text copies are made for every
    // drawing, so a preview paging back and forth repeats them.
    EPageOutcome DrawPage(CCanvas& canvas, int page);

    // Prints the job's pages (within `limit` when given) on the printer of
    // the print UI, ending after the last page of the data. keepGoing is
    // asked before each page; false stops the job. Gives the pages printed.
    int Print(std::optional<CPageRange> limit = std::nullopt, const std::function<bool(int page)>& keepGoing = nullptr);

    // Frees the fonts, restores report kind 1, closes the text copy and
    // clears the text-copy flag. Once per started job.
    void End();

    // The file in which the last kind prepared keeps its own text copy
    // (the summary's "summary.txt"), else nullptr.
    const CTextCopyFile* OwnTextCopy() const { return m_ownCopy ? &*m_ownCopy : nullptr; }

private:
    bool Prepare(const CReportRequest& request);
    void Start();
    void RestartLayout();
    bool LastLabelLeavesPrintableArea(const CDeviceCaps& caps) const;

    CReportFrame& m_frame;
    CReportSource& m_source;
    CPrintUi& m_printUi;
    CHost& m_host;
    CTextCopySink* m_copy;
    std::optional<CTextCopyFile> m_ownCopy;

    CReportPage* m_routine = nullptr;
    CPrintDevice* m_device = nullptr;
    CPageRange m_pages{1, kAllPages};
    bool m_running = false;
    bool m_layoutStarted = false;
    int m_laidOut = 0;  // the last page laid out since the routine's Reset
    bool m_dataEnded = false;
};

// Prints one report on the print UI's printer from the command to the end
// steps; false when preparation stopped it. For the command-line tool, PDF
// output and tests.
bool RunReportJob(CReportFrame& frame, CReportSource& source, CPrintUi& printUi, CHost& host,
                  const CReportRequest& request, std::optional<CPageRange> limit = std::nullopt,
                  CTextCopySink* copy = nullptr);

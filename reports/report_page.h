#pragma once
// A report's page routine: all a report supplies to the frame. The job asks
// for pages in order; pages before the one asked for are laid out with the
// frame's drawing off, so every page has the same content and number
// whichever range is printed, and a page asked for out of sequence (a
// preview paging back, a print range that starts late) makes the job reset
// the routine and lay it out again from its first page.
class CReportFrame;

class CReportPage {
public:
    virtual ~CReportPage() = default;

    // Once per job, after the printer's metrics and fonts are known.
    virtual void BeginJob(CReportFrame&) {}
    // Back to the start of the data: cursors, page counter, running counters.
    virtual void Reset(CReportFrame& frame) = 0;
    // Lays out `page`, always the page after the last one laid out since
    // Reset. Draws only while frame.IsDrawing(); without drawing, only the
    // cursors and counters move (side effects meant for the clerk's eyes,
    // such as warnings, belong to drawn pages). Gives true when the data
    // ended on this page.
    virtual bool LayOutPage(CReportFrame& frame, int page) = 0;
    // Once per job that started, also one that was stopped.
    virtual void EndJob(CReportFrame&) {}

    // A report of one page that runs on to more this time.
    virtual bool RunsPastFirstPage() const { return false; }

    // The printed entry form draws with fonts of its own.
    virtual bool UsesReportFonts() const { return true; }
};

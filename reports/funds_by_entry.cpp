/*
 * Prints one line per undeleted entry and closes with the job's totals. A LayOutPage call fills
 * one page and returns false while more are needed. The entry cursor and request counts stay in
 * the page object between calls; the page counter, vertical position and money totals stay in the
 * frame. After Reset the next call begins again from the first entry.
 */
#include "reports/funds_by_entry.h"

#include "app/document.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "platform/clock.h"
#include "reports/funds_line.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kFundsSize = 8;
constexpr int kLeftMargin = 400;
constexpr int kPageTop = 400;
constexpr int kDateColumn = 95;
}  // namespace

CFundsByEntryPage::CFundsByEntryPage(const CCatList& entries, const CPeople& people, CHost& host, const CClock& clock)
    : m_entries(entries), m_people(people), m_host(host), m_clock(clock) {}

void CFundsByEntryPage::Reset(CReportFrame&) { m_started = false; }

void CFundsByEntryPage::StartLayout(CReportFrame& frame) {
    frame.SetPageCounter(0);
    m_cursor = 0;
    frame.Totals() = CReportTotals{};
    m_requests = CRequestCounts{};
    // With the position at the bottom, the first line finds no room and so opens page 1 through
    // the ordinary page break.
    frame.SetCursorY(frame.Bottom());
    m_started = true;
}

void CFundsByEntryPage::StartPage(CReportFrame& frame) {
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetCursorY(frame.UnitY(kPageTop));
    frame.TabTo(kDateColumn);
    frame.PrintLineF("%s   page %d", TodayText(m_clock).c_str(), frame.PageCounter());
    frame.PrintLine(
        "        Owner                             Entry                        Entered   Mod.   Paid      Due    "
        "Flags");
    frame.NewLine();
}

bool CFundsByEntryPage::LayOutPage(CReportFrame& frame, int page) {
    if (!m_started) StartLayout(frame);
    frame.SetLineSize(kFundsSize);
    frame.UseFont(0);
    frame.SetLeftMargin(frame.UnitX(kLeftMargin));
    const int line = frame.LineHeight();
    CReportTotals& totals = frame.Totals();
    while (m_cursor < m_entries.Size()) {
        const CCat& entry = m_entries.At(m_cursor);
        // Deleted entries take no room, so none can open a page of its own.
        if (entry.Deleted()) {
            ++m_cursor;
            continue;
        }
        if (frame.CursorY() + line >= frame.Bottom()) {
            // The counter tells a filled page from one not yet opened: asked for page 2 with the
            // counter at 1, a new page starts; with the counter at 2, the call ends.
            if (frame.PageCounter() == page) return false;
            StartPage(frame);
        }
        // FundsLine adds the entry's paid and due to the totals, so it runs only after the page
        // break test; otherwise an entry moved to the next page would count twice.
        frame.PrintLine(FundsLine(frame, entry, m_people, m_host));
        // What the status line reports is what was printed.
        if (frame.IsDrawing()) ++totals.entries;
        if (entry.EndOfRow()) ++m_requests.endOfRow;
        if (entry.DoubleCage()) ++m_requests.doubles;
        if (entry.SalesCage()) ++m_requests.sales;
        if (entry.GroomingSpace()) ++m_requests.grooming;
        ++m_cursor;
    }
    // The totals go below the last line, on a page of their own when the
    // last one has no room left for them.
    if (frame.PageCounter() == page && frame.CursorY() + 2 * line >= frame.Bottom()) return false;
    // The counter is still behind when there was no live entry to print or when the totals found
    // no room on the page before.
    if (frame.PageCounter() < page) StartPage(frame);
    frame.NewLine();
    frame.PrintLineF("EOR:%3d, doubles:%3d, sales:%3d, grooming:%3d              funding Totals %s:  $%8.2f $%7.2f",
                     m_requests.endOfRow, m_requests.doubles, m_requests.sales, m_requests.grooming,
                     TodayText(m_clock).c_str(), totals.paid.Dollars(), totals.due.Dollars());
    return true;
}

std::unique_ptr<CReportPage> MakeFundsByEntryPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CFundsByEntryPage>(document.Entries(), document.People(), data.Host(), document.Clock());
}

/*
 * Lays out one sheet per exhibitor as a small state machine whose steps are the name, the entries
 * and the totals. The step, the next entry, the sums and the cursor are members, so a call that
 * runs out of page leaves its place for the next one. NewPage decides whether the layout may go
 * on: it refuses once the page asked for has been used. Reset must run before the first page.
 */
#include "reports/checkin_sheets.h"

#include "app/document.h"
#include "model/cat.h"
#include "model/people.h"
#include "reports/checkin_entry_line.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kBaseSize = 12;
constexpr int kSmallNameSize = 12;
constexpr int kLargeNameSize = 24;
constexpr int kEntrySize = 10;
constexpr int kTotalsSize = 12;
constexpr int kLeftMargin = 600;
constexpr int kPageTop = 600;

// A last line that ends exactly on the bottom edge still fits.
bool Fits(const CReportFrame& frame, int lines) {
    return frame.CursorY() + lines * frame.LineHeight() <= frame.Bottom();
}
}  // namespace

CCheckinSheetsPage::CCheckinSheetsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_groups(entries, people, catalog, host) {}

void CCheckinSheetsPage::Reset(CReportFrame& frame) {
    m_groups.StartLayout();
    frame.SetPageCounter(0);
    // Starting at the bottom makes the Name step open page 1.
    m_y = frame.Bottom();
    m_cursor = 0;
    m_exhibitor = nullptr;
    m_step = EStep::Name;
}

bool CCheckinSheetsPage::LayOutPage(CReportFrame& frame, int page) {
    frame.SetLineSize(kBaseSize);
    frame.UseFont(0);
    frame.SetLeftMargin(frame.UnitX(kLeftMargin));
    frame.SetCursorY(m_y);
    for (;;) {
        if (!m_exhibitor) {
            m_exhibitor = m_groups.NextExhibitor(frame, m_cursor);
            if (!m_exhibitor) break;
            m_step = EStep::Name;
        }
        const auto& entries = m_groups.EntriesOf(m_groups.NumberOf(*m_exhibitor));
        if (m_step == EStep::Name) {
            if (frame.CursorY() >= frame.Bottom() && !NewPage(frame, page)) break;
            m_groups.ExhibitorOf(frame, *m_exhibitor, frame.IsDrawing());
            frame.UseFont(frame.PageWidth() < kNarrowSheetWidth ? kSmallNameSize : kLargeNameSize);
            frame.PrintLine(m_exhibitor->Name());
            frame.NewLine();
            frame.NewLine();
            // The sums are cleared only here, so they carry over when a sheet runs on to another
            // page.
            m_paid = m_due = CMoney();
            m_entry = 0;
            m_step = EStep::Entries;
        }
        if (m_step == EStep::Entries) {
            // Set again on each call, because a resumed page starts with font 0.
            frame.UseFont(kEntrySize);
            for (; m_entry < entries.size(); ++m_entry) {
                // The test comes before the entry is printed or added, so an entry put off to the
                // next page is counted once. The inner break leads to the check below the loop,
                // which ends the call.
                if (!Fits(frame, 1) && !NewPage(frame, page)) break;
                const CCat& entry = *entries[m_entry];
                m_groups.MarkOwner(entry);
                frame.PrintLine(CheckinEntryLine(frame, entry));
                m_paid += entry.Paid();
                m_due += entry.Due();
            }
            if (m_entry < entries.size()) break;
            m_step = EStep::Totals;
        }
        // The blank line and the totals stay together.
        if (!Fits(frame, 2) && !NewPage(frame, page)) break;
        frame.NewLine();
        frame.UseFont(kTotalsSize);
        frame.PrintLineF("Paid: $%2.2f, Due: $%2.2f", m_paid.Dollars(), m_due.Dollars());
        // Every exhibitor has a page of his or her own.
        frame.SetCursorY(frame.Bottom());
        m_exhibitor = nullptr;
    }
    m_y = frame.CursorY();
    // An exhibitor still held means an unfinished sheet, and so another page.
    return !m_exhibitor;
}

bool CCheckinSheetsPage::NewPage(CReportFrame& frame, int page) {
    // With the counter at 2, a call for page 2 stops here, while a call for page 4 goes on to page
    // 3.
    if (frame.PageCounter() == page) return false;
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetCursorY(frame.UnitY(kPageTop));
    return true;
}

std::unique_ptr<CReportPage> MakeCheckinSheetsPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CCheckinSheetsPage>(document.Entries(), document.People(), data.Catalog(), data.Host());
}

/*
 * Places a label for each catalog entry not deleted, one pitch below the last, however many lines
 * its text takes. LayOutPage keeps its place in m_cursor and m_y; it lays out the pages before the
 * one asked for on the way and stops at the first label that no longer fits on that page. Reset
 * must run first, since it puts the cursor at the bottom so that the first label opens page 1.
 */
#include "reports/benching_labels.h"

#include "app/document.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/class_abbreviation.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kBaseSize = 12;
constexpr int kNumberSize = 12;
constexpr int kTextSize = 10;
constexpr int kLabelPitch = 1200;
constexpr std::size_t kOwnerWidth = 40;
}  // namespace

CBenchingLabelsPage::CBenchingLabelsPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_groups(entries, people, catalog, host), m_host(host) {}

void CBenchingLabelsPage::Reset(CReportFrame& frame) {
    frame.SetPageCounter(0);
    m_cursor = 0;
    m_y = frame.Bottom();
    m_cancelled = false;
}

bool CBenchingLabelsPage::LayOutPage(CReportFrame& frame, int page) {
    frame.SetLineSize(kBaseSize);
    frame.UseFont(0);
    frame.SetLeftMargin(0);
    frame.SetCursorY(m_y);
    const CCatList& catalog = m_groups.Catalog();
    const int pitch = frame.UnitHeight(kLabelPitch);
    for (; m_cursor < catalog.Size(); ++m_cursor) {
        const CCat& entry = catalog.At(m_cursor);
        if (entry.Deleted()) continue;
        // A label needs its whole pitch: with a pitch of 100 and a page from 0 to 1150, eleven
        // labels start at 0 to 1000, and a twelfth would end at 1200.
        if (frame.CursorY() + pitch > frame.Bottom()) {
            if (frame.PageCounter() == page) {
                m_y = frame.CursorY();
                // m_cursor still points at the entry that did not fit, so it heads the next page.
                // After a Cancel the true given here ends the report.
                return m_cancelled;
            }
            frame.SetPageCounter(frame.PageCounter() + 1);
            frame.SetCursorY(frame.UnitY(0));
        }
        // Label moves the cursor by its own lines, so the next label is measured from this top to
        // stay on the pitch.
        const int top = frame.CursorY();
        Label(frame, entry);
        frame.SetCursorY(top + pitch);
    }
    m_y = frame.CursorY();
    return true;
}

void CBenchingLabelsPage::Label(CReportFrame& frame, const CCat& entry) {
    frame.UseFont(kNumberSize);
    std::string number = Format(" %4d", entry.CatalogNumber());
    // Number 57 with a double cage and grooming space reads "   57 ( DOUBLE GROOMING )".
    if (entry.DoubleCage() || entry.SalesCage() || entry.GroomingSpace()) {
        number += " ( ";
        if (entry.DoubleCage()) number += "DOUBLE ";
        if (entry.SalesCage()) number += "SALES ";
        if (entry.GroomingSpace()) number += "GROOMING ";
        number += ")";
    }
    frame.PrintLine(number);
    frame.NewLine();

    frame.UseFont(kTextSize);
    if (const CPerson* owner = m_groups.OwnerOf(entry)) {
        frame.PrintLine(std::string(owner->Name().substr(0, kOwnerWidth)));
    } else {
        // Asked only on the page being printed, once the clerk has not yet
        // chosen to stop.
        if (frame.IsDrawing() && !m_cancelled &&
            m_host.MessageBox(Format("Warning: No owner was found for '%s'!", entry.Name().c_str()), EButtons::OkCancel,
                              EIcon::Stop) == EAnswer::Cancel)
            m_cancelled = true;
        // A blank line in place of the owner keeps the class and the cat's name at the same height
        // on the label.
        frame.NewLine();
    }
    frame.PrintLineF("%s %s", ReportClassAbbreviation(frame, entry), entry.Name().c_str());
}

std::unique_ptr<CReportPage> MakeBenchingLabelsPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CBenchingLabelsPage>(document.Entries(), document.People(), data.Catalog(), data.Host());
}

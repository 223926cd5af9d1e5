/*
 * Walks the people list and prints each exhibitor's lines, one page per LayOutPage call. The
 * cursor into the list and the frame's page counter carry over between calls, so a page goes on
 * where the last one stopped. BeginJob and Reset only clear the started flag; the next LayOutPage
 * then restarts the numbering and the exhibitor groups.
 */
#include "reports/exhibitor_list.h"

#include "app/document.h"
#include "model/people.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kPageTop = 400;
// Left margins: the address list's, and the exhibitor list's on odd and on
// even printed pages.
constexpr int kAddressMargin = 400;
constexpr int kOddMargin = 1000;
constexpr int kEvenMargin = 500;
constexpr int kAddressTitleColumn = 37;
constexpr int kExhibitorTitleColumn = 32;
}  // namespace

// The groups keep references, so the lists and the host must outlive the page.
CExhibitorListPage::CExhibitorListPage(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_groups(entries, people, catalog, host) {}

void CExhibitorListPage::BeginJob(CReportFrame& frame) {
    m_variant = frame.Variant() != 0 ? EListVariant::Addresses : EListVariant::Exhibitors;
    m_started = false;
}

void CExhibitorListPage::Reset(CReportFrame&) { m_started = false; }

void CExhibitorListPage::StartLayout(CReportFrame& frame) {
    frame.SetPageCounter(0);
    m_cursor = 0;
    m_groups.StartLayout();
    frame.SetWorkLine(std::string());
    frame.SetSecondLine(std::string());
    frame.SetFooterWidth(m_variant == EListVariant::Addresses ? kAddressListWidth : kExhibitorListWidth);
    // With the cursor at the bottom, the first exhibitor finds no room, and that opens the first
    // page.
    frame.SetCursorY(frame.Bottom());
    m_started = true;
}

void CExhibitorListPage::StartPage(CReportFrame& frame) {
    frame.SetPageCounter(frame.PageCounter() + 1);
    const bool addresses = m_variant == EListVariant::Addresses;
    // The printed number decides: with an offset of 11, the job's first page is 12 and gets the
    // even margin.
    const bool odd = (frame.PageCounter() + frame.PageOffset()) % 2 != 0;
    frame.SetLeftMargin(frame.UnitX(addresses ? kAddressMargin : odd ? kOddMargin : kEvenMargin));
    frame.SetCursorY(frame.UnitY(kPageTop));
    frame.TabTo(addresses ? kAddressTitleColumn : kExhibitorTitleColumn);
    frame.PrintLine("Exhibitor List");
    frame.NewLine();
}

bool CExhibitorListPage::LayOutPage(CReportFrame& frame, int page) {
    if (!m_started) StartLayout(frame);
    UseListSize(frame);
    CPeople& people = m_groups.People();
    while (m_cursor < people.Size()) {
        CPerson& person = people.At(m_cursor);
        // This call with false supplies the line count for the room test; the call with true waits
        // until the right page is open.
        const int lines = ListLines(frame, m_groups, person, false, m_variant);
        // Somebody who prints nothing needs no room, and must not open a
        // page of its own after the last exhibitor.
        if (lines == 0) {
            ++m_cursor;
            continue;
        }
        // One line more than needed is kept free: three lines at a height of 50 need the cursor
        // more than 200 above the bottom.
        if (frame.CursorY() + (lines + 1) * frame.LineHeight() >= frame.Bottom()) {
            // The requested page is already open and full. The cursor stays on this person, who is
            // measured again and opens the next page.
            if (frame.PageCounter() == page) {
                frame.PageFooter();
                return false;
            }
            StartPage(frame);
        }
        ListLines(frame, m_groups, person, true, m_variant);
        const bool twoLines = !frame.SecondLine().empty();
        // The one or two text lines come last in the count: 4 lines with a second line make 2 line
        // feeds, then both texts.
        for (int blank = lines - (twoLines ? 2 : 1); blank > 0; --blank) frame.NewLine();
        frame.PrintLine(frame.WorkLine());
        if (twoLines) frame.PrintLine(frame.SecondLine());
        ++m_cursor;
    }
    // A show without exhibitors still gets its page.
    if (frame.PageCounter() < page) StartPage(frame);
    frame.PageFooter();
    return true;
}

// The numbering a catalog left is for the one list that follows it.
void CExhibitorListPage::EndJob(CReportFrame& frame) { frame.SetPageOffset(0); }

std::unique_ptr<CReportPage> MakeExhibitorListPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CExhibitorListPage>(document.Entries(), document.People(), data.Catalog(), data.Host());
}

/*
 * Breaks the report lines of each ring into pages, then draws those pages as the frame asks for
 * them. A layout function given to the constructor returns the finished pages. CBookPaginator
 * fills such pages when called in the order StartRing, StartSection, AddBlock for the content,
 * then FinishRing. BeginJob marks the old layout as stale, the next Reset or LayOutPage builds
 * m_pages anew, and LayOutPage picks a page from it by number.
 */
#include "reports/ring_pages.h"

#include <algorithm>
#include <ctime>

#include "model/name_order.h"
#include "model/people.h"
#include "model/person.h"
#include "platform/format.h"
#include "reports/report_frame.h"

namespace {
constexpr int kPageSize = 10;
constexpr int kTitleSize = 12;
constexpr int kMargin = 600;
constexpr int kPageTop = 300;
constexpr int kHeaderLines = 3;  // ring and judge, title, a blank line
constexpr int kFooterLines = 2;  // a blank line, the stamp and page number
// Letter and A4 both hold this many columns at the pages' size.
constexpr int kWidestPage = 80;
// The pages' size advances this much (1/1200 inch) a character.
constexpr int kCharAdvance = 100;
}  // namespace

CBookLine BoldLine(std::string text) {
    CBookLine line;
    line.style = CBookLine::EStyle::Bold;
    line.text = std::move(text);
    return line;
}

// At least one line a page, so that AddBlock can place its lines even when the paper leaves no
// room for a body.
CBookPaginator::CBookPaginator(std::vector<CBookPage>& pages, int linesPerPage)
    : m_pages(pages), m_linesPerPage(std::max(linesPerPage, 1)) {}

void CBookPaginator::StartSection(const std::string& judge, const std::string& title) {
    m_judge = judge;
    m_title = title;
    NewPage();
}

void CBookPaginator::AddBlock(CBookLines&& block) {
    if (block.empty()) return;
    // The ring has no page yet; Current() would give the last page of the ring before, or have no
    // page to give.
    if (m_pages.size() == m_first) NewPage();
    // A block that does not open its page is set off by a blank line, which takes room too: with
    // 50 lines a page and 45 used, a block of 5 needs 6 and goes to a new page.
    const int needed = static_cast<int>(block.size()) + (Current().lines.empty() ? 0 : 1);
    // A block longer than a whole page cannot be kept together, so it starts where it is and runs
    // over in the loop below.
    if (Room() < needed && static_cast<int>(block.size()) <= m_linesPerPage) NewPage();
    if (!Current().lines.empty()) Current().lines.emplace_back();
    for (CBookLine& line : block) {
        if (Room() <= 0) NewPage();
        Current().lines.push_back(std::move(line));
    }
}

// Must run after the ring's last block and before the next StartRing, which moves m_first on to
// the following ring.
void CBookPaginator::FinishRing() {
    const int count = static_cast<int>(m_pages.size() - m_first);
    for (int i = 0; i < count; ++i) {
        CBookPage& page = m_pages[m_first + static_cast<std::size_t>(i)];
        page.pageInRing = i + 1;
        page.pagesInRing = count;
    }
}

void CBookPaginator::NewPage() {
    CBookPage& page = m_pages.emplace_back();
    page.ring = m_ring;
    page.judge = m_judge;
    page.section = m_title;
}

std::string DayStampText(const CDayStamp& stamp) {
    if (stamp.lastEvent == 0) return "No show-day events yet";
    std::tm local{};
    const std::time_t time = stamp.time;
    // Without a local time the event number alone still tells two copies apart.
    if (!localtime_r(&time, &local)) return Format("Show day event %d", stamp.lastEvent);
    // The program's own date form, as the entries' dates of change.
    return Format("Show day event %d, %.2d-%.2d-%.2d %.2d:%.2d", stamp.lastEvent, local.tm_mon + 1, local.tm_mday,
                  local.tm_year % 100, local.tm_hour, local.tm_min);
}

std::string BookJudgeName(const CPeople& people, std::int32_t judge) {
    const CPerson* person = people.FindById(judge);
    if (!person) return Format("(judge %d is not in the show's people)", static_cast<int>(judge));
    return ToFirstLast(person->Name());
}

// The references are kept, not copied, so the owner's objects and its ring number must outlive the
// report.
CRingPagesReport::CRingPagesReport(const CCatList& catalog, const CShow& show, const CPeople& people,
                                   const CDayState& day, const int& ring, CRingPagesLayout layout)
    : m_catalog(catalog), m_show(show), m_people(people), m_day(day), m_ring(ring), m_layout(layout) {}

void CRingPagesReport::BeginJob(CReportFrame&) { m_laidOut = false; }

void CRingPagesReport::Reset(CReportFrame& frame) {
    // Laid out once a job: a page out of sequence draws from the same pages.
    if (m_laidOut) return;
    // Size and font come before LineHeight, since the line count is worked out from the height
    // they give.
    frame.SetLineSize(kPageSize);
    frame.UseFont(0);
    const int lineHeight = std::max(frame.LineHeight(), 1);
    // With 3000 device units from top to bottom and lines of 50, 60 lines fit and 55 are left for
    // the body.
    const int linesPerPage = (frame.Bottom() - frame.UnitY(kPageTop)) / lineHeight - kHeaderLines - kFooterLines;
    // A width of 10200 gives (10200 - 1200) / 100 = 90 columns, which the call below cuts to 80.
    const int columns = (frame.PageWidth() - 2 * kMargin) / kCharAdvance;
    m_pages = m_layout(m_show, m_catalog, m_people, m_day, m_ring, linesPerPage, std::min(kWidestPage, columns));
    m_laidOut = true;
}

bool CRingPagesReport::LayOutPage(CReportFrame& frame, int page) {
    if (!m_laidOut) Reset(frame);
    frame.SetPageCounter(page);
    if (m_pages.empty()) {
        // Nothing to print: the page says why rather than coming out blank.
        frame.SetLineSize(kPageSize);
        frame.UseFont(0);
        frame.SetLeftMargin(frame.UnitX(kMargin));
        frame.SetCursorY(frame.UnitY(kPageTop));
        frame.PrintLine(m_ring == 0 ? "No ring of this show has a judge: set the rings' judges in Show Info."
                                    : Format("Ring %d has no judge: set its judges in Show Info.", m_ring));
        return true;
    }
    // Pages count from 1; a lower number gives the first page. The result is true from the last
    // page on: of three pages, page 3 has index 2, and 2 + 1 >= 3.
    const std::size_t index = static_cast<std::size_t>(std::max(page, 1) - 1);
    if (frame.IsDrawing() && index < m_pages.size()) DrawPage(frame, m_pages[index]);
    return index + 1 >= m_pages.size();
}

void CRingPagesReport::DrawPage(CReportFrame& frame, const CBookPage& page) {
    frame.SetLineSize(kPageSize);
    frame.SetLeftMargin(frame.UnitX(kMargin));
    frame.SetCursorY(frame.UnitY(kPageTop));
    frame.UseBold(kTitleSize);
    frame.PrintLineF("Ring %d   Judge: %s", page.ring, page.judge.c_str());
    frame.PrintLine(page.section);
    frame.UseFont(0);
    frame.NewLine();

    for (const CBookLine& line : page.lines) {
        if (line.style == CBookLine::EStyle::Bold)
            frame.UseBold(0);
        else
            frame.UseFont(0);
        // Strikes are drawn before PrintLine, while the cursor is still on this line. Without a
        // canvas the text is printed and the strikes are left out.
        if (CCanvas* canvas = frame.Canvas(); canvas && !line.strikes.empty()) {
            // Through the middle of the digits: half way down to the foot of the text.
            const CRect foot = frame.UnderlineRule(1);
            const int thickness = std::max(1, foot.bottom - foot.top);
            // With the cursor at 100 and the foot at 120, the bar's lower edge is at 100 + 20 * 3
            // / 5 = 112.
            const int middle = frame.CursorY() + (foot.bottom - frame.CursorY()) * 3 / 5;
            for (const CBookLine::CStrike& strike : line.strikes) {
                const int x = frame.LeftMargin() + strike.column * frame.CharWidth();
                canvas->FillRect({x, middle - thickness, x + strike.length * frame.CharWidth(), middle},
                                 ESysColor::WindowText);
            }
        }
        frame.PrintLine(line.text);
    }

    frame.UseFont(0);
    // The footer is set from the bottom up, so it stands at the same height however few lines the
    // body has.
    frame.SetCursorY(frame.Bottom() - frame.LineHeight());
    std::string footer = Format("Ring %d   %s", page.ring, DayStampText(m_day.stamp).c_str());
    const std::string number = Format("page %d of %d", page.pageInRing, page.pagesInRing);
    // Padding puts the page number's last character in column 80: "page 3 of 12" has 12
    // characters, so the stamp is filled up to 68.
    PadText(footer, kWidestPage - static_cast<int>(number.size()), ' ');
    frame.PrintLine(footer + number);
}

/*
 * Walks the people list and prints one line of sums for each person whom CExhibitorGroups names as
 * the exhibitor of a group, then the job's totals, with a footer on every page. An exhibitor is
 * tested and summed first, held in m_pending until a page has room, and only then printed, marked
 * and added to the totals. The position in the people list and the pending sums carry over between
 * LayOutPage calls, and StartLayout clears them after a Reset.
 */
#include "reports/funds_by_exhibitor.h"

#include "app/document.h"
#include "model/cat.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "reports/list_lines.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kLeftMargin = 500;
constexpr int kPageTop = 400;
constexpr int kFooterWidth = 85;
constexpr int kClubWidth = 70;
constexpr std::size_t kNameLength = 40;
constexpr int kDotsEnd = 43;

char FirstOf(const std::string& text) { return text.empty() ? '\0' : text.front(); }
}  // namespace

// For example, "Smith" and its blank take 6 columns and 37 dots follow; a name of 40 characters or
// more still keeps a blank and two dots before the sums.
std::string ExhibitorFundsLine(const std::string& name, const CExhibitorFunds& funds) {
    std::string line = name.substr(0, kNameLength) + " ";
    PadText(line, kDotsEnd, '.');
    if (funds.due != CMoney())
        line += Format("  $%6.2f  $%6.2f    %2d       %2d       %2d", funds.paid.Dollars(), funds.due.Dollars(),
                       funds.entries, funds.doubles, funds.grooming);
    else
        line += Format("  $%6.2f             %2d       %2d       %2d", funds.paid.Dollars(), funds.entries,
                       funds.doubles, funds.grooming);
    return line;
}

CFundsByExhibitorPage::CFundsByExhibitorPage(CCatList& entries, CPeople& people, const CCatList& catalog,
                                             const CShow& show, CHost& host, const CClock& clock)
    : m_groups(entries, people, catalog, host), m_show(show), m_clock(clock) {}

void CFundsByExhibitorPage::Reset(CReportFrame&) { m_started = false; }

void CFundsByExhibitorPage::StartLayout(CReportFrame& frame) {
    frame.SetPageCounter(0);
    // This clears the people's report marks; with the marks of an earlier pass still set, groups
    // that pass had listed would be skipped.
    m_groups.StartLayout();
    m_cursor = 0;
    m_pending.reset();
    frame.Totals() = CReportTotals{};
    m_doubles = m_grooming = 0;
    frame.SetFooterWidth(kFooterWidth);
    // The work line holds the name of the last exhibitor summed; while it is empty, no blank line
    // goes before the first one.
    frame.SetWorkLine(std::string());
    std::string club = m_show.ClubName();
    PadText(club, kClubWidth, ' ');
    frame.SetSecondLine(club);
    frame.SetCursorY(frame.Bottom());
    m_started = true;
}

void CFundsByExhibitorPage::StartPage(CReportFrame& frame) {
    frame.SetPageCounter(frame.PageCounter() + 1);
    frame.SetCursorY(frame.UnitY(kPageTop));
    frame.PrintLine("        Exhibitor                             Paid      Due    Entries  Doubles  Grooming");
    frame.NewLine();
}

void CFundsByExhibitorPage::Footer(CReportFrame& frame) {
    // This lies below the limit for exhibitor lines, so the next LayOutPage call finds no room and
    // opens a new page.
    frame.SetCursorY(frame.Bottom() - frame.LineHeight());
    frame.PrintLineF("%s%s   page %d", frame.SecondLine().c_str(), TodayText(m_clock).c_str(), frame.PageCounter());
}

bool CFundsByExhibitorPage::LayOutPage(CReportFrame& frame, int page) {
    frame.SetPageOffset(0);
    if (!m_started) StartLayout(frame);
    UseListSize(frame);
    frame.SetLeftMargin(frame.UnitX(kLeftMargin));
    const int line = frame.LineHeight();
    // The footer's line and one blank above it stay free.
    const int fundsBottom = frame.Bottom() - 2 * line;
    CPeople& people = m_groups.People();
    CReportTotals& totals = frame.Totals();
    while (m_cursor < people.Size()) {
        CPerson& person = people.At(m_cursor);
        if (!m_pending) {
            if (!m_groups.ExhibitorOf(frame, person, true)) {
                ++m_cursor;
                continue;
            }
            CExhibitorFunds funds;
            for (const CCat* entry : m_groups.EntriesOf(m_groups.NumberOf(person))) {
                ++funds.entries;
                funds.paid += CMoney::FromAmount(entry->Paid());
                funds.due += CMoney::FromAmount(entry->Due());
                // An entry with both a double and a sales cage counts as two.
                funds.doubles += (entry->DoubleCage() ? 1 : 0) + (entry->SalesCage() ? 1 : 0);
                funds.grooming += entry->GroomingSpace() ? 1 : 0;
            }
            // A new initial letter is set off by a blank line.
            if (!frame.WorkLine().empty() && FirstOf(frame.WorkLine()) != FirstOf(person.Name()))
                frame.SetCursorY(frame.CursorY() + line);
            // Set when the sums are taken, not when the line is printed, so an exhibitor carried
            // to the next page gets no blank line above it there.
            frame.SetWorkLine(person.Name());
            m_pending = funds;
        }
        if (frame.CursorY() + line > fundsBottom) {
            if (frame.PageCounter() == page) {
                Footer(frame);
                return false;
            }
            StartPage(frame);
        }
        const CExhibitorFunds& funds = *m_pending;
        frame.PrintLine(ExhibitorFundsLine(person.Name(), funds));
        // Marking the owners of the whole group keeps ExhibitorOf from listing it again under a
        // person who comes later in the list. It waits until the line is printed.
        for (const CCat* entry : m_groups.EntriesOf(m_groups.NumberOf(person))) m_groups.MarkOwner(*entry);
        totals.paid += funds.paid;
        totals.due += funds.due;
        totals.entries += funds.entries;
        m_doubles += funds.doubles;
        m_grooming += funds.grooming;
        // funds refers into m_pending, so the reset must follow the last use of the sums.
        m_pending.reset();
        ++m_cursor;
    }
    // The totals take a blank line and their own above the footer; a page
    // without room for them leaves them to the next.
    if (frame.PageCounter() == page && frame.CursorY() + line > fundsBottom) {
        Footer(frame);
        return false;
    }
    if (frame.PageCounter() < page) StartPage(frame);
    // The blank line kept free above the footer is used here: with the bottom at 1000, lines of 40
    // and the position at 880, the blank takes 880 to 920, the totals 920 to 960, and the footer
    // starts at 960.
    frame.NewLine();
    frame.PrintLineF("                         Totals %s:  $%8.2f $%7.2f  %4d     %4d     %4d",
                     TodayText(m_clock).c_str(), totals.paid.Dollars(), totals.due.Dollars(), totals.entries, m_doubles,
                     m_grooming);
    Footer(frame);
    return true;
}

std::unique_ptr<CReportPage> MakeFundsByExhibitorPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CFundsByExhibitorPage>(document.Entries(), document.People(), data.Catalog(),
                                                   document.Show(), data.Host(), document.Clock());
}

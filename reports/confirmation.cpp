/*
 * Lays out the confirmation page by page from the confirm list. The first LayOutPage after a Reset
 * runs StartLayout, which clears the sums and looks up the clerk; page 1 then gets its cover from
 * LayOutCover, and Walk prints entries from m_cursor until the page is full. Walk ends with the
 * total line and the confirmation message, which may need a page of its own. Passes compares the
 * cursor with m_confirmBottom, the limit that decides the page breaks. The text helpers at the top
 * are shared with the emailed confirmation.
 */
#include "reports/confirmation.h"

#include <cstdlib>

#include "app/confirm_commands.h"
#include "app/confirm_list.h"
#include "app/document.h"
#include "model/cat.h"
#include "model/name_order.h"
#include "model/people.h"
#include "model/person.h"
#include "model/show.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/class_heading.h"
#include "reports/entry_block.h"
#include "reports/report_frame.h"
#include "reports/report_registry.h"

namespace {
constexpr int kCoverMargin = 1200;
constexpr int kEntryMargin = 200;
constexpr int kAddresseeMargin = 4600;
constexpr int kCoverTop = 800;
constexpr int kHeaderTop = 600;
constexpr int kMessageTop = 1200;
constexpr int kHeadingSize = 12;
constexpr int kTallPageSize = 10;
constexpr int kEntriesForTallPageSize = 4;
constexpr int kHeaderWidth = 75;

int ShortOrTall(const CReportFrame& frame, int shortPage, int tallPage) {
    return frame.IsShortPage() ? shortPage : tallPage;
}

// Without a state the comma goes too, so that the city is followed directly by the postal code.
void PrintCityLine(CReportFrame& frame, const std::string& city, const std::string& state,
                   const std::string& postalCode) {
    if (state.empty())
        frame.PrintLineF("%s   %s", city.c_str(), postalCode.c_str());
    else
        frame.PrintLineF("%s, %s   %s", city.c_str(), state.c_str(), postalCode.c_str());
}
}  // namespace

// Works on whole cents to avoid rounding. The sign is kept apart because the division would lose
// it: -5 cents gives 0 and 5, printed as "-0.05". An amount that is not exact is rounded by the
// format instead.
std::string CentsText(const CMoney& amount) {
    if (!amount.IsExact()) return Format("%.2f", amount.Dollars());
    const std::int64_t cents = amount.Cents();
    const char* sign = cents < 0 ? "-" : "";
    const long long magnitude = std::llabs(static_cast<long long>(cents));
    return Format("%s%lld.%02lld", sign, magnitude / 100, magnitude % 100);
}

std::string ConfirmTotalLine(int entries, const CMoney& paid, const CMoney& due) {
    return Format(">>> %d entries (listed), total paid: $%s, total due: $%s <<<", entries, CentsText(paid).c_str(),
                  CentsText(due).c_str());
}

int ConfirmationMessageLength(const CShow& show) {
    int length = 0;
    for (int line = 0; line < kConfirmationLines; ++line)
        if (!show.ConfirmationLine(line).empty()) length = line + 1;
    return length;
}

// The page keeps references, so the document, the list and the host must outlive it.
CConfirmationPage::CConfirmationPage(CRoskDoc& document, CConfirmList& list, CHost& host)
    : m_document(document), m_list(list), m_host(host) {}

// Only the flag is cleared; the next LayOutPage sets up everything else, once its font and line
// size are in place.
void CConfirmationPage::Reset(CReportFrame&) { m_started = false; }

// True when that many lines would not fit above the limit; lines that end exactly on it still fit.
bool CConfirmationPage::Passes(const CReportFrame& frame, int lines) const {
    return frame.CursorY() + lines * frame.LineHeight() > m_confirmBottom;
}

void CConfirmationPage::StartLayout(CReportFrame& frame) {
    m_listing.emplace(frame, m_host, m_document.People(), m_document.ShowDate());
    m_listing->State().fresh = true;
    // The counter starts at 1 because the cover already belongs to page 1, so no page has to be
    // opened for it.
    frame.SetPageCounter(1);
    // One line is held back at the foot of the page for the notice that the entries continue.
    m_confirmBottom = frame.Bottom() - frame.LineHeight();
    frame.Totals() = CReportTotals{};
    m_paid = m_due = CMoney();
    m_cursor = 0;
    m_totalDone = false;
    // The same height that LayOutCover gives to entries below a cover sheet.
    frame.SetCursorY(frame.UnitY(ShortOrTall(frame, 9000, 8500)));
    const CShow& show = m_document.Show();
    // Stays null when no clerk is chosen or the id is not found, and the code below tests for
    // that.
    m_clerk = show.EntryClerk() == 0 ? nullptr : m_document.People().FindById(show.EntryClerk());
    // A short page takes a single entry below the cover. With two entries on a short page they all
    // start on page 2, even if the show wants entries on the cover.
    m_entriesOnCover = show.EntriesOnCover() && !(frame.IsShortPage() && m_list.Size() > 1);
    m_started = true;
}

void CConfirmationPage::PrintAddress(CReportFrame& frame, const CCat& entry) {
    if (entry.SendTo() == ESendTo::Agent) {
        frame.PrintLine(ToFirstLast(entry.AgentName()));
        frame.PrintLine(entry.AgentStreet());
        PrintCityLine(frame, entry.AgentCity(), entry.AgentState(), entry.AgentPostalCode());
        return;
    }
    const CPerson* owner = m_listing->OwnerOf(entry);
    // An entry whose owner is not found leaves the address blank.
    if (!owner) return;
    frame.PrintLine(ToFirstLast(owner->Name()));
    frame.PrintLine(owner->Street());
    PrintCityLine(frame, owner->City(), owner->State(), owner->PostalCode());
}

void CConfirmationPage::LayOutCover(CReportFrame& frame) {
    const CShow& show = m_document.Show();
    const bool coverSheet = show.CoverSheet();
    frame.SetLeftMargin(frame.UnitX(kCoverMargin));
    frame.SetCursorY(frame.UnitY(kCoverTop));
    // The return address needs a clerk. Without one, even a show with a cover sheet gets just the
    // cover message here, though the addressee below is still printed.
    if (coverSheet && m_clerk) {
        // Blank lines are printed as well, which keeps the message as it was set out; the other
        // branch leaves them out.
        for (int line = 0; line < kCoverLines; ++line) frame.PrintLine(show.CoverLine(line));
        frame.SetLeftMargin(frame.UnitX(kEntryMargin));
        frame.SetCursorY(frame.UnitY(ShortOrTall(frame, 4600, 4300)));
        frame.UseBold(kHeadingSize);
        frame.PrintLine(show.ClubName());
        frame.UseFont(0);
        frame.PrintLine("c/o " + ToFirstLast(m_clerk->Name()));
        frame.PrintLine(m_clerk->Street());
        PrintCityLine(frame, m_clerk->City(), m_clerk->State(), m_clerk->PostalCode());
    } else {
        if (!m_clerk && frame.IsDrawing()) m_host.MessageBox(kNoClerkMessage, EButtons::Ok, EIcon::Stop);
        for (int line = 0; line < kCoverLines; ++line)
            if (!show.CoverLine(line).empty()) frame.PrintLine(show.CoverLine(line));
        frame.NewLine();
        frame.NewLine();
    }

    // The first entry of the list decides the addressee, so an empty list has none.
    if (coverSheet && !m_list.IsEmpty()) {
        frame.UseBold(kHeadingSize);
        frame.SetLeftMargin(frame.UnitX(kAddresseeMargin));
        frame.SetCursorY(frame.UnitY(ShortOrTall(frame, 6300, 5900)));
        PrintAddress(frame, m_list.At(0));
        frame.UseFont(0);
    }

    // The list the clerk confirms is grouped when its confirmation is seen.
    if (frame.IsDrawing()) GroupConfirmList(m_document, m_list, m_host);

    frame.SetLeftMargin(frame.UnitX(kEntryMargin));
    if (coverSheet) {
        frame.SetCursorY(frame.UnitY(ShortOrTall(frame, 8400, 7800)));
        frame.UseBold(kHeadingSize);
        frame.PrintLine("Show Confirmation - Please Read");
        frame.UseFont(0);
        if (frame.IsShortPage()) {
            frame.SetCursorY(frame.UnitY(8700));
            frame.PrintLine("____");
        }
    }
    // One unit past the limit makes Passes true for whatever comes first, so Walk ends page 1
    // before printing an entry.
    if (!m_entriesOnCover) {
        // The first entry starts page 2.
        frame.SetCursorY(m_confirmBottom + 1);
    } else if (coverSheet) {
        // Exactly four entries on a tall page are set in line size 10. LayOutPage goes back to 12
        // at the start of the next page.
        if (!frame.IsShortPage() && m_list.Size() == kEntriesForTallPageSize) {
            frame.SetLineSize(kTallPageSize);
            frame.UseFont(0);
        }
        frame.SetCursorY(frame.UnitY(ShortOrTall(frame, 9000, 8500)));
    }
}

void CConfirmationPage::PageHeader(CReportFrame& frame) {
    const CShow& show = m_document.Show();
    frame.SetCursorY(frame.UnitY(kHeaderTop));
    frame.UseBold(kHeadingSize);
    frame.PrintCentred(show.CatalogListing(), kHeaderWidth);
    frame.UseFont(0);
    if (m_clerk) {
        frame.PrintCentred("Entry Clerk: " + ToFirstLast(m_clerk->Name()), kHeaderWidth);
        frame.PrintCentred(m_clerk->Street(), kHeaderWidth);
        if (m_clerk->State().empty())
            frame.PrintCentred(Format("%s  %s", m_clerk->City().c_str(), m_clerk->PostalCode().c_str()), kHeaderWidth);
        else
            frame.PrintCentred(
                Format("%s, %s  %s", m_clerk->City().c_str(), m_clerk->State().c_str(), m_clerk->PostalCode().c_str()),
                kHeaderWidth);
        if (m_clerk->Email().empty())
            frame.PrintCentred(Format("%d-%s", m_clerk->AreaCode(), m_clerk->Phone().c_str()), kHeaderWidth);
        else
            frame.PrintCentred(
                Format("%d-%s  <%s>", m_clerk->AreaCode(), m_clerk->Phone().c_str(), m_clerk->Email().c_str()),
                kHeaderWidth);
    }
    frame.NewLine();
    // Finds the last filled cover line, so that blanks between lines are kept and those at the end
    // dropped.
    int last = 0;
    for (int line = 0; line < kCoverLines; ++line)
        if (!show.CoverLine(line).empty()) last = line + 1;
    for (int line = 0; line < last; ++line) frame.PrintCentred(show.CoverLine(line), kHeaderWidth);
    frame.NewLine();
    frame.NewLine();
}

// Goes on from m_cursor and returns false when the page asked for is full, true when everything is
// printed. A page before the one asked for is not a reason to stop: the counter moves on and the
// layout continues.
bool CConfirmationPage::Walk(CReportFrame& frame, int page) {
    CListingState& state = m_listing->State();
    while (m_cursor < m_list.Size()) {
        CCat& entry = m_list.At(m_cursor);
        state.breed = entry.Breed();
        const int lines = EntryLineCount(*m_listing, entry);
        // The fit is tested once per entry, with three lines to spare. After a page change the
        // entry is printed without a second test, so one taller than a page cannot open pages
        // without end.
        if (Passes(frame, lines + 3)) {
            // Stops before the sums and m_cursor change, so the entry is neither lost nor counted
            // twice when the next call takes it up.
            if (frame.PageCounter() == page) {
                // Page 1 gets the notice only if the show wants entries on the cover; otherwise
                // there are none for it to continue.
                if (page != 1 || m_document.Show().EntriesOnCover()) frame.PrintLine(kEntriesContinue);
                return false;
            }
            frame.SetPageCounter(frame.PageCounter() + 1);
            PageHeader(frame);
        }
        m_paid += entry.Paid();
        m_due += entry.Due();
        PrintClassHeading(*m_listing, entry, 0);
        PrintEntryBlock(*m_listing, entry, 0);
        PrintFlagsLine(*m_listing, entry);
        PrintMoneyLine(*m_listing, entry);
        frame.NewLine();
        ++frame.Totals().entries;
        ++m_cursor;
    }
    CReportTotals& totals = frame.Totals();
    totals.paid = m_paid;
    totals.due = m_due;
    // Walk is entered again after the last entry if the message moves to another page, and the
    // flag keeps the total from being printed twice.
    if (!m_totalDone) {
        m_totalDone = true;
        if (m_list.Size() >= 2) {
            frame.UseBold(0);
            frame.PrintLine(ConfirmTotalLine(totals.entries, m_paid, m_due));
            frame.UseFont(0);
            // No notice can follow any more, so the line held back for it is released to the
            // message.
            m_confirmBottom = frame.Bottom();
        }
    }

    const CShow& show = m_document.Show();
    const int length = ConfirmationMessageLength(show);
    if (length != 0) {
        // The message is kept whole: its lines and the two blank lines before it must fit
        // together, or it moves to a page without the header block.
        if (Passes(frame, length + 2)) {
            if (frame.PageCounter() == page) {
                frame.SetCursorY(m_confirmBottom);
                return false;
            }
            frame.SetPageCounter(frame.PageCounter() + 1);
            frame.SetCursorY(frame.UnitY(kMessageTop));
        }
        frame.NewLine();
        frame.NewLine();
        for (int line = 0; line < length; ++line) frame.PrintLine(show.ConfirmationLine(line));
    }
    return true;
}

bool CConfirmationPage::LayOutPage(CReportFrame& frame, int page) {
    // Line size and font come before StartLayout, which takes the page limit from the line height.
    frame.SetLineSize(kHeadingSize);
    frame.UseFont(0);
    if (!m_started) StartLayout(frame);
    if (page == 1) LayOutCover(frame);
    // Each page names its first entry's class again.
    m_listing->ResetClass();
    // Set after the cover, which changes the margin for its own blocks.
    frame.SetLeftMargin(frame.UnitX(kEntryMargin));
    return Walk(frame, page);
}

std::unique_ptr<CReportPage> MakeConfirmationPage(CReportData& data) {
    return std::make_unique<CConfirmationPage>(data.Document(), data.ConfirmList(), data.Host());
}

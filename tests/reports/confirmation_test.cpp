/*
 * Prints confirmations for a list of confirmed entries and checks what lands on each page. Each
 * test sets up a CConfirmShow, whose Confirm puts an entry in both the document and the confirm
 * list, and then runs a real report job against a recording device. PrintLines gives lines with
 * their positions; Print builds on it and keeps the text alone. The tests go from one full
 * two-page printout to spot checks of settings, line spacing, and single pages printed out of a
 * longer run.
 */
#include "reports/confirmation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "confirmation_fixture.h"
#include "fake_report.h"
#include "page_lines.h"
#include "platform/paper.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"

namespace {

using CPageTexts = std::vector<std::vector<std::string>>;

// Prints the confirmation as Print Confirmed does and gives each printed
// page's lines.
std::vector<std::vector<CDrawnLine>> PrintLines(CConfirmShow& show, EPaper paper,
                                                std::optional<CPageRange> range = std::nullopt) {
    CRecordingDevice device(PaperCaps(paper, 600));
    CFixedPrintUi ui(&device);
    CConfirmationPage routine(show.document, show.list, show.host);
    CFakeSource source;
    source.m_default = &routine;
    CReportFrame frame;
    // The job asks the source for its routine and gets the confirmation page set as default above.
    // Without a range the whole run is printed.
    RunReportJob(frame, source, ui, show.host, ReportRequestFor(EReportCommand::PrintConfirmed, false, false), range);
    std::vector<std::vector<CDrawnLine>> pages;
    // The device counts its pages from 1, while the vector returned starts at 0.
    for (int page = 1; page <= device.PageCount(); ++page) pages.push_back(DrawnLines(device, page));
    return pages;
}

CPageTexts Print(CConfirmShow& show, EPaper paper = EPaper::Letter) {
    CPageTexts pages;
    for (const auto& page : PrintLines(show, paper)) {
        pages.emplace_back();
        // Centred lines are drawn after their padding; the text is what counts.
        for (const CDrawnLine& line : page) {
            // A line of blanks only has no first character to find, and substr would throw on
            // npos, so it becomes an empty string. Trailing spaces stay, which is why some
            // expected lines end in several.
            const std::size_t text = line.text.find_first_not_of(' ');
            pages.back().push_back(text == std::string::npos ? std::string() : line.text.substr(text));
        }
    }
    return pages;
}

// Matches whole lines, not parts of them: "Sunny Valley Cat Club" is not found in a line that goes
// on with the date.
bool Has(const std::vector<std::string>& page, const std::string& text) {
    return std::find(page.begin(), page.end(), text) != page.end();
}

const std::vector<std::string> kLaterPageHeader = {
    "Sunny Valley Cat Club - March 7, 2026",
    "Entry Clerk: Carol Clerk",
    "1 Main Street",
    "Columbus, OH  43215",
    "614-555-0100  <clerk@example.com>",
    "Thank you for entering.",
    "",
    ".",
};

TEST(Confirmation, CoverSheetWithoutEntriesThenHeaderEntryAndMessage) {
    CConfirmShow show;
    // With entries kept off the cover, even a single one must start on page 2.
    show.document.Show().SetEntriesOnCover(false);
    show.Confirm({.owner = 2, .paid = 40, .due = 5});
    const CPageTexts pages = Print(show);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<std::string> cover = {
        "Thank you for entering.",
        "",
        ".",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",  // the 12 cover lines
        "Sunny Valley Cat Club",
        "c/o Carol Clerk",
        "1 Main Street",
        "Columbus, OH   43215",
        "Bob Smith",
        "4 Elm Road",
        "Dayton   45402",  // no state: city and postal code only
        "Show Confirmation - Please Read",
        "____",
    };
    EXPECT_EQ(pages[0], cover);
    // The second page is the header followed directly by the entry block, so the two lists are
    // joined and compared as one; an extra or missing line anywhere fails.
    std::vector<std::string> second = kLaterPageHeader;
    for (const char* line :
         {"CLASS 0180 - Chocolate Point (BIRMAN) Male", "CAT 1", "0181-004567     5-12-24     1/9       OPN",
          "GC Sire x GC Dam", "B: Ann Lee", "O: Bob Smith (6)     ", "1st entry", "Paid: $40.00, Due: $5.00    ",
          "Please check every entry.", "", "Call the clerk with any change."})
        second.push_back(line);
    // One entry: no total line; the message follows (blank lines draw nothing).
    EXPECT_EQ(pages[1], second);
}

// Spot checks on small lists: which lines a page holds and which it must not.
struct CConfirmCase {
    const char* name;
    // Gets a newly made show and changes its settings and entries before anything is printed.
    std::function<void(CConfirmShow&)> build;
    EPaper paper;
    std::size_t page;  // 0-based
    std::vector<std::string> present;
    // These must be missing from the page checked, though they may stand on another one.
    std::vector<std::string> absent;
};

TEST(Confirmation, LinesOfSmallConfirmLists) {
    const CConfirmCase cases[] = {
        {"no cover sheet: the message lines, then the entries and the total line",
         [](CConfirmShow& s) {
             s.document.Show().SetCoverSheet(false);
             s.Confirm({.owner = 1, .paid = 10.5f});
             // The total line adds both entries: 10.50 + 0.25 = 10.75 paid and 0 + 3 = 3.00 due.
             s.Confirm({.owner = 1, .feeKind = EFeeKind::Second, .paid = 0.25f, .due = 3});
         },
         EPaper::Legal,
         0,
         {"Thank you for entering.", ".", "2nd entry",
          ">>> 2 entries (listed), total paid: $10.75, total due: $3.00 <<<", "Please check every entry."},
         {"Show Confirmation - Please Read", "Sunny Valley Cat Club", kEntriesContinue}},
        {"entries on cover, letter, two entries: they start on page 2",
         [](CConfirmShow& s) {
             // Same settings as the legal case below, but two entries on the shorter paper: the
             // cover only says that entries continue, and none is printed on it.
             s.Confirm({.owner = 1});
             s.Confirm({.owner = 1, .feeKind = EFeeKind::Second});
         },
         EPaper::Letter,
         0,
         {"Show Confirmation - Please Read", kEntriesContinue},
         {"1st entry"}},
        {"entries on cover, legal, one entry: on the cover",
         [](CConfirmShow& s) { s.Confirm({.owner = 1}); },
         EPaper::Legal,
         0,
         {"Show Confirmation - Please Read", "1st entry", "Please check every entry."},
         {kEntriesContinue}},
        {"agent as addressee",
         [](CConfirmShow& s) {
             // The address is filled in after Confirm has already put the entry on the list, and
             // must still be printed. The name is stored surname first and printed as "John Doe".
             CCat& entry = s.Confirm({.owner = 1, .agent = "Doe, John"});
             entry.SetSendTo(ESendTo::Agent);
             entry.SetAgentStreet("9 Pine Court");
             entry.SetAgentCity("Akron");
             entry.SetAgentState("OH");
             entry.SetAgentPostalCode("44301");
         },
         EPaper::Letter,
         0,
         {"John Doe", "9 Pine Court", "Akron, OH   44301"},
         {"Ann Lee"}},
        {"fee kind 0 gives ?",
         [](CConfirmShow& s) { s.Confirm({.owner = 1, .feeKind = EFeeKind::None}); },
         EPaper::Legal,
         0,
         {"? entry"},
         {}},
        {"a catalog note shows on the owner line, not the money line",
         [](CConfirmShow& s) { s.Confirm({.owner = 2, .note = "*Imported", .paid = 1}); },
         EPaper::Legal,
         0,
         {"O: Bob Smith (6)     Imported", "Paid: $1.00, Due: $0.00    "},
         {}},
        {"the clerk's own note on the money line only",
         [](CConfirmShow& s) { s.Confirm({.owner = 2, .note = "Bring a cushion", .paid = 1}); },
         EPaper::Legal,
         0,
         {"O: Bob Smith (6)     ", "Paid: $1.00, Due: $0.00    Bring a cushion"},
         {}},
    };
    for (const CConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        CConfirmShow show;
        c.build(show);
        const CPageTexts pages = Print(show, c.paper);
        // Guards the indexing below; a failure here ends the test, so the remaining cases are not
        // run.
        ASSERT_GT(pages.size(), c.page);
        for (const std::string& text : c.present) EXPECT_TRUE(Has(pages[c.page], text)) << text;
        for (const std::string& text : c.absent) EXPECT_FALSE(Has(pages[c.page], text)) << text;
    }
}

TEST(Confirmation, TallPageWithFourEntriesOnCoverUsesTenPointLines) {
    CConfirmShow show;
    for (int i = 0; i < 4; ++i) show.Confirm({.owner = 1, .feeKind = i == 0 ? EFeeKind::First : EFeeKind::Second});
    // Takes PrintLines rather than Print, since the check needs the vertical positions.
    const auto pages = PrintLines(show, EPaper::Legal);
    ASSERT_FALSE(pages.empty());
    const auto& cover = pages[0];
    auto at = std::find_if(cover.begin(), cover.end(), [](const CDrawnLine& l) { return l.text == "1st entry"; });
    ASSERT_NE(at, cover.end());
    // The line after "1st entry" is read below to measure the step, so it has to exist.
    ASSERT_NE(at + 1, cover.end());
    // 6000 / 72 gives 83 dots in whole numbers; a 12 point line would step by 100.
    EXPECT_EQ((at + 1)->y - at->y, 10 * 600 / 72);
}

TEST(Confirmation, APageAloneIsThatPageOfTheWholeRunAndGroupsOnlyWithPageOne) {
    CConfirmShow show;
    show.document.Show().SetEntriesOnCover(false);
    // Seven entries for each of two owners, enough to fill at least four letter pages.
    for (int i = 0; i < 14; ++i)
        show.Confirm({.owner = i < 7 ? 1 : 2, .feeKind = i == 0 ? EFeeKind::First : EFeeKind::Second, .paid = 12.34f});
    // The whole run comes first, on the same show, and serves as the reference for the single
    // pages printed after it.
    const auto whole = PrintLines(show, EPaper::Letter);
    ASSERT_GE(whole.size(), 4u);
    // Entry 0 belongs to owner 1 and entry 13 to owner 2, yet after a run that includes page one
    // both must have the same exhibitor number.
    EXPECT_EQ(show.document.Entries().At(13).ExhibitorNumber(), show.document.Entries().At(0).ExhibitorNumber());
    // Starts at 2 because page one is the one that groups; the pages after it are each printed
    // alone.
    for (int page = 2; page <= static_cast<int>(whole.size()); ++page) {
        SCOPED_TRACE(page);
        // A range with equal ends asks for one page. Ranges count from 1, so page 2 is compared
        // with whole[1].
        const auto alone = PrintLines(show, EPaper::Letter, CPageRange{page, page});
        ASSERT_EQ(alone.size(), 1u);
        // The sizes must agree before the loop uses one index for both pages.
        ASSERT_EQ(alone[0].size(), whole[page - 1].size());
        for (std::size_t i = 0; i < alone[0].size(); ++i) {
            EXPECT_EQ(alone[0][i].text, whole[page - 1][i].text);
            EXPECT_EQ(alone[0][i].y, whole[page - 1][i].y);
        }
    }
    // The message comes after all the entries, so its last line also ends the last page.
    EXPECT_EQ(whole.back().back().text, "Call the clerk with any change.");
}

}  // namespace

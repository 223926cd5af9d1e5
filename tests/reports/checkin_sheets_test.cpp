/*
 * Prints check-in sheets for small made-up shows through a recording device and compares the text,
 * position and font of the lines drawn. Each test adds people and entries, numbers the show, and
 * only then builds the page object and hands it to PrintReport. The tests cover grouping and
 * totals, the size of the name by page width, and a sheet that runs over a page.
 */
#include "reports/checkin_sheets.h"

#include <gtest/gtest.h>

#include "printed_report.h"

namespace {

using namespace benching_test;

// Gail exhibits her own cat and one of Hal's; Ivy has her own sheet.
void AddExhibitors(CShowBuilder& show) {
    show.AddPerson("Green, Gail", 7);
    show.AddPerson("Hill, Hal", 8);
    show.AddPerson("Irwin, Ivy", 9);
    show.AddNext(CEntrySpec{.owner = 7, .exhibitorNumber = 1, .paid = 55, .due = 12.5f});
    // Hal owns this cat, but it carries exhibitor number 1 like Gail's own, so it belongs on her
    // sheet and no sheet is headed with Hal's name.
    show.AddNext(CEntrySpec{.owner = 8, .feeKind = EFeeKind::Second, .exhibitorNumber = 1, .paid = 40});
    show.AddNext(CEntrySpec{.owner = 9, .exhibitorNumber = 2, .paid = 55});
    show.entries.SetHighestExhibitorNumber(2);
}

TEST(CheckinSheetsTest, APageForEachExhibitorWithTheTotals) {
    CShowBuilder show;
    AddExhibitors(show);
    show.Number();
    CCheckinSheetsPage sheets(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(sheets, EReportKind::CheckinSheets, show.host, SheetCaps());
    ASSERT_EQ(printed.pages.size(), 2u) << "Hal's entry is on Gail's sheet";
    // The totals add up both owners' entries: 55 + 40 paid, 12.50 + 0 due.
    EXPECT_EQ(printed.Texts(0), (std::vector<std::string>{"Green, Gail", "   1 OPN CAT 1", "   2 OPN CAT 2",
                                                          "Paid: $95.00, Due: $12.50"}));
    EXPECT_EQ(printed.Texts(1), (std::vector<std::string>{"Irwin, Ivy", "   3 OPN CAT 3", "Paid: $55.00, Due: $0.00"}));
    // Half an inch from the top, two blank lines under the name, one above the totals.
    const std::vector<CDrawnLine>& lines = printed.pages[0];
    // At 600 dpi 300 dots are half an inch. Lines step by 100, so two entries from 600 and a blank
    // line put the totals at 900.
    EXPECT_EQ(lines[0].y, 300);
    EXPECT_EQ(lines[1].y, 600);
    EXPECT_EQ(lines[3].y, 900);
    EXPECT_EQ(lines[0].x, 300);
}

struct CNameSizeCase {
    int widthTenths;  // of an inch
    const char* font;
};

// Size 24 at 600 dpi is 200 dots high, size 12 is 100.
const CNameSizeCase kNameSizes[] = {
    {85, "h=200"},
    {50, "h=200"},
    {45, "h=100"},
    {40, "h=100"},
};

TEST(CheckinSheetsTest, TheNameIsSmallerOnANarrowPage) {
    for (const CNameSizeCase& c : kNameSizes) {
        SCOPED_TRACE(c.widthTenths);
        CShowBuilder show;
        AddExhibitors(show);
        show.Number();
        CDeviceCaps caps = SheetCaps();
        // Multiplying before dividing keeps tenths of an inch exact in whole numbers: 45 gives
        // 2700 dots.
        caps.physicalWidth = 600 * c.widthTenths / 10;
        CCheckinSheetsPage sheets(show.entries, show.people, show.catalog, show.host);
        const CPrintedReport printed = PrintReport(sheets, EReportKind::CheckinSheets, show.host, caps);
        const std::string font = FontOfText(printed, "Green, Gail");
        EXPECT_NE(font.find(c.font), std::string::npos) << font;
        EXPECT_NE(FontOfText(printed, "   1 OPN CAT 1").find("h=84"), std::string::npos) << "size 10";
    }
}

// A sheet longer than a page goes on over the next; the totals come at
// its end and the next exhibitor still starts a page.
TEST(CheckinSheetsTest, ALongSheetGoesOnOverTheNextPage) {
    CShowBuilder show;
    show.AddPerson("Adams, Amy", 1);
    show.AddPerson("Baker, Bob", 2);
    show.AddEntries(1, 80, CEntrySpec{.paid = 1});
    show.AddEntries(2, 1);
    show.Number();
    CCheckinSheetsPage sheets(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(sheets, EReportKind::CheckinSheets, show.host, SheetCaps());
    ASSERT_EQ(printed.pages.size(), 3u);
    // The first page has the name and the second the totals besides their entries, hence one line
    // off each; together they must hold all 80.
    const std::size_t onFirst = printed.pages[0].size() - 1;
    EXPECT_EQ(onFirst + printed.pages[1].size() - 1, 80u);
    EXPECT_EQ(printed.pages[1][0].text, Format("%4zu OPN CAT %zu", onFirst + 1, onFirst + 1));
    EXPECT_EQ(printed.pages[1][0].y, 300);
    EXPECT_EQ(printed.Texts(1).back(), "Paid: $80.00, Due: $0.00");
    EXPECT_EQ(printed.Texts(2).front(), "Baker, Bob");
    // With entries from 600 in steps of 100, this limit leaves room for at most 58 on a page.
    for (const auto& page : printed.pages)
        for (const CDrawnLine& line : page) EXPECT_LE(line.y + 100, 6450) << line.text;
}

}  // namespace

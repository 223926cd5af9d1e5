/*
 * Prints show catalogs on a recording device and checks what lands on which page: headings,
 * entries, footers, margins, underlines and page numbers. In most tests a show builder supplies
 * the entries and CCatalogRun stands in as the report source, so that RunReportJob asks it to
 * number the catalog and for the page routine, then draws through its frame. The device keeps the
 * drawing as text records, which the tests read as lines per page or one by one. Runs of one
 * CCatalogRun share its frame and host, so the page offset and the messages of one run are still
 * there in the next. The last test does the same with a document opened from disk.
 */
#include "reports/catalog.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <optional>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "page_lines.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "reports/catalog_section.h"
#include "reports/exhibitor_list.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "reports/show_report_source.h"

namespace {

const char* const kListing = "Sunny Valley Cat Club - March 7, 2026";

// A catalog job over a built show on a recording letter page at 600 dpi.
class CCatalogRun : public CShowReportSource {
public:
    // The show summary is replaced by a one-line callback, which lets a test recognise the summary
    // page by its text. The builder is kept by reference and must outlive the run.
    explicit CCatalogRun(CShowBuilder& show)
        : CShowReportSource(show.show, CPageSettings{}),
          m_show(show),
          m_page(show.catalog, show.show, show.people, &show.masterPeople, host,
                 [](CReportFrame& summary) { summary.PrintLine("SHOW SUMMARY"); }) {}

    bool IsConfirmListEmpty() const override { return false; }
    void NumberCatalog() override { m_show.Number(); }
    // The full and the master clerk's catalog share one page object, so a test can print both from
    // one run. A list job gets whatever the test put in lists, which is null until then.
    CReportPage* PageRoutine(EReportKind kind) override {
        if (kind == EReportKind::Lists) return lists;
        return kind == EReportKind::CatalogFull || kind == EReportKind::CatalogMaster ? &m_page : nullptr;
    }

    // Prints the catalog (all pages, or a range chosen in the print dialog).
    std::unique_ptr<CRecordingDevice> Print(EReportKind kind, std::optional<CPageRange> range = std::nullopt,
                                            CDeviceCaps caps = CRecordingDevice::LetterCaps(600)) {
        auto device = std::make_unique<CRecordingDevice>(caps);
        CFixedPrintUi ui(device.get());
        if (range) ui.SetChosenRange(*range);
        CReportRequest request;
        request.kind = kind;
        request.variant = kind == EReportKind::CatalogFull ? 1 : 0;  // the lists: the exhibitor list
        // The job runs on the member frame, not on a fresh one, so the offset a catalog leaves
        // behind reaches the next job of the same run.
        EXPECT_TRUE(RunReportJob(frame, *this, ui, host, request));
        return device;
    }

    // Declared before m_page because the constructor passes it to that member, and members are
    // built in the order of their declaration.
    CScriptedHost host;
    CReportFrame frame;
    // Not owned: the test keeps the list page alive while jobs use it.
    CReportPage* lists = nullptr;

private:
    CShowBuilder& m_show;
    CCatalogPage m_page;
};

// The listing text is 37 characters long and is padded to 66 columns, so the page number starts at
// the same place on each page. The number is two wide: page 5 ends in "page  5", with two blanks.
std::string Footer(int page) {
    std::string text = kListing;
    text.resize(66, ' ');
    return text + Format("page %2d", page);
}

bool PageHasNameStarting(const CRecordingDevice& device, int page, const std::string& stem) {
    return HasLineStarting(PageTexts(device, page), stem);
}

TEST(CatalogTest, FrontPagesThenSummaryThenSections) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.AddMany("0180", EClass::OpenChamp, 3, "BIRMAN");
    CCatalogRun run(show);
    auto device = run.Print(EReportKind::CatalogFull);

    ASSERT_EQ(device->PageCount(), 6);
    // The builder's show has its first catalog page at 5, so the four pages before it carry
    // nothing but the footer.
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(PageTexts(*device, page), std::vector<std::string>{Footer(page)}) << page;
    // The summary has catalog page 5 to itself; the entries start on page 6.
    EXPECT_EQ(PageTexts(*device, 5), (std::vector<std::string>{"SHOW SUMMARY", Footer(5)}));

    const std::vector<CDrawnLine> page6 = DrawnLines(*device, 6);
    ASSERT_GE(page6.size(), 4u);
    EXPECT_EQ(page6[0].text, BuildSectionHeading(CatalogSectionFor(EClass::OpenChamp, '1', 6), show.show, show.people,
                                                 &show.masterPeople)
                                 .first);
    EXPECT_EQ(page6[0].text.rfind("LONGHAIR CHAMPIONSHIP", 0), 0u);
    // BIRMAN has 6 letters, and (67 - 6) / 2 rounds down to 30 blanks before it.
    EXPECT_EQ(page6[2].text.find("BIRMAN"), 30u) << "the breed heading, centred in 67 columns";
    EXPECT_EQ(page6.back().text, Footer(6));

    // Odd pages have the wide margin: x(1200) and x(600), with the paper's
    // quarter-inch edge hidden by the origin.
    EXPECT_EQ(DrawnLines(*device, 5)[0].x, 450);
    // Coordinates count 1200 to the inch: x(600) is half an inch, 300 dots at 600 dpi, and the
    // hidden edge takes 150 of them. The odd page's x(1200) gives 600 - 150 = 450 in the same way.
    EXPECT_EQ(page6[0].x, 150);
    EXPECT_EQ(run.frame.PageOffset(), 8) << "the lists go on at the last page plus 2";
}

TEST(CatalogTest, AfterA40PageCatalogTheExhibitorListStartsAtPage43) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.AddMany("0180", EClass::OpenChamp, 485, "SEAL MALE");
    CCatalogRun run(show);
    CExhibitorListPage list(show.entries, show.people, show.catalog, run.host);
    // PageRoutine hands out this page for the list job below; without it that job would have no
    // routine.
    run.lists = &list;
    auto catalog = run.Print(EReportKind::CatalogFull);
    const int last = catalog->PageCount();
    EXPECT_EQ(last, 40);
    EXPECT_EQ(PageTexts(*catalog, last).back(), Footer(40));

    // Must follow the catalog on the same run: the frame holds 40 + 2 = 42 as its offset, which
    // makes the first list page number 43.
    auto exhibitors = run.Print(EReportKind::Lists);
    ASSERT_GE(exhibitors->PageCount(), 1);
    const std::string footer = PageTexts(*exhibitors, 1).back();
    // The footer ends in "page " and a two-digit number, 7 characters in all.
    EXPECT_EQ(footer.substr(footer.size() - 7), "page 43") << footer;
}

TEST(CatalogTest, ADivisionDigitSharedByTwoSectionsStartsNoNewSection) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.AddMany("0380", EClass::Kitten, 2, "ABY KITTEN");   // shorthair kittens
    show.AddMany("0270", EClass::OpenChamp, 60, "SIAMESE");  // shorthair championship
    // With the first catalog page at 1 there are no front pages: the summary is page 1 and the
    // entries begin on page 2.
    show.show.SetFirstCatalogPage(1);
    CCatalogRun run(show);
    auto device = run.Print(EReportKind::CatalogFull);

    ASSERT_GE(device->PageCount(), 3);
    const std::vector<std::string> page2 = PageTexts(*device, 2);
    EXPECT_EQ(page2[0].rfind("SHORTHAIR KITTENS", 0), 0u);
    EXPECT_TRUE(HasLineStarting(page2, "ABY KITTEN 1"));
    EXPECT_TRUE(HasLineStarting(page2, "SIAMESE")) << "the championship entries follow on the same page";
    // Later pages repeat the heading of the section that was begun, so the kittens' heading stays
    // on top even where championship entries continue.
    for (int page = 3; page <= device->PageCount(); ++page)
        EXPECT_EQ(PageTexts(*device, page)[0].rfind("SHORTHAIR KITTENS", 0), 0u) << page;
    EXPECT_FALSE(HasLineStarting(PageTexts(*device, 3), "SHORTHAIR CHAMPIONSHIP"));
}

TEST(CatalogTest, MasterClerkKeepsColorClassesOfALongBreedTogether) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    // Three color classes of 8 Birmans: the breed needs more than a page, each
    // class fits on one. Then a class of 20 that no page holds.
    show.AddMany("0180", EClass::OpenChamp, 8, "SEAL MALE");
    // Codes 0180 to 0182 are three classes of one breed. The expected pages show that a class
    // which no longer fits below the previous one moves on whole, which puts them on pages 1, 2
    // and 3.
    show.AddMany("0181", EClass::OpenChamp, 8, "SEAL FEMALE");
    show.AddMany("0182", EClass::OpenChamp, 8, "BLUE MALE");
    // A breed that fits on a page goes to the next one whole, though its
    // first class would fit below the Birmans.
    show.AddMany("7700", EClass::OpenChamp, 4, "EXOTIC WHITE");
    show.AddMany("7702", EClass::OpenChamp, 4, "EXOTIC ODD");
    show.AddMany("0380", EClass::OpenChamp, 20, "ABY MALE");
    CCatalogRun run(show);
    CDeviceCaps caps = CRecordingDevice::LetterCaps(600);
    caps.deviceName = "Epson Compatible 24 pin";
    run.host.QueueAnswer(EAnswer::Yes);  // 600 dpi is no impact printer's draft mode
    auto device = run.Print(EReportKind::CatalogMaster, std::nullopt, caps);

    ASSERT_GE(device->PageCount(), 6);
    // The one message is the question about the resolution, answered by the Yes queued above.
    EXPECT_EQ(run.host.Messages().size(), 1u);
    struct Where {
        const char* stem;
        int page;
    };
    // Page numbers start at 1 with the entries themselves: the master clerk's catalog has no front
    // pages and no summary here.
    const Where classes[] = {
        {"SEAL MALE", 1}, {"SEAL FEMALE", 2}, {"BLUE MALE", 3}, {"EXOTIC WHITE", 4}, {"EXOTIC ODD", 4}};
    for (const Where& where : classes) {
        // Every page is checked, not just the expected one, so a class that ran over to a second
        // page would fail as well as one on the wrong page.
        for (int page = 1; page <= device->PageCount(); ++page)
            EXPECT_EQ(PageHasNameStarting(*device, page, where.stem), page == where.page) << where.stem << page;
    }
    // The award lines of the breed follow its last class, marked for the
    // master clerk left of the margin.
    const std::vector<std::string> page3 = PageTexts(*device, 3);
    // The 24 entries are the three classes of 8 together: the count is for the breed, not for the
    // last class.
    EXPECT_TRUE(HasLine(page3, ">> 24 entries " + std::string(18, '>') + " Best BIRMAN " + RingBlanks(6) + " <<"));
    // The shorthairs start a section on a new page; their long class is
    // split between entries.
    EXPECT_EQ(PageTexts(*device, 5)[0].rfind("SHORTHAIR CHAMPIONSHIP", 0), 0u);
    EXPECT_TRUE(PageHasNameStarting(*device, 5, "ABY MALE 20"));
    // The trailing blank matters: without it the stem would also match ABY MALE 10 to 19. Names
    // with higher numbers come first in the catalog, so 20 is on page 5 and 1 on page 6.
    EXPECT_TRUE(PageHasNameStarting(*device, 6, "ABY MALE 1 "));
    EXPECT_EQ(device->PageCount(), 6);
    EXPECT_EQ(DrawnLines(*device, 1)[0].x, 150) << "the master clerk's margin is x(600) on every page";
    EXPECT_EQ(DrawnLines(*device, 2)[0].x, 150);
}

TEST(CatalogTest, MasterClerkOnAnImpactPrinterAsksNothing) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.AddMany("0180", EClass::OpenChamp, 2, "SEAL MALE");
    CCatalogRun run(show);
    CDeviceCaps caps = CRecordingDevice::LetterCaps(120);
    // A similar printer name at 600 dpi brought up the question in the test before; at 120 dpi
    // none is expected.
    caps.deviceName = "EPSON COMPATIBLE 9 pin";
    auto device = run.Print(EReportKind::CatalogMaster, std::nullopt, caps);
    EXPECT_TRUE(run.host.Messages().empty());
    ASSERT_EQ(device->PageCount(), 1);
    // The printer's own 10-pitch face at size 12, lines of 99/720 inch.
    EXPECT_EQ(device->Lines()[1].rfind("font \"Courier 10cpi\"", 0), 0u) << device->Lines()[1];
    const std::vector<CDrawnLine> lines = DrawnLines(*device, 1);
    EXPECT_EQ(lines[0].x, 30);
    // 99/720 inch at 120 dpi is 16.5 dots, which becomes a step of 17.
    EXPECT_EQ(lines[1].y - lines[0].y, 17);
    // The name is padded to 38 columns (11 + 27), where the catalog number starts. SEAL MALE 2 is
    // number 1, as the higher-numbered name comes first.
    EXPECT_TRUE(HasLine(PageTexts(*device, 1), "SEAL MALE 2" + std::string(27, ' ') + "  1 " + RingBlanks(6)));
    // The entry's ring columns are plain underscores here; the award lines
    // are still underlined (a rule drawn under them).
    const std::vector<std::string>& records = device->Lines();
    // Finds the record that draws the catalog number. The three blanks in the search text are the
    // separator after the coordinates and the two that pad the number.
    size_t number = 0;
    while (number < records.size() && records[number].find("   1 ") == std::string::npos) ++number;
    // Without this check a missing number would leave the loop below with nothing to examine, and
    // it would pass.
    ASSERT_LT(number, records.size());
    for (size_t i = number; i < records.size() && records[i].find(">> ") == std::string::npos; ++i)
        EXPECT_NE(records[i].rfind("fill ", 0), 0u) << records[i];
    size_t award = number;
    while (award < records.size() && records[award].find(">> ") == std::string::npos) ++award;
    // One fill record anywhere from the first award line on is enough; its position is not checked
    // here.
    bool underlined = false;
    for (size_t i = award; i < records.size(); ++i) underlined = underlined || records[i].rfind("fill ", 0) == 0;
    EXPECT_TRUE(underlined);
}

TEST(CatalogTest, RingsShapeTheColumns) {
    struct Case {
        int rings;
        const char* title;
        const char* abbreviation;
    };
    // One title and abbreviation per ring count: the same exhibition class is headed as junior
    // showmanship when the show has a single ring. The counts 6 and 8 lie on either side of the
    // change in column width below.
    const Case cases[] = {
        {1, "JUNIOR SHOWMANSHIP", "JRS"}, {6, "EXHIBITION ONLY", "EXH"}, {8, "EXHIBITION ONLY", "EXH"}};
    for (const Case& c : cases) {
        CShowBuilder show{EShowOwners::LeeAndSmith};
        show.show.SetNumberOfRings(c.rings);
        CShowBuilder::AddPerson(show.people, "Smith, John Q", -1);
        // All rings get the same judge, so the heading must repeat the initials JQS of "Smith,
        // John Q" once per ring.
        for (int ring = 1; ring <= c.rings; ++ring) show.Judge(ring, kSlotSpecial, -1);
        show.show.SetFirstCatalogPage(1);
        show.AddMany("0180", EClass::Exhibition, 1, "SHOWN");
        CCatalogRun run(show);
        auto device = run.Print(EReportKind::CatalogFull);

        const std::vector<std::string> page2 = PageTexts(*device, 2);
        std::string heading = c.title;
        heading.resize(43, ' ');
        // Up to 6 rings a judge's column is 5 wide, with a blank in front; the 8-ring case drops
        // that blank and uses 4. The columns start at 43, past the number's four columns from 38.
        for (int ring = 1; ring <= c.rings; ++ring) heading += c.rings < 7 ? " JQS " : "JQS ";
        EXPECT_EQ(page2[0], heading) << c.rings;
        EXPECT_TRUE(HasLine(page2, "SHOWN 1" + std::string(31, ' ') + "  1 " + RingBlanks(c.rings))) << c.rings;
        EXPECT_TRUE(HasLineStarting(page2, "0181-004567     1-1-24      2/2       " + std::string(c.abbreviation)))
            << c.rings;
    }
}

TEST(CatalogTest, OnePagePrintedAloneEqualsThatPageOfAFullRun) {
    for (EReportKind kind : {EReportKind::CatalogFull, EReportKind::CatalogMaster}) {
        CShowBuilder show{EShowOwners::LeeAndSmith};
        show.AddMany("0180", EClass::OpenChamp, 30, "SEAL MALE");
        show.AddMany("0181", EClass::Champion, 30, "SEAL FEMALE");
        show.AddMany("0892", EClass::Hhp, 12, "PET");
        CEntrySpec orphan;
        orphan.name = "NOBODY'S CAT";
        orphan.code = "0892";
        orphan.competitiveClass = EClass::Hhp;
        // No person of this show has the number 77, so drawing this entry makes the routine warn.
        // That warning serves below as a count of how often the entry was really drawn.
        orphan.owner = 77;
        show.Add(orphan);
        CCatalogRun run(show);
        auto whole = run.Print(kind);
        ASSERT_GE(whole->PageCount(), 4);
        const int last = whole->PageCount();
        EXPECT_EQ(run.frame.PageOffset(), last + 2) << static_cast<int>(kind);
        auto warnings = [&run] {
            int count = 0;
            for (const CRecordedMessage& message : run.host.Messages())
                if (message.text == "Warning: No owner for 'NOBODY'S CAT'") ++count;
            return count;
        };
        EXPECT_EQ(warnings(), 1) << static_cast<int>(kind);
        int orphanPage = 0;
        for (int page = 1; page <= last; ++page)
            if (PageHasNameStarting(*whole, page, "NOBODY'S CAT")) orphanPage = page;
        // The orphan must not be on page 1, or printing its page alone would not involve skipping
        // any earlier page.
        ASSERT_GT(orphanPage, 1);

        // Collects the drawing records of the page with the given position on the device. The
        // "page " records only advance the count and are left out, so a page printed alone can be
        // compared with the same page of a longer run.
        auto records = [](const CRecordingDevice& device, int number) {
            std::vector<std::string> lines;
            int current = 0;
            for (const std::string& line : device.Lines()) {
                if (line.rfind("page ", 0) == 0) ++current;
                if (current == number && line.rfind("page ", 0) != 0) lines.push_back(line);
            }
            return lines;
        };
        // The last page comes second on purpose: that run reaches the end of the catalog, so the
        // offset is set again for the check after the loop. If the orphan stands on the last page,
        // that page is printed twice and the warnings go from 1 to 3.
        for (int page : {orphanPage, last}) {
            auto alone = run.Print(kind, CPageRange{page, page});
            ASSERT_EQ(alone->PageCount(), 1);
            // Footers are among the records, so this also shows that the offset left in the frame
            // by the previous run does not shift the catalog's page numbers.
            EXPECT_EQ(records(*alone, 1), records(*whole, page)) << static_cast<int>(kind) << " page " << page;
        }
        // Only the drawing of the orphan's own page warned again, not the
        // pages laid out before the last one.
        EXPECT_EQ(warnings(), orphanPage == last ? 3 : 2) << static_cast<int>(kind);
        EXPECT_EQ(run.frame.PageOffset(), last + 2) << static_cast<int>(kind);

        // A range that stops before the end leaves no offset for the lists.
        run.Print(kind, CPageRange{1, 1});
        // An offset of 0 replaces the one from the run before; a stale value would number the
        // lists after a catalog that was not printed to its end.
        EXPECT_EQ(run.frame.PageOffset(), 0) << static_cast<int>(kind);
    }
}

TEST(CatalogTest, APrintedPageMatchesItsRecording) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.show.SetFirstCatalogPage(1);
    CEntrySpec spec;
    spec.color = 3;
    show.Add(spec);
    CCatalogRun run(show);
    auto device = run.Print(EReportKind::CatalogFull);
    ASSERT_EQ(device->PageCount(), 2);

    // 600 dpi with the quarter-inch edge hidden: y(300) is 0 and x(600) 150.
    // Base size 10 (84 dots high, 50 wide) on lines of 99/720 inch (83 dots);
    // the section heading, class line, name and data lines one size up (11:
    // 92 high, 55 wide); the breed heading in size-12 bold, centred in 67
    // columns of the base size.
    const CSectionHeading heading =
        BuildSectionHeading(CatalogSectionFor(EClass::OpenChamp, '1', 6), show.show, show.people, &show.masterPeople);
    // Font heights are points turned into dots and rounded up: 10/72 inch at 600 dpi is 83.3, so
    // 84, and 11/72 inch is 91.7, so 92.
    const std::string base = "font \"Courier New\" h=84 w=50 wt=500 fixed";
    const std::string up = "font \"Courier New\" h=92 w=55 wt=500 fixed";
    // Positions follow from the columns. BIRMAN stands at 150 + 30 * 50 = 1650, the number at 150
    // + 38 * 55 = 2240 and the ring blank at 150 + 43 * 55 = 2515. The class line has 42
    // characters, so its rule ends at 150 + 42 * 55 = 2460, and it fills the last 4 dots of the
    // line, 494 to 498.
    const std::vector<std::string> expected = {
        "page 2",
        base,  // the font in use, on the new surface
        base,
        up,
        "font \"Courier New\" h=92 w=55 wt=800 fixed",
        "text 150 0 " + heading.first,
        "text 150 83 " + heading.second,
        base,
        "font \"Courier New\" h=100 w=60 wt=900 fixed",
        "text 150 249 " + std::string(30, ' '),
        "text 1650 249 BIRMAN",
        up,
        up,  // underlined: the face itself, and the frame's rule at the line's foot
        "text 150 415 CLASS 0180 - Chocolate Point (BIRMAN) Male",
        "fill 150 494 2460 498 windowtext",
        base,
        "text 150 498 (SEAL POINT)",
        up,
        "font \"Courier New\" h=92 w=55 wt=800 fixed",
        "text 150 581 SUNNY DAYS",
        up,
        "text 700 581 " + std::string(28, ' '),
        "text 2240 581   1 ",
        "text 2460 581  ",
        up,
        // The ring blank: its rule alone, no underscores above it.
        "text 2515 581     ",
        "fill 2515 660 2735 664 windowtext",
    };
    const std::vector<std::string>& lines = device->Lines();
    size_t page2 = 0;
    while (page2 < lines.size() && lines[page2] != "page 2") ++page2;
    // Keeps the iterator range below inside the records, and fails if page 2 was not found. At
    // least one more record must follow, since the footer is still to come.
    ASSERT_LT(page2 + expected.size(), lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(page2),
                                       lines.begin() + static_cast<long>(page2 + expected.size())),
              expected);

    const std::vector<CDrawnLine> drawn = DrawnLines(*device, 2);
    EXPECT_EQ(drawn.back().text, Footer(2));
    EXPECT_EQ(drawn.back().y, run.frame.Bottom() - 83);
}

// The routine over an open show: the document's own catalog list, people
// and show record, with the show summary on the first catalog page.
// Each underline of the catalog lies within its own line: below the top of
// the text it underlines and above the next text of the page, at any
// resolution.
TEST(CatalogTest, UnderlinesStayWithinTheirLines) {
    CShowBuilder show{EShowOwners::LeeAndSmith};
    show.show.SetFirstCatalogPage(1);
    show.AddMany("0180", EClass::OpenChamp, 3, "BIRMAN");
    show.AddMany("3150", EClass::Kitten, 2, "ABYSSINIAN");
    // A line of 99/720 inch is a whole number of dots at 240 and 1200 dpi (33 and 165) but not at
    // 180, 300 and 600 (24.75, 41.25 and 82.5), so rounding in both directions is covered.
    for (int dpi : {180, 240, 300, 600, 1200}) {
        for (EReportKind kind : {EReportKind::CatalogFull, EReportKind::CatalogMaster}) {
            SCOPED_TRACE(Format("%d dpi, kind %d", dpi, static_cast<int>(kind)));
            CCatalogRun run(show);
            run.host.QueueAnswer(EAnswer::Yes);
            auto device = run.Print(kind, std::nullopt, CRecordingDevice::LetterCaps(dpi));
            std::vector<int> textTops;  // of the current page
            int rules = 0;
            std::vector<std::pair<int, int>> fills;  // top and bottom, checked at the page's end
            // Runs once per page, after all its records are in, because the text below a rule may
            // be recorded after the rule. It then empties both lists for the next page.
            auto check = [&] {
                for (const auto& [top, bottom] : fills) {
                    // own is the nearest text top above the rule and next the nearest one at or
                    // below its top. -1 marks a rule with no text above it, as 0 is a valid top;
                    // the large start value lets a rule below the last text pass.
                    int own = -1, next = INT32_MAX;
                    for (int y : textTops) {
                        if (y < top) own = std::max(own, y);
                        if (y >= top) next = std::min(next, y);
                    }
                    EXPECT_GE(own, 0) << "a rule under a text";
                    // Touching is allowed: a rule from 494 to 498 may end exactly where the next
                    // text starts at 498.
                    EXPECT_LE(bottom, next) << "rule " << top << "-" << bottom;
                }
                rules += static_cast<int>(fills.size());
                fills.clear();
                textTops.clear();
            };
            for (const std::string& line : device->Lines()) {
                int x = 0, y = 0, right = 0, bottom = 0;
                if (line.rfind("page ", 0) == 0) check();
                if (std::sscanf(line.c_str(), "text %d %d", &x, &y) == 2) textTops.push_back(y);
                if (std::sscanf(line.c_str(), "fill %d %d %d %d", &x, &y, &right, &bottom) == 4)
                    fills.emplace_back(y, bottom);
            }
            // No page record follows the last page, so it is checked here.
            check();
            // Guards against passing because no rules were drawn at all.
            EXPECT_GT(rules, 2);
        }
    }
}

TEST(CatalogTest, TheRoutineOfAnOpenShowPrintsItsSummaryAndEntries) {
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, "BACKUP00.rsk");
    CRoskDoc document(host, settings);
    std::string message;
    ASSERT_EQ(document.OpenQuietly(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk", message),
              EOpenStatus::Opened)
        << message;

    class CSource : public CShowReportSource {
    public:
        CSource(CRoskDoc& document, CHost& host, const CSettingsStore& store)
            : CShowReportSource(document.Show(), CPageSettings{}),
              m_document(document),
              m_data(document, host, store),
              m_page(MakeCatalogPage(m_data)) {}
        bool IsConfirmListEmpty() const override { return false; }
        // Numbers the document's entries into the catalog list held by m_data, the same data the
        // page routine was made from.
        void NumberCatalog() override { m_document.Entries().NumberCatalog(m_data.Catalog(), m_document.ShowDate()); }
        CReportPage* PageRoutine(EReportKind) override { return m_page.get(); }

    private:
        CRoskDoc& m_document;
        CReportData m_data;
        // Declared after m_data, from which the constructor makes it.
        std::unique_ptr<CReportPage> m_page;
    } source(document, host, store);

    const int first = document.Show().FirstCatalogPage();
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi ui(&device);
    CReportFrame frame;
    ASSERT_TRUE(RunReportJob(frame, source, ui, host, ReportRequestFor(EReportCommand::CatalogFull, false, false)));
    // The checks below read the page after the summary, so it must exist.
    ASSERT_GT(device.PageCount(), first);
    const std::vector<std::string> summary = PageTexts(device, first);
    EXPECT_TRUE(HasLineStarting(summary, "  Show Summary")) << "the summary's heading";
    EXPECT_TRUE(HasLineStarting(PageTexts(device, first + 1), "LONGHAIR KITTENS"));
    EXPECT_TRUE(HasLineStarting(PageTexts(device, first + 1), "Sunny Boy"));
}

}  // namespace

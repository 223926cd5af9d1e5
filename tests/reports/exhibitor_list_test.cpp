/*
 * Checks the exhibitor list, the address list and the two funds reports, from single lines up to
 * whole printed pages. CNumberedShow numbers entries by hand and feeds ListLines directly, which
 * builds a person's line in the frame, returns how many lines it takes and, when marking, marks
 * the group's owners as listed. The later tests print through report jobs onto recording devices
 * and compare text, position, page number and warnings. The frame carries state from call to call:
 * the last line built, the page offset and the warning count.
 */
#include "reports/exhibitor_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "list_show.h"
#include "model/cat_list.h"
#include "page_lines.h"
#include "reports/catalog.h"
#include "reports/list_lines.h"
#include "reports/report_kind.h"

namespace {

using CLines = std::vector<std::string>;

// Entries numbered by hand, so that a group's catalog numbers can be any.
// Person 1 is the exhibitor under test; person 2 owns the other entries.
class CNumberedShow {
public:
    // Person 2 must exist from the start, because Number gives that person each catalog number not
    // asked for.
    CNumberedShow() {
        m_frame.SetWarningCount(0);
        AddPerson("Zimmer, Max", 2);
    }

    // Tests keep the returned reference while they add further persons, so adding must not move
    // the ones already there.
    CPerson& AddPerson(const std::string& name, std::int32_t id, const std::string& street = "12 Oak Lane") {
        return m_people.Add(MakePerson({name, id, 6, street}));
    }

    // Catalog numbers 1 to the highest one asked for; those in `numbers`
    // belong to `owner` under exhibitor number `group`.
    void Number(std::int32_t owner, int group, const std::vector<int>& numbers, int firstEntryAt = 0) {
        // Takes the last number as the highest, so `numbers` must be in ascending order. An empty
        // list still makes one entry, number 1, owned by person 2.
        const int highest = numbers.empty() ? 1 : numbers.back();
        for (int number = 1; number <= highest; ++number) {
            const bool mine = std::find(numbers.begin(), numbers.end(), number) != numbers.end();
            // With firstEntryAt 0 the lowest of the owner's numbers is the first entry; another
            // value names the number to use, and -1 matches none, leaving the group without one.
            // Person 2's entries all count as first entries.
            const bool first = !mine || (firstEntryAt == 0 ? number == numbers.front() : number == firstEntryAt);
            // Entries of person 2 share exhibitor number 99, so `group` must be another number or
            // the two would merge.
            auto cat = MakeEntry({.owner = mine ? owner : 2,
                                  .feeKind = first ? EFeeKind::First : EFeeKind::Second,
                                  .exhibitorNumber = mine ? group : 99});
            cat->SetCatalogNumber(number);
            // m_entries takes the entry over, and what its Append returns goes on to m_catalog,
            // which just refers to entries.
            m_catalog.Append(m_entries.Append(std::move(cat)));
        }
    }

    // Builds the groups at the first call and starts the layout just that once, so persons,
    // entries and changed owners have to be in place before. Later calls return the same object,
    // and marks set by one ListLines call still stand in the next.
    CExhibitorGroups& Groups() {
        if (!m_groups) {
            m_groups = std::make_unique<CExhibitorGroups>(m_entries, m_people, m_catalog, m_host);
            m_groups->StartLayout();
        }
        return *m_groups;
    }

    CScriptedHost m_host;
    CReportFrame m_frame;
    CPeople m_people;
    CCatList m_entries;
    // Refers to entries owned by m_entries, so it is declared after that list and destroyed before
    // it.
    CCatList m_catalog{EOwnership::Referring};
    std::unique_ptr<CExhibitorGroups> m_groups;
};

std::string Dots(int count) { return std::string(static_cast<size_t>(count), '.'); }

// The dots fill a line up to a fixed width, 86 characters for exhibitors and 90 for addresses. For
// "Brown, Ann (6) IL " that is 18 + 57 dots + 11 for " 12, 13, 40" = 86; a single " 7" takes 2 and
// leaves 66 dots.
TEST(ListLinesTest, BuildsTheLinesOfBothLists) {
    const std::string longStreet = "12345 Northwest Evergreen Terrace Blvd.";  // one too long for a line
    const std::string fittingStreet = "1234 Northwest Evergreen Terrace Blvd.";
    // This name has 67 characters and the fitting one 66. The latter just leaves room for one dot:
    // 66 + 8 for " (6) IL " + 1 + 11 = 86.
    const std::string longName = "Brown-Whitfield, Annabella/Montgomery-Browne, Christopher Alexander";
    const std::string fittingName = "Brown-Whitfield, Annabelle/Montgomery-Brown, Christopher Alexander";
    struct CCase {
        const char* label;
        EListVariant variant;
        std::string name;
        std::string street;
        std::string previousLine;
        std::vector<int> numbers;
        std::string workLine;
        std::string secondLine;
        // Includes the blank line set before a new initial: one line of text gives 2 with an empty
        // previous line and 1 after a line starting with the same letter; a split name gives 3.
        int lines;
    };
    const CCase cases[] = {
        {"exhibitor, new initial",
         EListVariant::Exhibitors,
         "Brown, Ann",
         "12 Oak Lane",
         "",
         {12, 13, 40},
         "Brown, Ann (6) IL " + Dots(57) + " 12, 13, 40",
         "",
         2},
        {"exhibitor, same initial as the line before",
         EListVariant::Exhibitors,
         "Brown, Ann",
         "12 Oak Lane",
         "Baker, Tom (3) OH ....... 7",
         {12, 13, 40},
         "Brown, Ann (6) IL " + Dots(57) + " 12, 13, 40",
         "",
         1},
        {"exhibitor, one entry",
         EListVariant::Exhibitors,
         "Brown, Ann",
         "12 Oak Lane",
         "B",
         {7},
         "Brown, Ann (6) IL " + Dots(66) + " 7",
         "",
         1},
        {"exhibitor, longest name on one line",
         EListVariant::Exhibitors,
         fittingName,
         "12 Oak Lane",
         "B",
         {12, 13, 40},
         fittingName + " (6) IL . 12, 13, 40",
         "",
         1},
        {"exhibitor, name too long for one line",
         EListVariant::Exhibitors,
         longName,
         "12 Oak Lane",
         "",
         {12, 13, 40},
         longName + " (6) IL ",
         "      " + Dots(69) + " 12, 13, 40",
         3},
        {"address on one line",
         EListVariant::Addresses,
         "Brown, Ann",
         "12 Oak Lane",
         "",
         {12, 13, 40},
         "Brown, Ann (6) 12 Oak Lane, Springfield, IL  62701 " + Dots(28) + " 12, 13, 40",
         "",
         2},
        {"longest address on one line",
         EListVariant::Addresses,
         "Brown, Ann",
         fittingStreet,
         "B",
         {12, 13, 40},
         "Brown, Ann (6) " + fittingStreet + ", Springfield, IL  62701 . 12, 13, 40",
         "",
         1},
        {"address split after the street",
         EListVariant::Addresses,
         "Brown, Ann",
         longStreet,
         "B",
         {12, 13, 40},
         "Brown, Ann (6) " + longStreet + ", ",
         "     Springfield, IL  62701 " + Dots(51) + " 12, 13, 40",
         2},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.label);
        CNumberedShow show;
        CPerson& person = show.AddPerson(c.name, 1, c.street);
        show.Number(1, 1, c.numbers);
        // ListLines compares the new name's initial with the line still in the frame, and then
        // overwrites that line.
        show.m_frame.SetWorkLine(c.previousLine);
        // A line that fits must clear this text, or the remains of an earlier split line would be
        // printed along with it.
        show.m_frame.SetSecondLine("left over");
        EXPECT_EQ(ListLines(show.m_frame, show.Groups(), person, false, c.variant), c.lines);
        EXPECT_EQ(show.m_frame.WorkLine(), c.workLine);
        EXPECT_EQ(show.m_frame.SecondLine(), c.secondLine);
    }
}

// A group shared by two owners is listed once, under the owner of its first entry. Marking covers
// both owners, so a later call for either returns 0 lines.
TEST(ListLinesTest, ListsEachGroupOnceUnderItsExhibitor) {
    CNumberedShow show;
    CPerson& exhibitor = show.AddPerson("Brown, Ann", 1);
    CPerson& coOwner = show.AddPerson("Brown, Cy", 3);
    CPerson& nobody = show.AddPerson("Adams, Al", 4);
    show.Number(1, 1, {12, 13, 40});
    // Index 12 holds catalog number 13, as numbers start at 1. The entry keeps exhibitor number 1
    // and so stays in the group.
    show.m_entries.At(12).SetOwner(3);  // catalog number 13 belongs to the co-owner

    CExhibitorGroups& groups = show.Groups();
    // A person without entries takes no lines, even when marking.
    EXPECT_EQ(ListLines(show.m_frame, groups, nobody, true, EListVariant::Exhibitors), 0);
    // Building the lines to measure them marks nobody.
    EXPECT_EQ(ListLines(show.m_frame, groups, exhibitor, false, EListVariant::Exhibitors), 2);
    EXPECT_EQ(coOwner.ReportMark(), 0);
    // One line now, not two: the measuring call before left a line starting with B in the frame,
    // so no blank line is due.
    EXPECT_EQ(ListLines(show.m_frame, groups, exhibitor, true, EListVariant::Exhibitors), 1);
    EXPECT_NE(exhibitor.ReportMark(), 0);
    EXPECT_NE(coOwner.ReportMark(), 0);
    EXPECT_EQ(ListLines(show.m_frame, groups, coOwner, true, EListVariant::Exhibitors), 0);
    EXPECT_EQ(ListLines(show.m_frame, groups, exhibitor, true, EListVariant::Exhibitors), 0);
    EXPECT_TRUE(show.m_host.Messages().empty());
}

TEST(ListLinesTest, WarnsOfAGroupWithoutFirstEntryOnlyWhenMarking) {
    CNumberedShow show;
    CPerson& exhibitor = show.AddPerson("Brown, Ann", 1);
    // Numbers 3 and 4 belong to the exhibitor, both as second entries.
    show.Number(1, 1, {3, 4}, -1);  // no first entry in the group
    EXPECT_EQ(ListLines(show.m_frame, show.Groups(), exhibitor, false, EListVariant::Exhibitors), 2);
    EXPECT_TRUE(show.m_host.Messages().empty());
    // The lines are built once to measure and once to mark; warning just when marking keeps it to
    // a single message for the group.
    EXPECT_EQ(ListLines(show.m_frame, show.Groups(), exhibitor, true, EListVariant::Exhibitors), 1);
    ASSERT_EQ(show.m_host.Messages().size(), 1u);
    EXPECT_EQ(show.m_host.Messages()[0].text, "Warning: no 1st entry found for 'Ann Brown'.");
}

class ExhibitorListTest : public ::testing::Test {
protected:
    CListShow m_show;
    CRecordingDevice m_device{CRecordingDevice::LetterCaps(600)};
    CReportFrame m_frame;
};

// At 600 dpi the letter page's left band of 1/4 inch puts x(n) at n / 2 - 150.
constexpr int X(int units) { return units / 2 - 150; }

TEST_F(ExhibitorListTest, ContinuesTheCatalogsPageNumbersWithMarginsForBinding) {
    m_show.AddExhibitors(150);
    struct CCase {
        EReportCommand command;
        int titleColumn;
        // The margin goes by the printed page number, not by the page's place in the list: 43 is
        // odd and puts the exhibitor list at X(1000) = 350, 44 is even and gives X(500) = 100. The
        // address list stays at X(400) = 50 on both.
        int oddMargin, evenMargin;
        int footerWidth;
    };
    const CCase cases[] = {
        {EReportCommand::ExhibitorList, 32, X(1000), X(500), 86},
        {EReportCommand::AddressList, 37, X(400), X(400), 90},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(ReportCommandInfo(c.command).cliName);
        CRecordingDevice device(CRecordingDevice::LetterCaps(600));
        CReportFrame frame;
        frame.SetPageOffset(42);  // as a catalog of 40 pages leaves it
        ASSERT_TRUE(m_show.Print(device, c.command, frame));
        ASSERT_GE(device.PageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            const std::vector<CDrawnLine> lines = DrawnLines(device, page);
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines.front().text, std::string(static_cast<size_t>(c.titleColumn), ' ') + "Exhibitor List");
            const int margin = page == 1 ? c.oddMargin : c.evenMargin;
            // Title, names and footer all start at the same margin.
            for (const CDrawnLine& line : lines) EXPECT_EQ(line.x, margin) << line.text;
            std::string footer = "Harbor Cat Club   04-18-26";
            // "page 43" has seven characters, so padding to seven less than the width makes the
            // footer end at column 86 or 90, flush with the list lines.
            PadText(footer, c.footerWidth - 7, ' ');
            EXPECT_EQ(lines.back().text, footer + (page == 1 ? "page 43" : "page 44"));
        }
        // The numbering is the catalog's and is used up.
        EXPECT_EQ(frame.PageOffset(), 0);
    }
}

// The show's source with the full catalog's page routine at hand.
class CCatalogAndListsSource : public CDocumentReportSource {
public:
    using CDocumentReportSource::CDocumentReportSource;
    CReportPage* PageRoutine(EReportKind kind) override {
        if (kind != EReportKind::CatalogFull) return CDocumentReportSource::PageRoutine(kind);
        // Made at the first request and kept, so the source owns the page routine and the returned
        // pointer lasts as long as the source does.
        if (!m_catalog) m_catalog = MakeCatalogPage(Data());
        return m_catalog.get();
    }

private:
    std::unique_ptr<CReportPage> m_catalog;
};

TEST_F(ExhibitorListTest, GoesOnFromTheLastCatalogsPages) {
    m_show.AddExhibitors(150);
    CCatalogAndListsSource source(m_show.m_doc, m_show.m_host, m_show.m_store);
    // Each job runs on the same m_frame, which is what hands the catalog's page numbers on to the
    // next list. A new frame for each job would start from page 1.
    auto print = [&](CRecordingDevice& device, EReportCommand command) {
        CFixedPrintUi ui(&device);
        CReportRequest request = ReportRequestFor(command, false, false);
        request.preview = false;
        return RunReportJob(m_frame, source, ui, m_show.m_host, request);
    };
    CRecordingDevice catalog(CRecordingDevice::LetterCaps(600));
    ASSERT_TRUE(print(catalog, EReportCommand::CatalogFull));
    const int lastCatalogPage = catalog.PageCount();
    ASSERT_GT(lastCatalogPage, 5);

    // The numbers go on after one sheet left blank: the list's first page
    // is printed as lastCatalogPage + 3.
    CRecordingDevice list(CRecordingDevice::LetterCaps(600));
    ASSERT_TRUE(print(list, EReportCommand::ExhibitorList));
    for (int page = 1; page <= 2; ++page) {
        // With a catalog of 40 pages the list's first page is printed as 40 + 2 + 1 = 43.
        const int printed = lastCatalogPage + 2 + page;
        const std::vector<CDrawnLine> lines = DrawnLines(list, page);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text.substr(lines.back().text.size() - 7), Format("page %d", printed));
        EXPECT_EQ(lines.back().x, printed % 2 != 0 ? X(1000) : X(500));
    }

    // A second list starts from page 1 again.
    CRecordingDevice again(CRecordingDevice::LetterCaps(600));
    // The exhibitor list has used up the offset, so this job begins without one.
    ASSERT_TRUE(print(again, EReportCommand::AddressList));
    const std::vector<CDrawnLine> lines = DrawnLines(again, 1);
    ASSERT_FALSE(lines.empty());
    // The number is set two characters wide, so page 1 has an extra blank before it.
    EXPECT_EQ(lines.back().text.substr(lines.back().text.size() - 7), "page  1");
}

TEST_F(ExhibitorListTest, SetsOffNamesOfANewInitialByABlankLine) {
    m_show.AddPerson({"Adams, Ann", 1});
    m_show.AddPerson({"Allen, Bob", 2});
    m_show.AddPerson({"Baker, Cy", 3});
    m_show.AddPerson({"Brown, Dee", 4});  // co-owner of Baker's entries: not listed
    m_show.AddPerson({"Carter, Eve", 5});
    m_show.AddPerson({"Cole, Flo", 6});  // no live entry: not listed
    m_show.AddEntry({.owner = 1, .name = "A", .birthDay = 1});
    m_show.AddEntry({.owner = 2, .name = "B", .birthDay = 2});
    m_show.AddEntry({.owner = 3, .name = "C", .birthDay = 3});
    // Made a second entry so that Baker's remains the one first entry of the group they share; the
    // group is listed under Baker.
    m_show.AddEntry({.owner = 4, .feeKind = EFeeKind::Second, .name = "D", .birthDay = 4});
    m_show.AddEntry({.owner = 5, .name = "E", .birthDay = 5});
    m_show.AddEntry({.owner = 6, .name = "F", .birthDay = 6, .deleted = true});
    // Baker and Brown were grouped as one exhibitor.
    m_show.m_doc.Entries().At(2).SetExhibitorNumber(7);
    // Sharing number 7 with the entry before is what makes the two owners one exhibitor.
    m_show.m_doc.Entries().At(3).SetExhibitorNumber(7);
    ASSERT_TRUE(m_show.Print(m_device, EReportCommand::ExhibitorList, m_frame));
    ASSERT_EQ(m_device.PageCount(), 1);

    // Reads the numbers back from the entries, so the test does not depend on where the catalog
    // places them. A group's numbers are expected in ascending order, hence the min and max for
    // Baker.
    auto numberOf = [this](int index) { return m_show.m_doc.Entries().At(static_cast<size_t>(index)).CatalogNumber(); };
    const std::vector<CDrawnLine> lines = DrawnLines(m_device, 1);
    ASSERT_EQ(lines.size(), 6u);  // the title, four exhibitors, the footer
    struct CExpected {
        std::string start;
        std::string numbers;
    };
    const CExpected expected[] = {
        {"Adams, Ann (6) IL .", Format(" %d", numberOf(0))},
        {"Allen, Bob (6) IL .", Format(" %d", numberOf(1))},
        {"Baker, Cy (6) IL .",
         Format(" %d, %d", std::min(numberOf(2), numberOf(3)), std::max(numberOf(2), numberOf(3)))},
        {"Carter, Eve (6) IL .", Format(" %d", numberOf(4))},
    };
    for (size_t i = 0; i < 4; ++i) {
        const std::string& text = lines[i + 1].text;
        EXPECT_EQ(text.rfind(expected[i].start, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - expected[i].numbers.size()), expected[i].numbers) << text;
        // Each of the four lines is filled with dots to the full width.
        EXPECT_EQ(text.size(), 86u);
    }
    const int line = lines[2].y - lines[1].y;
    // The line pitch is 99/720 of an inch, which at 600 dpi is 82.5 units before MulDiv rounds it.
    EXPECT_EQ(line, MulDiv(99, 600, 720));
    // Adams and Allen share an initial and stand one pitch apart; Baker and Carter each begin a
    // new one and stand two below the line before.
    EXPECT_EQ(lines[3].y - lines[2].y, 2 * line);
    EXPECT_EQ(lines[4].y - lines[3].y, 2 * line);
}

// Printing one page, or drawing pages out of order, gives each page as a
// full run prints it, for every list.
TEST_F(ExhibitorListTest, PrintsAnyPageAsTheFullRunDoes) {
    m_show.AddExhibitors(300, 3);
    // Groups without a first entry (warned about), a co-owner listed under
    // another exhibitor, an entry of nobody and a deleted one.
    for (int i = 0; i < 6; ++i) m_show.m_doc.Entries().At(static_cast<size_t>(40 * i + 7)).SetFeeKind(EFeeKind::Second);
    m_show.AddPerson({"Bxhibitor0004, Sam", 5000});
    m_show.AddEntry(
        {.owner = 5000, .feeKind = EFeeKind::Second, .paid = 10, .due = 2, .name = "CO-OWNED", .birthDay = 9});
    // Last() is the entry just added, so this has to come before the next AddEntry. It joins
    // person 5000's second entry to the exhibitor of entry 4.
    m_show.m_doc.Entries().Last()->SetExhibitorNumber(m_show.m_doc.Entries().At(4).ExhibitorNumber());
    m_show.AddEntry({.owner = 9999, .paid = 10, .name = "NOBODY'S", .birthDay = 3});
    m_show.AddEntry(
        {.owner = 110, .feeKind = EFeeKind::Second, .paid = 10, .name = "GONE", .birthDay = 3, .deleted = true});

    const EReportCommand commands[] = {EReportCommand::ExhibitorList, EReportCommand::AddressList,
                                       EReportCommand::FundsByEntry, EReportCommand::FundsByExhibitor};
    for (EReportCommand command : commands) {
        SCOPED_TRACE(ReportCommandInfo(command).cliName);
        CRecordingDevice full(CRecordingDevice::LetterCaps(600));
        CReportFrame fullFrame;
        // The same offset is set in each frame below, because the pages being compared may show
        // their number.
        fullFrame.SetPageOffset(5);
        ASSERT_TRUE(m_show.Print(full, command, fullFrame, CPageRange{1, 3}));
        ASSERT_EQ(full.PageCount(), 3);
        const int fullWarnings = fullFrame.WarningCount();
        // The funds report by entry is left out, as no warnings are demanded of it.
        if (command != EReportCommand::FundsByEntry) {
            EXPECT_GT(fullWarnings, 0);
        }

        for (int page = 2; page <= 3; ++page) {
            CRecordingDevice single(CRecordingDevice::LetterCaps(600));
            CReportFrame frame;
            frame.SetPageOffset(5);
            ASSERT_TRUE(m_show.Print(single, command, frame, CPageRange{page, page}));
            // The single run puts its one page on the device as page 1, whatever page of the
            // report it is.
            EXPECT_EQ(PageRecord(single, 1), PageRecord(full, page)) << "page " << page;
            if (page == 3) {
                // The full run ended at page 3, so only a single page 3 has passed the same
                // groups. Equal counts mean that the pages laid out without being printed still
                // add their warnings.
                EXPECT_EQ(frame.WarningCount(), fullWarnings);
            }
        }

        // A preview paging back lays the report out again from its start.
        CReportFrame frame;
        frame.SetPageOffset(5);
        CRecordingDevice printer(CRecordingDevice::LetterCaps(600));
        CFixedPrintUi ui(&printer);
        CReportJob job(frame, m_show.Source(), ui, m_show.m_host);
        CReportRequest request = ReportRequestFor(command, true, false);
        ASSERT_TRUE(job.Begin(request));
        // Jumps ahead to page 3, back to 2 and ahead again, so marks, totals or lines left from an
        // earlier layout would show up as a difference.
        for (int page : {3, 2, 3}) {
            // A new surface for each page, so that its record holds that page and nothing else.
            CRecordingDevice surface(CRecordingDevice::LetterCaps(600));
            // More is expected even for page 3, so each of these reports has to run past three
            // pages.
            ASSERT_EQ(job.DrawPage(surface, page), EPageOutcome::More);
            CLines drawn = surface.Lines();
            EXPECT_EQ(drawn, PageRecord(full, page)) << "page " << page;
        }
    }
}

}  // namespace

/*
 * Checks the text and placement of two money reports, one with a line for each entry and one with
 * a line for each exhibitor. The first tests call the line builders directly and compare whole
 * strings, so a shift of one blank fails them. The fixture's tests print a small show through
 * CListShow onto a recording device and read back the lines drawn on a page. The report frame ties
 * the two levels together: FundsLine adds each entry's amounts to its totals, and JobTotalsText
 * reads them once printing is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_show.h"
#include "page_lines.h"
#include "reports/funds_by_entry.h"
#include "reports/funds_by_exhibitor.h"
#include "reports/funds_line.h"

namespace {

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string Blanks(int count) { return std::string(static_cast<size_t>(count), ' '); }

// The expected text has eleven fixed columns: the fee kind's digit, then one column for each
// request, blank when the request is not set. Position therefore carries meaning as well as the
// letter: E in the sixth column is end of row, while e in the ninth is email.
TEST(FundsLineTest, FlagsShowTheFeeKindAndEachRequestInItsColumn) {
    // One bit for each request, so a case can join several with |. The values belong to this test
    // alone; the loop below turns them into setter calls.
    enum EFlag {
        kMedical = 1,
        kDouble = 2,
        kSales = 4,
        kGrooming = 8,
        kEndOfRow = 16,
        kClub = 32,
        kEarly = 64,
        kEmail = 128,
        kFaxed = 256,
        kSubstitution = 512
    };
    struct CCase {
        EFeeKind feeKind;
        int flags;
        const char* expected;
    };
    // 1023 is the sum of all ten bits, so that case fills every column. In the first case D lands
    // in the third column and U in the eleventh, with seven blanks between them for the requests
    // not set.
    const CCase cases[] = {
        {EFeeKind::First, kDouble | kSubstitution, "1 D       U"},
        {EFeeKind::None, 0, "0          "},
        {EFeeKind::Special, 1023, "5MDSGECBeFU"},
        {EFeeKind::Second, kMedical | kEmail, "2M      e  "},
        {EFeeKind::Hhp, kSales | kGrooming | kEndOfRow | kClub | kEarly | kFaxed, "4  SGECB F "},
    };
    for (const CCase& c : cases) {
        // A fresh entry for each case keeps one case's requests out of the next.
        CCat entry;
        entry.SetFeeKind(c.feeKind);
        entry.SetMedical(c.flags & kMedical);
        entry.SetDoubleCage(c.flags & kDouble);
        entry.SetSalesCage(c.flags & kSales);
        entry.SetGroomingSpace(c.flags & kGrooming);
        entry.SetEndOfRow(c.flags & kEndOfRow);
        entry.SetClub(c.flags & kClub);
        entry.SetEarlyBird(c.flags & kEarly);
        entry.SetEmail(c.flags & kEmail);
        entry.SetFaxed(c.flags & kFaxed);
        entry.SetSubstitution(c.flags & kSubstitution);
        EXPECT_EQ(FundsFlags(entry), c.expected);
    }
}

// One frame and one host serve all the cases, so totals and messages pile up from case to case,
// and the checks allow for that.
TEST(FundsLineTest, LinesUpOwnerEntryDatesAndAmountsAndAddsToTheTotals) {
    CPeople people;
    CShowBuilder::AddPerson(people, "Smith, Bob", 2);
    CShowBuilder::AddPerson(people, "Montgomery-Whitfield, Christopher Alexander", 3);
    CScriptedHost host;
    CReportFrame frame;
    struct CCase {
        const char* label;
        std::int32_t owner;
        std::string name;
        std::string line;
        const char* warning;
    };
    const std::string amounts = "$ 45.50  $  5.00 1 D       U";
    // The owner takes 35 columns and the entry's name 36, which puts the dates at column 71. A
    // long owner is cut to 34 characters plus a blank. A long entry name is printed whole: its 41
    // characters and a blank push the dates to column 77, and the gap between the dates shrinks
    // from two blanks to one. The change date loses its year, from 02-03-26 to 02-03.
    const CCase cases[] = {
        {"known owner", 2, "SUNNY DAYS",
         "Smith, Bob" + Blanks(25) + "SUNNY DAYS" + Blanks(26) + "01-15-26  02-03 " + amounts, nullptr},
        {"long names", 3, "GC,GP,RW SUNNY DAYS OF THE LONGEST SUMMER",
         "Montgomery-Whitfield, Christopher " + Blanks(1) + "GC,GP,RW SUNNY DAYS OF THE LONGEST SUMMER" + Blanks(1) +
             "01-15-26 02-03 " + amounts,
         nullptr},
        {"unknown owner", 77, "LOST", Blanks(35) + "LOST" + Blanks(32) + "01-15-26  02-03 " + amounts,
         "Warning: No Owner for 'LOST'"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.label);
        CCat entry;
        {
            // The scope covers only the setters; it ends with this block, before the line is
            // built.
            CCat::CLoadScope loading(entry);
            entry.SetOwner(c.owner);
            entry.SetName(c.name);
            entry.SetDateReceived("01-15-26");
            entry.SetDateChanged("02-03-26");
            entry.SetPaid(CMoney::FromCents(4550));
            entry.SetDue(CMoney::FromCents(500));
            entry.SetFeeKind(EFeeKind::First);
            entry.SetDoubleCage(true);
            entry.SetSubstitution(true);
        }
        // Counted before the call because the host keeps the messages of earlier cases.
        const size_t messages = host.Messages().size();
        EXPECT_EQ(FundsLine(frame, entry, people, host), c.line);
        if (c.warning) {
            ASSERT_EQ(host.Messages().size(), messages + 1);
            EXPECT_EQ(host.Messages().back().text, c.warning);
            EXPECT_EQ(host.Messages().back().icon, EIcon::Exclamation);
        } else {
            EXPECT_EQ(host.Messages().size(), messages);
        }
    }
    // The entry without an owner counts too: three times 45.50 paid and three times 5.00 due.
    EXPECT_EQ(frame.Totals().paid, CMoney::FromCents(3 * 4550));
    EXPECT_EQ(frame.Totals().due, CMoney::FromCents(1500));
}

TEST(FundsLineTest, ExhibitorLineDotsTheNameAndLeavesNoDueValueWhenNothingIsDue) {
    struct CCase {
        std::string name;
        CExhibitorFunds funds;
        std::string line;
    };
    const std::string longName = "Montgomery-Whitfield, Christopher Alexander";  // 43 characters
    // Name, blank and dots fill 43 columns: "Brown, Ann" takes 10, the blank 1 and the dots 32.
    // The 43-character name is cut to 40 so that a blank and two dots still fit. With nothing due,
    // blanks replace the amount and the counts keep their columns.
    const CCase cases[] = {
        {"Brown, Ann",
         {CMoney::FromCents(8500), CMoney::FromCents(500), 2, 1, 0},
         "Brown, Ann " + std::string(32, '.') + "  $ 85.00  $  5.00     2        1        0"},
        {"Brown, Ann",
         {CMoney::FromCents(8500), CMoney(), 2, 1, 0},
         "Brown, Ann " + std::string(32, '.') + "  $ 85.00" + Blanks(13) + " 2        1        0"},
        {longName,
         {CMoney::FromCents(12000), CMoney(), 12, 3, 1},
         longName.substr(0, 40) + " ..  $120.00" + Blanks(13) + "12        3        1"},
    };
    for (const CCase& c : cases) EXPECT_EQ(ExhibitorFundsLine(c.name, c.funds), c.line);
}

class FundsTest : public ::testing::Test {
protected:
    // Entries keyed out of name and catalog order, with requests, a deleted
    // entry and a co-owner grouped under another exhibitor.
    void AddShow() {
        m_show.AddPerson({"Brown, Cy", 1});
        m_show.AddPerson({"Adams, Ann", 2});
        m_show.AddPerson({"Baker, Dee", 3});  // co-owner of Brown's entries
        m_show.AddPerson({"Allen, Bob", 4});
        m_show.AddPerson({"Cole, Flo", 5});  // only a deleted entry

        CCat& zed = m_show.AddEntry({.owner = 1, .paid = 45, .due = 5, .name = "ZED", .birthDay = 1});
        zed.SetDoubleCage(true);
        zed.SetEndOfRow(true);
        CCat& amy = m_show.AddEntry({.owner = 2, .paid = 50, .name = "AMY", .birthDay = 2});
        amy.SetSalesCage(true);
        amy.SetGroomingSpace(true);
        // Its 99 paid and 99 due would show at once in the totals of 135.00 and 10.00 if a deleted
        // entry were counted.
        m_show.AddEntry({.owner = 5, .paid = 99, .due = 99, .name = "GONE", .birthDay = 3, .deleted = true});
        CCat& max = m_show.AddEntry(
            {.owner = 3, .feeKind = EFeeKind::Second, .paid = 25, .due = 5, .name = "MAX", .birthDay = 4});
        max.SetDoubleCage(true);
        m_show.AddEntry({.owner = 4, .paid = 15, .name = "BOB", .birthDay = 5});
        for (CCat* entry : m_show.m_doc.Entries()) {
            CCat::CLoadScope loading(*entry);
            entry->SetDateChanged("02-03-26");
            // Sharing number 1 is what joins MAX to ZED in the exhibitor report, though their
            // owners differ.
            if (entry->Owner() == 3) entry->SetExhibitorNumber(1);
            if (entry->Owner() == 1) entry->SetExhibitorNumber(1);
        }
        m_show.m_doc.Entries().SetHighestExhibitorNumber(1);
    }

    CListShow m_show;
    CRecordingDevice m_device{CRecordingDevice::LetterCaps(600)};
    CReportFrame m_frame;
};

TEST_F(FundsTest, ByExhibitorSumsEachGroupUnderItsExhibitor) {
    AddShow();
    ASSERT_TRUE(m_show.Print(m_device, EReportCommand::FundsByExhibitor, m_frame));
    ASSERT_EQ(m_device.PageCount(), 1);
    const std::vector<CDrawnLine> lines = DrawnLines(m_device, 1);
    std::vector<std::string> texts;
    for (const CDrawnLine& line : lines) texts.push_back(line.text);
    const std::string dots = " " + std::string(32, '.');
    // Brown's 70.00 is ZED's 45 plus MAX's 25, and Baker gets no line. The Doubles column takes in
    // sales cages as well: Adams shows 1 for AMY's sales cage, which makes the total 3.
    const std::vector<std::string> expected = {
        "        Exhibitor                             Paid      Due    Entries  Doubles  Grooming",
        "Adams, Ann" + dots + "  $ 50.00" + Blanks(13) + " 1        1        1",
        "Allen, Bob" + dots + "  $ 15.00" + Blanks(13) + " 1        0        0",
        "Brown, Cy " + std::string(33, '.') + "  $ 70.00  $ 10.00     2        2        0",
        "                         Totals 03-01-26:  $  135.00 $  10.00     4        3        1",
        "Harbor Cat Club" + Blanks(55) + "03-01-26   page 1",
    };
    EXPECT_EQ(texts, expected);
    // A new initial is set off by a blank line; the footer ends the page.
    const int line = lines[2].y - lines[1].y;
    // The unit is the step from Adams to Allen, who share an initial and so stand on adjacent
    // lines.
    EXPECT_EQ(lines[1].y - lines[0].y, 2 * line);
    EXPECT_EQ(lines[3].y - lines[2].y, 2 * line);
    EXPECT_EQ(lines[4].y - lines[3].y, 2 * line);
    EXPECT_EQ(lines[5].y, m_frame.Bottom() - line);

    EXPECT_EQ(JobTotalsText(m_frame), "Entries: 4, Paid: $135.00, Due: $10.00");
}

TEST_F(FundsTest, ByEntryListsTheLiveEntriesInTheOrderTheyWereKeyed) {
    AddShow();
    ASSERT_TRUE(m_show.Print(m_device, EReportCommand::FundsByEntry, m_frame));
    ASSERT_EQ(m_device.PageCount(), 1);
    const std::vector<std::string> texts = PageTexts(m_device, 1);
    const std::string dates = "01-15-26  02-03 ";
    auto lineOf = [&](const char* owner, const char* entry, const char* money, const char* flags) {
        std::string line = owner;
        PadText(line, 35, ' ');
        line += entry;
        PadText(line, 71, ' ');
        return line + dates + money + flags;
    };
    // Here MAX stays under its own owner, Baker, and a due amount of zero is printed, unlike in
    // the exhibitor report. Sales cages are also counted apart from doubles, hence 2 and 1 where
    // the other report has 3.
    const std::vector<std::string> expected = {
        Blanks(95) + "03-01-26   page 1",
        "        Owner                             Entry                        Entered   Mod.   Paid      Due    "
        "Flags",
        lineOf("Brown, Cy", "ZED", "$ 45.00  $  5.00 ", "1 D  E     "),
        lineOf("Adams, Ann", "AMY", "$ 50.00  $  0.00 ", "1  SG      "),
        lineOf("Baker, Dee", "MAX", "$ 25.00  $  5.00 ", "2 D        "),
        lineOf("Allen, Bob", "BOB", "$ 15.00  $  0.00 ", "1          "),
        "EOR:  1, doubles:  2, sales:  1, grooming:  1              funding Totals 03-01-26:  $  135.00 $  10.00",
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(JobTotalsText(m_frame), "Entries: 4, Paid: $135.00, Due: $10.00");
}

// However many lines fill the page, the totals stay inside the page's
// usable area, clear of the footer, and print once.
TEST_F(FundsTest, TotalsFindRoomAtAnyFillOfTheLastPage) {
    struct CCase {
        EReportCommand command;
        int perInitial;
    };
    const CCase cases[] = {{EReportCommand::FundsByEntry, 1000}, {EReportCommand::FundsByExhibitor, 1000}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(ReportCommandInfo(c.command).cliName);
        // How many lines the first page holds.
        int perPage = 0;
        {
            CListShow show;
            // The 300 exhibitors have to overflow the first page, or perPage would measure a page
            // that is only partly filled.
            show.AddExhibitors(300, c.perInitial);
            CRecordingDevice device(CRecordingDevice::LetterCaps(600));
            CReportFrame frame;
            ASSERT_TRUE(show.Print(device, c.command, frame));
            perPage = static_cast<int>(PageTexts(device, 1).size());
        }
        // perPage includes headings and the page line as well as data, so the counts run from a
        // little room left on the first page to more than it can hold.
        for (int count = perPage - 6; count <= perPage; ++count) {
            SCOPED_TRACE(count);
            CListShow show;
            show.AddExhibitors(count, c.perInitial);
            CRecordingDevice device(CRecordingDevice::LetterCaps(600));
            CReportFrame frame;
            ASSERT_TRUE(show.Print(device, c.command, frame));
            int totalsLines = 0;
            for (int page = 1; page <= device.PageCount(); ++page) {
                const std::vector<CDrawnLine> lines = DrawnLines(device, page);
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i].text.find("Totals 03-01-26") == std::string::npos) continue;
                    ++totalsLines;
                    // y is the top of a line, so the line height is added to get its lower edge.
                    EXPECT_LE(lines[i].y + frame.LineHeight(), frame.Bottom());
                    // The totals can be the last line drawn on a page, with nothing after them to
                    // compare.
                    if (i + 1 < lines.size()) {
                        EXPECT_LE(lines[i].y + frame.LineHeight(), lines[i + 1].y);
                    }
                }
            }
            // Summed over all pages, so totals repeated on a second page fail as surely as missing
            // ones.
            EXPECT_EQ(totalsLines, 1);
        }
    }
}

}  // namespace

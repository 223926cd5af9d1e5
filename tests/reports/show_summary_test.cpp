/*
 * Prints the show summary of small shows built in memory and compares it line by line, on the page
 * and in the text copy. Entries go into a CRoskDoc, CDocumentReportSource offers the document to a
 * report job, and a recording device keeps the texts that were drawn. Most tests run the whole
 * Summary command through RunReportJob; others hold the CReportJob to check its paging, and the
 * last one calls PrintShowSummary on a frame it sets up itself.
 */
#include "reports/show_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/implementer_texts.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "support/temp_dir.h"

namespace {

using CLines = std::vector<std::string>;

constexpr std::uint16_t kBirman = 181;      // longhair, breed 1
constexpr std::uint16_t kBirmanAov = 2199;  // longhair, breed 1, an AOV color class

// One line of a case's entry list: so many cats of the same class code and competitive class, by
// default a single one that is not deleted.
struct CEntrySpec {
    std::uint16_t code;
    EClass competitiveClass;
    int copies = 1;
    bool deleted = false;
};

// The first color class row of a breed.
std::uint16_t CodeOfBreed(int breed) {
    // Returns the code of the first matching row, or 0 if the breed has none, so callers check for
    // 0 before using it.
    for (const CBreeds::CClassRow& row : Breeds().ClassRows())
        if (row.breed == breed) return row.code;
    return 0;
}

// 71 characters are the width of a table line: 21 for the padded label and 50 for the columns.
std::string Rule(char c) { return std::string(71, c); }

// A show in a fresh work folder, printed as the Summary command prints it.
class ShowSummaryTest : public ::testing::Test {
protected:
    // m_doc refers to m_host and m_docSettings, and the latter to m_store, so the members have to
    // stay declared in that order.
    ShowSummaryTest() : m_docSettings(m_store, "BACKUP00.rsk"), m_doc(m_host, m_docSettings) {
        m_dir.WorkIn();
        LogResetName();
        m_doc.New();
        m_doc.Show().SetClubName("Harbor Cat Club");
        m_doc.Show().SetShowMonth(4);
        m_doc.Show().SetShowDay(18);
        m_doc.Show().SetShowYear(2026);
        // Comes after the name and the date because the listing is made of them: "Harbor Cat Club
        // 04-18-26".
        m_doc.Show().ApplyCatalogListingDefault();
    }
    ~ShowSummaryTest() override { LogResetName(); }

    void Add(const CEntrySpec& spec) {
        for (int i = 0; i < spec.copies; ++i) {
            auto cat = std::make_unique<CCat>();
            // The scope ends with the loop pass, after Append() has taken the cat, so the list
            // must keep the cat alive until then.
            CCat::CLoadScope loading(*cat);
            cat->SetName("Cat");
            cat->SetClassCode(spec.code);
            cat->SetCompetitiveClass(spec.competitiveClass);
            if (spec.deleted) cat->SetDeleted(true);
            m_doc.Entries().Append(std::move(cat));
        }
    }

    // The printed lines of the summary page.
    CLines PrintedLines(CRecordingDevice& device) {
        // Source, dialog and frame are new for each printing, so only the document, the host and
        // the settings carry over from one call to the next.
        CDocumentReportSource source(m_doc, m_host, m_store);
        CFixedPrintUi ui(&device);
        CReportFrame frame;
        // An EXPECT, because an ASSERT returns without a value and cannot be used in a function
        // that returns the lines.
        EXPECT_TRUE(RunReportJob(frame, source, ui, m_host, ReportRequestFor(EReportCommand::Summary, false, false)));
        return device.TextsOfPage(1);
    }
    CLines PrintedLines() {
        CRecordingDevice device(CRecordingDevice::LetterCaps(600));
        return PrintedLines(device);
    }

    std::string Read(const char* name) const { return CTempDir::ReadFile(m_dir.File(name)); }

    CTempDir m_dir;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_docSettings;
    CScriptedHost m_host;
    CRoskDoc m_doc;
};

// The line of a breed or a totals label.
std::string LineOf(const CLines& lines, const std::string& label) {
    // Compares only the beginning of each line and returns the first that fits. A missing line
    // comes back as a readable text, so the comparison in the test fails and names the label.
    for (const std::string& line : lines)
        if (line.compare(0, label.size(), label) == 0) return line;
    return "(no line " + label + ")";
}

// The lines between the shorthair closing rule and the show totals.
CLines OtherClassLines(const CLines& lines) {
    // The rule of '=' stands only below the shorthair totals, which makes it the start mark. Both
    // marks have to exist in this order, or the range built below would be invalid.
    auto from = std::find(lines.begin(), lines.end(), Rule('='));
    auto to = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("  Show Totals", 0) == 0; });
    if (from == lines.end() || to == lines.end() || to < from) return {"(summary out of order)"};
    return CLines(from + 1, to);
}

TEST_F(ShowSummaryTest, CountsSmallShows) {
    // The first breed of the shorthair list, whichever that is; its printed name is looked up
    // below and not written out.
    const std::uint16_t abyssinian = CodeOfBreed(Breeds().ShorthairList()[0]);
    ASSERT_NE(abyssinian, 0);
    // A breed on neither list: counted nowhere.
    std::uint16_t householdBreedCode = 0;
    // Breeds whose division digit is '3' qualify. The conditional keeps the first code found and
    // ignores the later ones.
    for (const CBreeds::CClassRow& row : Breeds().ClassRows())
        if (Breeds().DivisionDigit(row.breed) == '3')
            householdBreedCode = householdBreedCode ? householdBreedCode : row.code;
    ASSERT_NE(householdBreedCode, 0);
    const std::string birman = "Birman...............";
    // The name padded with dots to the 21 characters of the label column, as the printed table has
    // it.
    const std::string firstShorthair = [] {
        std::string name = Breeds().BreedName(Breeds().ShorthairList()[0]);
        PadText(name, 21, '.');
        return name;
    }();

    struct CCase {
        const char* name;
        std::vector<CEntrySpec> entries;
        std::vector<std::pair<std::string, std::string>> lines;  // label, whole line
        CLines otherClasses;
        std::string showTotals;
    };
    // The columns are kittens; open, champion, grand and total of the championship classes; the
    // same four for premiership; AOV; and the show total.
    const std::string zeros = "   0 |   0   0   0   0 |   0   0   0   0 | 0 |   0";
    // In the row with every column, the Birmans have 1 kitten and 1 + 2 + 0 = 3 in championship,
    // together 4; the shorthairs have 1 + 1 + 3 = 5 in premiership and 1 AOV, together 6; the show
    // has 10. In the last row 3 + 2 + 1 make 6: the deleted kitten, the entry without a class and
    // the breed on neither list add nothing.
    const CCase cases[] = {
        {"empty show",
         {},
         {{birman, birman + zeros},
          {firstShorthair, firstShorthair + zeros},
          {"  LH Totals", "  LH Totals.........." + zeros},
          {"  SH Totals", "  SH Totals.........." + zeros}},
         {},
         "  Show Totals........" + zeros},
        {"AOV kittens count as AOV, not as kittens",
         {{kBirman, EClass::AovKitten}, {kBirmanAov, EClass::Kitten}},
         {{birman, birman + "   0 |   0   0   0   0 |   0   0   0   0 | 2 |   2"},
          {"  LH Totals", "  LH Totals..........   0 |   0   0   0   0 |   0   0   0   0 | 2 |   2"}},
         {},
         "  Show Totals........   0 |   0   0   0   0 |   0   0   0   0 | 2 |   2"},
        {"a novice is in the championship total only",
         {{kBirman, EClass::NoviceChamp}, {kBirman, EClass::GrandChampion}},
         {{birman, birman + "   0 |   0   0   1   2 |   0   0   0   0 | 0 |   2"}},
         {},
         "  Show Totals........   0 |   0   0   1   2 |   0   0   0   0 | 0 |   2"},
        {"an AOV count of 100 widens its line by one",
         {{kBirman, EClass::AovChamp, 100}},
         {{birman, birman + "   0 |   0   0   0   0 |   0   0   0   0 |100 | 100"}},
         {},
         "  Show Totals........   0 |   0   0   0   0 |   0   0   0   0 |100 | 100"},
        {"every column of both hair lengths",
         {{kBirman, EClass::Kitten},
          {kBirman, EClass::OpenChamp},
          {kBirman, EClass::Champion, 2},
          {abyssinian, EClass::OpenPrem},
          {abyssinian, EClass::Premier},
          {abyssinian, EClass::GrandPremier, 3},
          {abyssinian, EClass::AovPrem}},
         {{birman, birman + "   1 |   1   2   0   3 |   0   0   0   0 | 0 |   4"},
          {firstShorthair, firstShorthair + "   0 |   0   0   0   0 |   1   1   3   5 | 1 |   6"},
          {"  SH Totals", "  SH Totals..........   0 |   0   0   0   0 |   1   1   3   5 | 1 |   6"}},
         {},
         "  Show Totals........   1 |   1   2   0   3 |   1   1   3   5 | 1 |  10"},
        {"the classes outside the breeds, in their order, only when not 0",
         {{0, EClass::Exhibition},
          {0, EClass::Hhp, 2},
          {0, EClass::Provisional, 3},
          {kBirman, EClass::Kitten, 1, true},
          {0, EClass::None},
          {householdBreedCode, EClass::OpenChamp}},
         {{birman, birman + zeros}},
         {"Provisional..........     |                 |                 |   |   3",
          "Household Pets.......     |                 |                 |   |   2",
          "Exhibition Only......     |                 |                 |   |   1"},
         "  Show Totals........   0 |   0   0   0   0 |   0   0   0   0 | 0 |   6"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one document, so the entries of the case before have to go first.
        m_doc.Entries().DeleteAll();
        for (const CEntrySpec& spec : c.entries) Add(spec);
        const CLines lines = PrintedLines();
        for (const auto& [label, line] : c.lines) EXPECT_EQ(LineOf(lines, label), line);
        EXPECT_EQ(OtherClassLines(lines), c.otherClasses);
        EXPECT_EQ(LineOf(lines, "  Show Totals"), c.showTotals);
    }
}

// The show has no entries, so each breed and totals line ends in the same zeros and the whole page
// can be built from the breed lists. A breed added to either list is then expected here by itself.
TEST_F(ShowSummaryTest, PrintsEveryBreedOfBothListsBetweenHeadingsRulesAndCredits) {
    const CLines lines = PrintedLines();
    const CBreeds& breeds = Breeds();
    CLines expected = {"  Show Summary      Kitten    Championship      Premiership    AOV Show",
                       "    by Breed          TOT    OP  CH  GC TOT    OP  PR  GP TOT  TOT  TOT", Rule('*')};
    const std::string zeros = "   0 |   0   0   0   0 |   0   0   0   0 | 0 |   0";
    // The list parameter is auto, so the same lambda takes both breed lists whatever their types
    // are.
    auto addList = [&](auto list, const char* totals, char closing) {
        for (std::int16_t breed : list) {
            std::string name = breeds.BreedName(breed);
            PadText(name, 21, '.');
            expected.push_back(name + zeros);
        }
        expected.push_back(Rule('-'));
        expected.push_back(std::string(totals) + zeros);
        expected.push_back(Rule(closing));
    };
    // The closing characters differ: '+' ends the longhairs and '=' the shorthairs, and
    // OtherClassLines() relies on that difference.
    addList(breeds.LonghairList(), "  LH Totals..........", '+');
    addList(breeds.ShorthairList(), "  SH Totals..........", '=');
    expected.push_back("  Show Totals........" + zeros);
    expected.push_back(Rule('*'));
    // With nothing in the settings store, the credits fall back to their built-in texts.
    for (const CImplementerText& credit : kSummaryCredits) expected.push_back(credit.builtIn);
    EXPECT_EQ(lines, expected);

    // A breed name of 21 characters or more still gets its dot.
    std::string name(21, 'N');
    PadText(name, 21, '.');
    EXPECT_EQ(name, std::string(21, 'N') + ".");
}

TEST_F(ShowSummaryTest, CreditLinesComeFromTheSettings) {
    // Only the third credit is set, so the test also shows that the other three keep their
    // built-in texts and their places.
    m_store.SetText(kImplementerTextsSection, kSummaryCredits[2].key, "Call the club office");
    const CLines lines = PrintedLines();
    // An ASSERT, since end() - 4 is not valid on a shorter list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(CLines(lines.end() - 4, lines.end()), (CLines{kSummaryCredits[0].builtIn, kSummaryCredits[1].builtIn,
                                                            "Call the club office", kSummaryCredits[3].builtIn}));
}

// The summary sits one inch from the paper's left edge and a quarter inch
// from its top, with lines 43/288 inch apart, on every printer.
TEST_F(ShowSummaryTest, PlacesItsLinesInPrinterUnits) {
    struct CCase {
        int dpi;
        int left;  // device units from the printable corner
        int top;   // the quarter inch lies in the unprintable margin: raised to 0
        int lineStep;
    };
    // One inch is 600 dots at 600 dpi, less 150 left of the printable area: 450. The line step is
    // rounded: 600 * 43 / 288 = 89.6 gives 90, 180 gives 26.9 and so 27, and 1200 gives 179.2 and
    // so 179.
    for (const CCase& c : {CCase{600, 450, 0, 90}, CCase{180, 135, 0, 27}, CCase{1200, 900, 0, 179}}) {
        SCOPED_TRACE(c.dpi);
        CRecordingDevice device(CRecordingDevice::LetterCaps(c.dpi));
        PrintedLines(device);
        std::vector<std::string> texts;
        // The device also records other things than texts, such as fonts, which have to be left
        // out here.
        for (const std::string& line : device.Lines())
            if (line.rfind("text ", 0) == 0) texts.push_back(line);
        ASSERT_GE(texts.size(), 2u);
        // A recorded line reads "text", x, y and then the text itself. The inner find() stops at
        // the blank behind x and the outer one at the blank behind y, so "text 450 0" is cut out.
        EXPECT_EQ(texts[0].substr(0, texts[0].find(' ', texts[0].find(' ', 5) + 1)),
                  "text " + std::to_string(c.left) + " " + std::to_string(c.top));
        EXPECT_EQ(texts[1].substr(0, texts[1].find(' ', texts[1].find(' ', 5) + 1)),
                  "text " + std::to_string(c.left) + " " + std::to_string(c.top + c.lineStep));
    }
}

TEST_F(ShowSummaryTest, IsOnePageWhateverIsAsked) {
    CDocumentReportSource source(m_doc, m_host, m_store);
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi ui(&device);
    CReportFrame frame;
    {
        // The block ends this job before the second one uses the same frame.
        CReportJob job(frame, source, ui, m_host);
        ASSERT_TRUE(job.Begin(ReportRequestFor(EReportCommand::Summary, true, false)));
        EXPECT_FALSE(ui.DialogShown()) << "a one-page report with a default printer asks no dialog";
        EXPECT_EQ(job.Pages(), (CPageRange{1, 1}));
        EXPECT_TRUE(job.PageExists(1));
        EXPECT_EQ(job.DrawPage(device, 1), EPageOutcome::Last);
        EXPECT_TRUE(job.IsLastPageKnown());
        EXPECT_FALSE(job.PageExists(2));
        // Asking for a page that does not exist leaves the job usable, as the next drawing shows.
        EXPECT_EQ(job.DrawPage(device, 2), EPageOutcome::Missing);
        // Paging back to the page draws it again, the same.
        const size_t linesOfOneDrawing = device.Lines().size();
        EXPECT_EQ(job.DrawPage(device, 1), EPageOutcome::Last);
        // The first count was taken after the request for page 2. Exactly twice as many lines
        // therefore also means that the missing page put nothing on the device.
        EXPECT_EQ(device.Lines().size(), 2 * linesOfOneDrawing);
    }
    CRecordingDevice printer(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi printUi(&printer);
    CReportJob job(frame, source, printUi, m_host);
    ASSERT_TRUE(job.Begin(ReportRequestFor(EReportCommand::Summary, false, false)));
    // A range without page 1 prints nothing and returns 0, but does not use up the job: the next
    // call still prints the page.
    EXPECT_EQ(job.Print(CPageRange{2, 5}), 0);
    EXPECT_EQ(job.Print(), 1);
    EXPECT_EQ(printer.PageCount(), 1);
}

TEST_F(ShowSummaryTest, WritesTheSummaryAsHtmlIntoSummaryTxtAndThenLogsToTraceAgain) {
    Add({kBirman, EClass::Champion});
    Add({0, EClass::Hhp});
    CTempDir::WriteFile(m_dir.File("summary.txt"), "an old summary\n");
    CTempDir::WriteFile(m_dir.File("trace.txt"), "earlier trace\n");

    const CLines lines = PrintedLines();
    std::string body;
    // The body of the file is the printed page itself, one line of text for each line drawn, so
    // the two cannot drift apart unnoticed.
    for (const std::string& line : lines) body += line + "\n";
    EXPECT_EQ(Read("summary.txt"),
              "<!DOCTYPE HTML PUBLIC -//W3C//DTD HTML 3.2//EN>\n"
              "<html>\n<head>\n"
              "<title>Harbor Cat Club   04-18-26 Show Summary</title>\n"
              "</head>\n<body>\n<center>\n"
              "<h3>Harbor Cat Club   04-18-26 Show Summary</h3>\n"
              "</center>\n<pre><center>\n" +
                  body + "</pre>\n<p>generated by Showrite\n</body></html>\n");
    EXPECT_EQ(LogFileName(), "trace.txt");
    EXPECT_EQ(Read("trace.txt"), "earlier trace\n");
    // The listing from which the title and the heading in the file are made.
    EXPECT_EQ(m_doc.Show().CatalogListing(), "Harbor Cat Club   04-18-26");
}

TEST_F(ShowSummaryTest, EachDrawingOfThePreviewAppendsTheSummaryAgain) {
    CDocumentReportSource source(m_doc, m_host, m_store);
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi ui(&device);
    CReportFrame frame;
    CReportJob job(frame, source, ui, m_host);
    ASSERT_TRUE(job.Begin(ReportRequestFor(EReportCommand::Summary, true, false)));
    job.DrawPage(device, 1);
    const std::string once = Read("summary.txt");
    ASSERT_NE(once.find("Show Totals"), std::string::npos);
    job.DrawPage(device, 1);
    // The file is emptied by Begin() and not by each drawing, so a repaint adds the complete
    // document, heading included, a second time.
    EXPECT_EQ(Read("summary.txt"), once + once);
    job.End();
    EXPECT_EQ(LogFileName(), "trace.txt");
    EXPECT_FALSE(frame.IsTextCopy());
}

TEST_F(ShowSummaryTest, ASummaryStoppedInThePrintDialogLeavesSummaryTxtEmptyAndTheCopyFlagSet) {
    CTempDir::WriteFile(m_dir.File("summary.txt"), "an old summary\n");
    CDocumentReportSource source(m_doc, m_host, m_store);
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi ui(&device);
    // Without a default printer even the summary has to open the print dialog, and only there can
    // it be cancelled.
    ui.SetHasDefaultPrinter(false);
    ui.SetCancel(true);
    CReportFrame frame;
    EXPECT_FALSE(RunReportJob(frame, source, ui, m_host, ReportRequestFor(EReportCommand::Summary, false, false)));
    EXPECT_TRUE(ui.DialogShown());
    EXPECT_EQ(device.PageCount(), 0);
    EXPECT_EQ(Read("summary.txt"), "");
    // The end steps that would clear the flag run only for a job that has begun.
    EXPECT_TRUE(frame.IsTextCopy());
    EXPECT_EQ(LogFileName(), "trace.txt") << "the text log keeps to the program's notes";
}

// The catalog prints the summary's lines too; without the text copy they go
// to the page only, and pages laid out without drawing copy nothing.
TEST_F(ShowSummaryTest, CopiesOnlyWhatIsDrawnWithTheTextCopyOn) {
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    CReportFrame frame;
    // No job runs here, so the test does the preparation that Begin() would do: metrics, copy file
    // and canvas.
    frame.ApplyPrinterMetrics(device.Caps(), CPageSettings{}, true);
    CReportData data(m_doc, m_host, m_store);
    LogStart("trace.txt");
    CTextCopyFile copy(kDefaultLogName);
    frame.SetTextCopySink(&copy);

    device.StartPage();
    frame.SetCanvas(&device);
    PrintShowSummary(frame, data);
    EXPECT_EQ(Read("trace.txt"), "");
    EXPECT_FALSE(device.TextsOfPage(1).empty());

    frame.SetTextCopy(true);
    frame.SetDrawing(false);
    PrintShowSummary(frame, data);
    // Written out first, or text still waiting in the buffer could make the file look empty.
    copy.Flush();
    EXPECT_EQ(Read("trace.txt"), "");
    // Turns drawing on again and detaches the device, so the frame does not keep the state of this
    // test's layout pass.
    frame.SetDrawing(true);
    frame.SetCanvas(nullptr);
}

}  // namespace

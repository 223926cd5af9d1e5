/*
 * Tests a report's way from the request to the last page, with a recording device, a scripted host
 * and a fake report in place of the printer, the user and the show data. Begin() prepares the
 * shared CReportFrame, asks the user what has to be asked and may refuse; DrawPage() or Print()
 * then lays out pages in order from the first; End() puts the frame back. RunReportJob covers the
 * whole path at once, while CReportJob lets a test look between the steps. The last tests turn
 * menu commands with Shift and Ctrl into requests.
 */
#include "reports/report_job.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

#include "fake_report.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "support/temp_dir.h"

namespace {

// This text and the ones down to kNotFanfold are compared whole with the recorded messages, so
// line breaks and double blanks count too. New wording in the program needs the same change here.
const char* const kEpsonQuestion =
    "Failure to use the 'Epson Compatible...' printer DRIVER could result in incorrectly formatted output!\n"
    " Please see manual!!  Do you want to continue?";
const char* const kResolutionQuestion =
    "120x... resolution should be selected for impact printing.\nFailure to do this will affect printer "
    "output!  Do you want to continue?";
const char* const kLabelOutside =
    "The last label of each page lies partly outside the printer's printable area.\nCheck the paper and the "
    "printer's margins.";
const char* const kLoadFanfold = "Please make sure to select 12\" Fanfold paper for 3 1/2\" x 15/16\" labels.";
const char* const kNotFanfold =
    "12\" Fanfold paper should be selected but doesn't appear to be.\nLabels will most likely not print "
    "correctly.";

// Takes the caps by value, so only this copy is marked as output to a file.
CDeviceCaps FileCaps(CDeviceCaps caps) {
    caps.file = true;
    return caps;
}

// The letter page's offsets unless given.
CDeviceCaps FanfoldCaps(int dpi, int printableHeightMm = 292, int offsetY = -1) {
    // Only the height differs from letter: 12 inches of paper are 7200 dots at 600 dpi, and the
    // default 292 mm is about 11.5 printable inches. An offsetY of -1 keeps the letter offset,
    // while 0 is a real value that puts the printable area at the paper's top edge.
    CDeviceCaps caps = CRecordingDevice::LetterCaps(dpi);
    caps.physicalHeight = dpi * 12;
    caps.printableHeightMm = printableHeightMm;
    if (offsetY >= 0) caps.offsetY = offsetY;
    return caps;
}

CReportRequest Request(EReportKind kind, bool preview = false, bool textCopy = false) {
    CReportRequest request;
    request.kind = kind;
    request.preview = preview;
    request.textCopy = textCopy;
    return request;
}

// A show, a 4-page report (61 lines a page on letter paper at 600 dpi) and
// a printer, in a fresh work folder.
class ReportJobTest : public ::testing::Test {
protected:
    // m_ui takes the address of m_device, which is declared before it and so already exists. The
    // report is hooked up in the body because m_report is constructed later than m_source.
    ReportJobTest() : m_device(CRecordingDevice::LetterCaps(600)), m_ui(&m_device) {
        m_dir.WorkIn();
        // The log's file name belongs to the program, not to the fixture. It is reset before and
        // after each test, or a name set by one test would reach the next.
        LogResetName();
        m_source.m_default = &m_report;
    }
    ~ReportJobTest() override { LogResetName(); }

    std::string Read(const char* name) const { return CTempDir::ReadFile(m_dir.File(name)); }

    CTempDir m_dir;
    CRecordingDevice m_device;
    CFixedPrintUi m_ui;
    CScriptedHost m_host;
    CFakeSource m_source;
    // 200 lines at 61 a page make pages of 61, 61, 61 and 17 lines. The lines carry a running
    // total, so a page comes out right only if the pages before it were laid out too.
    CLinesReport m_report{200};
    // Shared by the jobs a test runs one after another, so whatever a job leaves in it reaches the
    // next one.
    CReportFrame m_frame;
    // As the window keeps it: a copy with Ctrl held goes to "trace.txt".
    CTextCopyFile m_textCopy{kDefaultLogName};
};

// Runs the same 200 lines in full, for page 3 alone and for a range behind the end. The full run
// is the yardstick: page 3 printed alone must show the same texts, including the totals carried
// over from pages 1 and 2.
TEST_F(ReportJobTest, PrintingOnlyPage3GivesPage3OfAFullRun) {
    ASSERT_TRUE(RunReportJob(m_frame, m_source, m_ui, m_host, Request(EReportKind::Benching)));
    ASSERT_EQ(m_device.PageCount(), 4) << "the job ends after the last page of the data";
    // back() is the footer, the last text drawn on a page: show name and date, 28 blanks, then the
    // page number.
    EXPECT_EQ(m_device.TextsOfPage(4).back(), "Sunny Valley Cat Club   03-07-26" + std::string(28, ' ') + "page  4");

    CRecordingDevice late(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi lateUi(&late);
    lateUi.SetChosenRange({3, 3});
    // A new report, because its list of pages laid out must hold this run only.
    CLinesReport report(200);
    m_source.m_default = &report;
    ASSERT_TRUE(RunReportJob(m_frame, m_source, lateUi, m_host, Request(EReportKind::Benching)));
    ASSERT_EQ(late.PageCount(), 1);
    EXPECT_EQ(late.TextsOfPage(1), m_device.TextsOfPage(3));
    // Pages 1 and 2 are laid out for their totals without reaching the device. Page 4 is missing
    // from the list because the job stops once the chosen range is done.
    EXPECT_EQ(report.PagesLaidOut(), (std::vector<int>{1, 2, 3}));

    // A range past the data prints nothing.
    CRecordingDevice beyond(CRecordingDevice::LetterCaps(600));
    CFixedPrintUi beyondUi(&beyond);
    beyondUi.SetChosenRange({6, 8});
    // Still a success: the job began and ran to the end of the data, there was just no page 6 to
    // print.
    ASSERT_TRUE(RunReportJob(m_frame, m_source, beyondUi, m_host, Request(EReportKind::Benching)));
    EXPECT_EQ(beyond.PageCount(), 0);
}

// The print dialog offers 300 pages to choose from, but a job that nobody
// gave a range prints the whole document, and a preview pages through all of it.
TEST_F(ReportJobTest, ADocumentLongerThanTheDialogsRangePrintsWhole) {
    // 60 * 320 = 19200 lines, which at 61 a page need 315 pages, more than the dialog's limit.
    CLinesReport report(60 * 320);
    m_source.m_default = &report;
    ASSERT_TRUE(RunReportJob(m_frame, m_source, m_ui, m_host, Request(EReportKind::Benching)));
    const int pages = m_device.PageCount();
    EXPECT_GT(pages, kHighestReportPage);
    const std::vector<std::string> last = m_device.TextsOfPage(pages);
    // Lines count from 0, so the last one is 19199 with the total 19199 * 19200 / 2 = 184310400.
    // Finding it on the last page shows that the end of the data was printed.
    EXPECT_NE(std::find(last.begin(), last.end(), "line 19199 total 184310400"), last.end());

    CReportJob preview(m_frame, m_source, m_ui, m_host);
    ASSERT_TRUE(preview.Begin(Request(EReportKind::Benching, true)));
    CRecordingDevice surface(m_device.Caps());
    surface.StartPage();
    // A preview may jump straight to the last page. The pages before it are laid out undrawn, and
    // the outcome Last settles the page count that the next two checks ask for.
    EXPECT_EQ(preview.DrawPage(surface, pages), EPageOutcome::Last);
    EXPECT_EQ(preview.LastPage(), pages);
    EXPECT_FALSE(preview.PageExists(pages + 1));
}

// Layout only runs forwards, so asking for a page already passed means a reset and a new start at
// page 1. The test draws pages 1, 2, 1, 2, 3, 4, 4, and surfaces[n] keeps the drawing with that
// index, counted from 0.
TEST_F(ReportJobTest, PreviewPagingBackLaysOutFromTheStartAndLearnsTheLastPage) {
    CReportJob job(m_frame, m_source, m_ui, m_host);
    ASSERT_TRUE(job.Begin(Request(EReportKind::Benching, true)));
    EXPECT_FALSE(m_ui.DialogShown()) << "a preview asks for no print dialog";
    // The end is still open here: kAllPages stands until a drawing returns Last.
    EXPECT_EQ(job.Pages(), (CPageRange{1, kAllPages}));

    // Held by pointer, so a device keeps its address when the vector grows, and kept to the end so
    // that early drawings can be compared with later ones.
    std::vector<std::unique_ptr<CRecordingDevice>> surfaces;
    auto draw = [&](int page) {
        surfaces.push_back(std::make_unique<CRecordingDevice>(m_device.Caps()));
        surfaces.back()->StartPage();
        EPageOutcome outcome = job.DrawPage(*surfaces.back(), page);
        return outcome;
    };
    EXPECT_EQ(draw(1), EPageOutcome::More);
    EXPECT_EQ(draw(2), EPageOutcome::More);
    EXPECT_EQ(draw(1), EPageOutcome::More);
    EXPECT_EQ(surfaces[2]->Lines(), surfaces[0]->Lines()) << "paging back draws the same page";
    // A font selected on an earlier surface is not selected on a new one, so the job has to select
    // it again before the text. rfind() with position 0 tests only the beginning of the line.
    EXPECT_EQ(surfaces[2]->Lines()[1].rfind("font ", 0), 0u) << "each surface gets the font in use";
    EXPECT_EQ(draw(2), EPageOutcome::More);
    EXPECT_EQ(surfaces[3]->Lines(), surfaces[1]->Lines());
    EXPECT_EQ(draw(3), EPageOutcome::More);
    // Page 3 ends with More because 17 lines are left, so the page count cannot be known before
    // page 4 is drawn.
    EXPECT_FALSE(job.IsLastPageKnown());
    EXPECT_EQ(draw(4), EPageOutcome::Last);
    EXPECT_EQ(job.Pages(), (CPageRange{1, 4})) << "the preview now knows the page count";
    EXPECT_FALSE(job.PageExists(5));
    EXPECT_EQ(draw(4), EPageOutcome::Last);
    EXPECT_EQ(surfaces[6]->Lines(), surfaces[5]->Lines()) << "a repaint of the last page";
    // The first two drawings give 1, 2. Going back to page 1 starts over, and 2, 3, 4 follow on
    // without a new start. The repaint of page 4 starts over once more and runs through 1, 2, 3,
    // 4.
    EXPECT_EQ(m_report.PagesLaidOut(), (std::vector<int>{1, 2, 1, 2, 3, 4, 1, 2, 3, 4}));
    // One reset for the first start and one for each of the two returns, to page 1 and to the page
    // 4 just drawn.
    EXPECT_EQ(m_report.Resets(), 3);
}

TEST_F(ReportJobTest, AStoppedJobStillRunsTheEndSteps) {
    {
        // The block ends the job's life without a call of End(), and the checks behind it look at
        // the frame the job has left.
        CReportJob job(m_frame, m_source, m_ui, m_host);
        ASSERT_TRUE(job.Begin(Request(EReportKind::CatalogFull, false, true)));
        EXPECT_EQ(m_frame.Kind(), EReportKind::CatalogFull);
        // Print() hands the callback a page number and stops when it says no: 1 and 2 pass and 3
        // is refused, so two pages are printed and 2 is returned.
        EXPECT_EQ(job.Print(std::nullopt, [](int page) { return page < 3; }), 2);
    }
    EXPECT_EQ(m_device.PageCount(), 2);
    // The end steps put back the default kind, switch off the text copy this request had turned on
    // and release the fonts. Without them the next job on this frame would begin with the state of
    // the stopped one.
    EXPECT_EQ(m_frame.Kind(), kDefaultReportKind);
    EXPECT_FALSE(m_frame.IsTextCopy());
    EXPECT_FALSE(m_frame.Fonts().IsCreated());
}

TEST_F(ReportJobTest, CtrlCopiesEveryDrawnPageIntoTheLog) {
    LogStart("trace.txt");
    CReportJob job(m_frame, m_source, m_ui, m_host, &m_textCopy);
    ASSERT_TRUE(job.Begin(Request(EReportKind::Benching, true, true)));
    CRecordingDevice surface(m_device.Caps());
    job.DrawPage(surface, 2);
    // Read before End(), so a page's copy must be in the file as soon as DrawPage() returns.
    std::string page2 = Read("trace.txt");
    EXPECT_EQ(page2.rfind("line 61 total 1891\n", 0), 0u) << "page 1, laid out without drawing, has no copy";
    // Drawing page 2 again goes back to the start of the report, and its text is appended behind
    // the first copy instead of replacing it.
    job.DrawPage(surface, 2);
    EXPECT_EQ(Read("trace.txt"), page2 + page2) << "each drawing copies again";
    job.End();
    EXPECT_FALSE(m_frame.IsTextCopy());
    EXPECT_EQ(LogFileName(), "trace.txt");
}

TEST_F(ReportJobTest, SummarySwitchesTheLogUntilTheJobEnds) {
    CTempDir::WriteFile(m_dir.File("summary.txt"), "an older summary\n");
    CTempDir::WriteFile(m_dir.File("trace.txt"), "earlier\n");
    CReportJob job(m_frame, m_source, m_ui, m_host, &m_textCopy);
    // A summary turns the text copy on by itself. It gets a file of its own, which is emptied
    // here, before a page is drawn, and so loses the older summary.
    ASSERT_TRUE(job.Begin(Request(EReportKind::Summary)));
    EXPECT_TRUE(m_frame.IsTextCopy()) << "without Ctrl";
    ASSERT_NE(job.OwnTextCopy(), nullptr);
    EXPECT_EQ(job.OwnTextCopy()->FileName(), "summary.txt");
    EXPECT_EQ(LogFileName(), "trace.txt") << "the text log keeps to the program's notes";
    EXPECT_EQ(Read("summary.txt"), "");
    EXPECT_EQ(job.Pages(), (CPageRange{1, 1}));
    // The 200 lines would fill four pages, but a summary ends with page 1.
    EXPECT_EQ(job.Print(), 1);
    job.End();

    std::string summary = Read("summary.txt");
    EXPECT_EQ(summary.rfind("line 0 total 0\nline 1 total 1\n", 0), 0u);
    EXPECT_EQ(LogFileName(), "trace.txt");
    // A note written after the job must land behind the old contents of trace.txt and leave
    // summary.txt alone.
    Log("later %d\n", 1);
    EXPECT_EQ(Read("trace.txt"), "earlier\nlater 1\n") << "trace.txt is not emptied";
    EXPECT_EQ(Read("summary.txt"), summary);

    // A later report with Ctrl held writes to trace.txt again.
    m_report = CLinesReport(1);
    // Assigning to m_report keeps its address, so m_source still finds it. This request sets the
    // copy flag, and the text goes to m_textCopy, the file handed in as the last argument.
    ASSERT_TRUE(RunReportJob(m_frame, m_source, m_ui, m_host, Request(EReportKind::FundsByEntry, false, true),
                             std::nullopt, &m_textCopy));
    EXPECT_EQ(Read("summary.txt"), summary);
    // The copied line follows the note directly, since both are appended to the same file.
    EXPECT_NE(Read("trace.txt").find("later 1\nline 0 total 0\n"), std::string::npos);
}

// The rows make the preparation stop for different reasons. A refused job returns false, lays out
// and prints nothing and leaves the frame as far as it had been prepared: the end steps belong to
// a job that has begun.
TEST_F(ReportJobTest, PreparationStopsLeaveNoOutputAndNoEndSteps) {
    struct Case {
        const char* name;
        EReportKind kind;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        void (*setup)(CFakeSource&, CFixedPrintUi&, CScriptedHost&);
        // Null here means that the status must be empty, and a null message that no message box
        // may appear.
        const char* status;
        const char* message;
    };
    const Case cases[] = {
        {"empty confirm list", EReportKind::Confirmations,
         [](CFakeSource& source, CFixedPrintUi&, CScriptedHost&) { source.m_confirmEmpty = true; },
         "No confirmed entries", nullptr},
        {"print dialog cancelled", EReportKind::Benching,
         [](CFakeSource&, CFixedPrintUi& ui, CScriptedHost&) { ui.SetCancel(true); }, nullptr, nullptr},
        {"summary without a default printer, dialog cancelled", EReportKind::Summary,
         [](CFakeSource&, CFixedPrintUi& ui, CScriptedHost&) {
             ui.SetHasDefaultPrinter(false);
             ui.SetCancel(true);
         },
         nullptr, nullptr},
        {"unknown kind", static_cast<EReportKind>(9), [](CFakeSource&, CFixedPrintUi&, CScriptedHost&) {}, nullptr,
         nullptr},
        {"kind without a page routine", EReportKind::CheckinSheets,
         [](CFakeSource& source, CFixedPrintUi&, CScriptedHost&) { source.m_default = nullptr; }, nullptr, nullptr},
        {"Epson question answered No", EReportKind::CatalogMaster,
         [](CFakeSource&, CFixedPrintUi&, CScriptedHost& host) { host.QueueAnswer(EAnswer::No); }, nullptr,
         kEpsonQuestion},
    };
    for (const Case& c : cases) {
        CRecordingDevice device(CRecordingDevice::LetterCaps(600));
        CFixedPrintUi ui(&device);
        CScriptedHost host;
        CFakeSource source;
        CLinesReport report(10);
        source.m_default = &report;
        c.setup(source, ui, host);
        // Written anew for each row, so that a file emptied by the job can be told from one it
        // left alone.
        CTempDir::WriteFile(m_dir.File("summary.txt"), "old\n");
        LogResetName();
        // Each row needs its own frame, because a refused job does not put the old one back in
        // order.
        CReportFrame frame;

        EXPECT_FALSE(RunReportJob(frame, source, ui, host, Request(c.kind, false, false))) << c.name;
        EXPECT_EQ(device.PageCount(), 0) << c.name;
        EXPECT_TRUE(report.PagesLaidOut().empty()) << c.name;
        EXPECT_EQ(frame.Kind(), c.kind) << c.name << ": the kind is not restored";
        EXPECT_EQ(host.LastStatus(), c.status ? c.status : "") << c.name;
        // An ASSERT, because the check below reads element 0 and must not run on an empty list.
        ASSERT_EQ(host.Messages().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(host.Messages()[0].text, c.message) << c.name;
        }
        // A summary sets the copy flag and empties its file before the print dialog opens.
        // Cancelling the dialog comes too late to undo either.
        if (c.kind == EReportKind::Summary) {
            EXPECT_TRUE(frame.IsTextCopy()) << c.name;
            EXPECT_EQ(Read("summary.txt"), "") << c.name;
        }
        EXPECT_EQ(LogFileName(), "trace.txt") << c.name << ": the text log keeps to the program's notes";
    }

    // No printer at all: the dialog has no drawing context to give.
    CFixedPrintUi noPrinter(nullptr);
    CReportFrame frame;
    EXPECT_FALSE(RunReportJob(frame, m_source, noPrinter, m_host, Request(EReportKind::FundsByEntry)));
    // With a default printer the funds list prints without asking, as PreparationByKind shows.
    // Here the dialog is tried, yields no device, and the job refuses before any layout.
    EXPECT_TRUE(noPrinter.DialogShown());
    EXPECT_TRUE(m_report.PagesLaidOut().empty());
}

// The rows show what Begin() decides from the kind. Previews, confirmations, funds lists and the
// one-page kinds skip the dialog while there is a default printer; the funds row without one gets
// it. Only labels and lists keep the page offset found in the frame.
TEST_F(ReportJobTest, PreparationByKind) {
    struct Case {
        EReportKind kind;
        bool preview;
        bool hasDefaultPrinter;
        // The fake source counts the calls: numbering must happen exactly once for these kinds and
        // not at all for the others.
        bool numbersCatalog;
        bool dialog;
        int highestPage;
        bool keepsPageOffset;
    };
    const Case cases[] = {
        {EReportKind::Confirmations, false, true, false, false, kAllPages, false},
        {EReportKind::Benching, false, true, true, true, kAllPages, false},
        {EReportKind::Benching, true, true, true, false, kAllPages, false},
        {EReportKind::CatalogFull, false, true, true, true, kAllPages, false},
        {EReportKind::CatalogMaster, false, true, true, true, kAllPages, false},
        {EReportKind::CheckinLabels, true, true, true, false, kAllPages, true},
        {EReportKind::Lists, false, true, true, true, kAllPages, true},
        {EReportKind::Lists, true, true, true, false, kAllPages, true},
        {EReportKind::FundsByEntry, false, true, false, false, kAllPages, false},
        {EReportKind::FundsByEntry, false, false, false, true, kAllPages, false},
        {EReportKind::FundsByExhibitor, false, true, true, false, kAllPages, false},
        {EReportKind::Summary, false, true, false, false, 1, false},
        {EReportKind::BenchingLabels, false, true, true, true, kAllPages, true},
        {EReportKind::CheckinSheets, false, true, true, true, kAllPages, false},
        {EReportKind::EntryForm, false, true, true, false, 1, false},
    };
    for (const Case& c : cases) {
        CDeviceCaps caps = CRecordingDevice::LetterCaps(600);
        caps.deviceName = "Epson Compatible 24-pin";
        caps.dpiX = 120;  // keeps the master clerk catalog's questions away
        CRecordingDevice device(caps);
        CFixedPrintUi ui(&device);
        ui.SetHasDefaultPrinter(c.hasDefaultPrinter);
        CScriptedHost host;
        CFakeSource source;
        CLinesReport report(10);
        source.m_default = &report;
        CReportFrame frame;
        // Values an earlier job could have left behind. Begin() must clear the footer width,
        // totals and warnings for every row, and the offset of 42 unless the kind keeps it.
        frame.SetPageOffset(42);
        frame.SetFooterWidth(80);
        frame.Totals().entries = 5;
        frame.SetWarningCount(2);
        std::string name = "kind " + std::to_string(static_cast<int>(c.kind)) + (c.preview ? " preview" : "");

        CReportJob job(frame, source, ui, host);
        ASSERT_TRUE(job.Begin(Request(c.kind, c.preview))) << name;
        EXPECT_EQ(source.m_numberings, c.numbersCatalog ? 1 : 0) << name;
        EXPECT_EQ(ui.DialogShown(), c.dialog) << name;
        if (c.dialog) {
            EXPECT_EQ(*ui.Offered(), (CPageRange{1, c.highestPage})) << name;
        }
        EXPECT_EQ(job.Pages(), (CPageRange{1, c.highestPage})) << name;
        EXPECT_EQ(frame.PageOffset(), c.keepsPageOffset ? 42 : 0) << name;
        EXPECT_EQ(frame.FooterWidth(), kDefaultFooterWidth) << name;
        EXPECT_EQ(frame.Totals().entries, 0) << name;
        EXPECT_EQ(frame.WarningCount(), 0) << name;
        // No page has been started yet, and the counter stands at -1 until then.
        EXPECT_EQ(frame.PageCounter(), -1) << name;
        EXPECT_EQ(frame.Rings(), 6) << name;
    }
}

// The printer is checked in two steps. Its name must begin with "Epson Compatible" in upper or
// lower case, and only a printer that passes is asked about 120 dpi, so the LaserJet at 600 dpi
// gets one question and not two. No refuses the job, Yes lets it begin.
TEST_F(ReportJobTest, MasterClerkCatalogAsksAboutTheImpactPrinter) {
    struct Case {
        const char* deviceName;
        int dpiX;
        bool preview;
        EAnswer answer;
        const char* question;
        EIcon icon;
        bool begins;
    };
    // "Epson Compatibl" is one letter short and counts as another printer even at 120 dpi, while
    // text behind the name, such as "24-pin", does no harm. The last row is a preview, which asks
    // nothing, so its queued No goes unused.
    const Case cases[] = {
        {"HP LaserJet 4", 600, false, EAnswer::No, kEpsonQuestion, EIcon::Exclamation, false},
        {"HP LaserJet 4", 600, false, EAnswer::Yes, kEpsonQuestion, EIcon::Exclamation, true},
        {"Epson Compatibl", 120, false, EAnswer::Yes, kEpsonQuestion, EIcon::Exclamation, true},
        {"EPSON COMPATIBLE 24-pin", 120, false, EAnswer::Yes, nullptr, EIcon::None, true},
        {"Epson Compatible", 180, false, EAnswer::No, kResolutionQuestion, EIcon::Stop, false},
        {"epson compatible 9-pin", 360, false, EAnswer::Yes, kResolutionQuestion, EIcon::Stop, true},
        {"HP LaserJet 4", 600, true, EAnswer::No, nullptr, EIcon::None, true},
    };
    for (const Case& c : cases) {
        CDeviceCaps caps = CRecordingDevice::LetterCaps(c.dpiX);
        caps.deviceName = c.deviceName;
        CRecordingDevice device(caps);
        CFixedPrintUi ui(&device);
        CScriptedHost host;
        host.QueueAnswer(c.answer);
        CReportFrame frame;
        CReportJob job(frame, m_source, ui, host);
        std::string name = std::string(c.deviceName) + " at " + std::to_string(c.dpiX);
        EXPECT_EQ(job.Begin(Request(EReportKind::CatalogMaster, c.preview)), c.begins) << name;
        ASSERT_EQ(host.Messages().size(), c.question ? 1u : 0u) << name;
        if (!c.question) continue;
        EXPECT_EQ(host.Messages()[0].text, c.question) << name;
        EXPECT_EQ(host.Messages()[0].buttons, EButtons::YesNo) << name;
        EXPECT_EQ(host.Messages()[0].icon, c.icon) << name;
    }
}

// The print dialog that notes how many messages the clerk had seen when it opened.
class CWatchedPrintUi : public CFixedPrintUi {
public:
    // Keeps only a reference to the host, so the host must be declared before this object and
    // outlive it.
    CWatchedPrintUi(CPrintDevice* device, const CScriptedHost& host) : CFixedPrintUi(device), m_host(host) {}
    std::optional<CPageRange> ShowPrintDialog(const CPageRange& offered) override {
        // Counted before the base class answers, so messages that follow from the printer chosen
        // in the dialog are left out.
        m_messagesBefore = m_host.Messages().size();
        return CFixedPrintUi::ShowPrintDialog(offered);
    }
    std::size_t MessagesBeforeDialog() const { return m_messagesBefore; }

private:
    const CScriptedHost& m_host;
    std::size_t m_messagesBefore = 0;
};

// Each row pairs a paper with a way of printing and expects the messages in their order. The
// heights decide the margin warning: 305 mm is just over 12 inches and reaches the paper's foot,
// while 298 mm is about 11.7 inches and 292 mm about 11.5, so both cut into the last label.
TEST_F(ReportJobTest, LabelPaperChecks) {
    struct Case {
        const char* name;
        EReportKind kind;
        bool preview;
        CDeviceCaps caps;
        std::vector<std::string> messages;
        // In dots from the top of the printable area. On fanfold at 600 dpi, 12.5 inches are 7500
        // dots, less the 150 above the printable area: 7350. The preview without a default printer
        // keeps 7050, which is 7200 dots of paper less 150.
        int bottom;
        // True for the letter rows and false for fanfold. Among the letter rows the bottom moves
        // only at 180 dpi, from 1885 down to 2020, and stays at 6284 at 600 dpi.
        bool shortPage;
        // Placed last and given a default, so that only the row without a default printer has to
        // name it.
        bool hasDefaultPrinter = true;
    };
    // Letter bottoms: 6284 at 600 dpi, 1885 at 180 dpi; 900/1200 inch is 135 dots at 180.
    // Printing on paper, the reminder to load the fanfold comes first, before
    // the print dialog; the paper chosen is checked once the printer is
    // known. On fanfold the labels go down to 12.5 inches: a printable height
    // of 11.5 inches (or a top offset) cuts off the twelfth label of each
    // page. A file has no paper to load, but its page may still be short.
    const Case cases[] = {
        {"letter, 600 dpi",
         EReportKind::CheckinLabels,
         false,
         CRecordingDevice::LetterCaps(600),
         {kLoadFanfold, kNotFanfold},
         6284,
         true},
        {"letter, 180 dpi",
         EReportKind::BenchingLabels,
         false,
         CRecordingDevice::LetterCaps(180),
         {kLoadFanfold, kNotFanfold},
         1885 + 135,
         true},
        {"fanfold, 600 dpi",
         EReportKind::CheckinLabels,
         false,
         FanfoldCaps(600),
         {kLoadFanfold, kLabelOutside},
         -150 + 7500,
         false},
        {"fanfold, 180 dpi",
         EReportKind::BenchingLabels,
         false,
         FanfoldCaps(180),
         {kLoadFanfold, kLabelOutside},
         -45 + 2250,
         false},
        {"fanfold printable to its foot",
         EReportKind::BenchingLabels,
         false,
         FanfoldCaps(600, 305, 0),
         {kLoadFanfold},
         7500,
         false},
        {"fanfold, no top offset",
         EReportKind::CheckinLabels,
         false,
         FanfoldCaps(600, 298, 0),
         {kLoadFanfold, kLabelOutside},
         7500,
         false},
        {"file, fanfold", EReportKind::BenchingLabels, false, FileCaps(FanfoldCaps(600, 305, 0)), {}, 7500, false},
        {"file, letter",
         EReportKind::CheckinLabels,
         false,
         FileCaps(CRecordingDevice::LetterCaps(600)),
         {kNotFanfold},
         6284,
         true},
        {"preview, letter, 180 dpi",
         EReportKind::CheckinLabels,
         true,
         CRecordingDevice::LetterCaps(180),
         {},
         1885 + 135,
         true},
        {"preview, letter, 600 dpi",
         EReportKind::BenchingLabels,
         true,
         CRecordingDevice::LetterCaps(600),
         {},
         6284,
         true},
        {"preview without a default printer",
         EReportKind::BenchingLabels,
         true,
         FanfoldCaps(600, 305, 0),
         {},
         7050,  // a preview keeps the page's own bottom
         false,
         false},
    };
    for (const Case& c : cases) {
        CRecordingDevice device(c.caps);
        CScriptedHost host;
        CWatchedPrintUi ui(&device, host);
        ui.SetHasDefaultPrinter(c.hasDefaultPrinter);
        CReportFrame frame;
        CReportJob job(frame, m_source, ui, host);
        ASSERT_TRUE(job.Begin(Request(c.kind, c.preview))) << c.name;
        std::vector<std::string> messages;
        for (const CRecordedMessage& message : host.Messages()) {
            messages.push_back(message.text);
            EXPECT_EQ(message.buttons, EButtons::Ok) << c.name;
            EXPECT_EQ(message.icon, EIcon::Exclamation) << c.name;
        }
        EXPECT_EQ(messages, c.messages) << c.name;
        // A preview opens the dialog only when there is no default printer; the other rows open it
        // in any case.
        EXPECT_EQ(ui.DialogShown(), !c.preview || !c.hasDefaultPrinter) << c.name;
        const bool reminded = !messages.empty() && messages.front() == kLoadFanfold;
        // The count stays 0 when no dialog was shown, so comparing it makes sense only here.
        if (ui.DialogShown()) {
            EXPECT_EQ(ui.MessagesBeforeDialog(), reminded ? 1u : 0u) << c.name;
        }
        EXPECT_EQ(frame.Bottom(), c.bottom) << c.name;
        EXPECT_EQ(frame.IsShortPage(), c.shortPage) << c.name;
    }
}

// Shift asks for a preview and Ctrl for the text copy, but the command has its own say.
// CatalogFull, AddressList and PreviewForm give a preview without Shift, PrintForm stays a print
// even with it, and PrintConfirmed takes no copy with Ctrl held.
TEST(ReportCommandTest, ShiftAndCtrlAtTheCommand) {
    struct Case {
        EReportCommand command;
        bool shift, ctrl;
        int kind;  // the program's kind number
        // Tells apart commands that share a kind: for kind 6 the address list has 1 and the
        // exhibitor list 0. The rows of kinds 2, 8 and 10 expect -1.
        int variant;
        bool preview, textCopy;
    };
    using enum EReportCommand;
    const Case cases[] = {
        {PrintConfirmed, true, true, 1, 1, true, false},   {PrintConfirmed, false, false, 1, 1, false, false},
        {Benching, true, false, 2, -1, true, false},       {CatalogFull, false, true, 3, 1, true, true},
        {CatalogMaster, false, false, 4, 0, false, false}, {AddressList, false, false, 6, 1, true, false},
        {ExhibitorList, true, true, 6, 0, true, true},     {FundsByExhibitor, false, true, 8, -1, false, true},
        {Summary, true, false, 10, -1, true, false},       {PreviewForm, false, false, 14, 1, true, false},
        {PrintForm, true, true, 14, 1, false, true},
    };
    for (const Case& c : cases) {
        CReportRequest request = ReportRequestFor(c.command, c.shift, c.ctrl);
        std::string name = ReportCommandInfo(c.command).menuText;
        EXPECT_EQ(static_cast<int>(request.kind), c.kind) << name;
        EXPECT_EQ(request.variant, c.variant) << name;
        EXPECT_EQ(request.preview, c.preview) << name;
        EXPECT_EQ(request.textCopy, c.textCopy) << name;
    }
    CScriptedHost host;
    host.SetShift(true);
    // This overload reads the keys from the host. Only Shift is held, so the preview is on and the
    // copy off.
    EXPECT_TRUE(ReportRequestFor(EReportCommand::Summary, host).preview);
    EXPECT_FALSE(ReportRequestFor(EReportCommand::Summary, host).textCopy);
    ASSERT_NE(ReportCommandByName("benching-labels"), nullptr);
    EXPECT_EQ(ReportCommandByName("benching-labels")->kind, EReportKind::BenchingLabels);
    // A name that belongs to no command gives null, as does the empty name, so a caller must test
    // the pointer before using it.
    EXPECT_EQ(ReportCommandByName("form"), nullptr);
    EXPECT_EQ(ReportCommandByName(""), nullptr);
}

TEST(ReportCommandTest, FundsAsksForTheListAndReportsTheTotals) {
    CScriptedHost host;
    host.QueueAnswer(EAnswer::No);
    // The one queued No is used up by this first question. The second finds the queue empty, and
    // the scripted host's own answer then leads to the list by exhibitor.
    EXPECT_EQ(AskFundsCommand(host), EReportCommand::FundsByEntry);
    EXPECT_EQ(AskFundsCommand(host), EReportCommand::FundsByExhibitor);
    EXPECT_EQ(host.Messages()[0].text, "List Funds by exhibitor?");
    EXPECT_EQ(host.Messages()[0].icon, EIcon::Question);
    CReportFrame frame;
    // The amounts are given in cents, so 11250 has to come out as $112.50 and 725 as $7.25.
    frame.Totals() = {3, CMoney::FromCents(11250), CMoney::FromCents(725)};
    EXPECT_EQ(JobTotalsText(frame), "Entries: 3, Paid: $112.50, Due: $7.25");
}

}  // namespace

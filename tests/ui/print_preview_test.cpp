// Printing and previewing through Qt: the preview window's paging, Shift at
// the command, printing from the preview, stopping a long job, the print
// dialog's refusal and the printer's capabilities.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "report_ui_show.h"
#include "reports/fake_report.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"
#include "ui/main_window.h"
#include "ui/print/preview_window.h"
#include "ui/print/print_progress.h"
#include "ui/print/qt_print_ui.h"
#include "ui/print/report_ui.h"
#include "ui/when_modal_opens.h"

namespace {

// Moves on by one character after each hit, so overlapping matches count as well.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// One pixel darker than mid grey is enough: this tells a drawn page from a blank one, not whether
// the drawing is right.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}

// A show opened as the window opens it, with the report commands over a
// printer set to PDF output, in a fresh work folder.
class PrintUiTest : public ::testing::Test, protected CReportUiShow {
protected:
    // Uses EXPECT because gtest's ASSERT macros return from the function, which a constructor does
    // not allow. A show that fails to open is reported, and the test body still runs. The paper is
    // fixed to Letter because the page counts in the tests depend on it.
    PrintUiTest() {
        EXPECT_TRUE(m_doc.Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        m_reports.Printers().PrintToFile(m_pdf);
        m_reports.Printers().Printer().setPageSize(QPageSize(QPageSize::Letter));
    }

    std::string Read(const char* name) const { return CTempDir::ReadFile(m_dir.File(name)); }
    // The :: reaches the free function, which this member of the same name hides.
    std::string PdfText() const { return ::PdfText(m_pdf); }

    // Initialised from the work folder in the base class, which is constructed before this member.
    std::string m_pdf = m_dir.File("out.pdf");
};

TEST_F(PrintUiTest, ShiftAtTheCommandPreviewsAndThePreviewsPrintButtonPrints) {
    struct CCase {
        const char* name;
        bool print;  // the clerk presses Print in the preview, else Close
    };
    for (const CCase& c : {CCase{"close", false}, CCase{"print", true}}) {
        SCOPED_TRACE(c.name);
        // Removes the PDF of the case before, so the count at the end can only come from this run.
        std::remove(m_pdf.c_str());
        m_host.SetShift(true);
        QString pageText;
        std::string summaryWhilePreviewed;
        // Set up before the command runs, because the preview holds the command until it is
        // closed.
        WhenModalOpens([&](QWidget* modal) {
            auto* preview = qobject_cast<CPreviewWindow*>(modal);
            ASSERT_NE(preview, nullptr);
            pageText = preview->PageText();
            EXPECT_TRUE(HasInk(preview->PageImage()));
            // Read while the preview is still open, to separate what previewing writes from what
            // printing writes. The later check then shows that printing from the preview leaves
            // the totals in the text file once, not twice.
            summaryWhilePreviewed = Read("summary.txt");
            if (c.print)
                preview->done(CPreviewWindow::kPrintResult);
            else
                preview->reject();
        });
        m_reports.RunCommand(EReportCommand::Summary);
        m_host.SetShift(false);

        EXPECT_EQ(pageText.toStdString(), "Page 1 of 1");
        EXPECT_EQ(Occurrences(summaryWhilePreviewed, "Show Totals"), 1u) << "the preview drew the page once";
        EXPECT_EQ(Occurrences(Read("summary.txt"), "Show Totals"), 1u);
        EXPECT_EQ(Occurrences(PdfText(), "Show Totals"), c.print ? 1u : 0u);
        // The summary writes to a file of its own. Afterwards the log name and the report kind
        // must be back at their defaults, or the next command would start from this one's
        // settings.
        EXPECT_EQ(LogFileName(), "trace.txt");
        EXPECT_EQ(m_reports.Frame().Kind(), kDefaultReportKind);
    }
}

TEST_F(PrintUiTest, TheSummaryCommandOnTheReportsMenuPrints) {
    CMainWindowQt window;
    AddReportCommands(window, m_reports);
    AddPrintSetupCommand(window, m_reports);
    ASSERT_NE(window.FindCommand("P&rint Setup..."), nullptr);
    QAction* summary = window.FindCommand("&Summary");
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(window.Menu("&Reports")->actions().indexOf(summary), -1);
    // No action for a modal dialog is set up here, so the test relies on the summary printing
    // without asking anything.
    summary->trigger();
    EXPECT_EQ(Occurrences(PdfText(), "Show Totals"), 1u);
    EXPECT_EQ(Occurrences(Read("summary.txt"), "Show Totals"), 1u);
}

TEST_F(PrintUiTest, ThePreviewPagesForwardAndBackAndLearnsThePageCount) {
    // The fake source only points at the report, which therefore has to outlive the job.
    CFakeSource source;
    CLinesReport report(200);  // four pages on letter paper
    source.m_default = &report;
    CQtPrintUi printUi(m_reports.Printers(), nullptr);
    CReportFrame frame;
    CReportJob job(frame, source, printUi, m_host);
    CReportRequest request;
    request.kind = EReportKind::Benching;
    request.preview = true;
    // The job is begun before the preview is built on it and ended only after the last page has
    // been asked for, since the preview gets its pages from the job.
    ASSERT_TRUE(job.Begin(request));
    EXPECT_FALSE(m_host.Messages().size()) << "a preview asks no print dialog";

    CPreviewWindow preview(job, printUi.Device()->Caps());
    EXPECT_EQ(preview.PageText().toStdString(), "Page 1 of 4") << "a short report is counted at once";
    EXPECT_FALSE(preview.HasPreviousPage());
    EXPECT_TRUE(HasInk(preview.PageImage()));
    // NextPage returns false on the last page, so the empty loop stops at page 4 of 4.
    while (preview.NextPage()) {
    }
    EXPECT_EQ(preview.CurrentPage(), 4);
    EXPECT_EQ(preview.PageText().toStdString(), "Page 4 of 4");
    EXPECT_FALSE(preview.HasNextPage());

    const int resetsBefore = report.Resets();
    ASSERT_TRUE(preview.PreviousPage());
    EXPECT_EQ(preview.PageText().toStdString(), "Page 3 of 4");
    EXPECT_EQ(report.Resets(), resetsBefore + 1) << "paging back lays the report out again from its start";
    // A page past the end is refused, and the preview stays on page 3 instead of going to the
    // nearest page.
    EXPECT_FALSE(preview.ShowPage(5));
    EXPECT_EQ(preview.CurrentPage(), 3);
    job.End();
    EXPECT_EQ(PdfText(), "") << "a preview sends nothing to the printer";
}

TEST_F(PrintUiTest, TheCountOfALongReportGrowsWhileItIsPreviewed) {
    CFakeSource source;
    CLinesReport report(4000);  // some 80 pages on letter paper
    source.m_default = &report;
    CQtPrintUi printUi(m_reports.Printers(), nullptr, CQtPrintUi::EUse::Preview);
    CReportFrame frame;
    // The text copy serves as a record of drawing: a page drawn leaves its lines in trace.txt, so
    // the last check can tell counting from drawing.
    CTextCopyFile copy(kDefaultLogName);
    CReportJob job(frame, source, printUi, m_host, &copy);
    CReportRequest request;
    request.kind = EReportKind::Benching;
    request.preview = true;
    request.textCopy = true;
    ASSERT_TRUE(job.Begin(request));
    CPreviewWindow preview(job, printUi.Device()->Caps());
    const std::string growing = preview.PageText().toStdString();
    // rfind with position 0 tests only the start of the text. The prefix is ten characters long,
    // so atoi reads from offset 10 and stops at the plus sign: "Page 1 of 12+" gives 12. The plus
    // marks a count that is not final.
    EXPECT_EQ(growing.rfind("Page 1 of ", 0), 0u) << growing;
    EXPECT_EQ(growing.back(), '+') << growing;
    EXPECT_GT(std::atoi(growing.c_str() + 10), 1) << growing;

    // Waiting this way keeps the event loop running, so the count can go on; it gives up after ten
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.IsPageCountKnown(); }, 10000));
    const std::string counted = preview.PageText().toStdString();
    ASSERT_EQ(counted.rfind("Page 1 of ", 0), 0u) << counted;
    const int pages = std::atoi(counted.c_str() + 10);
    EXPECT_GT(pages, 30);
    EXPECT_EQ(counted, "Page 1 of " + std::to_string(pages));
    // Going straight to the last page makes it the second page drawn, after page 1. The first line
    // of the report must still be in the text copy only once.
    ASSERT_TRUE(preview.ShowPage(pages));
    EXPECT_FALSE(preview.HasNextPage());
    EXPECT_FALSE(preview.ShowPage(pages + 1));
    job.End();
    // Counting draws nothing: the text copy holds the two pages shown.
    EXPECT_EQ(Occurrences(Read("trace.txt"), "line 0 total 0"), 1u);
}

TEST_F(PrintUiTest, AStoppedPrintKeepsThePagesBeforeAndRunsTheEndSteps) {
    CFakeSource fakeSource;
    CLinesReport report(200);
    fakeSource.m_default = &report;
    // The fixture's own report interface uses the real show, so this test builds one over the fake
    // source and has to set up its printer again.
    CReportUi reports(nullptr, m_host, [&] { return &fakeSource; });
    reports.Printers().PrintToFile(m_pdf);
    reports.Printers().Printer().setPageSize(QPageSize(QPageSize::Letter));
    // The benching list would ask for the print dialog: the printer is the one set.
    WhenModalOpens([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection); });
    // The stop at page 3 takes effect before that page is written. The PDF text has one form feed
    // for each page, so two are expected.
    reports.SetPageHook([](int page, CPrintProgress& progress) {
        if (page == 3) progress.Stop();
    });
    CReportRequest request;
    request.kind = EReportKind::Benching;
    request.textCopy = true;
    // A print stopped by the clerk still counts as run, so the result is true.
    ASSERT_TRUE(reports.Run(request));

    const std::string text = PdfText();
    EXPECT_EQ(Occurrences(text, "\f"), 2u) << text;
    EXPECT_NE(text.find("line 0 total 0"), std::string::npos);
    // The steps at the end of a job must follow a stop as well: report kind, text copy and log
    // name are all back at their defaults.
    EXPECT_EQ(reports.Frame().Kind(), kDefaultReportKind);
    EXPECT_FALSE(reports.Frame().IsTextCopy());
    EXPECT_EQ(LogFileName(), "trace.txt");
}

TEST_F(PrintUiTest, ACancelledPrintDialogGivesNoRangeAndAnAcceptedOneTheRangeOffered) {
    CQtPrintUi printUi(m_reports.Printers(), nullptr);
    // The call is queued so that it runs from the dialog's own event loop after this action has
    // returned. Each dialog needs its action set up anew before it opens.
    WhenModalOpens([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    EXPECT_EQ(printUi.ShowPrintDialog({1, 300}), std::nullopt);
    WhenModalOpens([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection); });
    EXPECT_EQ(printUi.ShowPrintDialog({1, 300}), (CPageRange{1, 300}));

    QPrinter& printer = m_reports.Printers().Printer();
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(3, 500);
    // The range is read from the printer without a dialog. The clerk's 3 to 500 is cut to the 300
    // pages offered, giving 3 to 300.
    EXPECT_EQ(ChosenPageRange(printer, {1, 300}), (CPageRange{3, 300}));
}

TEST_F(PrintUiTest, TakesTheCapabilitiesFromTheQtPrinterWithItsMarginsAsOffsets) {
    QPrinter& printer = m_reports.Printers().Printer();
    struct CCase {
        const char* name;
        QPageSize::PageSizeId size;
        double marginMm;
        CDeviceCaps caps;
    };
    // Letter is 8.5 by 11 inches, so 10200 by 13200 units, and its 10 mm margins are ignored.
    // Heights round to whole millimetres: 279.4 gives 279, and Legal's 355.6 gives 356. On A4 the
    // margin becomes 28 points, or 467 units, and the sheet 595 by 842 points, or 9917 by 14033.
    // Its printable height is 842 less 56, 786 points, or 277 mm.
    const CCase cases[] = {
        // One of our papers in a PDF: the whole sheet, as the command-line tool writes it.
        {"letter", QPageSize::Letter, 10, {1200, 1200, 10200, 13200, 0, 0, 279, "PDF"}},
        {"legal", QPageSize::Legal, 10, {1200, 1200, 10200, 16800, 0, 0, 356, "PDF"}},
        // Any other paper prints as on a printer whose unprintable band is the
        // margin (Qt keeps A4 and the margins in whole points).
        {"a4", QPageSize::A4, 10, {1200, 1200, 9917, 14033, 467, 467, 277, ""}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        printer.setPageLayout(QPageLayout(QPageSize(c.size), QPageLayout::Portrait,
                                          QMarginsF(c.marginMm, c.marginMm, c.marginMm, c.marginMm),
                                          QPageLayout::Millimeter));
        // Built after the layout is set, and anew for each case, so its capabilities describe the
        // paper of this case.
        CPrinterJobDevice device(printer);
        const CDeviceCaps& caps = device.Caps();
        EXPECT_EQ(caps.dpiX, c.caps.dpiX);
        EXPECT_EQ(caps.dpiY, c.caps.dpiY);
        EXPECT_EQ(caps.physicalWidth, c.caps.physicalWidth);
        EXPECT_EQ(caps.physicalHeight, c.caps.physicalHeight);
        EXPECT_EQ(caps.offsetX, c.caps.offsetX);
        EXPECT_EQ(caps.offsetY, c.caps.offsetY);
        EXPECT_EQ(caps.printableHeightMm, c.caps.printableHeightMm);
        EXPECT_EQ(caps.deviceName, c.caps.deviceName);
    }
}

}  // namespace

// Printing on a real print queue: a private cupsd whose default printer is
// a cups-pdf queue (tests/support/private_cupsd.sh starts it and runs these
// tests). A report printed on the queue arrives as a PDF of its pages, and
// a clerk's choice to print into a file survives the print dialog, accepted
// or cancelled, although a default printer is there.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "report_ui_show.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/temp_dir.h"
#include "ui/print/qt_print_ui.h"
#include "ui/print/report_ui.h"
#include "ui/when_modal_opens.h"

namespace {

std::string Env(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

// What the print dialog showed when it opened: the printer or "print to
// file" chosen in its list, and the file named.
struct CShownChoice {
    QString printer;
    bool toFile = false;
    QString file;
};

// Accepts the print dialog that opens next, noting what it showed.
void AcceptPrintDialog(CShownChoice& shown) {
    WhenModalOpens([&shown](QWidget* modal) {
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && file) {
            shown.printer = printers->currentText();
            shown.toFile = printers->currentIndex() == printers->count() - 1;
            shown.file = file->text();
        }
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    });
}

class PrivateCupsQueue : public ::testing::Test, protected CReportUiShow {
protected:
    void SetUp() override {
        if (m_queue.empty() || m_out.empty())
            GTEST_SKIP() << "needs the private print server: ctest -R ui_private_cups_queue";
        ASSERT_TRUE(m_doc.Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        m_earlier = PdfsInQueueFolder();
    }

    // Waits until the private server has no job left (a job leaves it once
    // its PDF arrived or failed), then gives the PDFs that arrived in the
    // queue's folder during this test.
    std::vector<std::string> Arrived() const {
        for (int tries = 0; tries < 600; ++tries) {
            FILE* pipe = popen("lpstat -o 2>/dev/null", "r");
            const bool idle = pipe && fgetc(pipe) == EOF;
            if (pipe) pclose(pipe);
            if (idle) break;
            usleep(100 * 1000);
        }
        std::vector<std::string> pdfs;
        for (const std::string& pdf : PdfsInQueueFolder())
            if (!m_earlier.contains(pdf)) pdfs.push_back(pdf);
        return pdfs;
    }

    std::set<std::string> PdfsInQueueFolder() const {
        std::set<std::string> pdfs;
        for (const auto& entry : std::filesystem::directory_iterator(m_out))
            if (entry.path().extension() == ".pdf") pdfs.insert(entry.path().string());
        return pdfs;
    }

    const std::string m_queue = Env("SHOWRITE_TEST_CUPS_QUEUE");
    const std::string m_out = Env("SHOWRITE_TEST_CUPS_OUT");
    std::set<std::string> m_earlier;
};

TEST_F(PrivateCupsQueue, AReportPrintedOnTheQueueArrivesAsItsPages) {
    ASSERT_TRUE(m_reports.Printers().SelectPrinterNamed(m_queue));
    m_reports.Printers().Printer().setPageSize(QPageSize(QPageSize::Letter));
    CShownChoice shown;
    AcceptPrintDialog(shown);
    int printed = 0;
    m_reports.SetPageHook([&](int, CPrintProgress&) { ++printed; });
    CReportRequest request = ReportRequestFor(EReportCommand::CatalogFull, false, false);
    request.preview = false;
    ASSERT_TRUE(m_reports.Run(request));
    EXPECT_EQ(shown.printer.toStdString(), m_queue);

    const std::vector<std::string> arrived = Arrived();
    ASSERT_EQ(arrived.size(), 1u);
    const CPdfPages pages = PdfPages(arrived[0]);
    EXPECT_GT(printed, 1);
    EXPECT_EQ(pages.count, printed);
    EXPECT_NEAR(pages.widthPt, 612, 1);
    EXPECT_NEAR(pages.heightPt, 792, 1);
    const std::string text = PdfText(arrived[0]);
    const std::string firstPage = text.substr(0, text.find('\f'));
    EXPECT_NE(firstPage.find(m_doc.Show().ClubName()), std::string::npos) << firstPage;
}

TEST_F(PrivateCupsQueue, PrintToFileChosenBeforeSurvivesTheAcceptedPrintDialog) {
    struct CCase {
        const char* name;
        bool inPrintSetup;  // the clerk chose it in Print Setup, else the program set it
    };
    for (const CCase& c : {CCase{"set by the program", false}, CCase{"chosen in Print Setup", true}}) {
        SCOPED_TRACE(c.name);
        const std::string pdf = m_dir.File(std::string(c.inPrintSetup ? "setup" : "program") + ".pdf");
        CReportUi reports(nullptr, m_host, [this] { return &m_source; });
        if (c.inPrintSetup) {
            WhenModalOpens([&pdf](QWidget* modal) {
                auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
                ASSERT_NE(printers, nullptr);
                ASSERT_NE(file, nullptr);
                printers->setCurrentIndex(printers->count() - 1);
                file->setText(QString::fromStdString(pdf));
                QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
            });
            ASSERT_TRUE(reports.Printers().RunPrintSetup(nullptr));
        } else {
            reports.Printers().PrintToFile(pdf);
        }
        reports.Printers().Printer().setPageSize(QPageSize(QPageSize::Letter));

        // The benching list asks for the print dialog; the clerk accepts it as shown.
        CShownChoice shown;
        AcceptPrintDialog(shown);
        reports.RunCommand(EReportCommand::Benching);

        EXPECT_TRUE(shown.toFile) << "the dialog opened on " << shown.printer.toStdString();
        EXPECT_EQ(shown.file.toStdString(), pdf);
        EXPECT_NE(PdfText(pdf).find("Benching List"), std::string::npos);
        EXPECT_TRUE(Arrived().empty()) << "the job went to the default printer";
    }
}

TEST_F(PrivateCupsQueue, ACancelledPrintDialogLeavesThePrinterAsItWas) {
    const std::string pdf = m_dir.File("chosen.pdf");
    m_reports.Printers().PrintToFile(pdf);
    m_reports.Printers().Printer().setPageSize(QPageSize(QPageSize::Letter));
    WhenModalOpens([](QWidget* modal) { QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection); });
    CQtPrintUi printUi(m_reports.Printers(), nullptr);
    EXPECT_EQ(printUi.ShowPrintDialog({1, 300}), std::nullopt);

    const QPrinter& printer = m_reports.Printers().Printer();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
}

}  // namespace

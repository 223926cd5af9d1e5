// The printer side of the window: Print Setup chooses printer and paper
// for the following jobs without printing, a preview opens without a print
// dialog, and the window lays the show's documents out on the same paper
// as the command-line tool.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "report_ui_show.h"
#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"
#include "ui/main_window.h"
#include "ui/print/preview_window.h"
#include "ui/print/print_setup_dialog.h"
#include "ui/print/qt_print_ui.h"
#include "ui/print/report_ui.h"
#include "ui/when_modal_opens.h"

namespace {

int PageCount(const std::string& pdf) {
    const std::string text = PdfText(pdf);
    return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

class PrintSetupTest : public ::testing::Test, protected CReportUiShow {
protected:
    void Open(const std::string& show) { ASSERT_TRUE(m_doc.Open(show)); }
    // The capabilities a preview lays its pages out with.
    CDeviceCaps PreviewCaps() {
        CQtPrintUi printUi(m_reports.Printers(), nullptr, CQtPrintUi::EUse::Preview);
        return printUi.Device()->Caps();
    }
};

TEST_F(PrintSetupTest, PrintSetupChoosesThePaperForTheFollowingJobsAndPrintsNothing) {
    CMainWindowQt window;
    AddPrintSetupCommand(window, m_reports);
    QAction* setup = window.FindCommand("P&rint Setup...");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(PreviewCaps().physicalHeight, 11 * 1200) << "US letter without a printer";

    struct CCase {
        const char* paper;  // the paper chosen, and OK; nullptr: Cancel
        int height;         // the sheet's height a preview then has, 1/1200 inch
    };
    const CCase cases[] = {{"Legal", 14 * 1200}, {nullptr, 14 * 1200}, {"12\" Fanfold (labels)", 12 * 1200}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.paper ? c.paper : "cancel");
        QStringList buttons;
        CModalWatch watch([&](QWidget* modal) {
            auto* dialog = qobject_cast<CPrintSetupDialog*>(modal);
            EXPECT_NE(dialog, nullptr) << modal->metaObject()->className();
            if (!dialog) {
                modal->close();
                return false;
            }
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->isVisible()) buttons << button->text().remove('&');
            if (c.paper) {
                dialog->Papers().setCurrentIndex(dialog->Papers().findText(c.paper));
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            } else {
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            }
            return false;
        });
        setup->trigger();
        EXPECT_EQ(buttons, QStringList({"OK", "Cancel"}));
        EXPECT_EQ(PreviewCaps().physicalHeight, c.height);
        // A second job keeps the choice.
        EXPECT_EQ(PreviewCaps().physicalHeight, c.height);
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path())) << "nothing was printed";
}

TEST_F(PrintSetupTest, PdfOutputChosenInPrintSetupTakesTheFollowingJobs) {
    Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    const std::string pdf = m_dir.File("setup.pdf");
    CModalWatch watch([&](QWidget* modal) {
        auto* dialog = qobject_cast<CPrintSetupDialog*>(modal);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) {
            modal->close();
            return false;
        }
        dialog->Printers().setCurrentIndex(dialog->Printers().findText(CPrintSetupDialog::PdfEntry()));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        EXPECT_TRUE(file && file->isEnabled());
        if (file) file->setText(QString::fromStdString(pdf));
        dialog->accept();
        return false;
    });
    ASSERT_TRUE(m_reports.Printers().RunPrintSetup(nullptr));
    EXPECT_TRUE(m_reports.Printers().HasPrinter());
    // The summary asks no print dialog: it goes where Print Setup said.
    ASSERT_TRUE(m_reports.Run(ReportRequestFor(EReportCommand::Summary, false, false)));
    EXPECT_NE(PdfText(pdf).find("Show Totals"), std::string::npos);
}

TEST_F(PrintSetupTest, APreviewWithoutAPrinterOpensWithoutAPrintDialog) {
    Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    // An older file of the name a print dialog would offer stays as it is.
    CTempDir::WriteFile(m_dir.File("output.pdf"), "older");
    QStringList opened;
    CModalWatch watch([&](QWidget* modal) {
        opened << modal->metaObject()->className();
        if (auto* preview = qobject_cast<CPreviewWindow*>(modal)) {
            EXPECT_EQ(preview->PageText().left(7), "Page 1 ");
            preview->reject();
        } else {
            modal->close();
        }
        return false;
    });
    m_reports.RunCommand(EReportCommand::CatalogFull);
    EXPECT_EQ(opened, QStringList({"CPreviewWindow"}));
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("output.pdf")), "older");
}

TEST_F(PrintSetupTest, TheDemoCatalogHasAsManyPagesFromTheWindowAsFromTheCommandLine) {
    SilenceTextLog();
    std::string reason;
    ASSERT_TRUE(
        WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), m_dir.File("demo.rsk"), reason))
        << reason;
    LogResetName();
    Open(m_dir.File("demo.rsk"));
    // The window's PDF output: a printer set to a PDF file, no paper chosen.
    const std::string window = m_dir.File("window.pdf");
    m_reports.Printers().PrintToFile(window);
    CModalWatch watch([](QWidget* modal) {
        // The print dialog of the catalog, answered as it stands.
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        return false;
    });
    CReportRequest request = ReportRequestFor(EReportCommand::CatalogFull, false, false);
    request.preview = false;
    ASSERT_TRUE(m_reports.Run(request));

    const std::string cli = m_dir.File("cli.pdf");
    const CCliRun run =
        RunShowriteCli({"-C", m_dir.Path().string(), "report", "catalog-full", m_dir.File("demo.rsk"), "--pdf", cli});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int pages = PageCount(cli);
    EXPECT_GT(pages, 4);
    EXPECT_EQ(run.out, "pages=" + std::to_string(pages) + "\n");
    EXPECT_EQ(PageCount(window), pages);
}

}  // namespace

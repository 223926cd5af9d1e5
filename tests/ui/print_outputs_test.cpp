// Printing from the window into files: each report is offered a name of its
// own in the show's folder, a file there is replaced only after Qt's own
// question, the master clerk's catalog in a file asks nothing of an impact
// printer, labels in a file are not reminded of the fanfold, and a
// confirmation printed from its preview ends as F5 ends.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <filesystem>
#include <functional>

#include "app/document.h"
#include "app_window.h"
#include "reports/report_command.h"
#include "ui/print/preview_window.h"
#include "ui/print/report_ui.h"
#include "ui/when_modal_opens.h"

namespace {

using PrintOutputsTest = AppWindowTest;

CReportRequest Printing(EReportCommand command) {
    CReportRequest request = ReportRequestFor(command, false, false);
    request.preview = false;
    return request;
}

TEST_F(PrintOutputsTest, EachReportIsOfferedItsOwnFileInTheShowsFolder) {
    CReportUi& reports = m_ui.Reports();
    const QString folder = QString::fromStdString(m_dir.Path().string());
    QStringList offered;
    QStringList asked;
    // The print dialog as it opens: into a file, the name it offers accepted.
    auto printToFile = [&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            box->button(QMessageBox::No)->click();
            return true;
        }
        auto* printers = modal->findChild<QComboBox*>("printers");
        auto* file = modal->findChild<QLineEdit*>("filename");
        if (!printers || !file) {
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return true;
        }
        printers->setCurrentIndex(printers->count() - 1);
        offered << file->text();
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        return true;
    };
    {
        CModalWatch watch(printToFile);
        ASSERT_TRUE(reports.Run(Printing(EReportCommand::Benching)));
        ASSERT_TRUE(reports.Run(Printing(EReportCommand::AddressList)));
    }
    EXPECT_EQ(offered, QStringList({folder + "/show-benching.pdf", folder + "/show-address-list.pdf"}));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("show-benching.pdf")));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("show-address-list.pdf")));
    EXPECT_TRUE(asked.isEmpty());

    // The benching list again: its file is there, and Qt's dialog asks
    // before replacing it; No keeps it (and the dialog, cancelled then).
    const auto written = std::filesystem::last_write_time(m_dir.File("show-benching.pdf"));
    offered.clear();
    {
        // No to the question keeps the dialog open; it is cancelled then.
        CModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QWidget* dialog = box->parentWidget();
                printToFile(box);
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return false;
            }
            return printToFile(modal);
        });
        reports.Run(Printing(EReportCommand::Benching));
    }
    ASSERT_EQ(offered, QStringList({folder + "/show-benching.pdf"}));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("already exists")) << asked[0].toStdString();
    EXPECT_EQ(std::filesystem::last_write_time(m_dir.File("show-benching.pdf")), written);
}

TEST_F(PrintOutputsTest, TheMasterCatalogInAFileAsksNothingOfAnImpactPrinter) {
    const std::string pdf = m_dir.File("master.pdf");
    m_ui.Reports().Printers().PrintToFile(pdf);
    QStringList asked;
    CModalWatch watch([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            box->button(box->buttons().first() == box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)
                ->click();
        } else {
            QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        }
        return true;
    });
    ASSERT_TRUE(m_ui.Reports().Run(Printing(EReportCommand::CatalogMaster)));
    EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// Labels into a file on 12" fanfold: no paper to load, so nothing is said;
// on a letter page only the short page is told.
TEST_F(PrintOutputsTest, LabelsInAFileAreNotRemindedOfThePaper) {
    struct Case {
        EReportCommand command;
        bool fanfold;
        QStringList asked;
    };
    const Case cases[] = {
        {EReportCommand::BenchingLabels, true, {}},
        {EReportCommand::CheckinLabels, true, {}},
        {EReportCommand::BenchingLabels,
         false,
         {"12\" Fanfold paper should be selected but doesn't appear to be.\nLabels will most likely not print "
          "correctly."}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(ReportCommandInfo(c.command).menuText);
        // A file of its own each time: replacing one would ask first.
        const std::string pdf = m_dir.File("labels-" + std::to_string(++run) + ".pdf");
        m_ui.Reports().Printers().PrintToFile(pdf);
        QPrinter& printer = m_ui.Reports().Printers().Printer();
        printer.setPageSize(c.fanfold ? QPageSize(QSizeF(8.5, 12), QPageSize::Inch) : QPageSize(QPageSize::Letter));
        QStringList asked;
        CModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked << box->text();
                box->buttons().first()->click();
            } else {
                QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
            }
            return true;
        });
        ASSERT_TRUE(m_ui.Reports().Run(Printing(c.command)));
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(std::filesystem::exists(pdf));
    }
}

// Sunny Boy confirmed, then Shift+F5's preview and its Print button: the
// confirm list is cleared and the show saved, as F5 would have done.
TEST_F(PrintOutputsTest, PrintingFromTheConfirmationPreviewClearsTheListAndSaves) {
    CRoskView& view = View();
    m_ui.Reports().Printers().PrintToFile(m_dir.File("letters.pdf"));
    TypeOnForm("0180-012345");
    KeyOnForm(Qt::Key_Tab);
    KeyOnForm(Qt::Key_F4);
    ASSERT_EQ(view.ConfirmList().Size(), 1u);
    bool previewed = false;
    CModalWatch watch([&](QWidget* modal) {
        if (auto* preview = qobject_cast<CPreviewWindow*>(modal)) {
            previewed = true;
            preview->done(CPreviewWindow::kPrintResult);
        } else {
            QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        }
        return true;
    });
    // Shift+F5: the preview.
    Command("Pre&view Confirmed\tShift+F5")->trigger();
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(view.ConfirmList().IsEmpty());
    EXPECT_FALSE(view.Document().IsModified());
    EXPECT_EQ(m_window.StatusText(), "1 Entry Printed.");
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("letters.pdf")));
}

}  // namespace

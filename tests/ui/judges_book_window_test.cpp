// The judge's book and the absentee list from the window's Reports menu,
// printed into files: each asks the ring (every ring offered) and is then
// offered its own name in the show's folder, the book of every ring with a
// judge in it.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include "app_window.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "ui/when_modal_opens.h"

namespace {

using JudgesBookWindowTest = AppWindowTest;

TEST_F(JudgesBookWindowTest, TheReportsMenuPrintsEveryRingsBookIntoAFile) {
    const QString folder = QString::fromStdString(m_dir.Path().string());
    QStringList offered, asked;
    CModalWatch watch([&](QWidget* modal) {
        // (A file already there would be asked about: the test fails then.)
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ADD_FAILURE() << box->text().toStdString();
            box->button(QMessageBox::No)->click();
            return true;
        }
        // The ring asked first: every ring, as offered.
        if (modal->windowTitle() == "Ring") {
            auto* ring = modal->findChild<QLineEdit*>();
            EXPECT_TRUE(ring && ring->text() == "all");
            asked << modal->windowTitle();
            QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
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
    });
    Command("&Judge's Book")->trigger();
    Command("Absentees an&d Transfers")->trigger();
    ASSERT_EQ(offered, QStringList({folder + "/show-judges-book.pdf", folder + "/show-absentees.pdf"}));
    EXPECT_EQ(asked, QStringList({"Ring", "Ring"}));

    const std::string book = PdfText(m_dir.File("show-judges-book.pdf"));
    EXPECT_NE(book.find("Ring 1   Judge: Alice Judge"), std::string::npos) << book;
    EXPECT_NE(book.find("Ring 2   Judge: Bert Judge"), std::string::npos) << book;
    EXPECT_NE(book.find("KITTEN FINALS"), std::string::npos) << book;
    EXPECT_EQ(book.find("Smith"), std::string::npos) << book;
    const std::string list = PdfText(m_dir.File("show-absentees.pdf"));
    EXPECT_NE(list.find("No absentees, withdrawals, transfers or late entries."), std::string::npos) << list;
}

// After the show day the window's Summary carries each ring's finals on a
// results page, as the command line's does: the show frozen and a final
// keyed before the window opens it.
class SummaryWindowTest : public AppWindowTest {
protected:
    void PrepareShow() override {
        const std::string folder = m_dir.Path().string();
        ASSERT_EQ(RunShowriteCli({"-C", folder, "day", m_show, "freeze"}).exitCode, 0);
        const CCliRun keyed = RunShowriteCli({"-C", folder, "results", m_show, "--ring", "1", "--set", "final.ch.1=2"});
        ASSERT_EQ(keyed.exitCode, 0) << keyed.err;
    }
};

TEST_F(SummaryWindowTest, TheReportsMenusSummaryGivesTheFinalsKeyed) {
    CModalWatch watch([&](QWidget* modal) {
        auto* printers = modal->findChild<QComboBox*>("printers");
        auto* file = modal->findChild<QLineEdit*>("filename");
        if (!printers || !file) {
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return true;
        }
        printers->setCurrentIndex(printers->count() - 1);
        file->setText(QString::fromStdString(m_dir.File("summary.pdf")));
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
        return true;
    });
    Command("&Summary")->trigger();
    const std::string text = PdfText(m_dir.File("summary.pdf"));
    EXPECT_NE(text.find("RING 1 CHAMPIONSHIP FINALS"), std::string::npos) << text;
}

}  // namespace

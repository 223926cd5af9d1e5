// Ring Results in the real window: the ring typed, numbers typed box after
// box with Enter, a refused number told and its box kept, and what was
// keyed in the show's journal.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include "app_window.h"
#include "modal_dialogs.h"

namespace {

class RingResultsWidgetTest : public AppWindowTest {};

// Presses OK on the message box that opens next, however late it opens.
void OkWhenABoxOpens() {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
}

TEST_F(RingResultsWidgetTest, EnterKeysTheNumberAndTheNextBoxIsReady) {
    Command("&Freeze Catalog Numbers")->trigger();
    QString firstAward, secondAward, afterRefusal, firstLine;
    OnNextModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ring Results");
        auto* ring = dialog.findChild<QLineEdit*>("ring");
        auto* number = dialog.findChild<QLineEdit*>("number");
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(number, nullptr);
        ASSERT_EQ(Focused(dialog), ring);
        QTest::keyClicks(ring, "1");
        QTest::keyClick(ring, Qt::Key_Return);
        ASSERT_EQ(Focused(dialog), number);
        firstAward = dialog.findChild<QLabel*>("award")->text();
        // A number no entry of the ring has: told, and the box waits.
        QTest::keyClicks(number, "99");
        OkWhenABoxOpens();
        QTest::keyClick(number, Qt::Key_Return);
        afterRefusal = dialog.findChild<QLabel*>("award")->text();
        // The refused number is selected: the right one types over it.
        QTest::keyClicks(number, "1");
        EXPECT_EQ(number->text(), "1");
        QTest::keyClick(number, Qt::Key_Return);
        secondAward = dialog.findChild<QLabel*>("award")->text();
        firstLine = dialog.findChild<QListWidget*>("boxes")->item(0)->text();
        QTest::keyClick(number, Qt::Key_Escape);
    });
    Command("Ring &Results...")->trigger();
    EXPECT_EQ(firstAward, "CLASS 0180/0181 - Chocolate Point (BIRMAN), Kitten Male, 1st");
    EXPECT_EQ(afterRefusal, firstAward);
    EXPECT_EQ(secondAward, "CLASS 0180/0181 - Chocolate Point (BIRMAN), Best of Color");
    EXPECT_TRUE(firstLine.endsWith("   1")) << firstLine.toStdString();
    const std::string journal = CTempDir::ReadFile(m_dir.File("show.day"));
    EXPECT_NE(journal.find("|result|1|"), std::string::npos) << journal;
    EXPECT_NE(journal.find("|1 k.0180.kit.m.1|"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("|result|99|"), std::string::npos) << journal;
}

}  // namespace

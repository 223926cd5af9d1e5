// The Show Info window takes the keyboard: typing, Tab, the page keys,
// Ctrl+Enter in a message and Enter for OK reach the dialog object.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "app/app_settings.h"
#include "dialogs/show_info_dlg.h"
#include "modal_dialogs.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/settings_store.h"
#include "ui/dialogs/show_info_widget.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

TEST(ShowInfoWidgetTest, PagesTurnFromTheKeyboardAndOkStoresWhatWasTyped) {
    CMainWindowQt window;
    CShow show("Buckeye");
    CPeople people, master;
    CPersonFields judge;
    judge.name = "Judge, Alice";
    judge.id = -5;
    master.Add(CPerson(judge));
    CMemorySettingsStore store;
    CAppSettings settings(store);
    CShowInfoDlg dialog(window.Host(), show, people, master, settings, DialogScaleFor(3));
    OnNextModal([](QDialog& widget) {
        auto& info = static_cast<CShowInfoWidget&>(widget);
        // Club name has the keyboard; Tab goes on to the catalog listing.
        QTest::keyClick(Focused(info), Qt::Key_End);
        QTest::keyClicks(Focused(info), " Club");
        QTest::keyClick(Focused(info), Qt::Key_Tab);
        QTest::keyClicks(Focused(info), "Listing");
        QTest::keyClick(Focused(info), Qt::Key_Tab);
        EXPECT_EQ(Focused(info), info.Message(EShowInfoBox::Cover));
        QTest::keyClicks(Focused(info), "Line one");
        QTest::keyClick(Focused(info), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(Focused(info), "Line two");
        // Ctrl+PgDn: the fees, their first box taking the keys.
        QTest::keyClick(Focused(info), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(info.Pages()->currentIndex(), 1);
        EXPECT_EQ(Focused(info), info.Fee(kFeeFirstEntry));
        QTest::keyClick(Focused(info), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Focused(info), "$45");
        QTest::keyClick(Focused(info), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(info.Pages()->currentIndex(), 2);
        QWidget* ring = info.JudgeRow(0).ring;
        ring->setFocus();
        QTest::keyClicks(ring, "2");
        QTest::keyClick(ring, Qt::Key_Tab);
        EXPECT_EQ(Focused(info), info.JudgeRow(0).judge);
        QTest::keyClick(Focused(info), Qt::Key_Down);
        QTest::keyClick(Focused(info), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(info.Pages()->currentIndex(), 1);
        QTest::keyClick(Focused(info), Qt::Key_Return);
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(show.ClubName(), "Buckeye Club");
    EXPECT_EQ(show.CatalogListing(), "Listing");
    EXPECT_EQ(show.CoverLine(0), "Line one");
    EXPECT_EQ(show.CoverLine(1), "Line two");
    EXPECT_EQ(show.Fee(kFeeFirstEntry), CMoney::FromCents(4500));
    EXPECT_EQ(show.Ring(2)->Judge(kSlotKittenLonghair), 0);  // the row named no classes
    ASSERT_NE(people.FindById(-5), nullptr);                 // but the judge came into the show
}

}  // namespace

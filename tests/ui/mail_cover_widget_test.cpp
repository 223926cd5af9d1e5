// The e-mail cover takes the keyboard: Ctrl+Enter starts a new line, Enter
// alone closes without sending, Send sends what was typed.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "dialogs/mail_cover_dlg.h"
#include "modal_dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

TEST(MailCoverWidgetTest, CtrlEnterIsANewLineEnterAloneSendsNothing) {
    CMainWindowQt window;
    CMailCoverDlg sent(2, "");
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "E-Mail Conformation");
        QTest::keyClicks(Focused(widget), "Dear Bob,");
        // Ctrl+Enter must leave the dialog open, or the words typed next would have nowhere to go.
        // CoverText gives the break as CR LF.
        QTest::keyClick(Focused(widget), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(Focused(widget), "see below.");
        // The button is found by its caption, and its click is what ends the dialog with Ok.
        for (QPushButton* button : widget.findChildren<QPushButton*>())
            if (button->text() == "Send") button->click();
    });
    EXPECT_EQ(window.Host().RunDialog(sent), EDialogResult::Ok);
    EXPECT_TRUE(sent.IsSent());
    EXPECT_EQ(sent.CoverText(), "Dear Bob,\r\nsee below.");

    CMailCoverDlg closed(2, "Notice");
    OnNextModal([](QDialog& widget) {
        QTest::keyClicks(Focused(widget), "typed");
        // Enter without Ctrl ends the dialog as Cancel. The text typed before it is dropped, so
        // CoverText is empty rather than "typed".
        QTest::keyClick(Focused(widget), Qt::Key_Return);
    });
    EXPECT_EQ(window.Host().RunDialog(closed), EDialogResult::Cancel);
    EXPECT_FALSE(closed.IsSent());
    EXPECT_EQ(closed.CoverText(), "");
}

// The window says who the confirmation goes to before the clerk writes to them.
TEST(MailCoverWidgetTest, TheRecipientIsShown) {
    CMainWindowQt window;
    CMailCoverDlg dialog(1, "", "Bob Smith <bob@home.example>");
    QString shown;
    OnNextModal([&shown](QDialog& widget) {
        if (auto* label = widget.findChild<QLabel*>("recipient")) shown = label->text();
        widget.reject();
    });
    window.Host().RunDialog(dialog);
    EXPECT_EQ(shown, "To: Bob Smith <bob@home.example>");
}

}  // namespace

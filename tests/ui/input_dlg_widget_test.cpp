// The text prompt takes the keyboard: opened through the Qt host, typed
// into with key events, closed with Enter or Esc.
#include <gtest/gtest.h>

#include "dialogs/input_dlg.h"
#include "modal_dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

TEST(InputDlgWidgetTest, TextPromptTakesTypedTextAndEnter) {
    CMainWindowQt window;
    CInputDlg dialog("Enter custom color:");
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "User Input");
        QTest::keyClicks(Focused(widget), "Cinnamon Tabby");
        QTest::keyClick(Focused(widget), Qt::Key_Return);
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(dialog.Answer(), "Cinnamon Tabby");

    CInputDlg cancelled("Enter Total Payment:", "Payment", "$50");
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "Payment");
        QTest::keyClicks(Focused(widget), "75");
        QTest::keyClick(Focused(widget), Qt::Key_Escape);
    });
    EXPECT_EQ(window.Host().RunDialog(cancelled), EDialogResult::Cancel);
    EXPECT_EQ(cancelled.Answer(), "");
}

}  // namespace

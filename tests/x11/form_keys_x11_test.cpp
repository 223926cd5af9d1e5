// Real X key events, as a keyboard sends them, reach the form: a name is
// typed and Tab goes once round the cycle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/document.h"
#include "form/form_view.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

// Runs xdotool on the display; its events are handled once the loop runs.
void XdoTool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QTest::qWait(100);
}

TEST(FormX11, RealKeysTypeANameAndTabRoundTheCycle) {
    CTempDir dir;
    dir.WorkIn();
    const std::string show = dir.File("show.rsk");
    CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    CQtSettingsStore settings(dir.File("Showrite.ini"));
    CMainWindowQt window;
    CAppUi ui(window, settings);
    // No master data file: its message box is answered at start-up.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(ui.Start(show));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Form().setFocus();
    QTest::qWait(100);
    CRoskView& view = ui.View();
    ASSERT_EQ(view.CurrentField(), 2);

    XdoTool({"key", "Tab"});
    EXPECT_EQ(view.CurrentField(), 1);
    XdoTool({"type", "--delay", "10", "felix"});
    EXPECT_EQ(view.Field(1).Text(), "FELIX");
    const int cycle[] = {3, 4, 5, 11, 12, 13, 16, 17, 15, 18, 19, 20, 21, 14, 29, 62, 22, 23, 24, 25, 26, 27, 28, 2};
    for (int field : cycle) {
        XdoTool({"key", "Tab"});
        EXPECT_EQ(view.CurrentField(), field);
    }
    // Shift+Tab in the registration number goes nowhere; in the name it goes back.
    XdoTool({"key", "shift+Tab"});
    EXPECT_EQ(view.CurrentField(), 2);
    XdoTool({"key", "Tab", "shift+Tab"});
    EXPECT_EQ(view.CurrentField(), 2);
    // Shift is read with each key: two letters selected from the start go.
    XdoTool({"key", "Tab", "Home", "shift+Right", "shift+Right", "Delete"});
    EXPECT_EQ(view.Field(1).Text(), "LIX");
    EXPECT_EQ(view.CurrentField(), 1);
}

// A whole entry keyed from the keyboard alone, saved with F3 and confirmed
// with F4; the class and the fee come from the Form menu by its letters.
TEST(FormX11, AnEntryKeyedSavedAndConfirmedWithTheKeyboardAlone) {
    CTempDir dir;
    dir.WorkIn();
    const std::string show = dir.File("show.rsk");
    CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    CQtSettingsStore settings(dir.File("Showrite.ini"));
    CMainWindowQt window;
    CAppUi ui(window, settings);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(ui.Start(show));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Form().setFocus();
    QTest::qWait(100);
    CRoskView& view = ui.View();
    const size_t entries = view.Document().Entries().Size();

    XdoTool({"type", "--delay", "10", "0101-000300"});
    XdoTool({"key", "Tab"});
    XdoTool({"type", "--delay", "10", "felix"});
    XdoTool({"key", "Tab"});
    XdoTool({"type", "--delay", "10", "010200"});
    XdoTool({"key", "Tab"});
    XdoTool({"type", "--delay", "10", "gc sire"});
    XdoTool({"key", "Tab"});
    XdoTool({"type", "--delay", "10", "ch dam"});
    XdoTool({"key", "Tab", "Tab"});
    ASSERT_EQ(view.CurrentField(), 16);
    // The owner of the show by her phone.
    XdoTool({"type", "--delay", "10", "614555-0000"});
    XdoTool({"key", "Tab"});
    EXPECT_EQ(view.Field(15).Text(), "Carol Clerk");
    // Form, Class, Champion; the signed mark; Form, Fees, First Entry.
    XdoTool({"key", "alt+m", "l", "c"});
    EXPECT_EQ(view.ClassField(), 53);
    XdoTool({"key", "F9"});
    XdoTool({"key", "alt+m", "f", "f", "Return", "f"});
    EXPECT_EQ(view.Field(102).Text(), "$50.00");
    XdoTool({"key", "F3"});
    EXPECT_FALSE(view.IsFormModified());
    ASSERT_EQ(view.Document().Entries().Size(), entries + 1);
    XdoTool({"key", "F4"});
    EXPECT_EQ(view.ConfirmList().Size(), 1u);
    EXPECT_EQ(view.Field(1).Text(), "");
    EXPECT_EQ(std::string(view.Document().Entries().At(entries).Name()), "FELIX");
}

}  // namespace

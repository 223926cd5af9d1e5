// Real X key events, as a keyboard sends them, reach the form: a name is
// typed and Tab goes once round the cycle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/document.h"
#include "dialogs/people_list_dlg.h"
#include "form/form_view.h"
#include "headless/scripted_host.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/print/preview_window.h"
#include "ui/qt_settings_store.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;

// Runs keys once the modal window of that title is open and active (the
// keys then go to it), looking every 50 ms for at most 10 s.
void WhenOpen(const QString& title, std::function<void()> keys, int tries = 200) {
    QTimer::singleShot(50, [title, keys = std::move(keys), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->windowTitle() == title && modal->isActiveWindow())
            keys();
        else if (tries > 0)
            WhenOpen(title, std::move(keys), tries - 1);
    });
}

// The program started on a copy of the tests' show, its window active.
using FormX11 = WindowX11;

TEST_F(FormX11, RealKeysTypeANameAndTabRoundTheCycle) {
    CRoskView& view = View();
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
TEST_F(FormX11, AnEntryKeyedSavedAndConfirmedWithTheKeyboardAlone) {
    CRoskView& view = View();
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

// F12 numbers the exhibitors and lists them; Enter on the first opens its
// exhibitor information, and Enter there brings its first entry onto the
// form. Each window is answered by keys sent while it is open.
TEST_F(FormX11, TheExhibitorsListFindsAnExhibitorsEntry) {
    CRoskView& view = View();
    WhenOpen("Exhibitors", [] {
        // The exhibitor information opens once the list has closed.
        WhenOpen("Exhibitor Information", [] { XdoTool({"key", "Home", "Return"}); });
        XdoTool({"key", "Home", "Return"});
    });
    XdoTool({"key", "F12"});
    for (int wait = 0; wait < 100 && !view.SavedEntry(); ++wait) QTest::qWait(50);

    CRoskDoc& document = view.Document();
    CScriptedHost host;
    CPeopleListDlg exhibitors(host, document.People(), EPeopleListMode::Exhibitors, DialogScaleFor(0));
    ASSERT_FALSE(exhibitors.Rows().empty());
    const int number = document.Entries().ExhibitorNumberOf(exhibitors.Rows().front()->Id(), false);
    ASSERT_NE(number, 0);
    ASSERT_NE(view.SavedEntry(), nullptr);
    EXPECT_EQ(view.SavedEntry()->ExhibitorNumber(), number);
    EXPECT_EQ(view.Field(1).Text(), std::string(view.SavedEntry()->Name()));
}

// Alt+N, C opens the Cats list by the menus' mnemonics; Down twice and
// Page Up browse without choosing, typing "sp" finds "Spayed Sue", and
// Enter brings it onto the form.
TEST_F(FormX11, TheCatsListBrowsesByKeysAndEnterChooses) {
    CRoskView& view = View();
    bool stillOpen = false;
    WhenOpen("Entries in Show", [&stillOpen] {
        XdoTool({"key", "Down", "Down", "Prior"});
        stillOpen = QApplication::activeModalWidget() != nullptr;
        XdoTool({"type", "sp"});
        XdoTool({"key", "Return"});
    });
    XdoTool({"key", "alt+n", "c"});
    for (int wait = 0; wait < 100 && !view.SavedEntry(); ++wait) QTest::qWait(50);
    EXPECT_TRUE(stillOpen) << "a browsing key chose";
    ASSERT_NE(view.SavedEntry(), nullptr);
    EXPECT_EQ(std::string(view.SavedEntry()->Name()), "Spayed Sue");
    EXPECT_EQ(view.Field(1).Text(), "Spayed Sue");
}

// Alt+M and F open the Form menu's Fees: Confirm Entry no longer shares
// the letter.
TEST_F(FormX11, TheFormMenusMnemonicsLeadToOneItemEach) {
    XdoTool({"key", "alt+m", "f"});
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "&Fees");
    XdoTool({"key", "Escape", "Escape", "Escape"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Shift+F5 opens the confirmation's preview by real keys.
TEST_F(FormX11, ShiftF5PreviewsTheConfirmation) {
    CRoskView& view = View();
    view.ConfirmList().Append(view.Document().Entries().At(0));
    bool previewed = false;
    // Looked for from inside the preview's own loop.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        previewed = qobject_cast<CPreviewWindow*>(dialog) != nullptr;
        dialog->reject();
    });
    poll.start();
    XdoTool({"key", "shift+F5"});
    for (int wait = 0; wait < 100 && !previewed; ++wait) QTest::qWait(50);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(view.ConfirmList().Size(), 1u);
}

}  // namespace

// The program's menus in the window: each command reaches the core, and
// what the core changed shows in the menus, the title and the window size.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "app/document.h"
#include "app/email_data.h"
#include "form/form_view.h"
#include "menus/menu_tree.h"
#include "modal_dialogs.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/print/preview_window.h"
#include "ui/qt_settings_store.h"
#include "when_modal_opens.h"

namespace {

// The texts of a menu's items, separators as "-", hidden items left out.
QStringList Items(QMenu* menu) {
    // The texts keep their "&" marks and the key after the tab, so a comparison also covers the
    // access letters and the keys shown. The menu must not be null.
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible()) continue;
        items << (action->isSeparator() ? QString("-") : action->text());
    }
    return items;
}

QMenu* TopMenu(CMainWindowQt& window, const QString& title) {
    // The title has to match with its "&", as in "E&ntries"; a title not on the bar gives null.
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

// Answers the message box that is about to open with a button, and keeps its text.
void AnswerNextBox(QMessageBox::StandardButton button, QString* text) {
    // Call this before the step that opens the box. The timer fires once, when the event loop next
    // runs, which is normally inside the box's own loop while the opening call is still waiting.
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box in front, nothing is clicked and the text stays as it was; the timer
        // isn't set again.
        if (!box) return;
        // Copied before the click, which closes the box. The string must live until the timer has
        // fired.
        if (text) *text = box->text();
        box->button(button)->click();
    });
}

class AppMenuTest : public testing::Test {
protected:
    // Each test works on its own copy of the show in a temporary folder, so saving or touching the
    // file leaves the test data alone.
    void SetUp() override {
        m_dir.WorkIn();
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        // No master data file: its message box is answered at start-up.
        AnswerNextBox(QMessageBox::Ok, nullptr);
        // The box opens inside this call, so its answer had to be queued beforehand.
        ASSERT_TRUE(m_ui.Start(m_show));
        m_window.show();
        m_window.activateWindow();
        // Key presses and focus depend on the window being active, so the tests wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Takes the caption alone or with its key part: "&Print Form\tCtrl+P" and "&Open..." are both
    // used here. A missing command is reported with EXPECT, since ASSERT can't be used in a
    // function that returns a value, and null is returned.
    QAction* Command(const char* text) {
        QAction* action = m_window.FindCommand(text);
        EXPECT_NE(action, nullptr) << text;
        return action;
    }

    // The order of these members matters: the settings file's path comes from m_dir, and m_ui is
    // built on m_window and m_settings. Destruction runs the other way, so m_ui goes before the
    // window and the settings it was given.
    CTempDir m_dir;
    CQtSettingsStore m_settings{m_dir.File("Showrite.ini")};
    CMainWindowQt m_window;
    CAppUi m_ui{m_window, m_settings};
    std::string m_show;
};

TEST_F(AppMenuTest, TheMenusHoldTheCommandsWithTheirMarks) {
    EXPECT_EQ(Items(TopMenu(m_window, "&File")),
              QStringList({"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "Save &Copy As...",
                           "&Import Entries...\tShift+F8", "&Email Data...", "Save O.S.R. &disk", "-",
                           "Pre&view Form\tCtrl+Shft+P", "&Print Form\tCtrl+P", "P&rint Setup...", "-", "&1 show.rsk",
                           "-", "E&xit"}));
    // The menu's "Shft" is not Qt's spelling; the key is set apart.
    EXPECT_EQ(m_window.FindCommand("Pre&view Form\tCtrl+Shft+P")->shortcut(), QKeySequence("Ctrl+Shift+P"));
    EXPECT_EQ(m_window.FindCommand("&Print Form\tCtrl+P")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(Command("&Import Entries...")->shortcut(), QKeySequence("Shift+F8"));
    EXPECT_EQ(Command("Save O.S.R. &disk")->statusTip(),
              "Create O.S.R. disk. Make sure formatted floppy disk is in A:");
    EXPECT_EQ(Items(TopMenu(m_window, "&Edit")),
              QStringList({"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "Paste &Entry Data...",
                           "-", "&Auto Capitalize", "&Lock Entries"}));
    EXPECT_EQ(Items(TopMenu(m_window, "&Settings")),
              QStringList({"&Scaling", "C&olor Categories", "Show &Info...", "&Mail Settings...", "Status &Bar"}));
    EXPECT_EQ(Items(TopMenu(m_window, "E&ntries")),
              QStringList({"Exhibitor &Info...\tF6", "&Cats...", "Con&firmed Entries...\tF8", "&Exhibitors...\tF12",
                           "&Owners...", "&People...", "Clea&r Confirmed", "&Group Entries", "&Ungroup Entries",
                           "Pri&nt Confirmed\tF5", "Pre&view Confirmed\tShift+F5", "E&mail Confirmed...\tF11"}));
    EXPECT_EQ(Command("Exhibitor &Info...")->shortcut(), QKeySequence("F6"));
    EXPECT_EQ(Command("&Exhibitors...")->shortcut(), QKeySequence("F12"));
    EXPECT_EQ(Items(TopMenu(m_window, "&Help")), QStringList({"&Help Topics\tF1", "&About Showrite..."}));
    // The caption shows only Ctrl+X, but the command answers to two keys, the shown one first.
    EXPECT_EQ(Command("Cu&t")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
    EXPECT_EQ(Command("&Open...")->shortcut(), QKeySequence("Ctrl+O"));
    // Offered only where the desktop's mail program is installed.
    EXPECT_EQ(Command("&Email Data...")->isEnabled(), !FindMailProgram().empty());
    EXPECT_EQ(Command("&Auto Capitalize")->statusTip(), "Capitalizes lower case text (on entry) when selected");
    EXPECT_EQ(Command("&Lock Entries")->statusTip(), "When done processing entries, select before printing show info");

    // The marks as they stand after start-up with a settings file in a fresh folder, before any
    // command has run.
    EXPECT_TRUE(Command("&Auto Capitalize")->isChecked());
    EXPECT_TRUE(Command("C&olor Categories")->isChecked());
    EXPECT_FALSE(Command("&Lock Entries")->isChecked());
    EXPECT_TRUE(Command("&VGA")->isChecked());
    EXPECT_EQ(m_window.windowTitle(), "show.rsk - Showrite");

    Command("&Auto Capitalize")->trigger();
    EXPECT_FALSE(Command("&Auto Capitalize")->isChecked());
    // Reading with -1 as the fallback tells a stored 0 from a setting that was never written.
    EXPECT_EQ(m_settings.GetInt("Settings", "Capitalize", -1), 0);
    Command("C&olor Categories")->trigger();
    EXPECT_FALSE(Command("C&olor Categories")->isChecked());
    EXPECT_EQ(m_settings.GetInt("Settings", "Color Categories", -1), 0);
}

TEST_F(AppMenuTest, TheScaleCommandsSizeTheWindow) {
    const struct {
        const char* command;
        int width, height;  // the form's client area, between the menu bar and the status bar
    } cases[] = {{"&XGA", 912, 624},
                 {"SX&GA", 1236, 832},
                 {"&SVGA", 760, 520},
                 {"&VGA", 618, 416},  // the scale in use chosen again: its mark stays
                 {"&VGA", 618, 416}};
    for (const auto& test : cases) {
        Command(test.command)->trigger();
        // Lets the resize and the new layout take effect before anything is measured.
        QApplication::processEvents();
        for (const char* other : {"&VGA", "&SVGA", "&XGA", "SX&GA"})
            EXPECT_EQ(Command(other)->isChecked(), std::string(other) == test.command) << test.command << other;
        // The height left for the form, by the size hints of the two bars.
        const int room =
            m_window.height() - m_window.menuBar()->sizeHint().height() - m_window.statusBar()->sizeHint().height();
        // What the window's full height holds besides the form: both bars and whatever frame the
        // desktop adds.
        const int overhead = m_window.frameGeometry().height() - room;
        EXPECT_EQ(m_window.frameGeometry().topLeft(), QPoint(0, 0)) << test.command;
        EXPECT_EQ(m_window.width(), test.width + 4) << test.command;
        // A third of the overhead, rounded down, and 4 more are added to the form's height. With
        // bars of 42 together and no frame, "&VGA" would give 416 + 14 + 4 = 434.
        EXPECT_EQ(room, test.height + overhead / 3 + 4) << test.command;
        // The whole form shows: nothing of it under the status bar.
        EXPECT_GE(m_window.Form().height(), test.height) << test.command;
    }
    // "&VGA" was triggered last and is stored as 1; the fallback 0 would show a setting that
    // wasn't written.
    EXPECT_EQ(m_settings.GetInt("Settings", "Scaling", 0), 1);
    // Radio marks, as one exclusive group.
    QActionGroup* group = Command("&VGA")->actionGroup();
    // Fatal, because the group is used in the next lines.
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    EXPECT_EQ(group->actions().size(), 4);
}

TEST_F(AppMenuTest, EveryReportCommandSaysOnTheStatusBarWhatItPrints) {
    const struct {
        const char* command;
        const char* prompt;  // nullptr: any text of its own
    } cases[] = {
        {"&Exhibitor List", "Print exhibitor list"},
        {"&Address List", "Print full exhibitor list with addresses"},
        {"&Funds", "Print payments report"},
    };
    for (const auto& c : cases) EXPECT_EQ(Command(c.command)->statusTip(), c.prompt);
    QMenu* reports = TopMenu(m_window, "&Reports");
    ASSERT_NE(reports, nullptr);
    QStringList tips;
    for (QAction* action : reports->actions()) {
        // Separators carry no prompt and would fail the checks below.
        if (action->isSeparator()) continue;
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(action->statusTip().isEmpty());
        // Looked up before the text is added, or each one would find itself.
        EXPECT_FALSE(tips.contains(action->statusTip())) << "each its own text";
        tips << action->statusTip();
        // What hovering does: the text stands on the window's status bar.
        action->showStatusText(&m_window);
        EXPECT_EQ(m_window.statusBar()->currentMessage(), action->statusTip());
    }
    // Keeps the test from passing on an empty menu, where the loop would check nothing.
    EXPECT_GE(tips.size(), 10);
}

TEST_F(AppMenuTest, LockSaveAndTheReloadQuestion) {
    Command("&Lock Entries")->trigger();
    EXPECT_TRUE(Command("&Lock Entries")->isChecked());
    Command("&Save")->trigger();
    // Looks in the file itself, so the lock must have been written by the save and not just be
    // held in memory.
    EXPECT_NE(CTempDir::ReadFile(m_show).find("|L"), std::string::npos);

    // Another program writes the file while the window is in the background.
    struct stat info {};
    // Read after the save, so the time moved forward below starts from the program's own last
    // write.
    ASSERT_EQ(stat(m_show.c_str(), &info), 0);
    // The first time is the access time, left as it is; the second, the modification time, goes 60
    // seconds ahead. That is a clear change even where file times are coarse, and the test needn't
    // wait for the clock.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {info.st_mtime + 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, m_show.c_str(), times, 0), 0);
    QString asked;
    AnswerNextBox(QMessageBox::No, &asked);
    // Sent by hand: the window is active already, so the desktop would send no activation of its
    // own.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&m_window, &activate);
    // The question may come after sendEvent has returned, so the event loop runs until the answer
    // has stored its text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, "Show data file has been changed. Reload?");
    // Asked once per change.
    asked.clear();
    // The same activation again, with the file's time unmoved since the first question.
    QApplication::sendEvent(&m_window, &activate);
    QTest::qWait(50);
    EXPECT_TRUE(asked.isEmpty());

    // A changed show is offered for saving when the window closes; Cancel keeps it open.
    m_ui.App().Document().SetModified(true);
    // The flag was set directly on the document, so the title is refreshed by hand to show the
    // star.
    m_ui.ShowTitle();
    EXPECT_EQ(m_window.windowTitle(), "show.rsk* - Showrite");
    AnswerNextBox(QMessageBox::Cancel, &asked);
    // close() returns false when the window refuses to close, which is how Cancel shows here.
    EXPECT_FALSE(m_window.close());
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(asked, "The show has changes that are not saved. Save the changes to show.rsk?");
    // No lets the window close without writing the show; the wording was checked above, so no text
    // is kept.
    AnswerNextBox(QMessageBox::No, nullptr);
    EXPECT_TRUE(m_window.close());
}

}  // namespace

// Show Info from the menu: OK saves the show at once.
TEST_F(AppMenuTest, ShowInfoChangesAreSavedAtOnce) {
    EXPECT_EQ(Command("Show &Info...")->statusTip(), "Initialize or change Show Information");
    // Set up before the command is triggered: trigger() doesn't return until the modal dialog has
    // closed.
    OnNextModal([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Show Info");
        QWidget* club = Focused(dialog);
        // Selects the club name already there, so the typed one replaces it and isn't added to it.
        QTest::keyClick(club, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(club, "Valley Cat Club");
        // Return in the field accepts the dialog, as OK would.
        QTest::keyClick(club, Qt::Key_Return);
    });
    Command("Show &Info...")->trigger();
    EXPECT_EQ(m_ui.App().Document().Show().ClubName(), "Valley Cat Club");
    // The flag is clear because the change is already on disk, not because nothing changed.
    EXPECT_FALSE(m_ui.App().Document().IsModified());
    // The "|" after the name makes sure the field ends there, with nothing of the old name behind
    // it.
    EXPECT_NE(CTempDir::ReadFile(m_show).find("Valley Cat Club|"), std::string::npos);
}

// The program's own start: the window is drawn first, the master data file
// is read behind it, and its message still comes.
TEST_F(AppMenuTest, TheConfirmListCommandsStandOnTheEntriesMenuWithTheirKeys) {
    const struct {
        const char* command;
        const char* key;  // "": none
    } cases[] = {
        {"Clea&r Confirmed", ""},           {"&Group Entries", ""},
        {"&Ungroup Entries", ""},           {"Pri&nt Confirmed", "F5"},
        {"Pre&view Confirmed", "Shift+F5"}, {"E&mail Confirmed...", "F11"},
    };
    QMenu* entries = TopMenu(m_window, "E&ntries");
    ASSERT_NE(entries, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* action = Command(c.command);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(entries->actions().contains(action));
        // An empty text makes an empty key sequence, which equals the shortcut of a command that
        // has none.
        EXPECT_EQ(action->shortcut(), QKeySequence(c.key));
        EXPECT_FALSE(action->statusTip().isEmpty());
    }
    EXPECT_EQ(Command("Clea&r Confirmed")->statusTip(), "Resets confirmation list");
    // The menu item reaches the form's list.
    m_ui.View().ConfirmList().Append(m_ui.View().WorkingEntry());
    // The list was given an entry first, so finding it empty afterwards shows that the command did
    // the work.
    Command("Clea&r Confirmed")->trigger();
    EXPECT_TRUE(m_ui.View().ConfirmList().IsEmpty());
}

// The window's menus are the menu tree: each command stands at its path
// with the tree's caption, keys and prompt.
TEST_F(AppMenuTest, TheMenusAreTheMenuTree) {
    for (const CMenuCommandPath& command : MenuCommandPaths()) {
        SCOPED_TRACE(command.path);
        // The first part names the menu on the bar, the others the items below it, without "&" or
        // key text. A path "File/Save" would lead to "&File" and then to "&Save\tCtrl+S".
        QStringList parts = QString::fromLatin1(command.path.c_str()).split('/');
        QMenu* menu = nullptr;
        for (QAction* top : m_window.menuBar()->actions())
            if (QString(top->text()).remove('&') == parts.front()) menu = top->menu();
        ASSERT_NE(menu, nullptr);
        QAction* found = nullptr;
        // Starts at 1 because the first part has already picked the menu. Each level clears the
        // last find, so a part that isn't there can't pass with its parent's item, and the search
        // goes down a submenu only while parts remain.
        for (int i = 1; i < parts.size() && menu; ++i) {
            found = nullptr;
            for (QAction* action : menu->actions())
                if (QString(action->text()).section('\t', 0, 0).remove('&') == parts[i]) found = action;
            ASSERT_NE(found, nullptr) << parts[i].toStdString();
            if (i + 1 < parts.size()) menu = found->menu();
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text().toStdString(), command.item->caption);
        EXPECT_EQ(found->statusTip().toStdString(), command.item->prompt);
        QList<QKeySequence> keys;
        // The tree's keys are read in Qt's portable spelling, which doesn't change with the
        // desktop's language. The lists are compared in order, so the main key must come first.
        for (const std::string& key : command.item->keys)
            keys.append(QKeySequence::fromString(QString::fromStdString(key), QKeySequence::PortableText));
        EXPECT_EQ(found->shortcuts(), keys);
    }
}

// Shift+F5 opens the confirmation's preview, and the list waits on.
TEST_F(AppMenuTest, ShiftF5PreviewsTheConfirmation) {
    CRoskDoc& document = m_ui.App().Document();
    // Fatal, as the first entry is taken right after this.
    ASSERT_GT(document.Entries().Size(), 0u);
    m_ui.View().ConfirmList().Append(document.Entries().At(0));
    bool previewed = false;
    OnNextModal([&previewed](QDialog& dialog) {
        // Stays false if no dialog opens or if it is of another kind; the cast succeeds only for
        // the preview window.
        previewed = qobject_cast<CPreviewWindow*>(&dialog) != nullptr;
        // Closes the preview, so that the key press below can return.
        dialog.reject();
    });
    // The key goes to the form, where the clerk would be typing, and must reach the menu's command
    // from there.
    m_window.Form().setFocus();
    QTest::keyClick(&m_window.Form(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(m_ui.View().ConfirmList().Size(), 1u);
}

// Builds the window itself instead of using the fixture, whose SetUp has already started the
// program and shown the window before a test begins.
TEST(AppStartTest, TheWindowComesBeforeTheMasterDataFile) {
    CTempDir dir;
    dir.WorkIn();
    CQtSettingsStore settings{dir.File("Showrite.ini")};
    CMainWindowQt window;
    CAppUi ui{window, settings};
    // Opens no show and puts off the master data file; the next line checks that it is still
    // waiting.
    ASSERT_TRUE(ui.Start("", EMasterLoad::Later));
    EXPECT_TRUE(ui.App().IsMasterFilePending());
    QString text;
    // In place before the window is shown, since the load and its message can come as soon as
    // events run.
    WhenModalOpens([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Keeps running the event loop while it checks, which gives the postponed load its turn.
    QTRY_VERIFY(!ui.App().IsMasterFilePending());
    EXPECT_TRUE(text.contains("rosk.cdm")) << text.toStdString();
}

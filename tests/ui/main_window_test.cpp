/*
 * Drives the real main window with Qt test events and checks both directions of its traffic. Key
 * and paint events go from the form widget to a recording client, while calls on the window's host
 * change the caret, status bar, menus, clipboard, cursor and message boxes. The fixture attaches
 * the client, shows the window and waits for the focus before a test starts, because keys and
 * focus checks depend on it. Modal boxes and file dialogs block their caller, so the code that
 * answers them is put on a timer before they open.
 */
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <string>
#include <vector>

#include "platform/format.h"
#include "support/temp_dir.h"
#include "ui/form_widget.h"
#include "ui/qt_host.h"

namespace {
// Records what reaches the form, in order.
class CRecordingClient : public CWindowClient {
public:
    // The large rectangle is the background and the small one a mark on it, so a pixel at (20, 20)
    // shows the text colour and one at (40, 40) the button colour.
    void Paint(CCanvas& canvas) override {
        ++paints;
        canvas.FillRect({0, 0, 2000, 2000}, ESysColor::ButtonFace);
        canvas.FillRect({10, 10, 30, 30}, ESysColor::WindowText);
    }
    // Each event becomes one line, such as "key 0 'A' shift"; a key without a character shows '-'.
    // Comparing the whole list then checks content, order and number at once.
    void KeyDown(const CKeyPress& key) override {
        events.push_back(Format("key %d '%c'%s%s%s", static_cast<int>(key.key), key.character ? key.character : '-',
                                key.shift ? " shift" : "", key.ctrl ? " ctrl" : "", key.keypad ? " keypad" : ""));
    }
    void Char(int code) override { events.push_back(Format("char %d", code)); }

    std::vector<std::string> events;
    int paints = 0;
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // A second widget that takes focus: without it Qt would have nowhere
        // to move the focus to, and Tab would prove nothing.
        m_other = new QLineEdit(&m_window);
        m_window.Form().SetClient(&m_client);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_window.Form().setFocus();
        // Focus may arrive only after events have been processed, so the test waits for it instead
        // of assuming it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window.Form().hasFocus(); }));
    }

    CMainWindowQt m_window;
    CRecordingClient m_client;
    // Owned by m_window as its Qt parent, so it is not deleted here.
    QLineEdit* m_other = nullptr;
};

// Presses a button of the message box that is about to open.
void AnswerNextBox(std::function<void(QMessageBox&)> act) {
    // The zero timer fires inside the box's own event loop, once the caller is already blocked in
    // it. act is captured by copy because this function has returned by then. If no message box is
    // active, act is not called.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) act(*box);
    });
}
}  // namespace

TEST_F(MainWindowTest, KeysReachTheFormAndTabStaysThere) {
    // Key values below 128 are sent as characters, the others as Qt keys. Qt numbers Tab, Home and
    // the like from 0x01000000, so the two ranges cannot meet.
    struct Case {
        int key;  // a Qt key, or a character that QTest turns into its key and text
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> events;
    };
    const auto key = [](EKey k, const char* rest) { return Format("key %d %s", static_cast<int>(k), rest); };
    // A key that types something is expected as a key event followed by its character code: 'a'
    // gives key 'A' and char 97, Ctrl+C gives char 3, and Ctrl+Enter gives 10 where Enter alone
    // gives 13. F3, Home and Delete type nothing, so the key event stands alone.
    const Case cases[] = {
        {'a', Qt::NoModifier, {"key 0 'A'", "char 97"}},
        {'A', Qt::ShiftModifier, {"key 0 'A' shift", "char 65"}},
        {Qt::Key_Tab, Qt::NoModifier, {key(EKey::Tab, "'-'"), "char 9"}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {key(EKey::Tab, "'-' shift"), "char 9"}},
        {Qt::Key_Return, Qt::NoModifier, {key(EKey::Enter, "'-'"), "char 13"}},
        {Qt::Key_Return, Qt::ControlModifier, {key(EKey::Enter, "'-' ctrl"), "char 10"}},
        {Qt::Key_Escape, Qt::NoModifier, {key(EKey::Escape, "'-'"), "char 27"}},
        {Qt::Key_F3, Qt::ShiftModifier, {key(EKey::F3, "'-' shift")}},
        {Qt::Key_Home, Qt::KeypadModifier, {key(EKey::Home, "'-' keypad")}},
        {Qt::Key_Delete, Qt::NoModifier, {key(EKey::Delete, "'-'")}},
        {'1', Qt::ControlModifier, {"key 0 '1' ctrl"}},  // Ctrl types no digit
        {'c', Qt::ControlModifier, {"key 0 'C' ctrl", "char 3"}},
    };
    for (const Case& c : cases) {
        m_client.events.clear();
        // keyClick also presses the modifier keys alone: those must not arrive.
        if (c.key < 128)
            QTest::keyClick(&m_window.Form(), static_cast<char>(c.key), c.modifiers);
        else
            QTest::keyClick(&m_window.Form(), static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(m_client.events, c.events) << c.key;
        EXPECT_TRUE(m_window.Form().hasFocus()) << c.key;
    }
    EXPECT_FALSE(m_other->hasFocus());
}

TEST_F(MainWindowTest, FormPaintsThroughItsClient) {
    // grab() renders the widget, which makes the client paint. The picture also serves as the
    // caret-free reference for the comparisons below.
    const QImage image = m_window.Form().grab().toImage();
    EXPECT_GT(m_client.paints, 0);
    EXPECT_EQ(image.pixelColor(20, 20), m_window.Form().palette().color(QPalette::Text));
    EXPECT_EQ(image.pixelColor(40, 40), m_window.Form().palette().color(QPalette::Button));

    // The caret inverts what lies under it.
    m_window.Host().CreateCaret(2, 12);
    // The caret is 2 wide and 12 high, so at (20, 40) it covers columns 20 and 21 and rows 40 to
    // 51. Pixel (20, 45) lies under it, (23, 45) just beside it.
    m_window.Host().ShowCaret(20, 40);
    const QImage withCaret = m_window.Form().grab().toImage();
    EXPECT_NE(withCaret.pixelColor(20, 45), image.pixelColor(20, 45));
    EXPECT_EQ(withCaret.pixelColor(23, 45), image.pixelColor(23, 45));
    m_window.Host().HideCaret();
    EXPECT_EQ(m_window.Form().grab().toImage().pixelColor(20, 45), image.pixelColor(20, 45));
}

TEST_F(MainWindowTest, HostDrivesStatusBarMenusClipboardAndCursor) {
    EXPECT_EQ(m_window.menuBar()->actions().size(), 1);  // "&Settings" with "Status &Bar"
    // Edit is added before File, yet File is expected first: the window places menus in its own
    // order, not in the order of the calls.
    m_window.AddCommand("&Edit", "&Auto Capitalize", nullptr);
    m_window.AddCommand("&File", "&New\tCtrl+N", nullptr);
    QStringList menus;
    for (QAction* action : m_window.menuBar()->actions()) menus << action->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Settings"}));
    // The part after the tab in "&New\tCtrl+N" becomes the shortcut, and the command is found by
    // the part before it.
    EXPECT_EQ(m_window.FindCommand("&New")->shortcut(), QKeySequence("Ctrl+N"));

    CQtHost& host = m_window.Host();
    host.SetStatusText("Entry not saved.  It cannot be deleted.");
    EXPECT_EQ(m_window.StatusText(), "Entry not saved.  It cannot be deleted.");
    host.SetCheck("&Auto Capitalize", true);
    EXPECT_TRUE(m_window.FindCommand("&Auto Capitalize")->isChecked());
    host.SetCheck("&Auto Capitalize", false);
    EXPECT_FALSE(m_window.FindCommand("&Auto Capitalize")->isChecked());
    host.SetCheck("no such command", true);  // nothing to check, nothing breaks

    QAction* statusBarCommand = m_window.FindCommand("Status &Bar");
    ASSERT_NE(statusBarCommand, nullptr);
    EXPECT_TRUE(statusBarCommand->isChecked());
    // Each trigger flips the command's check and the bar with it, so the second one restores the
    // first state.
    statusBarCommand->trigger();
    EXPECT_FALSE(m_window.statusBar()->isVisible());
    statusBarCommand->trigger();
    EXPECT_TRUE(m_window.statusBar()->isVisible());
    // The lock keys' state depends on the machine running the test, so an empty pane is accepted
    // as well as a label.
    for (int pane = 0; pane < 3; ++pane)
        EXPECT_TRUE(QStringList({"", "CAP", "NUM", "SCRL"}).contains(m_window.IndicatorText(pane)));

    // Bytes such as 0xe9 are single Latin-1 characters and not valid UTF-8 here, so the text
    // survives the round trip only if both directions convert as Latin-1.
    const std::string latin1 = "Caf\xe9 \xabM\xfcller\xbb";
    host.SetClipboardText(latin1);
    EXPECT_TRUE(host.HasClipboardText());
    EXPECT_EQ(host.ClipboardText(), latin1);

    host.SetCursor(ECursor::IBeam);
    EXPECT_EQ(m_window.Form().cursor().shape(), Qt::IBeamCursor);
    host.SetCursor(ECursor::Arrow);
    EXPECT_EQ(m_window.Form().cursor().shape(), Qt::ArrowCursor);

    // Press and release are sent separately so that the host can be asked while Ctrl is still
    // down.
    QTest::keyPress(&m_window.Form(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(host.IsCtrlDown());
    EXPECT_FALSE(host.IsShiftDown());
    QTest::keyRelease(&m_window.Form(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(host.IsCtrlDown());
}

TEST_F(MainWindowTest, MessageBoxesShowTheirButtonsAndIconAndGiveTheAnswer) {
    struct Case {
        EButtons buttons;
        EIcon icon;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton press;  // NoButton: Escape
        EAnswer answer;
    };
    // The rows with NoButton check what Escape means for each set of buttons: No for Yes/No,
    // Cancel for OK/Cancel.
    const Case cases[] = {
        {EButtons::Ok, EIcon::Stop, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, EAnswer::Ok},
        {EButtons::YesNo, EIcon::Stop, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::No,
         EAnswer::No},
        {EButtons::YesNo, EIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::NoButton, EAnswer::No},
        {EButtons::OkCancel, EIcon::Exclamation, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::NoButton, EAnswer::Cancel},
        {EButtons::YesNoCancel, EIcon::Information, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Information, QMessageBox::Yes, EAnswer::Yes},
    };
    for (const Case& c : cases) {
        QString text;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // The box exists only while MessageBox runs, so its text, buttons and icon are copied out
        // here and compared after it has closed. The references stay valid because MessageBox
        // returns within this same loop pass.
        AnswerNextBox([&](QMessageBox& box) {
            text = box.text();
            shown = box.standardButtons();
            shownIcon = box.icon();
            if (c.press == QMessageBox::NoButton)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                box.button(c.press)->click();
        });
        EXPECT_EQ(m_window.Host().MessageBox("'|' is reserved \xe9", c.buttons, c.icon), c.answer);
        EXPECT_EQ(text, QString::fromLatin1("'|' is reserved \xe9"));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(shownIcon, c.shownIcon);
    }
}

namespace {
// The file dialogs open large enough for a name, a size, a type and a date
// side by side, each column as wide as what it shows.
TEST_F(MainWindowTest, TheFileDialogsShowTheirColumnsWhole) {
    CTempDir dir;
    // A long name and a five-digit size give the columns something wide to show.
    CTempDir::WriteFile(dir.File("buckeye-fall-show-2026.rsk"), std::string(12345, 'x'));
    const QString folder = QString::fromStdString(dir.Path().string());
    for (const char* which : {"open", "save"}) {
        SCOPED_TRACE(which);
        // Set only at the end of the inspection, so a dialog that closes without having been
        // examined fails the test.
        bool checked = false;
        QElapsedTimer waiting;
        waiting.start();
        QTimer timer;
        timer.setInterval(20);
        // Runs every 20 ms inside the dialog's event loop. Each tick returns early until the
        // dialog is open, shows the folder and has rows, so no step needs a fixed delay.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (dialog->directory().absolutePath() != folder) dialog->setDirectory(folder);
            auto* view = dialog->findChild<QTreeView*>();
            if (!view || !view->isVisible() || view->model()->rowCount(view->rootIndex()) == 0) return;
            // The file system model fills its columns, and the view fits
            // them, after the rows appear: wait for that a while.
            const QAbstractItemModel* model = view->model();
            // The width a cell needs is its text in the view's font; column 0 also holds the file
            // icon.
            auto needed = [&](int row, int column) {
                const QString text = model->index(row, column, view->rootIndex()).data().toString();
                return view->fontMetrics().horizontalAdvance(text) + (column == 0 ? view->iconSize().width() : 0);
            };
            bool fits = true;
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                for (int column = 0; column < 4; ++column)
                    fits = fits && view->columnWidth(column) >= needed(row, column);
            // After 5 seconds the checks run even if the columns are still too narrow. They then
            // fail with the cell's text, and the dialog is closed instead of blocking the test
            // run.
            if (!fits && waiting.elapsed() < 5000) return;
            timer.stop();
            // On a small screen nine tenths of the usable area replaces the fixed minimum: with
            // 800 pixels available, the width need only reach 720 instead of 900.
            const QSize room = dialog->screen()->availableGeometry().size() * 9 / 10;
            EXPECT_GE(dialog->width(), std::min(900, room.width()));
            EXPECT_GE(dialog->height(), std::min(560, room.height()));
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                for (int column = 0; column < 4; ++column)
                    EXPECT_GE(view->columnWidth(column), needed(row, column))
                        << model->index(row, column, view->rootIndex()).data().toString().toStdString();
            checked = true;
            dialog->reject();
        });
        timer.start();
        const std::string chosen = std::string(which) == "open"
                                       ? m_window.Host().ChooseOpenFile("Showrite Files (*.rsk)")
                                       : m_window.Host().ChooseSaveFile("Showrite Files (*.rsk)", "");
        EXPECT_TRUE(checked);
        // The dialog was rejected, and both calls report that as an empty name.
        EXPECT_EQ(chosen, "");
    }
}
}  // namespace

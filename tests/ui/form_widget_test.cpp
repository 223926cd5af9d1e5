// The form in the real window: Qt keys and clicks reach the form's fields,
// the menus' clipboard keys work on them, and the picture follows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "form/form_view.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

// Drives the program's main window with simulated keys and clicks, then checks what the fields
// hold, what reaches the clipboard and what is painted. SetUp starts the program on a copy of a
// show file and gives the form the keyboard. From there input enters through the form widget and
// results are mostly read back through the view, so a test covers the whole way from Qt event to
// field text. The tests type without clicking first because the caret starts in field 2, which
// turns letters into capitals.
class FormWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        const std::string show = m_dir.File("show.rsk");
        CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        // No master data file: its message box is answered at start-up.
        QTimer::singleShot(0, [] {
            // The box runs its own event loop inside Start, so the click has to be queued before
            // that call. With no message box open the cast gives null and nothing is clicked.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(m_ui.Start(show));
        m_window.show();
        m_window.activateWindow();
        // A widget gets the keyboard, and a window's shortcuts fire, only while the window is
        // active, so the focus is set after this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_window.Form().setFocus();
    }

    CRoskView& View() { return m_ui.View(); }
    CFormWidget& Form() { return m_window.Form(); }
    std::string Text(int field) { return View().Field(field).Text(); }
    QPoint Centre(int field) {
        const CRect& r = View().Field(field).Frame();
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // Members are built in this order and destroyed in reverse: the settings path comes from
    // m_dir, and m_ui refers to the window and the settings, so it stays last.
    CTempDir m_dir;
    CQtSettingsStore m_settings{m_dir.File("Showrite.ini")};
    CMainWindowQt m_window;
    CAppUi m_ui{m_window, m_settings};
};

TEST_F(FormWidgetTest, TypingTabbingAndClickingReachTheFields) {
    ASSERT_EQ(View().CurrentField(), 2);
    QTest::keyClicks(&Form(), "0101");
    QTest::keyClick(&Form(), Qt::Key_Tab);
    QTest::keyClicks(&Form(), "Felix");
    QTest::keyClick(&Form(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(View().CurrentField(), 2);
    EXPECT_EQ(Text(2), "0101-");
    EXPECT_EQ(Text(1), "FELIX");
    // The keypad's arrows are not the form's; the navigation block's are.
    QTest::keyClick(&Form(), Qt::Key_Home, Qt::KeypadModifier);
    // Had the keypad's Home moved the caret, the selection would be gone and the x would land in
    // front, giving "X0101-". A plain "X" shows that the key was ignored.
    QTest::keyClick(&Form(), Qt::Key_X);
    EXPECT_EQ(Text(2), "X");  // entering selected the text, the x replaced it
    QTest::keyClick(&Form(), Qt::Key_Home);
    QTest::keyClick(&Form(), Qt::Key_Y);
    EXPECT_EQ(Text(2), "YX");

    QTest::mouseClick(&Form(), Qt::LeftButton, Qt::NoModifier, Centre(13));
    EXPECT_EQ(View().CurrentField(), 13);
    QTest::keyClicks(&Form(), "smith");
    EXPECT_EQ(Text(13), "smith");
    EXPECT_TRUE(Form().CaretShown());
    EXPECT_EQ(Form().CaretRect().x(), View().Field(13).TextRect().left + View().Field(13).CaretOffset() - 1);
}

TEST_F(FormWidgetTest, ClipboardKeysGoThroughTheMenus) {
    QTest::keyClicks(&Form(), "abcd");
    QTest::keyClick(&Form(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Form(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Form(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "CD");
    // End drops the selection first; pasting over the still selected CD would leave ABCD and prove
    // nothing.
    QTest::keyClick(&Form(), Qt::Key_End);
    QTest::keyClick(&Form(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(2), "ABCDCD");
}

// Whether the form takes the key for itself before Qt looks for a shortcut.
bool FormTakes(QWidget& form, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(QEvent::ShortcutOverride, key, modifiers, text);
    // A new event starts out accepted, so the flag is cleared first; otherwise a key that nobody
    // handles would read as taken.
    event.ignore();
    QCoreApplication::sendEvent(&form, &event);
    return event.isAccepted();
}

TEST_F(FormWidgetTest, TypingKeysSkipTheShortcutsAndEveryCommandKeepsItsOwn) {
    struct CKey {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool taken;
    };
    // Having text is not enough to be taken: Ctrl+C, Delete, Escape, Return and Tab all carry a
    // control character and must stay free for commands and navigation, while Backspace carries
    // one too and belongs to the form.
    const CKey keys[] = {
        {Qt::Key_A, Qt::NoModifier, "a", true},          {Qt::Key_A, Qt::ShiftModifier, "A", true},
        {Qt::Key_5, Qt::KeypadModifier, "5", true},      {Qt::Key_Space, Qt::NoModifier, " ", true},
        {Qt::Key_Minus, Qt::NoModifier, "-", true},      {Qt::Key_Backspace, Qt::NoModifier, "\b", true},
        {Qt::Key_C, Qt::ControlModifier, "\x03", false}, {Qt::Key_F, Qt::AltModifier, "f", false},
        {Qt::Key_F5, Qt::NoModifier, "", false},         {Qt::Key_F5, Qt::ShiftModifier, "", false},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", false}, {Qt::Key_Escape, Qt::NoModifier, "\x1b", false},
        {Qt::Key_Return, Qt::NoModifier, "\r", false},   {Qt::Key_Tab, Qt::NoModifier, "\t", false},
        {Qt::Key_Left, Qt::NoModifier, "", false},
    };
    for (const CKey& key : keys)
        EXPECT_EQ(FormTakes(Form(), key.key, key.modifiers, QString::fromLatin1(key.text)), key.taken)
            << QKeySequence(key.key | key.modifiers).toString().toStdString();

    // No shortcut of any command, menu or not, is one the form takes.
    int shortcuts = 0;
    for (QAction* action : m_window.findChildren<QAction*>()) {
        for (const QKeySequence& sequence : action->shortcuts()) {
            const QKeyCombination first = sequence[0];
            const Qt::KeyboardModifiers modifiers = first.keyboardModifiers();
            const int key = first.key();
            // The text the key would type, had it one.
            QString text;
            // Only printable ASCII without Ctrl, Alt or Meta gets a text: a bare A shortcut (0x41)
            // would be tried as "a", while F5, whose key code lies far above 0x7f, is tried with
            // none.
            if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && key >= 0x20 && key < 0x7f)
                text = QString(QChar(key)).toLower();
            EXPECT_FALSE(FormTakes(Form(), key, modifiers, text)) << sequence.toString().toStdString();
            ++shortcuts;
        }
    }
    // Without this the loop would also pass if no action had a shortcut.
    EXPECT_GT(shortcuts, 0);

    // Through Qt's own key path: letters type, Ctrl+C and Ctrl+V still
    // go to their commands.
    QTest::keyClicks(&Form(), "ab");
    QTest::keyClick(&Form(), Qt::Key_Backspace);
    QTest::keyClick(&Form(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&Form(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "A");
    QTest::keyClick(&Form(), Qt::Key_End);
    QTest::keyClick(&Form(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(2), "AA");
}

TEST_F(FormWidgetTest, ThePictureShowsWhatWasTyped) {
    const CRect r = View().Field(2).TextRect();
    // copy() detaches these pixels from the form's picture, so later drawing cannot change them.
    const QImage before = Form().Picture().copy(r.left, r.top, r.Width(), r.Height());
    QTest::keyClicks(&Form(), "WWW");
    const QImage after = Form().Picture().copy(r.left, r.top, r.Width(), r.Height());
    EXPECT_NE(before, after);
    // A new scale lays the form out again and keeps the text.
    m_ui.MainWindow().OnScaleCommand(4);
    EXPECT_EQ(Text(2), "WWW");
    EXPECT_EQ(View().Field(1).Frame(), (CRect{16, 24, 768, 50}));
}

}  // namespace

// F1 opens the user guide in the program's help window: on the form at the
// section of the field the caret is in, in a dialog at that dialog's
// section, and with no guide installed a page that says where it looked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <filesystem>
#include <string>

#include "form/form_view.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

// A guide long enough that its sections lie below the first screen.
std::string FixtureGuide() {
    std::string html = "<html><body><h1>Guide</h1>";
    for (int i = 0; i < 200; ++i) html += "<p>Filler paragraph of the guide.</p>";
    // The number in the id is 0x22000 (139264) plus the field's number: field 2 gives 139266 here,
    // and field 30 gives 139294 for the double cage below.
    html += "<h2 id=\"topic-139266\">Registration number</h2><p>The cat's number.</p>";
    for (int i = 0; i < 200; ++i) html += "<p>More filler.</p>";
    html += "<h2 id=\"topic-139294\">Double cage</h2><p>A double cage.</p>";
    for (int i = 0; i < 200; ++i) html += "<p>More filler.</p>";
    html += "<h2 id=\"dialog-colors\">Colors</h2><p>The color list.</p>";
    // Text after the last heading leaves room to scroll it to the top of the view; at the very end
    // of the document it would stop lower down.
    for (int i = 0; i < 200; ++i) html += "<p>The end.</p>";
    return html + "</body></html>";
}

// Points the guide lookup at a small guide in a scratch folder through an environment variable.
// The variable belongs to the whole process, so TearDown removes it before other tests run; a
// value set from outside is not put back.
class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        std::filesystem::create_directories(m_dir.File("guide"));
        CTempDir::WriteFile(m_dir.File("guide/index.html"), FixtureGuide());
        setenv("SHOWRITE_GUIDE", m_dir.File("guide").c_str(), 1);
    }
    void TearDown() override { unsetenv("SHOWRITE_GUIDE"); }

    static QTextBrowser& Browser() {
        QTextBrowser* browser = HelpBrowser();
        EXPECT_NE(browser, nullptr);
        return *browser;
    }
    // The heading at the top of the browser's view.
    static QString TextAtTop() {
        QTextBrowser& browser = Browser();
        QTextCursor cursor = browser.cursorForPosition(QPoint(4, 4));
        // Selecting a block also takes in the paragraph separator before it, which trimmed() then
        // removes, so the result compares equal to the bare heading.
        cursor.select(QTextCursor::BlockUnderCursor);
        return cursor.selectedText().trimmed();
    }

    CTempDir m_dir;
};

TEST_F(HelpWindowTest, F1OnTheFormOpensTheSectionOfTheCurrentField) {
    const std::string show = m_dir.File("show.rsk");
    CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    CQtSettingsStore settings{m_dir.File("Showrite.ini")};
    CMainWindowQt window;
    CAppUi ui{window, settings};
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    ASSERT_TRUE(ui.Start(show));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Form().setFocus();

    QTest::keyClick(&window.Form(), Qt::Key_F1);
    ASSERT_NE(HelpBrowser(), nullptr);
    EXPECT_TRUE(HelpBrowser()->window()->isVisible());
    EXPECT_EQ(Browser().source().fragment(), "topic-139266");
    // The fragment alone only shows which section was asked for. The scroll position and the
    // heading at the top show that the browser really went there.
    EXPECT_GT(Browser().verticalScrollBar()->value(), 0);
    EXPECT_EQ(TextAtTop(), "Registration number");
    EXPECT_EQ(window.statusBar()->currentMessage(), QString()) << "no 'no help' notice any more";

    // Clicking a display-only box with the right button asks for its topic.
    const CRect& r = ui.View().Field(30).Frame();
    QTest::mouseClick(&window.Form(), Qt::RightButton, Qt::NoModifier,
                      QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    EXPECT_EQ(Browser().source().fragment(), "topic-139294");
    EXPECT_EQ(TextAtTop(), "Double cage");
    HelpBrowser()->window()->close();
}

TEST_F(HelpWindowTest, F1InADialogOpensTheDialogsSection) {
    // The dialogs below are plain QDialogs without help code of their own, so the key has to be
    // installed before the first F1.
    InstallDialogHelpKey();
    struct CCase {
        const char* title;
        const char* anchor;
    };
    // Only the title tells these dialogs apart, so it decides the section; a title with no section
    // of its own falls back to "dialogs".
    const CCase cases[] = {{"Colors", "dialog-colors"}, {"Something New", "dialogs"}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.title);
        QDialog dialog;
        dialog.setWindowTitle(QString::fromLatin1(c.title));
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        ASSERT_NE(HelpBrowser(), nullptr);
        EXPECT_EQ(Browser().source().fragment(), c.anchor);
    }
    // This looks at the view the last row left behind, so the order of the rows matters: the
    // unknown title must come after "Colors", whose section lies far down the page.
    EXPECT_EQ(TextAtTop(), "Guide") << "an unknown dialog opens the chapter of dialogs, which this guide lacks";
    HelpBrowser()->window()->close();
}

TEST_F(HelpWindowTest, WithoutTheGuideTheWindowSaysWhereItLooked) {
    // Replaces the folder that SetUp named; TearDown still clears the variable afterwards.
    setenv("SHOWRITE_GUIDE", m_dir.File("nowhere").c_str(), 1);
    EXPECT_EQ(FindGuide(), QString());
    ShowHelpTopic(0x22000 + 5);
    const QString text = Browser().toPlainText();
    EXPECT_TRUE(text.contains("The user guide is not installed")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(m_dir.File("nowhere")))) << text.toStdString();
    HelpBrowser()->window()->close();
}

// The guide that `cmake --build build --target guide` made, read by the help
// window as the clerk meets it: every field the form asks help for, and
// every dialog, has its section. ./test builds the guide before the tests.
TEST(HelpGuideTest, TheGuideHasTheSectionOfEveryFieldAndDialog) {
    // Dropping the variable makes the lookup find the built guide and not a folder named from
    // outside. If none is found the test is skipped, not failed.
    unsetenv("SHOWRITE_GUIDE");
    const QString guide = FindGuide();
    if (guide.isEmpty()) GTEST_SKIP() << "the guide is not built (cmake --build build --target guide)";
    // Any section would do here, since the checks below read the whole loaded document.
    ShowHelp(guide, HelpAnchorOfTopic(0x22000 + 2));
    QTextBrowser* browser = HelpBrowser();
    ASSERT_NE(browser, nullptr);
    ASSERT_FALSE(browser->toPlainText().contains("not installed"));
    QSet<QString> names;
    // Qt keeps an element's id as an anchor name in the character format of a text fragment, so
    // every fragment of every block is visited to collect them.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            for (const QString& name : it.fragment().charFormat().anchorNames()) names.insert(name);
    for (int field = 1; field <= 106; ++field) {
        if (field == 60) continue;  // the form has no field 60
        EXPECT_TRUE(names.contains(HelpAnchorOfTopic(0x22000 + field))) << "field " << field;
    }
    // This list is kept by hand: a new dialog's section is checked only once its name is added
    // here.
    for (const char* dialog :
         {"dialog-show-info", "dialog-mail-settings", "dialog-mail-password", "dialog-exhibitor-info",
          "dialog-people-lists", "dialog-person", "dialog-entry-lists", "dialog-mail-cover", "dialog-input",
          "dialog-colors", "dialog-breeds", "dialog-check-in", "dialog-import", "dialog-ring-results", "dialogs",
          "report-judges-book", "report-absentees"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(dialog))) << dialog;
    // Every picture the guide shows is there.
    const QDir folder = QFileInfo(guide).dir();
    const QString html = browser->toHtml();
    // The pattern runs on the HTML that Qt writes out again from the loaded document, and it
    // counts on src being the first attribute of the tag.
    QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto match = image.globalMatch(html); match.hasNext(); ++pictures) {
        const QString source = match.next().captured(1);
        // Picture paths are relative to the folder the guide file lies in, not to the working
        // directory.
        EXPECT_TRUE(QFileInfo(folder.absoluteFilePath(source)).isFile()) << source.toStdString();
    }
    // If the pattern ever stopped matching, the loop would check nothing and pass; the count
    // catches that.
    EXPECT_GT(pictures, 0);
    browser->window()->close();
}

}  // namespace

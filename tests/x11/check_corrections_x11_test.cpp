// A Save check that puts the clerk on a field selects its text, and the
// message box closing (the window active again) keeps it selected: the
// correction typed replaces the text instead of joining it. Real X keys
// answer the boxes and type the corrections.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/document.h"
#include "form/form_view.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "persistence/line_reader.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

void XdoTool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QTest::qWait(100);
}

void Type(const QString& text) { XdoTool({"type", "--delay", "10", text}); }

// Answers the message box that shows text with a real key once it is open
// and active; what it saw is kept for the test to compare.
void AnswerBox(const QString& text, const QString& key, std::shared_ptr<QString> seen, int tries = 200) {
    QTimer::singleShot(50, [=]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isActiveWindow() && box->text() == text) {
            *seen = box->text();
            XdoTool({"key", key});
        } else if (tries > 0) {
            AnswerBox(text, key, seen, tries - 1);
        } else if (box) {
            // Not the box awaited: closed so that the test goes on and fails.
            *seen = box->text();
            box->done(0);
        }
    });
}

class CheckCorrectionsX11 : public testing::Test {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        m_settings = std::make_unique<CQtSettingsStore>(m_dir.File("Showrite.ini"));
        m_window = std::make_unique<CMainWindowQt>();
        m_ui = std::make_unique<CAppUi>(*m_window, *m_settings);
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(m_ui->Start(m_show));
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        m_window->Form().setFocus();
        QTest::qWait(100);
    }

    CRoskView& View() { return m_ui->View(); }

    // F3 with the box it brings answered by key; the box's text.
    QString SaveAnswering(const QString& message, const QString& key) {
        auto seen = std::make_shared<QString>();
        AnswerBox(message, key, seen);
        XdoTool({"key", "F3"});
        for (int wait = 0; wait < 20 && !m_window->isActiveWindow(); ++wait) QTest::qWait(50);
        QTest::qWait(200);
        return *seen;
    }

    CTempDir m_dir;
    std::string m_show;
    std::unique_ptr<CQtSettingsStore> m_settings;
    std::unique_ptr<CMainWindowQt> m_window;
    std::unique_ptr<CAppUi> m_ui;
};

// A champion keyed without its registration serial, its dam or its fees:
// each check stops on its field, the clerk types the right text at once,
// and the entry saved holds what was typed.
TEST_F(CheckCorrectionsX11, EachCorrectionTypedAfterACheckReplacesTheFieldsText) {
    CRoskView& view = View();
    const size_t entries = view.Document().Entries().Size();
    Type("0101-");
    XdoTool({"key", "Tab"});
    Type("felix");
    XdoTool({"key", "Tab"});
    Type("010200");
    XdoTool({"key", "Tab"});
    Type("gc sire");
    XdoTool({"key", "Tab", "Tab", "Tab"});
    Type("614555-0000");
    XdoTool({"key", "Tab"});
    ASSERT_EQ(view.Field(15).Text(), "Carol Clerk");
    XdoTool({"key", "alt+m", "l", "c"});
    ASSERT_EQ(view.ClassField(), 53);
    XdoTool({"key", "F9"});

    struct Case {
        const char* message;
        const char* answer;
        int field;
        const char* shownBefore;
        const char* typed;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"No Registration #, one is required.", "Return", 2, "0101-", "0101-000555", "0101-000555"},
        {"No Dam", "Return", 12, "", "ch dam", "ch dam"},
        {"No Fees. Is this OK?", "n", 102, "$0.00", "60", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SaveAnswering(c.message, c.answer), c.message);
        ASSERT_EQ(view.CurrentField(), c.field);
        EXPECT_EQ(view.Field(c.field).Text(), c.shownBefore);
        Type(c.typed);
        EXPECT_EQ(view.Field(c.field).Text(), c.shownAfter);
    }
    XdoTool({"key", "F3"});
    ASSERT_FALSE(view.IsFormModified());
    ASSERT_EQ(view.Document().Entries().Size(), entries + 1);
    const CCat& saved = view.Document().Entries().At(entries);
    EXPECT_EQ(saved.RegistrationSerial(), 555);
    EXPECT_EQ(std::string(saved.Dam()), "CH Dam");
    EXPECT_EQ(saved.Paid(), 60.0f);
    EXPECT_EQ(view.Field(2).Text(), "0101-000555");
    EXPECT_EQ(view.Field(102).Text(), "$60.00");

    // File, Save; the file read back holds the entry as corrected.
    XdoTool({"key", "ctrl+s"});
    ASSERT_FALSE(view.Document().IsModified());
    CShow show{"Default Club"};
    CPeople people;
    CCatList read;
    std::FILE* file = std::fopen(m_show.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    CLineReader in(file);
    LoadShowFile(in, show, people, read, SystemClock());
    std::fclose(file);
    ASSERT_EQ(read.Size(), entries + 1);
    EXPECT_EQ(read.At(entries).RegistrationSerial(), 555);
    EXPECT_EQ(std::string(read.At(entries).Dam()), "CH Dam");
    EXPECT_EQ(read.At(entries).Paid(), 60.0f);
}

// The check that stops on the field the clerk pressed F3 in selects its
// text too: Paid typed as $0.00 and corrected at once.
TEST_F(CheckCorrectionsX11, TheFieldTheClerkSavedFromIsSelectedToo) {
    CRoskView& view = View();
    Type("0101-000300");
    XdoTool({"key", "Tab"});
    Type("felix");
    XdoTool({"key", "Tab"});
    Type("010200");
    XdoTool({"key", "Tab"});
    Type("gc sire");
    XdoTool({"key", "Tab"});
    Type("ch dam");
    XdoTool({"key", "Tab", "Tab"});
    Type("614555-0000");
    XdoTool({"key", "Tab"});
    XdoTool({"key", "alt+m", "l", "c"});
    XdoTool({"key", "F9"});
    view.GoToField(102);
    QTest::qWait(50);
    Type("0");
    EXPECT_EQ(SaveAnswering("No Fees. Is this OK?", "n"), "No Fees. Is this OK?");
    ASSERT_EQ(view.CurrentField(), 102);
    Type("25");
    EXPECT_EQ(view.Field(102).Text(), "25");
    XdoTool({"key", "F3"});
    ASSERT_FALSE(view.IsFormModified());
    ASSERT_NE(view.SavedEntry(), nullptr);
    EXPECT_EQ(view.SavedEntry()->Paid(), 25.0f);
}

}  // namespace

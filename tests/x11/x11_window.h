#pragma once
// The program's window on the tests' private X display: started on a copy
// of the tests' show in a folder of its own, shown and active with the
// form in focus; real keys sent by xdotool, message boxes answered by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

namespace x11 {

inline void XdoTool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QTest::qWait(100);
}

inline void Type(const QString& text) { XdoTool({"type", "--delay", "10", text}); }

// Answers the message box that shows text with a real key once it is open
// and active; what it saw is kept for the test to compare.
inline void AnswerBox(const QString& text, const QString& key, std::shared_ptr<QString> seen, int tries = 200) {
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

// Answers, in order, each modal window that opens, by its text (a message
// box) or its title (a dialog), with a real key; what it saw is kept.
inline void AnswerEach(std::vector<std::pair<QString, QString>> steps, std::shared_ptr<QStringList> seen,
                       int tries = 200) {
    if (steps.empty()) return;
    QTimer::singleShot(50, [steps, seen, tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        const QString name = box ? box->text() : modal ? modal->windowTitle() : QString();
        if (modal && modal->isActiveWindow() && name == steps.front().first) {
            *seen << name;
            const QString key = steps.front().second;
            steps.erase(steps.begin());
            XdoTool({"key", key});
            AnswerEach(std::move(steps), seen);
        } else if (tries > 0) {
            AnswerEach(std::move(steps), seen, tries - 1);
        } else if (modal) {
            *seen << "unexpected: " + name;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    });
}

class WindowX11 : public testing::Test {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        m_show = m_dir.File("show.rsk");
        WriteShow();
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

    // The show the window starts on: the tests' show unless a test has its own.
    virtual void WriteShow() {
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    }

    CRoskView& View() { return m_ui->View(); }

    // The entries of the show's file as it is on disk now.
    void ReadBack(CCatList& entries) {
        CShow show{"Default Club"};
        CPeople people;
        std::FILE* file = std::fopen(m_show.c_str(), "rb");
        ASSERT_NE(file, nullptr);
        CLineReader in(file);
        LoadShowFile(in, show, people, entries, SystemClock());
        std::fclose(file);
    }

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

}  // namespace x11

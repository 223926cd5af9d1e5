#pragma once
// The program's window offscreen, started as the program starts on a copy
// of the tests' show in a folder of its own, shown and active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "form/form_view.h"
#include "persistence/master_file.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

// Answers the message box that is about to open with a button, and keeps its text.
inline void AnswerBoxWith(QMessageBox::StandardButton button, QString* text) {
    QTimer::singleShot(0, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (text) *text = box->text();
        box->button(button)->click();
    });
}

class AppWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir.WorkIn();
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/" + ShowName()));
        if (!MasterName().empty())
            CTempDir::WriteFile(m_dir.File(kMasterFileName),
                                CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/master/" + MasterName()));
        PrepareShow();
        if (HasFatalFailure()) return;
        // No master data file: its message box is answered at start-up.
        AnswerBoxWith(QMessageBox::Ok, nullptr);
        ASSERT_TRUE(m_ui.Start(m_show));
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_window.Form().setFocus();
    }

    // The show copied from tests/data/shows, and the master data file from
    // tests/data/master (none when empty).
    virtual std::string ShowName() const { return "buckeye.rsk"; }
    virtual std::string MasterName() const { return {}; }
    // What a test does to the copied show before the program opens it.
    virtual void PrepareShow() {}

    CRoskView& View() { return m_ui.View(); }
    CFormWidget& Form() { return m_window.Form(); }
    void TypeOnForm(const QString& text) { QTest::keyClicks(&Form(), text); }
    void KeyOnForm(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Form(), key, modifiers);
    }
    QAction* Command(const char* text) {
        QAction* action = m_window.FindCommand(text);
        EXPECT_NE(action, nullptr) << text;
        return action;
    }

    CTempDir m_dir;
    std::string m_show;
    CQtSettingsStore m_settings{m_dir.File("Showrite.ini")};
    CMainWindowQt m_window;
    CAppUi m_ui{m_window, m_settings};
};

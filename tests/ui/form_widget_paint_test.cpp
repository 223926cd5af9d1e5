// What the real window shows while the clerk types: each key paints again
// only what the form drew, and the window's pixels are then those of a
// repaint of the whole form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "form/form_view.h"
#include "support/temp_dir.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace {

// Keeps the region of every paint the form widget gets.
class CPaintLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> regions;
};

class FormWidgetPaintTest : public testing::TestWithParam<int> {
public:
    void SetUp() override {
        m_dir.WorkIn();
        const std::string show = m_dir.File("show.rsk");
        CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        ASSERT_TRUE(m_ui.Start(show));
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_ui.MainWindow().OnScaleCommand(GetParam());
        Form().setFocus();
        Form().installEventFilter(&m_log);
        Settle();
    }

    CFormWidget& Form() { return m_window.Form(); }
    CRoskView& View() { return m_ui.View(); }

    // Lets every pending paint reach the window.
    void Settle() {
        for (;;) {
            const size_t before = m_log.regions.size();
            if (!QTest::qWaitFor([&] { return m_log.regions.size() > before; }, 50)) break;
        }
    }

    // The form as the window shows it now, caret left out.
    QImage Shown() {
        Form().HideCaret();
        Settle();
        const QPoint at = Form().mapTo(&m_window, QPoint(0, 0));
        return m_window.screen()
            ->grabWindow(m_window.winId(), at.x(), at.y(), Form().width(), Form().height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QPoint Centre(int field) {
        const CRect& r = View().Field(field).Frame();
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    struct CStep {
        const char* what;
        std::function<void(FormWidgetPaintTest&)> keys;
    };

    // Runs the steps; each may paint only small parts of the form.
    void Press(const std::vector<CStep>& steps) {
        const int area = Form().width() * Form().height();
        for (const CStep& step : steps) {
            SCOPED_TRACE(step.what);
            m_log.regions.clear();
            step.keys(*this);
            Settle();
            for (const QRegion& region : m_log.regions) {
                int painted = 0;
                for (const QRect& part : region) painted += part.width() * part.height();
                EXPECT_LT(painted, area / 8) << "painted " << painted << " pixels of " << area;
            }
        }
    }

    // The window's picture now, then after the whole widget is painted
    // again from the form's picture, as every key did before; with
    // `fresh` the form also draws itself anew first.
    void ExpectAsAWholeRepaint(bool fresh) {
        const QImage partly = Shown();
        if (fresh) Form().InvalidateForm();
        Form().repaint();
        const QImage whole = Shown();
        ASSERT_EQ(partly.size(), whole.size());
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (partly.pixel(x, y) != whole.pixel(x, y) && differing++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " differs";
        EXPECT_EQ(differing, 0);
    }

    CTempDir m_dir;
    CQtSettingsStore m_settings{m_dir.File("Showrite.ini")};
    CMainWindowQt m_window;
    CAppUi m_ui{m_window, m_settings};
    CPaintLog m_log;
};

TEST_P(FormWidgetPaintTest, WhatTheKeysPaintedIsWhatAWholeRepaintShows) {
    const QImage before = Shown();
    Press({
        {"a number", [](auto& t) { QTest::keyClicks(&t.Form(), "0101"); }},
        {"a tab to the name", [](auto& t) { QTest::keyClick(&t.Form(), Qt::Key_Tab); }},
        {"a name", [](auto& t) { QTest::keyClicks(&t.Form(), "Felix the cat"); }},
        {"a selection",
         [](auto& t) {
             for (int i = 0; i < 4; ++i) QTest::keyClick(&t.Form(), Qt::Key_Left, Qt::ShiftModifier);
         }},
        {"typing over it", [](auto& t) { QTest::keyClicks(&t.Form(), "WW"); }},
        {"backspaces",
         [](auto& t) {
             for (int i = 0; i < 3; ++i) QTest::keyClick(&t.Form(), Qt::Key_Backspace);
         }},
        {"a click into the address", [](auto& t) { QTest::mouseClick(&t.Form(), Qt::LeftButton, {}, t.Centre(13)); }},
        {"an address", [](auto& t) { QTest::keyClicks(&t.Form(), "12 Mill Lane"); }},
        {"an area code",
         [](auto& t) {
             QTest::mouseClick(&t.Form(), Qt::LeftButton, {}, t.Centre(16));
             QTest::keyClicks(&t.Form(), "614");
             QTest::keyClick(&t.Form(), Qt::Key_Tab);
         }},
        {"a mark box", [](auto& t) { QTest::mouseClick(&t.Form(), Qt::LeftButton, {}, t.Centre(47)); }},
        {"a region", [](auto& t) { QTest::mouseClick(&t.Form(), Qt::LeftButton, {}, t.Centre(38)); }},
    });
    EXPECT_NE(Shown(), before);
    ExpectAsAWholeRepaint(false);
}

// A pressed button draws a frame around itself; it is shown and taken away
// with the button.
TEST_P(FormWidgetPaintTest, APressedButtonPaintsItsFrame) {
    Press({{"a button held", [](auto& t) { QTest::mousePress(&t.Form(), Qt::LeftButton, {}, t.Centre(63)); }}});
    ExpectAsAWholeRepaint(false);
    Press({{"and let go outside", [](auto& t) {
                QTest::mouseMove(&t.Form(), t.Centre(13));
                QTest::mouseRelease(&t.Form(), Qt::LeftButton, {}, t.Centre(13));
            }}});
    ExpectAsAWholeRepaint(false);
}

// What a key or a click drew on its own is what the form draws when it
// paints itself anew, so the window never waits for a full repaint to be
// right.
TEST_P(FormWidgetPaintTest, WhatTheFormDrewIsWhatItDrawsAnew) {
    struct CCase {
        const char* what;
        std::vector<CStep> steps;
    };
    const std::vector<CCase> cases = {
        {"a number looks up color class, breed and color",
         {{"a number and a tab",
           [](auto& t) {
               QTest::keyClicks(&t.Form(), "0101");
               QTest::keyClick(&t.Form(), Qt::Key_Tab);
           }}}},
        {"a button let go outside",
         {{"a button held", [](auto& t) { QTest::mousePress(&t.Form(), Qt::LeftButton, {}, t.Centre(63)); }},
          {"and let go outside",
           [](auto& t) {
               QTest::mouseMove(&t.Form(), t.Centre(13));
               QTest::mouseRelease(&t.Form(), Qt::LeftButton, {}, t.Centre(13));
           }}}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        Press(c.steps);
        ExpectAsAWholeRepaint(true);
    }
}

std::string ScaleName(const testing::TestParamInfo<int>& scale) {
    switch (scale.param) {
        case 1: return "VGA";
        case 2: return "SVGA";
        case 3: return "XGA";
        default: return "SXGA";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FormWidgetPaintTest, testing::Values(1, 2, 3, 4), ScaleName);

}  // namespace

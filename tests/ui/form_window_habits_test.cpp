// The form in its window as every desktop program behaves: a window smaller
// than the form scrolls it and follows the caret, and the buttons and the
// panel's totals explain themselves when the pointer rests on them.
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>

#include "app_window.h"

namespace {

using FormWindowHabitsTest = AppWindowTest;

TEST_F(FormWindowHabitsTest, ASmallWindowScrollsTheFormToTheCaret) {
    m_window.resize(420, 260);
    QTest::qWait(50);
    QScrollArea& area = m_window.FormArea();
    // The form keeps its size and the window shows part of it.
    EXPECT_GE(Form().width(), 618);
    EXPECT_GE(Form().height(), 416);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    EXPECT_EQ(Form().Picture().size(), Form().size());

    // Down through the owner's block to the agent, low on the form: the
    // caret's field comes into view and the keys still reach the form.
    View().GoToField(2);
    for (int field : {1, 3, 4, 5, 11, 12, 13, 16, 17, 15, 18, 19, 20, 21, 14, 29, 62, 22}) {
        KeyOnForm(Qt::Key_Tab);
        ASSERT_EQ(View().CurrentField(), field);
    }
    TypeOnForm("Agent");
    EXPECT_EQ(View().Field(22).Text(), "Agent");
    const QRect caret = Form().CaretRect();
    const QRect shown(-Form().pos(), area.viewport()->size());
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(shown.contains(caret)) << caret.y() << " not in " << shown.top() << ".." << shown.bottom();

    // A window as large as the form needs no scroll bars.
    m_window.resize(1400, 1000);
    QTest::qWait(50);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
}

TEST_F(FormWindowHabitsTest, ButtonsAndTotalsHaveToolTips) {
    struct Case {
        int field;
        const char* starts;
    };
    const Case cases[] = {
        {64, "Save Entry (F3)"},         {65, "Confirm Entry (F4)"},  {66, "Print Confirmed (F5)"},
        {79, "All entries of the show"}, {87, "Paid on all entries"}, {105, "Paid on the entries waiting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const CRect& frame = View().Field(c.field).Frame();
        const QPoint at((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
        QHelpEvent help(QEvent::ToolTip, at, Form().mapToGlobal(at));
        QApplication::sendEvent(&Form(), &help);
        EXPECT_TRUE(QToolTip::text().startsWith(c.starts)) << QToolTip::text().toStdString();
    }
    // The fields the clerk types into have none of their own.
    const CRect& name = View().Field(1).Frame();
    EXPECT_EQ(View().ToolTipAt((name.left + name.right) / 2, (name.top + name.bottom) / 2), "");
}

}  // namespace

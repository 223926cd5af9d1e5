#include "ui/qt_frame.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {
// The menu bar's own idea of its height: the same before the window is
// first shown as after.
int MenuBarHeight(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    return bar ? bar->sizeHint().height() : 0;
}

// The status bar's height while it is on (not hidden: before the window is
// first shown nothing is visible yet).
int StatusBarHeight(QMainWindow& window) {
    QStatusBar* bar = window.findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}
}  // namespace

CSize CQtFrame::OuterSize() const {
    const QRect frame = m_window.frameGeometry();
    return {frame.width(), frame.height()};
}

// The room the form has: between the menu bar and the status bar, which Qt
// lays out outside it. Counting the status bar as overhead makes the window
// tall enough for the whole form whatever the window manager's frame.
CSize CQtFrame::ClientSize() const {
    return {m_window.width(), m_window.height() - MenuBarHeight(m_window) - StatusBarHeight(m_window)};
}

// Qt places a window by its frame's corner but sizes it without the frame.
// A window not yet shown paints nothing either way.
void CQtFrame::MoveWindow(int x, int y, int width, int height, bool repaint) {
    const QSize decoration = m_window.frameGeometry().size() - m_window.size();
    m_window.move(x, y);
    m_window.resize(width - decoration.width(), height - decoration.height());
    if (repaint) m_window.update();
}

void CQtFrame::InvalidateAll() { m_window.update(); }

#include "ui/qt_frame.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {
// The menu bar's own idea of its height: the same before the window is
// first shown as after.
int MenuBarHeight(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    return bar ? bar->sizeHint().height() : 0;
}
}  // namespace

CSize CQtFrame::OuterSize() const {
    const QRect frame = m_window.frameGeometry();
    return {frame.width(), frame.height()};
}

CSize CQtFrame::ClientSize() const { return {m_window.width(), m_window.height() - MenuBarHeight(m_window)}; }

// Qt places a window by its frame's corner but sizes it without the frame.
// A window not yet shown paints nothing either way.
void CQtFrame::MoveWindow(int x, int y, int width, int height, bool repaint) {
    const QSize decoration = m_window.frameGeometry().size() - m_window.size();
    m_window.move(x, y);
    m_window.resize(width - decoration.width(), height - decoration.height());
    if (repaint) m_window.update();
}

void CQtFrame::InvalidateAll() { m_window.update(); }

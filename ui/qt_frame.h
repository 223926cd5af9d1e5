#pragma once
// The main window's frame as the window logic measures and places it. Its
// client area is what lies inside the frame below the menu bar, the status
// bar included.
#include "dialogs/frame_window.h"

class QMainWindow;

class CQtFrame : public CFrameWindow {
public:
    explicit CQtFrame(QMainWindow& window) : m_window(window) {}

    CSize OuterSize() const override;
    CSize ClientSize() const override;
    void MoveWindow(int x, int y, int width, int height, bool repaint) override;
    void InvalidateAll() override;

private:
    QMainWindow& m_window;
};

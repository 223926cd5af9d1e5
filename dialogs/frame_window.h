#pragma once
// What the main window's logic needs of the window system's frame: its
// sizes, moving it, and repainting it.
struct CSize {
    int width = 0;
    int height = 0;
    bool operator==(const CSize&) const = default;
};

class CFrameWindow {
public:
    virtual ~CFrameWindow() = default;
    // The whole window, frame and title included.
    virtual CSize OuterSize() const = 0;
    // The part inside the frame below the menu bar, the status bar included.
    virtual CSize ClientSize() const = 0;
    // Places the whole window; without repaint nothing is drawn yet.
    virtual void MoveWindow(int x, int y, int width, int height, bool repaint) = 0;
    virtual void InvalidateAll() = 0;
};

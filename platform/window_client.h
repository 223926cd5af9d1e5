#pragma once
// What the content of a window does with the window system's events. The
// form view implements it; the Qt form widget only translates Qt events
// into these calls.
#include "platform/canvas.h"

enum class EKey {
    Other,
    Backspace,
    Tab,
    Enter,
    Escape,
    Insert,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct CKeyPress {
    EKey key = EKey::Other;
    // For letter and digit keys the key's own character ('A' to 'Z', '0' to
    // '9') whatever the modifiers, so Ctrl+1 can be told apart; 0 otherwise.
    int character = 0;
    bool shift = false;
    bool ctrl = false;
    // On the numeric keypad: the form leaves the keypad's navigation keys alone.
    bool keypad = false;
};

enum class EMouseButton { Left, Right };

// Where a window client draws outside a paint request: a keystroke redraws
// its one field at once. The Qt widget keeps the picture in a backing image.
class CWindowSurface {
public:
    virtual ~CWindowSurface() = default;
    // A canvas on the window's content, good until EndDraw.
    virtual CCanvas& BeginDraw() = 0;
    virtual void EndDraw() = 0;
};

class CWindowClient {
public:
    virtual ~CWindowClient() = default;
    // Draws the whole content; the canvas is in the window's device units.
    virtual void Paint(CCanvas& canvas) = 0;
    // Every key pressed, before the character it types (if any).
    virtual void KeyDown(const CKeyPress& key) = 0;
    // A typed character as its single-byte code: 8 Backspace, 9 Tab (also
    // with Shift), 13 Enter, 27 Escape, 10 Ctrl+Enter.
    virtual void Char(int code) = 0;

    // The mouse, in the window's device units.
    virtual void MouseDown(int x, int y, EMouseButton button) { (void)x, (void)y, (void)button; }
    virtual void MouseMove(int x, int y) { (void)x, (void)y; }
    virtual void MouseUp(int x, int y) { (void)x, (void)y; }
    // The window got or lost the keyboard.
    virtual void Activate(bool active) { (void)active; }
    // The size of the window's content changed.
    virtual void Resized(int width, int height) { (void)width, (void)height; }
    // A short help text for what lies under the pointer, empty for none.
    virtual std::string ToolTipAt(int x, int y) const { return (void)x, (void)y, std::string(); }
};

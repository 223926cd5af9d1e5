/*
 * Asks the X server's keyboard extension for the named lock indicators, and leaves the result
 * unknown when there is no X11 display.
 */
#include "ui/lock_keys.h"

// Qt before X11: Xlib's macros (Bool, Status) break Qt's headers.
#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace {
bool IndicatorOn(Display* display, const char* name) {
    // True means look up only: a name no client has registered gives None, and the indicator then
    // counts as off.
    Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    int index = -1;
    Bool on = False;
    return XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr) && on;
}
}  // namespace

CLockKeys LockKeyState() {
    CLockKeys keys;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return keys;
    keys.known = true;
    keys.caps = IndicatorOn(display, "Caps Lock");
    keys.num = IndicatorOn(display, "Num Lock");
    keys.scroll = IndicatorOn(display, "Scroll Lock");
    return keys;
}

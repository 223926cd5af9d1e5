#pragma once
// The state of the lock keys, for the status bar's indicators. Qt itself
// cannot tell it; on X11 the keyboard extension can.
struct CLockKeys {
    bool known = false;  // false where the window system does not say
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

CLockKeys LockKeyState();

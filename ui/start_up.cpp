/*
 * Settles the folder and display from arguments and environment, reporting failure through a false
 * result and a filled error.
 */
#include "ui/start_up.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/format.h"

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
}  // namespace

bool TakeWorkFolders(int& argc, char** argv, std::string& error) {
    // Kept arguments slide down in place: prog -C a x becomes prog x, with argc 2. Since kept
    // never passes i, no unread argument is overwritten.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-C") != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        if (i + 1 >= argc) {
            error = "-C needs a folder";
            return false;
        }
        const char* dir = argv[++i];
        // Relative folders build on each other, so -C a -C b ends in a/b; a later failure leaves
        // earlier changes in effect.
        if (chdir(dir) != 0) {
            error = Format("cannot work in %s: %s", dir, std::strerror(errno));
            return false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

bool HasDisplay(std::string& error) {
    const std::string platform = Env("QT_QPA_PLATFORM");
    // Another platform (offscreen, wayland, vnc) is Qt's to check.
    if (!platform.empty() && platform.rfind("xcb", 0) != 0) return true;
    if (platform.empty() && !Env("WAYLAND_DISPLAY").empty()) return true;
    if (Env("DISPLAY").empty()) {
        error = "there is no display to open the window on (DISPLAY is not set)";
        return false;
    }
    // A null name makes Xlib use DISPLAY; only a real connection shows that a server answers.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        error = Format("cannot open the display %s", Env("DISPLAY").c_str());
        return false;
    }
    XCloseDisplay(display);
    return true;
}

// window_map_time [--keep] PROGRAM [ARG ...]: starts PROGRAM and prints the
// seconds until the X server maps its first top-level window, taken from
// the MapNotify event itself rather than from polling, then the process id,
// the window id and the window's title. Without --keep the program is then
// ended; with it, it is left running for the caller (who ends it by its id).
// Exits 1 when the program ends or 30 seconds pass without a window.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The process id a client put on its window (_NET_WM_PID), 0 for none.
long PidOf(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

std::string TitleOf(Display* display, Window window) {
    XTextProperty text{};
    std::string title;
    if (XGetWMName(display, window, &text) && text.value) title = reinterpret_cast<const char*>(text.value);
    if (text.value) XFree(text.value);
    return title;
}
}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool keep = argc > 1 && std::strcmp(argv[1], "--keep") == 0;
    if (keep) ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: window_map_time [--keep] PROGRAM [ARG ...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_map_time: no X display (run it under xvfb-run)\n");
        return 2;
    }
    // Every window mapped on the screen, the new program's among them.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        // Our output is the figure alone, and a caller reading it until its
        // end must not wait for a program left running.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDOUT_FILENO);
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    int status = 1;
    while (Now() - start < 30) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "window_map_time: %s ended without a window\n", argv[first]);
            return 1;
        }
        if (!XPending(display)) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(fd, &ready);
            timeval wait{0, 10000};  // only to notice a program that ended
            select(fd + 1, &ready, nullptr, nullptr, &wait);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        const double mapped = Now();
        const Window window = event.xmap.window;
        // Qt maps a frame-less top-level window; its pid says whose it is.
        if (PidOf(display, window) != pid) continue;
        std::printf("%.4f %d 0x%lx %s\n", mapped - start, static_cast<int>(pid), window,
                    TitleOf(display, window).c_str());
        std::fflush(stdout);
        status = 0;
        break;
    }
    if (status != 0) std::fprintf(stderr, "window_map_time: no window within 30 s\n");
    if (!keep || status != 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    return status;
}

// The tests with real X key events: a private Xvfb display, the program's
// window on it through Qt's xcb platform, keys sent by xdotool. Without
// Xvfb or xdotool the tests are skipped with a message.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "ui/paint/fonts.h"

namespace {
constexpr int kSkipped = 77;

bool OnPath(const char* program) {
    const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Starts Xvfb on a free display and gives its number, -1 when it cannot start.
int StartXvfb(pid_t& server) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    server = fork();
    if (server == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (server < 0) return -1;
    // Xvfb writes the number and then a line feed in two writes; the pipe
    // stays open until both are read, or the second write kills the server.
    std::string text;
    pollfd ready{fds[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos && text.size() < 16 && poll(&ready, 1, 10000) == 1) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1) break;
        text += c;
    }
    close(fds[0]);
    if (text.find('\n') == std::string::npos) return -1;
    return std::atoi(text.c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        std::printf("skipped: Xvfb or xdotool is not installed (cmake/install_deps.sh installs both)\n");
        return kSkipped;
    }
    pid_t server = -1;
    const int display = StartXvfb(server);
    if (display < 0) {
        if (server > 0) kill(server, SIGTERM);
        std::printf("skipped: Xvfb cannot start here\n");
        return kSkipped;
    }
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::string runtime = "/tmp/showrite-x11-test-XXXXXX";
    const bool ownRuntime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtime.data());
    if (ownRuntime) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    int status = 1;
    {
        QApplication application(argc, argv);
        if (RegisterEmbeddedFonts()) {
            testing::InitGoogleTest(&argc, argv);
            status = RUN_ALL_TESTS();
        }
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    std::error_code ignored;
    if (ownRuntime) std::filesystem::remove_all(runtime, ignored);
    return status;
}

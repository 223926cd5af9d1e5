// The real window program under a file-size limit (ulimit -f): a save past
// the limit tells the save's own message, and the program lives on with
// the entry keyed, which a later save, once the limit is lifted, writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

// xdotool's output, trimmed; empty when it failed.
std::string XdoTool(const QStringList& args) {
    QProcess tool;
    tool.start("xdotool", args);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return std::string();
    return tool.readAllStandardOutput().trimmed().toStdString();
}

void Keys(const QStringList& keys) {
    QStringList args = {"key", "--delay", "20"};
    args += keys;
    XdoTool(args);
    QTest::qWait(150);
}

void Type(const QString& text) {
    XdoTool({"type", "--delay", "20", text});
    QTest::qWait(150);
}

// The window that has the keyboard, when it is one of pid's and its title
// is title; waits up to 10 s. Empty when none came.
std::string WaitForFocus(pid_t pid, const std::string& title) {
    for (int tries = 0; tries < 200; ++tries) {
        const std::string window = XdoTool({"getwindowfocus", "-f"});
        if (!window.empty() && XdoTool({"getwindowpid", QString::fromStdString(window)}) == std::to_string(pid) &&
            XdoTool({"getwindowname", QString::fromStdString(window)}).find(title) != std::string::npos)
            return window;
        QTest::qWait(50);
    }
    return std::string();
}

bool Alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

class WindowFileLimitX11 : public testing::Test {
protected:
    void TearDown() override {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Starts the program on show in the test's folder, writing no file
    // larger than limit bytes, with SIGXFSZ as a fresh process has it.
    void Start(const std::string& show, rlim_t limit) {
        const std::string program = std::string(SHOWRITE_BUILD_DIR) + "/showrite";
        ASSERT_TRUE(std::filesystem::exists(program)) << program;
        const std::string dir = m_dir.Path().string();
        m_pid = fork();
        ASSERT_GE(m_pid, 0);
        if (m_pid == 0) {
            setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
            signal(SIGXFSZ, SIG_DFL);
            // Only the soft limit: the test lifts it later, as the clerk's shell could.
            rlimit bytes{};
            getrlimit(RLIMIT_FSIZE, &bytes);
            bytes.rlim_cur = limit;
            setrlimit(RLIMIT_FSIZE, &bytes);
            execl(program.c_str(), program.c_str(), "-C", dir.c_str(), show.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    CTempDir m_dir;
    pid_t m_pid = -1;
};

TEST_F(WindowFileLimitX11, ASavePastTheLimitSaysFileTooLargeAndTheProgramKeepsTheEntry) {
    const std::string show = m_dir.File("show.rsk");
    const std::string before = CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    CTempDir::WriteFile(show, before);
    // A master data file, so that start-up asks nothing.
    std::filesystem::copy_file(std::string(SHOWRITE_TEST_DATA) + "/master/master.cdm", m_dir.File("rosk.cdm"));
    Start(show, before.size());

    const std::string main =
        XdoTool({"search", "--sync", "--onlyvisible", "--pid", QString::number(m_pid), "--name", "Showrite"});
    ASSERT_FALSE(main.empty()) << "the window did not open";
    const std::string window = main.substr(0, main.find('\n'));
    XdoTool({"windowfocus", "--sync", QString::fromStdString(window)});
    ASSERT_FALSE(WaitForFocus(m_pid, "Showrite").empty());

    // A whole entry from the keyboard, saved into the show with F3.
    Type("0101-000300");
    Keys({"Tab"});
    Type("felix");
    Keys({"Tab"});
    Type("010200");
    Keys({"Tab"});
    Type("gc sire");
    Keys({"Tab"});
    Type("ch dam");
    Keys({"Tab", "Tab"});
    Type("614555-0000");
    Keys({"Tab", "alt+m", "l", "c", "F9", "alt+m", "f", "f", "Return", "f", "F3"});

    // The save of the show file goes past the limit.
    Keys({"ctrl+s"});
    const std::string box = WaitForFocus(m_pid, "");
    ASSERT_FALSE(box.empty());
    EXPECT_NE(box, window) << "no message box came";
    // What the box says is in the program's log too.
    std::string told;
    for (int tries = 0; tries < 100 && told.find("File too large") == std::string::npos; ++tries) {
        told = CTempDir::ReadFile(m_dir.File("trace.txt"));
        QTest::qWait(50);
    }
    EXPECT_NE(told.find("Could not save the show data file " + show + ": File too large."), std::string::npos) << told;
    ASSERT_TRUE(Alive(m_pid)) << "the program died of the limit";
    EXPECT_EQ(CTempDir::ReadFile(show), before);
    Keys({"Return"});
    XdoTool({"windowfocus", "--sync", QString::fromStdString(window)});

    // Lifted, the same program saves the entry it kept.
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(m_pid, RLIMIT_FSIZE, &none, nullptr), 0);
    ASSERT_FALSE(WaitForFocus(m_pid, "Showrite").empty());
    Keys({"ctrl+s"});
    bool saved = false;
    for (int tries = 0; tries < 100 && !saved; ++tries) {
        saved = CTempDir::ReadFile(show).find("|FELIX|") != std::string::npos;
        if (!saved) QTest::qWait(50);
    }
    EXPECT_TRUE(saved) << "the keyed entry was not kept";
    EXPECT_TRUE(Alive(m_pid));
}

}  // namespace

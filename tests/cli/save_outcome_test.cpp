// What a save that did not happen looks like from a shell, and two clerks
// saving one show file from two work folders: each through the real
// program, as separate processes.
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// A whole new entry, keyed and saved on the form (F3).
std::string NewEntryScript(const std::string& name) {
    return "{click 2}0101-000100{click 1}" + name +
           "{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam{click 16}419{click 17}555-7777"
           "{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601{click 62}"
           "{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}";
}

class CliSaveOutcome : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(m_dir.File("first"));
        std::filesystem::create_directory(m_dir.File("second"));
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    }

    CCliRun Keys(const std::string& folder, const std::string& script, std::vector<std::string> options = {},
                 const CChildLimits& limits = {}) {
        const std::string path = m_dir.File(folder + "/script.txt");
        CTempDir::WriteFile(path, script);
        std::vector<std::string> args = {"-C", m_dir.File(folder), "keys", m_show, path};
        args.insert(args.end(), options.begin(), options.end());
        return RunShowriteCli(args, limits);
    }

    // The names of the show's entries, as check and order read them.
    std::string Order() { return RunShowriteCli({"order", m_show}).out; }

    CTempDir m_dir;
    std::string m_show;
};

TEST_F(CliSaveOutcome, ASaveThatDidNotHappenIsExitOneWithItsCause) {
    const std::string before = CTempDir::ReadFile(m_show);
    struct CCase {
        const char* what;
        std::string script;
        std::vector<std::string> options;
        CChildLimits limits;
        const char* error;
    };
    CChildLimits tiny;
    tiny.fileBytes = 600;  // the file system takes no more than this of any file
    const CCase cases[] = {
        {"--save under a file size limit",
         NewEntryScript("felix"),
         {"--save"},
         tiny,
         "error=Could not save the show data file "},
        {"the script's own save under the limit",
         NewEntryScript("felix") + "{menu File/Save}",
         {},
         tiny,
         "File too large. The file on disk has not been changed."},
        {"--save after File New", "{menu File/New}", {"--save"}, {}, "error=The show was not saved: it has no file"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CCliRun run = Keys("first", c.script, c.options, c.limits);
        // Not killed by the limit: the program says what happened.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        EXPECT_EQ(CTempDir::ReadFile(m_show), before);
    }
    // What the clerk saw is still printed, the save's own message with it.
    const CCliRun run = Keys("first", NewEntryScript("felix"), {"--save"}, tiny);
    EXPECT_NE(run.out.find("message=Could not save the show data file " + m_show + ": File too large."),
              std::string::npos)
        << run.out;
    // Without the limit the same script saves.
    EXPECT_EQ(Keys("first", NewEntryScript("felix"), {"--save"}).exitCode, 0);
    EXPECT_NE(Order().find("|FELIX|"), std::string::npos);
}

// A clerk's program holding the show open in its own work folder, in a
// process of its own: it reads the show, waits for the word, then keys a
// change and saves, and exits with what the save gave.
class CWaitingClerk {
public:
    CWaitingClerk(const std::string& folder, const std::string& show) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(go[1]);
            if (chdir(folder.c_str()) != 0) _exit(20);
            CScriptedHost host;
            CMemorySettingsStore store;
            CStoreDocSettings settings(store, folder + "/BACKUP00.rsk");
            CRoskDoc doc(host, settings);
            const bool opened = doc.Open(show);
            char byte = opened ? 'o' : 'x';
            if (write(ready[1], &byte, 1) != 1 || !opened) _exit(21);
            if (read(go[0], &byte, 1) != 1) _exit(22);
            doc.Show().SetClubName("The waiting clerk's club");
            std::string message;
            switch (doc.SaveQuietly(show, message)) {
                case ESaveStatus::Saved: _exit(0);
                case ESaveStatus::ChangedOnDisk:
                    _exit(message.find("was changed by another program") != std::string::npos ? 3 : 23);
                case ESaveStatus::Failed: _exit(4);
            }
            _exit(24);
        }
        close(ready[1]);
        close(go[0]);
        m_go = go[1];
        char byte = 0;
        m_opened = read(ready[0], &byte, 1) == 1 && byte == 'o';
        close(ready[0]);
    }

    bool Opened() const { return m_opened; }

    // Lets it save; its exit status.
    int Save() {
        const char byte = 's';
        if (write(m_go, &byte, 1) != 1) return -1;
        close(m_go);
        int status = 0;
        if (waitpid(m_pid, &status, 0) != m_pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    bool m_opened = false;
};

TEST_F(CliSaveOutcome, TwoClerksOnOneShowFileNeverOverwriteEachOther) {
    // The first clerk opens the show; the second keys an entry and saves it
    // from another work folder; then the first saves: refused, nothing lost.
    CWaitingClerk first(m_dir.File("first"), m_show);
    ASSERT_TRUE(first.Opened());
    const CCliRun second = Keys("second", NewEntryScript("felix"), {"--save"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string secondsFile = CTempDir::ReadFile(m_show);
    EXPECT_EQ(first.Save(), 3);
    EXPECT_EQ(CTempDir::ReadFile(m_show), secondsFile);
    EXPECT_NE(Order().find("|FELIX|"), std::string::npos);
    // Nothing of the refused save is left in the folder either.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".show.rsk.")) << entry.path();
}

TEST_F(CliSaveOutcome, TheCommandLineRefusesToReplaceAShowChangedWhileItKeyed) {
    // Another clerk's program has the show open; keys reads it, and while
    // its long script runs the other clerk saves. keys --save must refuse.
    CWaitingClerk other(m_dir.File("first"), m_show);
    ASSERT_TRUE(other.Opened());
    std::string script = NewEntryScript("felix");
    for (int i = 0; i < 100000; ++i) script += "x{Backspace}";
    const std::string path = m_dir.File("second/script.txt");
    CTempDir::WriteFile(path, script);

    // The events come in order: the show read on the side, then the work
    // folder's lock made at start-up, which takes the show into the form
    // from that one read.
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    const int showWatch = inotify_add_watch(watch, m_show.c_str(), IN_CLOSE_NOWRITE);
    ASSERT_GE(inotify_add_watch(watch, m_dir.File("second").c_str(), IN_CREATE), 0);

    const std::string result = m_dir.File("result.txt");
    const pid_t pid = fork();
    if (pid == 0) {
        const CCliRun run = RunShowriteCli({"-C", m_dir.File("second"), "keys", m_show, path, "--save"});
        CTempDir::WriteFile(result, std::to_string(run.exitCode) + "\n" + run.err);
        _exit(0);
    }
    // Once the show is read and the lock taken, a quiet spell means the
    // long script is running.
    bool locked = false, read = false;
    pollfd poller{watch, POLLIN, 0};
    for (;;) {
        const int ready = poll(&poller, 1, locked ? 300 : 30000);
        if (ready <= 0) break;
        alignas(inotify_event) char buffer[4096];
        const ssize_t got = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->wd == showWatch && !locked) read = true;
            if (event->wd != showWatch && event->len && std::string(event->name) == "srw.run") locked = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_TRUE(read);
    EXPECT_TRUE(locked);
    const int othersSave = other.Save();
    const std::string othersFile = CTempDir::ReadFile(m_show);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string outcome = CTempDir::ReadFile(result);
    const std::string after = CTempDir::ReadFile(m_show);
    // Whatever the order on a loaded machine, one of the two is refused or
    // the later one read the earlier one's save: nothing is ever lost.
    if (othersSave == 3) {
        EXPECT_TRUE(outcome.starts_with("0\n")) << "keys saved first, and the other clerk was refused: " << outcome;
        EXPECT_NE(Order().find("|FELIX|"), std::string::npos);
        return;
    }
    ASSERT_EQ(othersSave, 0);
    if (outcome.starts_with("0\n")) {
        EXPECT_NE(after.find("The waiting clerk's club"), std::string::npos) << "the other clerk's save was lost";
        EXPECT_NE(Order().find("|FELIX|"), std::string::npos);
        return;
    }
    EXPECT_TRUE(outcome.starts_with("1\n")) << outcome;
    EXPECT_NE(outcome.find("error=The show data file " + m_show +
                           " was changed by another program since this show was read, and has not been overwritten."),
              std::string::npos)
        << outcome;
    EXPECT_EQ(after, othersFile);
    EXPECT_EQ(Order().find("|FELIX|"), std::string::npos);
}

}  // namespace

namespace {

// The tool run as the unprivileged user "nobody" (permissions do not bind
// the superuser); what it wrote on standard error, and its exit status.
bool RunAsNobody(const std::vector<std::string>& args, int& exitCode, std::string& err) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(126);
        std::freopen("/dev/null", "w", stdout);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(SHOWRITE_CLI_PATH));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(SHOWRITE_CLI_PATH, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    char block[4096];
    for (ssize_t got; (got = read(pipeFds[0], block, sizeof block)) > 0;) err.append(block, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return false;
    exitCode = WEXITSTATUS(status);
    return exitCode != 126;
}

TEST(CliWorkFolder, AReadOnlyWorkFolderIsSaidInItsOwnWords) {
    CTempDir dir;
    const std::string work = dir.File("work");
    std::filesystem::create_directory(work);
    const std::string show = work + "/show.rsk";
    CTempDir::WriteFile(show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    CTempDir::WriteFile(work + "/script.txt", "{Tab}");
    using std::filesystem::perms;
    const perms readAndEnter =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    std::filesystem::permissions(dir.Path(), readAndEnter);
    std::filesystem::permissions(work, readAndEnter);
    std::filesystem::permissions(show, perms::owner_read | perms::owner_write | perms::others_read);
    int exitCode = -1;
    std::string err;
    if (!RunAsNobody({"-C", work, "keys", show, work + "/script.txt"}, exitCode, err))
        GTEST_SKIP() << "cannot run as nobody here";
    EXPECT_EQ(exitCode, 1) << err;
    EXPECT_NE(err.find("error=Showrite cannot write in the folder " + work +
                       " (Permission denied), where it keeps its lock file, backups and logs. Work in a folder "
                       "that can be written."),
              std::string::npos)
        << err;
}

}  // namespace

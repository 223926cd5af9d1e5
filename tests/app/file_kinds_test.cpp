// The program meets files that are not what their names say: a link, a pipe,
// a folder or a device where it keeps its own files. It must neither harm
// what they point to nor wait on them, and start-up must go on where it can.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/instance_lock.h"
#include "app_fixture.h"
#include "support/child_limits.h"

namespace {

// A reader that blocks on a pipe uses no processor time: the alarm ends it.
constexpr CChildLimits kHangGuard{0, 20, 20};

struct SForeignKind {
    const char* what;
    std::function<void(const std::string& path, const std::string& show)> make;
};

const SForeignKind kForeignKinds[] = {
    {"a symbolic link to a show",
     [](const std::string& path, const std::string& show) { std::filesystem::create_symlink(show, path); }},
    {"a dangling symbolic link",
     [](const std::string& path, const std::string&) { std::filesystem::create_symlink("nowhere.rsk", path); }},
    {"a pipe", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"a folder", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
};

TEST_F(CAppTest, ALockFileThatIsNotARegularFileIsLeftAloneAndNamed) {
    const std::string show = CopyShow("buckeye.rsk", "large.rsk");
    const std::string bytes = CTempDir::ReadFile(show);
    const std::string lock = m_dir.File("srw.run");
    for (const SForeignKind& kind : kForeignKinds) {
        for (bool ctrl : {false, true}) {
            kind.make(lock, show);
            const int status = RunInChild(kHangGuard, [&] {
                CScriptedHost host;
                CMemorySettingsStore store;
                host.SetCtrlAfterMessage(ctrl);
                CRoskApp app(host, store);
                // Ctrl held while the message goes away goes on without the lock, as for a second copy.
                if (app.StartUp(show) != ctrl || app.HoldsInstanceLock()) return 1;
                if (host.Messages().empty()) return 2;
                const std::string& text = host.Messages()[0].text;
                if (text.find("The lock file " + lock + " is not a regular file") != 0) return 3;
                return 0;
            });
            EXPECT_EQ(status, 0) << kind.what << (ctrl ? ", Ctrl held" : "");
            EXPECT_EQ(CTempDir::ReadFile(show), bytes) << kind.what;
            std::filesystem::remove(lock);
        }
    }
}

TEST_F(CAppTest, ALockFileWithASecondNameKeepsItsBytes) {
    const std::string show = CopyShow("buckeye.rsk", "large.rsk");
    const std::string bytes = CTempDir::ReadFile(show);
    std::filesystem::create_hard_link(show, m_dir.File("srw.run"));
    CRoskApp& app = StartApp();
    EXPECT_TRUE(app.HoldsInstanceLock());
    EXPECT_EQ(CTempDir::ReadFile(show), bytes);

    // The program's own lock file left with bytes in it is emptied as before.
    app.End();
    std::filesystem::remove(m_dir.File("srw.run"));
    CTempDir::WriteFile(m_dir.File("srw.run"), "left over");
    CInstanceLock lock;
    ASSERT_TRUE(lock.Take(m_dir.File("srw.run")));
    EXPECT_EQ(std::filesystem::file_size(m_dir.File("srw.run")), 0u);
}

}  // namespace

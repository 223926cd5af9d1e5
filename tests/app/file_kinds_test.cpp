// The program meets files that are not what their names say: a link, a pipe,
// a folder or a device where it keeps its own files. It must neither harm
// what they point to nor wait on them, and start-up must go on where it can.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_fixture.h"
#include "platform/instance_lock.h"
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

// A file in each role that start-up reads, as each kind of thing that is not
// a file to read: start-up goes on, says what it could not read, and stays
// within bounds (a reader of /dev/zero would otherwise grow without end).
TEST_F(CAppTest, StartUpGoesOnPastDataFilesThatAreNotFilesToRead) {
    const std::string notRegular = "not a regular file";
    struct SRole {
        const char* name;
        bool lastShow, commandLine;
        std::string notRegularMessage, tooLargeMessage;  // empty: nothing is said
    } const roles[] = {
        {"rosk.cdm", false, false, "Could not open Master data file (rosk.cdm): it is not a regular file.",
         "Master data file (rosk.cdm) is larger than 256 MB and has not been read."},
        {"Showrite.pdv", false, false, "", ""},
        {"last.rsk", true, false, "Could not open the show data file " + m_dir.File("last.rsk") + ": " + notRegular,
         "Could not open the show data file " + m_dir.File("last.rsk") + ": larger than 64 MB"},
        {"named.rsk", false, true, "Could not open the show data file " + m_dir.File("named.rsk") + ": " + notRegular,
         "Could not open the show data file " + m_dir.File("named.rsk") + ": larger than 64 MB"},
    };
    struct SKind {
        const char* what;
        std::function<bool(const std::string&)> make;
        bool tooLarge;
    } const kinds[] = {
        {"a pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }, false},
        {"a folder", [](const std::string& path) { return std::filesystem::create_directory(path); }, false},
        {"a link to /dev/zero",
         [](const std::string& path) {
             std::filesystem::create_symlink("/dev/zero", path);
             return true;
         },
         false},
        {"a sparse file of a terabyte",
         [](const std::string& path) {
             CTempDir::WriteFile(path, "");
             return truncate(path.c_str(), off_t{1} << 40) == 0;
         },
         true},
    };
    const std::string record = m_dir.File("start-up.txt");
    for (const SRole& role : roles) {
        for (const SKind& kind : kinds) {
            const std::string path = m_dir.File(role.name);
            if (!kind.make(path)) {
                ADD_FAILURE() << "cannot make " << kind.what;
                continue;
            }
            const int status = RunInChild({rlim_t{1} << 30, 20, 20}, [&] {
                CScriptedHost host;
                CMemorySettingsStore store;
                if (role.lastShow) store.SetText("Rosk File", "File", path);
                CRoskApp app(host, store);
                if (!app.StartUp(role.commandLine ? role.name : "")) return 1;
                std::string seen;
                for (const CRecordedMessage& message : host.Messages()) seen += message.text + "\n";
                seen += "path=" + app.Document().PathName() + "\n";
                seen += app.PrinterBlocks() ? "printer\n" : "";
                CTempDir::WriteFile(record, seen);
                return 0;
            });
            const std::string where = std::string(role.name) + " as " + kind.what;
            ASSERT_EQ(status, 0) << where;
            const std::string seen = CTempDir::ReadFile(record);
            const std::string& expected = kind.tooLarge ? role.tooLargeMessage : role.notRegularMessage;
            if (!expected.empty()) {
                EXPECT_NE(seen.find(expected), std::string::npos) << where << ":\n" << seen;
            }
            // No show was opened, and nothing came of the printer settings file.
            EXPECT_NE(seen.find("path=\n"), std::string::npos) << where << ":\n" << seen;
            EXPECT_EQ(seen.find("printer"), std::string::npos) << where;
            std::filesystem::remove(path);
        }
    }
}

// n people in one section, each line unchecked (check digits 00), the
// section's file check off: a large file that reads without complaint.
std::string ManyPeople(int n) {
    std::string lines;
    for (int id = 1; id <= n; ++id)
        lines += std::to_string(id) + "|Person" + std::to_string(id) +
                 ", Some|12 Oak Street|Springfield|IL|62701|217|555-1234|4| |04-01-01|0|00\n";
    return lines + "0\n#$00000000\n";
}

TEST_F(CAppTest, AFileTooLargeForTheMemoryLeftIsRefusedWithTheProgramsMessage) {
    if (!MemoryLimitsWork()) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
    const std::string people = ManyPeople(500000);
    CTempDir::WriteFile(m_dir.File("rosk.cdm"), people + "-1\n#$00000000\n");
    const std::string showSection = [] {
        const std::string show = CTempDir::ReadFile(ShowFixture("buckeye.rsk"));
        std::size_t at = 0;
        for (int line = 0; line < 50; ++line) at = show.find('\n', at) + 1;
        return show.substr(0, at);
    }();
    const std::string show = m_dir.File("large.rsk");
    CTempDir::WriteFile(show, showSection + people + "-1\n#$00000000 | 04-08-02 12:00:00\n");
    const std::string record = m_dir.File("start-up.txt");
    // Room for the program, not for 500,000 people twice over.
    const int status = RunInChild({rlim_t{48} << 20, 60, 60}, [&] {
        CScriptedHost host;
        host.SetShift(true);  // the master data file is plain text
        CMemorySettingsStore store;
        CRoskApp app(host, store);
        if (!app.StartUp(show)) return 1;
        if (!app.MasterPeople().IsEmpty()) return 2;
        std::string seen;
        for (const CRecordedMessage& message : host.Messages()) seen += message.text + "\n";
        CTempDir::WriteFile(record, seen + "path=" + app.Document().PathName() + "\n");
        return 0;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(CTempDir::ReadFile(record),
              "Not enough memory to read Master data file (rosk.cdm); the master lists stay empty.\n"
              "Not enough memory to open the show data file " +
                  show + "\npath=\n");
}

}  // namespace

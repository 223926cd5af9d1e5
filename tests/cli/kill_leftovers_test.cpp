// What a run of the tool that is killed or stopped leaves behind, and that
// the next run cleans it up: the real tool, ended by real signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "platform/settings_store.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Starts showrite-cli without a runtime folder of its own and with tmp as
// its temporary directory, so that the folder it makes can be seen.
pid_t StartCli(const std::vector<std::string>& args, const std::string& tmp) {
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", tmp.c_str(), 1);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(SHOWRITE_CLI_PATH));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(SHOWRITE_CLI_PATH, argv.data());
        _exit(127);
    }
    return pid;
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool AnyNameHas(const std::filesystem::path& folder, const std::string& part) {
    for (const std::string& name : Names(folder))
        if (name.find(part) != std::string::npos) return true;
    return false;
}

// The fixture show with its first live entry copied to make a show of
// entries entries, with its own club name to tell its files apart.
std::string MakeShow(const CTempDir& dir, const std::string& name, int entries, const std::string& club) {
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, dir.File("BACKUP00.rsk"));
    CRoskDoc doc(host, settings);
    EXPECT_TRUE(doc.Open(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    const CCat copy = doc.Entries().At(0);
    while (static_cast<int>(doc.Entries().Size()) < entries) doc.Entries().AppendCopy(copy);
    doc.Show().SetClubName(club);
    const std::string path = dir.File(name);
    CTempDir::WriteFile(path, doc.Store());
    return path;
}

TEST(CliKills, AReportStoppedBySignalLeavesNoPartialFileNorRuntimeFolder) {
    CTempDir dir;
    const std::string tmp = dir.File("tmp");
    std::filesystem::create_directory(tmp);
    const std::string show = MakeShow(dir, "big.rsk", 20000, "Big Club");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const pid_t pid = StartCli({"-C", dir.Path().string(), "report", "catalog-full", show, "--record",
                                    dir.File("out.rec"), "--text", dir.File("out.txt")},
                                   tmp);
        // Ended once its partial files are there, before it could finish them.
        for (int i = 0; i < 5000 && !AnyNameHas(dir.Path(), ".part"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFEXITED(status)) GTEST_SKIP() << "the report ended before the signal";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        EXPECT_FALSE(AnyNameHas(dir.Path(), ".part")) << testing::PrintToString(Names(dir.Path()));
        EXPECT_TRUE(Names(tmp).empty()) << testing::PrintToString(Names(tmp));
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.txt")));
    }
}

TEST(CliKills, ADeadRunsPartialFilesGoAtTheNextRunForTheSameOutput) {
    CTempDir dir;
    const std::string show = MakeShow(dir, "big.rsk", 20000, "Big Club");
    const pid_t pid =
        StartCli({"-C", dir.Path().string(), "report", "catalog-full", show, "--text", dir.File("out.txt")},
                 dir.Path().string());
    for (int i = 0; i < 5000 && !AnyNameHas(dir.Path(), ".part"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status)) GTEST_SKIP() << "the report ended before the signal";
    // A file of the same pattern that is not a regular file stays.
    std::filesystem::create_directory(dir.File("out.txt.partABCDEF"));
    ASSERT_TRUE(AnyNameHas(dir.Path(), "out.txt.part"));

    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "report", "summary",
                                        MakeShow(dir, "small.rsk", 8, "Small"), "--text", dir.File("out.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> left;
    for (const std::string& name : Names(dir.Path()))
        if (name.find(".part") != std::string::npos) left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{"out.txt.partABCDEF"});
}

TEST(CliKills, AKilledRunsRuntimeFolderGoesAtTheNextRunAndARunningCopysStays) {
    CTempDir dir;
    const std::string tmp = dir.File("tmp");
    std::filesystem::create_directory(tmp);
    const std::string show = MakeShow(dir, "big.rsk", 20000, "Big Club");
    const pid_t pid =
        StartCli({"-C", dir.Path().string(), "report", "catalog-full", show, "--text", dir.File("out.txt")}, tmp);
    for (int i = 0; i < 5000 && !AnyNameHas(dir.Path(), ".part"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status)) GTEST_SKIP() << "the report ended before the signal";
    const std::vector<std::string> killed = Names(tmp);
    ASSERT_EQ(killed.size(), 1u) << "a SIGKILLed run leaves its folder";

    // Beside it: a running copy's (its lock held), one just made and not
    // yet locked, one of an older copy that kept no lock, and other names.
    const std::filesystem::path base(tmp);
    for (const char* name : {"showrite-cli-HELD01", "showrite-cli-FRESH1", "showrite-cli-OLD001",
                             "showrite-cli-longer-name", "other-XXXXXX"})
        std::filesystem::create_directory(base / name);
    const int held = open((base / "showrite-cli-HELD01" / "owner.lock").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::filesystem::last_write_time(base / "showrite-cli-OLD001",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));

    const pid_t next = StartCli({"check", show}, tmp);
    ASSERT_EQ(waitpid(next, &status, 0), next);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(held);
    EXPECT_EQ(Names(tmp), (std::vector<std::string>{"other-XXXXXX", "showrite-cli-FRESH1", "showrite-cli-HELD01",
                                                    "showrite-cli-longer-name"}));
}

// The runs' folders sit in a parent folder of the user's own: a run lists
// only that, and removes there what the killed runs left and nothing else.
TEST(CliKills, ARunRemovesOnlyStaleFoldersFromItsParent) {
    CTempDir dir;
    const std::string tmp = dir.File("tmp");
    const std::filesystem::path parent = std::filesystem::path(tmp) / ("showrite-runtime-" + std::to_string(geteuid()));
    std::filesystem::create_directories(parent);
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    for (const char* name : {"showrite-cli-HELD01", "showrite-cli-FRESH1", "showrite-cli-OLD001",
                             "showrite-cli-longer-name", "other-XXXXXX"})
        std::filesystem::create_directory(parent / name);
    const int held = open((parent / "showrite-cli-HELD01" / "owner.lock").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    // A run killed with its lock given back: the lock file is there, free.
    std::filesystem::create_directory(parent / "showrite-cli-DEAD01");
    CTempDir::WriteFile((parent / "showrite-cli-DEAD01" / "owner.lock").string(), "");
    std::filesystem::last_write_time(parent / "showrite-cli-OLD001",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));

    const pid_t pid = StartCli({"check", std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"}, tmp);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(held);
    EXPECT_EQ(Names(parent), (std::vector<std::string>{"other-XXXXXX", "showrite-cli-FRESH1", "showrite-cli-HELD01",
                                                       "showrite-cli-longer-name"}));
    EXPECT_EQ(Names(tmp), std::vector<std::string>{parent.filename().string()});
}

// A parent that is not the user's own private folder (a link planted under
// its name, a folder others may enter, a file) is neither listed nor used:
// the run keeps its folder in the temporary folder, and what the planted
// name leads to stays as it was.
TEST(CliKills, ARuntimeParentNotPrivatelyTheUsersIsNeverUsed) {
    const std::string parentName = "showrite-runtime-" + std::to_string(geteuid());
    struct CCase {
        const char* what;
        enum { Link, OpenFolder, File } kind;
    };
    const CCase cases[] = {{"link", CCase::Link}, {"folder open to others", CCase::OpenFolder}, {"file", CCase::File}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTempDir dir;
        const std::filesystem::path tmp = dir.File("tmp");
        const std::filesystem::path target = dir.File("target");
        std::filesystem::create_directory(tmp);
        std::filesystem::create_directory(target);
        // What a cleanup would take for a killed run's folder.
        std::filesystem::create_directory(target / "showrite-cli-OLD001");
        std::filesystem::last_write_time(target / "showrite-cli-OLD001",
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
        const std::filesystem::path parent = tmp / parentName;
        if (c.kind == CCase::Link) std::filesystem::create_directory_symlink(target, parent);
        if (c.kind == CCase::OpenFolder) {
            std::filesystem::create_directory(parent);
            std::filesystem::permissions(parent, std::filesystem::perms::all, std::filesystem::perm_options::replace);
            std::filesystem::create_directory(parent / "showrite-cli-OLD001");
            std::filesystem::last_write_time(parent / "showrite-cli-OLD001",
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
        }
        if (c.kind == CCase::File) CTempDir::WriteFile(parent.string(), "not a folder");

        const pid_t pid = StartCli({"check", std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"}, tmp.string());
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(Names(target), std::vector<std::string>{"showrite-cli-OLD001"});
        EXPECT_EQ(Names(tmp), std::vector<std::string>{parentName});
        EXPECT_TRUE(std::filesystem::is_symlink(parent) == (c.kind == CCase::Link));
        if (c.kind == CCase::OpenFolder) {
            EXPECT_EQ(Names(parent), std::vector<std::string>{"showrite-cli-OLD001"});
        }
    }
}

TEST(CliKills, AnExportKilledAtAnyMomentNeverLeavesAMixedPair) {
    CTempDir dir;
    const std::string out = dir.File("out");
    std::filesystem::create_directory(out);
    const std::string shows[2] = {MakeShow(dir, "a.rsk", 3000, "Club A"), MakeShow(dir, "b.rsk", 3000, "Club B")};
    // Each file says which show it came from.
    auto from = [](const std::string& bytes) {
        if (bytes.find("Club A") != std::string::npos) return 'A';
        if (bytes.find("Club B") != std::string::npos) return 'B';
        return '?';
    };
    ASSERT_EQ(RunShowriteCli({"export", shows[0], out}).exitCode, 0);
    std::mt19937 random(12345);
    int mixed = 0, killed = 0;
    for (int run = 0; run < 150; ++run) {
        const pid_t pid = StartCli({"export", shows[run % 2], out}, dir.Path().string());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killed;
        const std::string showrite = out + "/showrite.txt";
        const std::string osr = out + "/OSR.txt";
        if (std::filesystem::exists(showrite) && std::filesystem::exists(osr) &&
            from(CTempDir::ReadFile(showrite)) != from(CTempDir::ReadFile(osr)))
            ++mixed;
    }
    EXPECT_EQ(mixed, 0) << killed << " of 150 runs killed";
    // The next export that runs to its end leaves its pair and nothing else.
    ASSERT_EQ(RunShowriteCli({"export", shows[1], out}).exitCode, 0);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"OSR.txt", "showrite.txt"}));
    EXPECT_EQ(from(CTempDir::ReadFile(out + "/OSR.txt")), 'B');
}

}  // namespace

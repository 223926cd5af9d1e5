// What a save that dies half-way leaves beside the file goes at the next
// save or start-up, and nothing else does.
#include "platform/temporary_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "app_fixture.h"
#include "platform/whole_file.h"

namespace {

// Names only, without the folder, and not of what lies in subfolders. Folders and links are listed
// too, and a set makes the comparison independent of the directory's order.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) names.insert(item.path().filename());
    return names;
}

// A temporary name is a dot, the file's name, another dot and exactly six letters or digits: "." +
// "show.rsk" + "." + "AbC123". An empty name stands for any show data file, which needs at least
// one character before ".rsk", so "..rsk.AbC123" does not count.
TEST(TemporaryFiles, OnlyTheProgramsOwnPatternCounts) {
    const struct {
        const char* entry;
        const char* name;
        bool matches;
    } cases[] = {
        {".show.rsk.AbC123", "show.rsk", true},
        {".show.rsk.AbC123", "", true},
        {".rosk.cdm.x9Y8z7", "rosk.cdm", true},
        {".rosk.cdm.x9Y8z7", "", false},  // the sweep takes show data files only
        {".show.rsk.AbC12", "show.rsk", false},
        {".show.rsk.AbC1234", "show.rsk", false},
        {".show.rsk.AbC12!", "show.rsk", false},
        {"show.rsk.AbC123", "show.rsk", false},
        {".show.rsk-AbC123", "show.rsk", false},
        {".other.rsk.AbC123", "show.rsk", false},
        {"..rsk.AbC123", "", false},
        {".notes.txt.AbC123", "", false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(IsTemporaryNameOf(test.entry, test.name), test.matches) << test.entry << " for " << test.name;
}

class CStaleFilesTest : public CAppTest {
protected:
    // Temporary names of every kind that must stay, and two that must go.
    void LeaveFiles() {
        // Stale1 belongs to show.rsk and goes in both tests. Stale2 belongs to another show, so
        // only the sweep at start-up takes it. The last two do not fit the pattern for show data
        // files.
        for (const char* name : {".show.rsk.Stale1", ".other.rsk.Stale2", "show.rsk.NoDot1", ".notes.txt.Stale3"})
            CTempDir::WriteFile(m_dir.File(name), "left over");
        // The folder and the link have names that fit the pattern, so only their kind can save
        // them from removal.
        std::filesystem::create_directory(m_dir.File(".show.rsk.Folder"));
        std::filesystem::create_symlink("show.rsk", m_dir.File(".show.rsk.Link01"));
        // One that a save in progress holds.
        CTempDir::WriteFile(m_dir.File(".show.rsk.Held01"), "being written");
        // A flock lock belongs to the open file, not to the process, so it also stands against a
        // second open of the file within this same test process.
        m_held = open(m_dir.File(".show.rsk.Held01").c_str(), O_RDONLY);
        ASSERT_EQ(flock(m_held, LOCK_EX), 0);
    }
    // Closing the descriptor drops the lock. It is -1 until LeaveFiles has opened the file.
    ~CStaleFilesTest() override {
        if (m_held >= 0) close(m_held);
    }

    const std::set<std::string> kStaying = {"show.rsk.NoDot1", ".notes.txt.Stale3", ".show.rsk.Folder",
                                            ".show.rsk.Link01", ".show.rsk.Held01"};
    int m_held = -1;
};

TEST_F(CStaleFilesTest, ASaveRemovesOnlyItsOwnDeadTemporaryFiles) {
    const std::string show = CopyShow("buckeye.rsk", "show.rsk");
    LeaveFiles();
    std::string reason;
    ASSERT_TRUE(ReplaceFileContents(show, "new bytes", reason)) << reason;
    std::set<std::string> expected = kStaying;
    // A save looks only for leftovers of the file it writes, so the other show's file stays.
    expected.insert({"show.rsk", ".other.rsk.Stale2"});
    EXPECT_EQ(FilesIn(m_dir.Path()), expected);
}

TEST_F(CStaleFilesTest, StartUpRemovesThoseOfEveryShowInTheWorkFolder) {
    CopyShow("buckeye.rsk", "show.rsk");
    LeaveFiles();
    StartApp();
    std::set<std::string> expected = kStaying;
    // The other show's file is gone this time, and srw.run is the lock file of the app just
    // started.
    expected.insert({"show.rsk", "srw.run"});
    EXPECT_EQ(FilesIn(m_dir.Path()), expected);
}

// The reproduction: a save killed half-way leaves its temporary file; the
// next save that succeeds takes it away.
TEST_F(CAppTest, ASaveKilledHalfWayLeavesNothingAfterTheNextSave) {
    const std::string show = CopyShow("buckeye.rsk", "large.rsk");
    const std::string old = CTempDir::ReadFile(show);
    const pid_t child = fork();
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. If the signal were ignored, the write
        // would merely fail, and the save could tidy up after itself.
        signal(SIGXFSZ, SIG_DFL);
        // No file may grow past 500 bytes, so writing the show's bytes twice over is cut off in
        // the middle.
        const rlimit limit{500, 500};
        std::string reason;
        if (setrlimit(RLIMIT_FSIZE, &limit) == 0) ReplaceFileContents(show, old + old, reason);
        // Reached only if the limit did not kill the child; the WIFSIGNALED check below then
        // fails.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    // The show and the one leftover. Without this check the test could pass with nothing to clean
    // up.
    ASSERT_EQ(FilesIn(m_dir.Path()).size(), 2u) << "the killed save left no temporary file";

    std::string reason;
    ASSERT_TRUE(ReplaceFileContents(show, old, reason)) << reason;
    EXPECT_EQ(FilesIn(m_dir.Path()), std::set<std::string>{"large.rsk"});
}

}  // namespace

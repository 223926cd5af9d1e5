// Saving: the rotating backups, and saves that fail without harming the
// file on disk.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/document.h"
#include "doc_fixture.h"
#include "model/cat.h"

namespace {

// Gives bare file names in a set, so a test can compare the whole content of a folder in one step,
// whatever order the iterator yields. A stray temporary file or backup then fails the comparison.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder)) names.insert(item.path().filename());
    return names;
}

// Only grows the list: a document that already has `count` entries or more stays as it is, so
// callers must ask for rising counts. Each name uses the size before the append, so the first
// entry is "Cat 0".
void SetEntryCount(CRoskDoc& doc, std::size_t count) {
    while (doc.Entries().Size() < count) {
        auto entry = std::make_unique<CCat>();
        entry->SetName("Cat " + std::to_string(doc.Entries().Size()));
        doc.Entries().Append(std::move(entry));
    }
}

TEST_F(CDocTest, BackupsRotateOverTheCorrectedNumberOfCopies) {
    // The backup number is the entry count modulo the number of copies, once that number is
    // brought into the range 1 to 100. With 3 copies, 4, 5, 6 and 7 entries give 1, 2, 0 and 1. A
    // setting of 0 acts like 1, so the same slot is used for each save; 250 acts like 100, so 150
    // and 250 entries both give 50.
    struct CCase {
        int copies;
        std::vector<std::pair<std::size_t, const char*>> saves;  // entry count, backup it writes
    } const cases[] = {
        {0, {{1, "BACKUP00.rsk"}, {2, "BACKUP00.rsk"}, {5, "BACKUP00.rsk"}}},
        {3, {{4, "BACKUP01.rsk"}, {5, "BACKUP02.rsk"}, {6, "BACKUP00.rsk"}, {7, "BACKUP01.rsk"}}},
        {20, {{37, "BACKUP17.rsk"}, {40, "BACKUP00.rsk"}, {41, "BACKUP01.rsk"}}},
        {250, {{99, "BACKUP99.rsk"}, {150, "BACKUP50.rsk"}, {250, "BACKUP50.rsk"}}},
    };
    for (const CCase& test : cases) {
        // Folder and document are new for each case, because the listing at the end covers the
        // whole folder and SetEntryCount cannot shrink a list left by the case before.
        CTempDir work;
        CStoreDocSettings settings(m_store, work.File("BACKUP00.rsk"));
        m_store.SetInt("Settings", "Backup Copies", test.copies);
        CRoskDoc doc(m_host, settings);
        const std::string path = work.File("show.rsk");
        std::set<std::string> expected = {"show.rsk"};
        for (const auto& [count, backup] : test.saves) {
            SetEntryCount(doc, count);
            ASSERT_TRUE(doc.Save(path));
            // The backup holds what this save wrote.
            EXPECT_EQ(CTempDir::ReadFile(work.File(backup)), CTempDir::ReadFile(path))
                << test.copies << " copies, " << count << " entries";
            expected.insert(backup);
        }
        EXPECT_EQ(FilesIn(work.Path()), expected) << test.copies << " copies";
    }
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(CDocTest, SaveRemembersTheFileAndClearsTheModifiedFlag) {
    ASSERT_TRUE(m_doc.Open(ShowFixture("buckeye.rsk")));
    m_doc.SetModified(true);
    const std::string copy = m_dir.File("copy.rsk");
    // Writing a copy leaves the path and the modified flag alone, whereas the Save below takes
    // over the new path and clears the flag.
    ASSERT_TRUE(m_doc.SaveCopy(copy));
    EXPECT_EQ(m_doc.PathName(), ShowFixture("buckeye.rsk"));
    EXPECT_TRUE(m_doc.IsModified());

    const std::string path = m_dir.File("saved.rsk");
    ASSERT_TRUE(m_doc.Save(path));
    EXPECT_EQ(m_doc.PathName(), path);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_FALSE(m_doc.IsChangedOnDisk());
    EXPECT_EQ(m_store.GetText("Rosk File", "File", ""), path);
    EXPECT_EQ(m_store.GetInt("Settings", "Scaling", 0), 1);
    EXPECT_EQ(CTempDir::ReadFile(copy), CTempDir::ReadFile(path));
}

TEST_F(CDocTest, ABackupThatCannotBeWrittenDoesNotStopTheSave) {
    // This folder is never made, so the backup has nowhere to go. The show file must still be
    // complete, and the clerk is not told about the lost backup.
    CStoreDocSettings settings(m_store, m_dir.File("no-such-folder/BACKUP00.rsk"));
    CRoskDoc doc(m_host, settings);
    ASSERT_TRUE(doc.Open(ShowFixture("buckeye.rsk")));
    const std::string path = m_dir.File("show.rsk");
    ASSERT_TRUE(doc.Save(path));
    EXPECT_EQ(CTempDir::ReadFile(path), doc.Store());
    EXPECT_TRUE(m_host.Messages().empty());
}

// Runs a save in a child process set up by `prepare` and gives the child's
// exit status: 0 when the save failed and said so naming the file and the
// reason, another number for what went wrong instead.
int SaveInChild(const std::string& path, const std::string& reason, const std::function<bool()>& prepare) {
    // The save runs in a forked child because the user id and size limit that `prepare` changes
    // would otherwise stay in force for later tests. The child leaves through _exit, which skips
    // destructors and exit handlers, so it does not tear down the fixture in the parent's place.
    const pid_t child = fork();
    if (child == 0) {
        if (!prepare()) _exit(10);
        CScriptedHost host;
        CMemorySettingsStore store;
        // The backup slot lies beside the show file, so the parent's listing of that folder also
        // catches a backup left by a failed save.
        CStoreDocSettings settings(store, std::filesystem::path(path).parent_path() / "BACKUP00.rsk");
        CRoskDoc doc(host, settings);
        if (!doc.Open(ShowFixture("buckeye.rsk"))) _exit(11);
        doc.Show().SetClubName("A club name that makes the file different");
        if (doc.Save(path)) _exit(12);
        if (host.Messages().size() != 1) _exit(13);
        const std::string& text = host.Messages()[0].text;
        if (text.find(path) == std::string::npos || text.find(reason) == std::string::npos) _exit(14);
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Death by a signal is moved above the exit codes used here: signal 9 gives 109, which cannot
    // be mistaken for 10 to 14.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

class CFailedSaveTest : public CDocTest {
protected:
    void SetUp() override {
        // A subfolder can lose its write permission without affecting the rest of the work folder.
        // The old file comes from a different fixture than the one the child saves, so an
        // overwrite shows up in the byte comparison.
        m_folder = m_dir.Path() / "shows";
        std::filesystem::create_directory(m_folder);
        m_path = (m_folder / "show.rsk").string();
        m_old = CTempDir::ReadFile(ShowFixture("older_layout.rsk"));
        CTempDir::WriteFile(m_path, m_old);
    }

    // The old file is all there and still opens; nothing was left beside it.
    void ExpectOldFileIntact() {
        EXPECT_EQ(CTempDir::ReadFile(m_path), m_old);
        EXPECT_EQ(FilesIn(m_folder), std::set<std::string>{"show.rsk"});
        EXPECT_TRUE(m_doc.Open(m_path));
        EXPECT_EQ(m_doc.Show().ClubName(), "Maple Leaf Cat Club");
    }

    std::filesystem::path m_folder;
    std::string m_path;
    std::string m_old;
};

TEST_F(CFailedSaveTest, AReadOnlyFolderKeepsTheOldFile) {
    // Others need search permission here, or the child could not reach the inner folder once it
    // runs as nobody.
    std::filesystem::permissions(m_dir.Path(), std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
    const int status = SaveInChild(m_path, "Permission denied", [] {
        // Permissions do not bind the superuser: save as nobody instead.
        if (geteuid() != 0) return true;
        const passwd* nobody = getpwnam("nobody");
        // The group goes first, since after setuid the process has no right to change it any more.
        // Without a nobody account this gives false and the child exits with 10.
        return nobody && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
    });
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(status, 0);
    ExpectOldFileIntact();
}

TEST_F(CFailedSaveTest, AWriteThatStopsHalfWayKeepsTheOldFile) {
    const int status = SaveInChild(m_path, "File too large", [] {
        // The file system refuses every byte past the first 500.
        signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write past the limit fails with EFBIG, whose text is the
        // expected reason. Under the default action the child would be killed and could not report
        // anything.
        const rlimit limit{500, 500};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    EXPECT_EQ(status, 0);
    ExpectOldFileIntact();
}

// The natural way back from a backup: open the backup slot itself and save.
class CBackupSlotTest : public CDocTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_doc.Open(ShowFixture("buckeye.rsk")));
        m_count = m_doc.Entries().Size();
        // The slot that belongs to the current entry count is also where a save would put its
        // backup. So saving the show under this path makes the show file and its own backup one
        // and the same file.
        m_slot = m_settings.GetBackupPath(static_cast<int>(m_count));
        m_old = CTempDir::ReadFile(ShowFixture("buckeye.rsk"));
        CTempDir::WriteFile(m_slot, m_old);
        m_doc.New();
    }

    std::size_t m_count = 0;
    std::string m_slot;
    std::string m_old;
};

TEST_F(CBackupSlotTest, SavesOverItselfAndTheRotationGoesOn) {
    ASSERT_TRUE(m_doc.Open(m_slot));
    m_doc.Show().SetClubName("Saved from its backup");
    ASSERT_TRUE(m_doc.Save(m_slot));
    EXPECT_EQ(CTempDir::ReadFile(m_slot), m_doc.Store());
    const std::string slotName = std::filesystem::path(m_slot).filename();
    EXPECT_EQ(FilesIn(m_dir.Path()), std::set<std::string>{slotName});

    // One entry more: the show stays in its file and the next slot gets the backup.
    SetEntryCount(m_doc, m_count + 1);
    ASSERT_TRUE(m_doc.Save(m_slot));
    const std::string next = m_settings.GetBackupPath(static_cast<int>(m_count + 1));
    // The extra entry moves the backup to another slot, so show file and backup are separate again
    // and must hold the same bytes.
    EXPECT_NE(next, m_slot);
    EXPECT_EQ(CTempDir::ReadFile(next), CTempDir::ReadFile(m_slot));
    EXPECT_EQ(FilesIn(m_dir.Path()), (std::set<std::string>{slotName, std::filesystem::path(next).filename()}));
    CRoskDoc reopened(m_host, m_settings, m_clock);
    ASSERT_TRUE(reopened.Open(m_slot));
    EXPECT_EQ(reopened.Show().ClubName(), "Saved from its backup");
    EXPECT_EQ(reopened.Entries().Size(), m_count + 1);
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(CBackupSlotTest, AWriteThatFailsOrDiesKeepsTheFileAndTheMessageIsTrue) {
    struct SCase {
        const char* what;
        void (*onTooLarge)(int);  // what exceeding the size limit does
    } const cases[] = {
        {"the write fails", SIG_IGN},
        {"the process dies", SIG_DFL},
    };
    for (const SCase& test : cases) {
        CTempDir::WriteFile(m_slot, m_old);
        const pid_t child = fork();
        if (child == 0) {
            CScriptedHost host;
            CRoskDoc doc(host, m_settings);
            if (!doc.Open(m_slot)) _exit(11);
            doc.Show().SetClubName("A club name that makes the file different");
            // Set only after the show is open, so that just the save meets the limit. With SIG_IGN
            // Save returns false and the message is checked; with SIG_DFL the process dies inside
            // Save and none of the exits below is reached.
            signal(SIGXFSZ, test.onTooLarge);
            const rlimit limit{500, 500};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
            if (doc.Save(m_slot)) _exit(12);
            if (host.Messages().size() != 1) _exit(13);
            if (host.Messages()[0].text.find("The file on disk has not been changed") == std::string::npos) _exit(14);
            _exit(0);
        }
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (test.onTooLarge == SIG_IGN) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test.what << ": status " << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << test.what << ": status " << status;
        }
        // Bears out the message the child checked. The folder is not listed here, because a
        // process killed in the middle of a write has no chance to remove what it had begun.
        EXPECT_EQ(CTempDir::ReadFile(m_slot), m_old) << test.what;
        CRoskDoc reopened(m_host, m_settings, m_clock);
        EXPECT_TRUE(reopened.Open(m_slot)) << test.what;
    }
}

}  // namespace

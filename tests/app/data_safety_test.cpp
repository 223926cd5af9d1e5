// The clerk's show data file survives what can go wrong around it: a save
// that dies half-way, saving again and again, and opening something that is
// not a show data file at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <string>

#include "app/document.h"
#include "doc_fixture.h"
#include "model/cat.h"
#include "persistence/text_log.h"

namespace {

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(folder))
        files[item.path().filename()] = CTempDir::ReadFile(item.path().string());
    return files;
}

// The trailer's time of writing, the only part of a file that a second save
// of the same show may change.
std::string WithoutTrailerTime(const std::string& bytes) {
    static const std::regex time(R"(\| \d\d-\d\d-\d\d \d\d:\d\d:\d\d)");
    return std::regex_replace(bytes, time, "| <time>");
}

TEST_F(CDocTest, ASaveKilledHalfWayLeavesTheOldFileReadable) {
    struct CCase {
        const char* what;
        bool backupWritable;
        rlim_t limit;  // bytes any one file may grow to before the process dies
    } const cases[] = {
        {"killed on its first byte", false, 1},
        {"killed in the middle of the file", false, 700},
        {"killed while writing the backup", true, 700},
    };
    const std::string old = CTempDir::ReadFile(ShowFixture("older_layout.rsk"));
    for (const CCase& test : cases) {
        const std::filesystem::path folder = m_dir.Path() / (test.backupWritable ? "with-backup" : "no-backup");
        std::filesystem::create_directories(folder);
        const std::string path = (folder / "show.rsk").string();
        CTempDir::WriteFile(path, old);
        const std::string backup = test.backupWritable ? (folder / "BACKUP00.rsk").string()
                                                       : (folder / "no-such-folder" / "BACKUP00.rsk").string();

        const pid_t child = fork();
        if (child == 0) {
            CScriptedHost host;
            CMemorySettingsStore store;
            CStoreDocSettings settings(store, backup);
            CRoskDoc doc(host, settings);
            if (!doc.Open(path)) _exit(11);
            doc.Show().SetClubName("A club name that makes the new file longer than the old one");
            // Past the limit the kernel ends the process: nothing gets to clean up.
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{test.limit, test.limit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
            doc.Save(path);
            _exit(12);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ)
            << test.what << ": the save was not killed (status " << status << ")";

        EXPECT_EQ(CTempDir::ReadFile(path), old) << test.what;
        m_doc.New();
        ASSERT_TRUE(m_doc.Open(path)) << test.what;
        EXPECT_EQ(m_doc.Show().ClubName(), "Maple Leaf Cat Club") << test.what;
        // Whatever the dead save left beside the file does not stand in the way of the next one.
        EXPECT_TRUE(m_doc.Save(path)) << test.what;
        EXPECT_TRUE(m_doc.Open(path)) << test.what;
    }
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(CDocTest, SavedAgainAFileDiffersOnlyInItsTrailerTime) {
    ASSERT_TRUE(m_doc.Open(ShowFixture("buckeye.rsk")));
    const std::string path = m_dir.File("show.rsk");
    ASSERT_TRUE(m_doc.Save(path));
    const std::string first = CTempDir::ReadFile(path);

    m_clock.Set(m_clock.Now() + 86400 + 3661);  // a day, an hour, a minute and a second later
    CRoskDoc reopened(m_host, m_settings, m_clock);
    ASSERT_TRUE(reopened.Open(path));
    ASSERT_TRUE(reopened.Save(path));
    const std::string second = CTempDir::ReadFile(path);

    EXPECT_NE(first, second) << "the trailer should carry the time of the second save";
    EXPECT_EQ(WithoutTrailerTime(first), WithoutTrailerTime(second));
    // The backup of the second save holds the same bytes as the file.
    bool backupMatches = false;
    for (const auto& [name, bytes] : Snapshot(m_dir.Path()))
        backupMatches |= name.rfind("BACKUP", 0) == 0 && bytes == second;
    EXPECT_TRUE(backupMatches);
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(CDocTest, GarbageIsRefusedWithTheProgramsMessageAndNothingOnDiskChanges) {
    std::mt19937 random(20020410);
    std::string noise(4096, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    std::string printable(4096, ' ');
    for (char& byte : printable) byte = static_cast<char>(' ' + random() % 95);
    for (std::size_t i = 60; i < printable.size(); i += 61) printable[i] = '\n';

    struct CCase {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"random bytes", noise},
        {"printable lines", printable},
        {"zero bytes", std::string(3000, '\0')},
        {"one endless line", std::string(1 << 20, '|')},
        {"a master data file", CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/master/master.cdm")},
        {"a bitmap", std::string("BM\x36\x04\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18) + std::string(1000, '\x7f')},
    };
    // A show that is open already must not be harmed by the failed open either.
    const std::string good = m_dir.File("good.rsk");
    CTempDir::WriteFile(good, CTempDir::ReadFile(ShowFixture("buckeye.rsk")));
    for (const CCase& test : cases) {
        ASSERT_TRUE(m_doc.Open(good));
        const std::string path = m_dir.File("garbage.rsk");
        CTempDir::WriteFile(path, test.bytes);
        std::map<std::string, std::string> before = Snapshot(m_dir.Path());
        before.erase(LogFileName());
        const std::size_t shown = m_host.Messages().size();

        EXPECT_FALSE(m_doc.Open(path)) << test.what;
        ASSERT_EQ(m_host.Messages().size(), shown + 1) << test.what;
        const CRecordedMessage& message = m_host.Messages().back();
        EXPECT_TRUE(std::regex_match(message.text,
                                     std::regex("Error reading (line [0-9]+ of show information|names|entries).*")))
            << test.what << ": " << message.text;
        EXPECT_EQ(message.icon, EIcon::Stop) << test.what;
        std::map<std::string, std::string> after = Snapshot(m_dir.Path());
        after.erase(LogFileName());
        EXPECT_EQ(after, before) << test.what;
        EXPECT_NE(m_doc.PathName(), path) << test.what;
        EXPECT_FALSE(m_store.Has("Rosk File", "File") && m_store.GetText("Rosk File", "File", "") == path) << test.what;
    }
}

// No writer puts down an amount that is not a number, but a hand-edited
// file may hold one: it reads as 0 and the log says where, so that neither
// the sums nor the printed money say "nan".
TEST_F(CDocTest, AmountsThatAreNotNumbersReadAsZeroWithALogLine) {
    std::string bytes = CTempDir::ReadFile(ShowFixture("buckeye.rsk"));
    const struct {
        const char* from;
        const char* to;
    } edits[] = {
        // Check digits 00 turn the line checks off, a stored file check of 0 the section's.
        {"$50.00|$40.00|", "$inf|$40.00|"},
        {"|$10.00|$3.00|6B", "|$10.00|$-inf|00"},
        {"$50.00|$0.00|04-01-01|18", "$nan|$inf|04-01-01|00"},
        {"$35.00|$5.00|04-02-01|0E", "$NAN|$5.00|04-02-01|00"},
    };
    for (const auto& edit : edits) {
        const std::size_t at = bytes.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        bytes.replace(at, std::string(edit.from).size(), edit.to);
    }
    const std::size_t trailer = bytes.rfind("#$");
    bytes.replace(trailer, 10, "#$00000000");
    const std::string path = m_dir.File("edited.rsk");
    CTempDir::WriteFile(path, bytes);

    ASSERT_TRUE(m_doc.Open(path));
    EXPECT_EQ(m_doc.Show().Fee(kFeeFirstEntry), 0.0f);
    EXPECT_EQ(m_doc.Show().Fee(kFeeCount - 1), 0.0f);
    EXPECT_EQ(m_doc.Show().Fee(kFeeSecondEntry), 40.0f);
    const CCat& sunny = m_doc.Entries().At(0);
    EXPECT_EQ(sunny.Paid(), 0.0f);
    EXPECT_EQ(sunny.Due(), 0.0f);
    EXPECT_TRUE(m_doc.PaidSum().IsExact());
    EXPECT_TRUE(m_doc.DueSum().IsExact());
    EXPECT_EQ(CTempDir::ReadFile(LogFileName()),
              "Amount inf read as 0: fee 1 of the show\n"
              "Amount -inf read as 0: fee 15 of the show\n"
              "Amount nan read as 0: paid of Sunny Boy\n"
              "Amount inf read as 0: due of Sunny Boy\n"
              "Amount nan read as 0: paid of Lady Lynx\n");
    // Saved again, the file holds only numbers.
    ASSERT_TRUE(m_doc.Save(path));
    const std::string saved = CTempDir::ReadFile(path);
    EXPECT_EQ(saved.find("nan"), std::string::npos);
    EXPECT_EQ(saved.find("inf"), std::string::npos);
}

}  // namespace

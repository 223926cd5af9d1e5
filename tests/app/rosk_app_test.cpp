/*
 * Runs the application object from start-up to the end of a run against a settings store in
 * memory, a scripted host that records messages and menu checks, and a temporary work folder.
 * Start-up reads all three, so each test puts settings, files and held keys in place first and
 * then checks both the app's state and what reached the store. The tests that start several apps
 * in turn destroy one before they replace the store or the host it was given. The lock tests add a
 * second holder, either another lock object or a forked process.
 */
#include "app/rosk_app.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/doc_commands.h"
#include "app/document.h"
#include "app/instance_lock.h"
#include "app_fixture.h"
#include "persistence/master_file.h"

namespace {

std::string MasterFixture(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/master/" + name; }

TEST_F(CAppTest, AFirstRunTakesTheDefaultsAndWritesTheScale) {
    CRoskApp& app = StartApp();

    // An empty store gives every default checked here; the first StartApp call has no settings, no
    // show and no rosk.cdm to read.
    EXPECT_EQ(app.Settings().BackupCopies(), 20);
    EXPECT_TRUE(app.Capitalize());
    EXPECT_TRUE(app.ColorCategories());
    EXPECT_EQ(app.MailServer(), "");
    EXPECT_EQ(app.Settings().Bottom(), 300);
    EXPECT_EQ(app.GetScale(), 1);
    // The fallback "absent" tells a key that was never written from a stored value, so this proves
    // that start-up itself wrote the scale.
    EXPECT_EQ(m_store.GetText("Settings", "Scaling", "absent"), "1");
    // Nothing else is written before the end of the run.
    EXPECT_FALSE(m_store.Has("Settings", "Capitalize"));
    EXPECT_FALSE(m_store.Has("Settings", "Backup Copies"));

    // No master data file and no last show: the message, then a new show.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Could not open Master data file (rosk.cdm)."});
    EXPECT_TRUE(app.Document().PathName().empty());
    EXPECT_EQ(app.WindowTitle(), "Untitled - Showrite");
    EXPECT_TRUE(m_host.IsChecked("&Auto Capitalize"));
    EXPECT_TRUE(m_host.IsChecked("C&olor Categories"));
    EXPECT_TRUE(m_host.HasCheck("&Lock Entries"));
    EXPECT_FALSE(m_host.IsChecked("&Lock Entries"));
    EXPECT_TRUE(m_appHost.printers.empty());

    // End writes the settings that start-up left alone. The fallback -1 cannot be mistaken for the
    // default of 20.
    app.End();
    EXPECT_EQ(m_store.GetInt("Settings", "Backup Copies", -1), 20);
}

// A scale out of range, such as 7 or -2, falls back to 1, and only the leading number of "4
// (SXGA)" counts. Backup Copies is brought into range instead of being reset: 0 and -5 become 1,
// and 250 becomes 100.
TEST_F(CAppTest, StoredSettingsAreCorrectedAndTheCorrectionWrittenBack) {
    struct CCase {
        const char* key;
        const char* stored;
        int scale;               // as used
        const char* scaling;     // "Scaling" after start-up
        int backupCopies;        // as used, and written at the end
        // The number in the name is the entry count modulo the copies kept: 37 % 20 = 17, 37 % 7 =
        // 2, 37 % 1 = 0 and 37 % 100 = 37.
        const char* backupOf37;  // the backup of a show of 37 entries
    } const cases[] = {
        {"Scaling", "7", 1, "1", 20, "BACKUP17.rsk"},          {"Scaling", "3", 3, "3", 20, "BACKUP17.rsk"},
        {"Scaling", "-2", 1, "1", 20, "BACKUP17.rsk"},         {"Scaling", "4 (SXGA)", 4, "4", 20, "BACKUP17.rsk"},
        {"Backup Copies", "0", 1, "1", 1, "BACKUP00.rsk"},     {"Backup Copies", "-5", 1, "1", 1, "BACKUP00.rsk"},
        {"Backup Copies", "250", 1, "1", 100, "BACKUP37.rsk"}, {"Backup Copies", "7", 1, "1", 7, "BACKUP02.rsk"},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(std::string(test.key) + "=" + test.stored);
        // A new store for each row, so that the key not under test is absent and takes its
        // default.
        m_store = CMemorySettingsStore();
        m_store.SetText("Settings", test.key, test.stored);
        CRoskApp& app = StartApp();
        EXPECT_EQ(app.GetScale(), test.scale);
        EXPECT_EQ(m_store.GetText("Settings", "Scaling", ""), test.scaling);
        EXPECT_EQ(app.Settings().BackupCopies(), test.backupCopies);
        EXPECT_EQ(app.GetBackupPath(37), m_dir.File(test.backupOf37));
        // Destroying the app ends the run even without a call to End, and that writes Backup
        // Copies. It has to happen before the check below and before the next row replaces the
        // store.
        m_app.reset();
        EXPECT_EQ(m_store.GetInt("Settings", "Backup Copies", -1), test.backupCopies);
    }
}

TEST_F(CAppTest, TogglesAndTheMailServerAreWrittenWhenTheyChange) {
    m_store.SetText("Settings", "Capitalize", "0");
    m_store.SetText("Settings", "SMTP", "mail.example.org");
    CRoskApp& app = StartApp();
    EXPECT_FALSE(app.Capitalize());
    EXPECT_FALSE(m_host.IsChecked("&Auto Capitalize"));
    EXPECT_EQ(app.MailServer(), "mail.example.org");

    // Each command flips the current value, so the stored "0" turns on here, while the colour
    // setting, absent from the store and therefore on, turns off below. The store follows at once,
    // without waiting for the end of the run.
    EXPECT_TRUE(app.RunCommand(EAppCommand::AutoCapitalize));
    EXPECT_TRUE(app.Capitalize());
    EXPECT_TRUE(m_host.IsChecked("&Auto Capitalize"));
    EXPECT_EQ(m_store.GetText("Settings", "Capitalize", ""), "1");
    EXPECT_TRUE(app.RunCommand(EAppCommand::ColorCategories));
    EXPECT_FALSE(m_host.IsChecked("C&olor Categories"));
    EXPECT_EQ(m_store.GetText("Settings", "Color Categories", ""), "0");

    // Setting the server to the value it already has must not touch the store, which only the
    // write count can show, as the text would be the same either way.
    const int writes = m_store.WriteCount();
    app.SetMailServer("mail.example.org");
    EXPECT_EQ(m_store.WriteCount(), writes);
    // A server name is cut to 127 characters before it is used and stored, so memory and store
    // agree.
    app.SetMailServer(std::string(200, 'm'));
    EXPECT_EQ(app.MailServer(), std::string(127, 'm'));
    EXPECT_EQ(m_store.GetText("Settings", "SMTP", ""), std::string(127, 'm'));

    EXPECT_TRUE(app.RunCommand(EAppCommand::About));
    ASSERT_EQ(m_appHost.about.size(), 1u);
    // The first 24 characters are the title, the bar, the program name and its line break: 14 + 1
    // + 8 + 1.
    EXPECT_EQ(m_appHost.about[0].substr(0, 24), "About Showrite|Showrite\n");
    EXPECT_NE(m_appHost.about[0].find(std::string("Version ") + SHOWRITE_VERSION), std::string::npos);
    EXPECT_TRUE(app.RunCommand(EAppCommand::PrintSetup));
    EXPECT_EQ(m_appHost.printSetups, 1);
}

TEST_F(CAppTest, ASecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
    // A lock taken through another open file, as another process would.
    CInstanceLock first;
    ASSERT_TRUE(first.Take(m_dir.File("srw.run")));

    CRoskApp& refused = MakeApp();
    EXPECT_FALSE(refused.StartUp(""));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text,
              "Warning: There appears to be another copy of Showrite running. Running multiple copies can result in "
              "loss of data!!");
    EXPECT_EQ(m_host.Messages()[0].buttons, EButtons::Ok);
    // Start-up stopped at the lock: nothing else was read or written.
    EXPECT_FALSE(m_store.Has("Settings", "Scaling"));

    // Ctrl held while the warning is dismissed: the clerk goes on without the lock.
    m_host.SetCtrlAfterMessage(true);
    CRoskApp& forced = MakeApp();
    EXPECT_TRUE(forced.StartUp(""));
    EXPECT_FALSE(forced.HoldsInstanceLock());
    // The forced copy ends before Ctrl is let go, so the key is down for its whole run.
    m_app.reset();
    m_host.SetCtrl(false);

    // Once the first copy ends, the next one takes the lock and keeps it.
    first.Release();
    CRoskApp& next = StartApp();
    EXPECT_TRUE(next.HoldsInstanceLock());
    CInstanceLock third;
    EXPECT_FALSE(third.Take(m_dir.File("srw.run")));
    // End gives up the lock while the app object still exists, so the third holder succeeds now
    // where it failed a moment ago.
    next.End();
    EXPECT_TRUE(third.Take(m_dir.File("srw.run")));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("srw.run")));
}

TEST_F(CAppTest, TheLockHoldsAgainstAnotherProcess) {
    CRoskApp& app = StartApp();
    ASSERT_TRUE(app.HoldsInstanceLock());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, 1 if it got the lock and 0 if it was refused. It
    // leaves with _exit so that the fixture's destructors do not run a second time in the copied
    // process.
    if (child == 0) {
        CInstanceLock lock;
        _exit(lock.Take(app.LockPath()) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so this is checked before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other process took the lock";
}

TEST_F(CAppTest, TheShowToOpenComesFromTheCommandLineThenTheLastFile) {
    const std::string named = CopyShow("buckeye.rsk", "named.rsk");
    const std::string last = CopyShow("buckeye.rsk", "last.rsk");
    struct CCase {
        const char* what;
        std::string commandLine;
        std::string lastFile;
        std::string opened;  // empty: a new show
        // One message comes in every row because the work folder has no rosk.cdm. A show that
        // cannot be opened adds the second.
        std::size_t messages;
    } const cases[] = {
        {"the command line wins", named, last, named, 1},
        {"a relative name is in the work folder", "named.rsk", last, named, 1},
        {"else the last file", "", last, last, 1},
        {"a missing last file: its message, then New", "", m_dir.File("gone.rsk"), "", 2},
        {"a missing named file: New", m_dir.File("gone.rsk"), last, "", 2},
        {"nothing named: New", "", "", "", 1},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.what);
        m_store = CMemorySettingsStore();
        m_host = CScriptedHost();
        // With no last file the key is left out altogether, so the last row starts with nothing
        // stored.
        if (!test.lastFile.empty()) m_store.SetText("Rosk File", "File", test.lastFile);
        CRoskApp& app = StartApp(test.commandLine);
        EXPECT_EQ(app.Document().PathName(), test.opened);
        EXPECT_EQ(m_host.Messages().size(), test.messages);
        if (!test.opened.empty()) {
            // The show that was opened becomes the last file, also when the command line named it
            // over another one.
            EXPECT_EQ(m_store.GetText("Rosk File", "File", ""), test.opened);
            EXPECT_EQ(app.Document().Entries().Size(), 8u);
            ASSERT_FALSE(app.RecentFiles().Files().empty());
            EXPECT_EQ(app.RecentFiles().Files()[0], test.opened);
        } else {
            EXPECT_TRUE(app.Document().Entries().IsEmpty());
        }
        m_app.reset();
    }
}

TEST_F(CAppTest, TheMasterDataFileIsReadAtStartUpPlainWithShift) {
    struct CCase {
        const char* fixture;
        bool shift;
        std::size_t people, entries;
        const char* message;  // empty: none
    } const cases[] = {
        {"master.cdm", false, 5, 4, ""},
        {"plain.cdm", true, 5, 4, ""},
        {"plain.cdm", false, 0, 0, "Error reading name in 'rosk.cdm'. See 'trace.txt' for details."},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.fixture);
        // The new host drops the messages and the Shift state of the row before; otherwise the
        // message comparison would see both rows.
        m_host = CScriptedHost();
        m_host.SetShift(test.shift);
        // Each fixture is written over the same rosk.cdm, the name start-up looks for. The plain
        // file reads only with Shift held; without it the read fails and both lists stay empty.
        CTempDir::WriteFile(m_dir.File("rosk.cdm"), CTempDir::ReadFile(MasterFixture(test.fixture)));
        CRoskApp& app = StartApp();
        EXPECT_EQ(app.MasterPeople().Size(), test.people);
        EXPECT_EQ(app.MasterEntries().Size(), test.entries);
        EXPECT_EQ(MessageTexts(),
                  test.message[0] ? std::vector<std::string>{test.message} : std::vector<std::string>{});
        m_app.reset();
    }
}

// The window reads the master data file once it is on the screen: nothing is
// read at start-up, Shift counts as it was at start-up, and the file's
// messages come with the later read.
TEST_F(CAppTest, AMasterDataFileLeftForLaterIsReadOnceWithStartUpsShift) {
    CTempDir::WriteFile(m_dir.File("rosk.cdm"), CTempDir::ReadFile(MasterFixture("plain.cdm")));
    m_host.SetShift(true);
    m_app = std::make_unique<CRoskApp>(m_host, m_store);
    ASSERT_TRUE(m_app->StartUp("", EMasterLoad::Later));
    EXPECT_TRUE(m_app->IsMasterFilePending());
    EXPECT_EQ(m_app->MasterPeople().Size(), 0u);

    // Shift is let go before the read. Had the read looked at the key now, the plain file would
    // fail as in the test above, so the 5 people prove that the state at start-up was kept.
    m_host.SetShift(false);
    m_app->ReadMasterFileIfPending();
    EXPECT_FALSE(m_app->IsMasterFilePending());
    EXPECT_EQ(m_app->MasterPeople().Size(), 5u);
    EXPECT_EQ(m_app->MasterEntries().Size(), 4u);
    // A second call finds nothing pending and leaves the lists as they are.
    m_app->ReadMasterFileIfPending();
    EXPECT_EQ(m_app->MasterPeople().Size(), 5u) << "read once";
    EXPECT_TRUE(MessageTexts().empty());

    // With the file gone, start-up still says nothing, and the message about the missing file
    // appears only when the read is made.
    std::remove(m_dir.File("rosk.cdm").c_str());
    m_app.reset();
    m_host = CScriptedHost();
    m_app = std::make_unique<CRoskApp>(m_host, m_store);
    ASSERT_TRUE(m_app->StartUp("", EMasterLoad::Later));
    EXPECT_TRUE(MessageTexts().empty());
    m_app->ReadMasterFileIfPending();
    ASSERT_EQ(MessageTexts().size(), 1u);
}

}  // namespace

/*
 * Runs the File commands of a started application on real files in a work folder, with the clerk's
 * answers and file choices queued in a scripted host. Each test starts with show.rsk open, and a
 * second document plays the other program that writes the same file. The tests then compare the
 * messages, the open show, the stored settings and the bytes on disk. Assigning a new
 * CScriptedHost to m_host drops what was recorded or queued before, while the application goes on
 * using the same object.
 */
#include "app/doc_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/document_view.h"
#include "app_fixture.h"
#include "platform/format.h"

namespace {

// Keeps the calls in the order they came, so a test can tell that the view was warned before the
// show was replaced.
class CRecordingView : public CDocumentView {
public:
    void BeforeReload() override { calls.push_back("before reload"); }
    void DocumentChanged() override { calls.push_back("changed"); }
    std::vector<std::string> calls;
};

// A show open in a started application, as the clerk finds it.
class CDocCommandsTest : public CAppTest {
protected:
    void SetUp() override {
        m_path = CopyShow("buckeye.rsk", "show.rsk");
        // Start-up gets no file on its command line; it opens the show named by this setting, so
        // the setting must be there before StartApp.
        m_store.SetText("Rosk File", "File", m_path);
        StartApp();
        ASSERT_EQ(Doc().PathName(), m_path);
        // The view is set after start-up, so the calls recorded belong to the test's own commands.
        m_app->SetView(&m_view);
        m_host = CScriptedHost();
    }

    // Asks the application each time, so it still gives the right document after a test has
    // replaced m_app.
    CRoskDoc& Doc() { return m_app->Document(); }
    CDocCommands& Commands() { return m_app->DocCommands(); }

    // Another program writes the file: here a second document that locks the show.
    void AnotherProgramLocksTheShow(std::time_t later) {
        // The other program has its own settings, backup name and host, so its save leaves the
        // test's recent files and messages alone.
        CMemorySettingsStore store;
        CStoreDocSettings settings(store, m_dir.File("OTHER00.rsk"));
        CScriptedHost host;
        CRoskDoc other(host, settings);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(other.Open(m_path));
        other.SetLocked(true);
        ASSERT_TRUE(other.Save(m_path));
        // Two writes close together might carry nearly the same time, so the file's time is moved
        // on by whole seconds. With 0 it keeps its second and loses the fraction.
        TouchLater(m_path, later);
    }

    std::string m_path;
    CRecordingView m_view;
};

TEST_F(CDocCommandsTest, AChangeOnDiskIsAskedAboutOnceAndYesReloads) {
    // The step grows from 60 to 120 seconds, so the second round's file is newer than the one the
    // first round left. No comes before Yes because a reload leaves the show locked, and the No
    // round must see it unlocked.
    std::time_t later = 0;
    for (const EAnswer answer : {EAnswer::No, EAnswer::Yes}) {
        SCOPED_TRACE(answer == EAnswer::Yes ? "Yes" : "No");
        m_host = CScriptedHost();
        m_view.calls.clear();
        AnotherProgramLocksTheShow(later += 60);
        m_host.QueueAnswer(answer);
        m_app->OnActivate();
        // Coming back to the window again must not repeat the question, whichever answer was
        // given; the single message below proves it.
        m_app->OnActivate();
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text, "Show data file has been changed. Reload?");
        EXPECT_EQ(m_host.Messages()[0].buttons, EButtons::YesNo);
        EXPECT_EQ(m_host.Messages()[0].icon, EIcon::Question);
        const bool reloaded = answer == EAnswer::Yes;
        EXPECT_EQ(Doc().IsLocked(), reloaded);
        EXPECT_EQ(m_host.IsChecked("&Lock Entries"), reloaded);
        const std::vector<std::string> viewCalls =
            reloaded ? std::vector<std::string>{"before reload", "changed"} : std::vector<std::string>{};
        EXPECT_EQ(m_view.calls, viewCalls);
        EXPECT_FALSE(Doc().IsModified());
    }
}

// Yes takes the other clerk's show and drops this clerk's change, No saves this show under another
// name, and Cancel leaves both as they are.
TEST_F(CDocCommandsTest, ASaveOverAnotherClerksSaveAsksAndNeverOverwrites) {
    struct CCase {
        EAnswer answer;
        bool reloaded;        // the show is the other clerk's now
        bool savedElsewhere;  // this show went to the other name
    } const cases[] = {
        {EAnswer::Yes, true, false},
        {EAnswer::No, false, true},
        {EAnswer::Cancel, false, false},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.answer));
        // Puts back the original file, because the round before left the other clerk's locked show
        // in it.
        CopyShow("buckeye.rsk", "show.rsk");
        ASSERT_TRUE(Commands().OpenWithoutAsking(m_path));
        Doc().Show().SetClubName("This clerk's club");
        Doc().SetModified(true);
        AnotherProgramLocksTheShow(0);
        const std::string theirs = CTempDir::ReadFile(m_path);
        const std::string elsewhere = m_dir.File("mine.rsk");
        // Without this, the file saved by the No round would still be there when the Cancel round
        // checks that nothing was saved.
        std::filesystem::remove(elsewhere);
        m_host = CScriptedHost();
        m_host.QueueAnswer(test.answer);
        m_host.QueueFile(elsewhere);

        // Save reports true only when this clerk's show was written. After Yes it is false as
        // well, since the show was reloaded instead of saved.
        EXPECT_EQ(m_app->RunCommand(EAppCommand::Save), test.savedElsewhere);
        ASSERT_FALSE(m_host.Messages().empty());
        EXPECT_EQ(m_host.Messages()[0].text, Format(kChangedOnDiskQuestion, m_path.c_str()));
        EXPECT_EQ(m_host.Messages()[0].buttons, EButtons::YesNoCancel);
        // The other clerk's file is never replaced.
        EXPECT_EQ(CTempDir::ReadFile(m_path), theirs);
        EXPECT_EQ(Doc().IsLocked(), test.reloaded);
        EXPECT_EQ(Doc().Show().ClubName(), test.reloaded ? "Buckeye Cat Fanciers" : "This clerk's club");
        if (test.reloaded) {
            EXPECT_EQ(m_host.LastStatus(), kReloadedKeyAgain);
        }
        EXPECT_EQ(std::filesystem::exists(elsewhere), test.savedElsewhere);
        if (test.savedElsewhere) {
            EXPECT_NE(CTempDir::ReadFile(elsewhere).find("This clerk's club"), std::string::npos);
            EXPECT_EQ(Doc().PathName(), elsewhere);
        }
    }
}

TEST_F(CDocCommandsTest, AFailedReloadKeepsTheShowAndASaveWritesItWhole) {
    const std::size_t entries = Doc().Entries().Size();
    ASSERT_GT(entries, 0u);
    std::string damaged = CTempDir::ReadFile(m_path);
    damaged.replace(damaged.find("Doors open at 8:00 am|"), 22, "Doors open at 9:00 am|");
    CTempDir::WriteFile(m_path, damaged);
    TouchLater(m_path, 60);

    // No answer is queued, so the test relies on the host's default to go ahead with the reload.
    // The first message is the question, the second the reading error.
    m_app->OnActivate();
    ASSERT_EQ(m_host.Messages().size(), 2u);
    EXPECT_EQ(m_host.Messages()[1].text, "Error reading line 3 of show information");
    EXPECT_EQ(Doc().PathName(), m_path);
    EXPECT_EQ(Doc().Entries().Size(), entries);
    EXPECT_EQ(Doc().Show().ClubName(), "Buckeye Cat Fanciers");
    // The file on disk is not this show any more: leaving asks to save it.
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(m_host.LastStatus(), "The show data file was not reloaded; the show is kept as it was.");
    // The failed reload counts as having seen this version of the file, so the clerk is not asked
    // about it again.
    m_app->OnActivate();
    EXPECT_EQ(m_host.Messages().size(), 2u);

    // The save goes over the damaged file. Reading it with a separate document shows that the kept
    // show was written with all its entries.
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::Save));
    CMemorySettingsStore store;
    CStoreDocSettings settings(store, m_dir.File("OTHER00.rsk"));
    CScriptedHost host;
    CRoskDoc reread(host, settings);
    ASSERT_TRUE(reread.Open(m_path));
    EXPECT_EQ(reread.Entries().Size(), entries);
}

TEST_F(CDocCommandsTest, OpeningADamagedOrMissingFileLeavesTheOpenShow) {
    // Only the record's check digits change, from 24 to 25, so the file opens but one entry fails
    // its check. The other case below has no file at all.
    const std::string damaged = CopyShow("buckeye.rsk", "damaged.rsk", "|11|60| | | |24", "|11|60| | | |25");
    const std::size_t entries = Doc().Entries().Size();
    struct CCase {
        std::string path;
        std::string message;
    } const cases[] = {
        {damaged, "Error reading entries after 'Sunny Boy' (record 1)"},
        {m_dir.File("gone.rsk"),
         "Could not open the show data file " + m_dir.File("gone.rsk") + ": No such file or directory"},
    };
    for (const CCase& test : cases) {
        m_host = CScriptedHost();
        m_host.QueueFile(test.path);
        EXPECT_FALSE(m_app->RunCommand(EAppCommand::Open));
        EXPECT_EQ(m_host.FileFilters(), std::vector<std::string>{"Showrite Files (*.rsk)"});
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text, test.message);
        EXPECT_EQ(Doc().PathName(), m_path);
        EXPECT_EQ(Doc().Entries().Size(), entries);
        // The setting must still name the open show, or the next start would try the file that
        // failed.
        EXPECT_EQ(m_store.GetText("Rosk File", "File", ""), m_path);
    }
}

TEST_F(CDocCommandsTest, TheLockMarkSurvivesASaveAndAReopen) {
    EXPECT_TRUE(m_app->RunCommand(EAppCommand::LockEntries));
    EXPECT_TRUE(m_host.IsChecked("&Lock Entries"));
    // Locking does not mark the show as changed, so the mark reaches the file through the Save
    // that follows.
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::Save));
    EXPECT_NE(CTempDir::ReadFile(m_path).find("|L"), std::string::npos);

    // A new show clears both the lock and the menu's check mark, so finding them again after the
    // reopening means that they came from the file.
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::New));
    EXPECT_FALSE(m_host.IsChecked("&Lock Entries"));
    EXPECT_FALSE(Doc().IsLocked());

    ASSERT_TRUE(Commands().OpenRecent(0));
    EXPECT_EQ(Doc().PathName(), m_path);
    EXPECT_TRUE(Doc().IsLocked());
    EXPECT_TRUE(m_host.IsChecked("&Lock Entries"));
}

TEST_F(CDocCommandsTest, AChangedShowIsOfferedForSavingBeforeItIsLeft) {
    struct CCase {
        EAnswer answer;
        bool goesOn;
        bool saved;
    } const cases[] = {
        {EAnswer::Yes, true, true},
        {EAnswer::No, true, false},
        {EAnswer::Cancel, false, false},
    };
    for (const EAppCommand command : {EAppCommand::New, EAppCommand::Open, EAppCommand::Exit}) {
        for (const CCase& test : cases) {
            // Names the command and the answer in one number, the command's value in front of the
            // last digit.
            SCOPED_TRACE(static_cast<int>(command) * 10 + static_cast<int>(test.answer));
            m_host = CScriptedHost();
            // After New has gone on, the document has no file name and the show must be opened
            // again. After Open, Exit or a cancelled New it still has this path.
            if (Doc().PathName() != m_path) {
                ASSERT_TRUE(Commands().OpenWithoutAsking(m_path));
            }
            Doc().Show().SetClubName("Changed Club");
            Doc().SetModified(true);
            m_host.QueueAnswer(test.answer);
            // This is the choice for Open. It picks the same file, so the path does not tell
            // whether Open went on, and the check on the path below is for New alone.
            m_host.QueueFile(m_path);
            EXPECT_EQ(m_app->RunCommand(command), test.goesOn);
            ASSERT_FALSE(m_host.Messages().empty());
            EXPECT_EQ(m_host.Messages()[0].text,
                      "The show has changes that are not saved. Save the changes to show.rsk?");
            EXPECT_EQ(m_host.Messages()[0].buttons, EButtons::YesNoCancel);
            // The file itself is read, because a reopened or new document could not tell whether
            // the changes were saved.
            const bool fileChanged = CTempDir::ReadFile(m_path).find("Changed Club") != std::string::npos;
            EXPECT_EQ(fileChanged, test.saved);
            if (command == EAppCommand::New) {
                EXPECT_EQ(Doc().PathName().empty(), test.goesOn);
            }
            if (!test.goesOn) {
                EXPECT_TRUE(Doc().IsModified());
            }
            // Undo the change on disk for the next case.
            CopyShow("buckeye.rsk", "show.rsk");
            // Putting the file back gives it a new time. Unless the document takes note of it, the
            // next save would treat the file as changed by another program and ask about that.
            Doc().RememberFileTime();
        }
    }
    // An unchanged show is left without a question.
    m_host = CScriptedHost();
    // The last round cancelled Exit and left the show marked as changed.
    Doc().SetModified(false);
    EXPECT_TRUE(m_app->CanExit());
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(CDocCommandsTest, SaveAsAndSaveCopyAsAndTheRecentFiles) {
    // A new show saves through Save As; a name without extension gets ".rsk".
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::New));
    m_host.QueueFile(m_dir.File("fresh"));
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::Save));
    EXPECT_EQ(Doc().PathName(), m_dir.File("fresh.rsk"));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("fresh.rsk")));
    EXPECT_EQ(m_app->WindowTitle(), "fresh.rsk - Showrite");
    Doc().SetModified(true);
    // The star after the name marks changes that are not saved.
    EXPECT_EQ(m_app->WindowTitle(), "fresh.rsk* - Showrite");

    // A copy goes to its own file; the show stays in, and is saved to, its own.
    ASSERT_TRUE(Commands().OpenFile(m_path));
    Doc().Show().SetClubName("Copied Club");
    Doc().SetModified(true);
    m_host.QueueAnswer(EAnswer::No);
    m_host.QueueFile(m_dir.File("copy.rsk"));
    ASSERT_TRUE(m_app->RunCommand(EAppCommand::SaveCopyAs));
    EXPECT_EQ(Doc().PathName(), m_path);
    // The command saves the show to its own file as well as to the copy, which is why the changed
    // mark is gone and both files hold the new club name.
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_NE(CTempDir::ReadFile(m_dir.File("copy.rsk")).find("Copied Club"), std::string::npos);
    EXPECT_NE(CTempDir::ReadFile(m_path).find("Copied Club"), std::string::npos);
    EXPECT_EQ(m_store.GetText("Rosk File", "File", ""), m_path);

    // Four files, newest first; a fifth pushes the oldest out.
    for (const char* name : {"a.rsk", "b.rsk", "c.rsk", "d.rsk"}) {
        m_host.QueueFile(m_dir.File(name));
        ASSERT_TRUE(m_app->RunCommand(EAppCommand::SaveAs));
    }
    const std::vector<std::string> expected = {m_dir.File("d.rsk"), m_dir.File("c.rsk"), m_dir.File("b.rsk"),
                                               m_dir.File("a.rsk")};
    // The show.rsk and fresh.rsk used earlier have been pushed out by the four new names.
    EXPECT_EQ(m_app->RecentFiles().Files(), expected);
    // Positions count from 0 in the code but from 1 in the menu and in the settings: position 0 is
    // "&1" and "File1".
    EXPECT_EQ(m_app->RecentFiles().MenuText(0), "&1 d.rsk");
    EXPECT_EQ(m_store.GetText("Recent File List", "File1", ""), m_dir.File("d.rsk"));

    // The list is read back at the next start; a file that has gone drops out.
    std::filesystem::remove(m_dir.File("c.rsk"));
    // The old application goes before the new one starts; the two share m_store, so the new one
    // reads the list that the old one left.
    m_app.reset();
    m_host = CScriptedHost();
    StartApp();
    // The list still names c.rsk although the file has gone: start-up does not look for the files,
    // and the name drops out when opening it fails.
    EXPECT_EQ(m_app->RecentFiles().Files(), expected);
    EXPECT_EQ(Doc().PathName(), m_dir.File("d.rsk"));
    EXPECT_FALSE(Commands().OpenRecent(1));
    const std::vector<std::string> left = {m_dir.File("d.rsk"), m_dir.File("b.rsk"), m_dir.File("a.rsk")};
    EXPECT_EQ(m_app->RecentFiles().Files(), left);
    // With c.rsk gone, position 2 is a.rsk, and opening it moves it to the front.
    EXPECT_TRUE(Commands().OpenRecent(2));
    EXPECT_EQ(m_app->RecentFiles().Files()[0], m_dir.File("a.rsk"));
    // Three names are left, so the fourth setting is written as empty text. Getting "absent" here
    // would mean that the setting was missing, and an old name that it was left behind.
    EXPECT_EQ(m_store.GetText("Recent File List", "File4", "absent"), "");
}

}  // namespace

#include "dialogs/show_info_command.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/document.h"
#include "dialogs/show_info_dlg.h"
#include "people_dialogs_fixture.h"

namespace {

class ShowInfoCommandTest : public CAppTest {
protected:
    // The fixture show in the work folder, opened; a master judge beside it.
    CRoskApp& Start() {
        m_path = CopyShow("buckeye.rsk", "show.rsk");
        CRoskApp& app = StartApp(m_path);
        AddPerson(app.MasterPeople(), "Master, Mia", "", 0, -9);
        return app;
    }
    void Queue(const CDialogAnswer& answer) { m_host.QueueDialogAnswer(answer); }
    // The show as a fresh document reads it from disk.
    void Reopen(CRoskApp& app) { ASSERT_TRUE(app.Document().Open(m_path)); }

    std::string m_path;
};

TEST_F(ShowInfoCommandTest, CancelLeavesTheShowUnsaved) {
    CRoskApp& app = Start();
    const std::string before = CTempDir::ReadFile(m_path);
    Queue(CDialogAnswer::TextInto("Club Name", "Changed"));
    Queue(CDialogAnswer::Cancel());
    EXPECT_FALSE(RunShowInfo(app));
    EXPECT_EQ(app.Document().Show().ClubName(), "Buckeye Cat Fanciers");
    EXPECT_EQ(CTempDir::ReadFile(m_path), before);
    EXPECT_FALSE(app.Document().IsModified());
}

TEST_F(ShowInfoCommandTest, OkSavesAtOnceAndTheChangesSurviveAReopen) {
    CRoskApp& app = Start();
    Queue(CDialogAnswer::TextInto("Club Name", "Valley Cat Club"));
    Queue(CDialogAnswer::TextInto("2nd Entry", "$ 42.50"));
    Queue(CDialogAnswer::Button("Judges"));
    // Ring 2's rows: Bert, then Cleo; Cleo's row gets the master's Mia.
    Queue(CDialogAnswer::TextInto("Row 3 Judge", "Mia Master"));
    Queue(CDialogAnswer::TextInto("ISP (SMTP) Address", "smtp.valley.example"));
    Queue(CDialogAnswer::Ok());
    EXPECT_TRUE(RunShowInfo(app));
    EXPECT_EQ(m_host.PendingDialogAnswers(), 0u);
    EXPECT_FALSE(m_host.HadRefusedDialogAnswer());
    EXPECT_FALSE(app.Document().IsModified());
    EXPECT_EQ(m_store.GetText(kSettingsSection, kMailServerKey, ""), "smtp.valley.example");

    Reopen(app);
    const CShow& show = app.Document().Show();
    EXPECT_EQ(show.ClubName(), "Valley Cat Club");
    EXPECT_EQ(show.Fee(kFeeSecondEntry), CMoney::FromCents(4250));
    EXPECT_EQ(show.Fee(kFeeFirstEntry), CMoney::FromCents(5000));
    const CRing& two = *show.Ring(2);
    EXPECT_EQ(two.Judge(kSlotKittenLonghair), -6);
    EXPECT_EQ(two.Judge(kSlotChampionshipLonghair), -9);
    EXPECT_EQ(two.Judge(kSlotChampionshipShorthair), -9);
    EXPECT_EQ(two.Judge(kSlotPremiershipShorthair), -9);
    EXPECT_EQ(two.Judge(kSlotPremiershipLonghair), -6);
    EXPECT_EQ(show.Ring(1)->Judge(kSlotSpecial), -5);
    const CPerson* mia = app.Document().People().FindById(-9);
    ASSERT_NE(mia, nullptr);
    EXPECT_EQ(mia->Name(), "Master, Mia");
    EXPECT_EQ(show.EntryClerk(), 3);
}

// Texts typed into the dialogs come back from the file as typed, or as
// near as the line format lets them: line breaks in a one-line box are
// blanks, trailing blanks go, a "|" in a person's field becomes "!".
TEST_F(ShowInfoCommandTest, TypedTextsComeBackFromTheFile) {
    CRoskApp& app = Start();
    app.MasterPeople().DeleteAll();  // the clerk then comes from the show's people
    const std::string line200(200, 'w');
    struct CCase {
        const char* field;
        std::string typed;
    } const boxes[] = {
        {"Club Name", "Cats | Dogs\r\nand more"},
        {"Catalog Listing", "//not a comment"},
        {"Cover Message",
         "12 o'clock start\r\n// two slashes\r\na|b|c\r\n" + line200 + "\r\n  leading blanks\r\nend  "},
        {"Confirmation Message", "#1 thanks\n|bar first"},
    };
    for (const CCase& box : boxes) Queue(CDialogAnswer::TextInto(box.field, box.typed));
    // A new person as entry clerk, typed through the people list.
    Queue(CDialogAnswer::Button("Entry Clerk"));
    Queue(CDialogAnswer::Button("New"));
    Queue(CDialogAnswer::TextInto("Name", "Zed Zimmer|Jr"));
    Queue(CDialogAnswer::TextInto("Street", "12 Oak St"));
    Queue(CDialogAnswer::TextInto("City", "//Springfield"));
    Queue(CDialogAnswer::TextInto("EMail", "zed@example.org"));
    Queue(CDialogAnswer::Ok());
    Queue(CDialogAnswer::Pick(static_cast<int>(app.Document().People().Size()) + 1));  // last in name order
    Queue(CDialogAnswer::Ok());
    ASSERT_TRUE(RunShowInfo(app));
    EXPECT_EQ(m_host.PendingDialogAnswers(), 0u);
    EXPECT_FALSE(m_host.HadRefusedDialogAnswer());
    const std::int32_t clerk = app.Document().Show().EntryClerk();

    Reopen(app);
    const CShow& show = app.Document().Show();
    EXPECT_EQ(show.ClubName(), "Cats | Dogs  and more");
    EXPECT_EQ(show.CatalogListing(), "//not a comment");
    EXPECT_EQ(show.CoverLine(0), "12 o'clock start");
    EXPECT_EQ(show.CoverLine(1), "// two slashes");
    EXPECT_EQ(show.CoverLine(2), "a|b|c");
    EXPECT_EQ(show.CoverLine(3), line200);
    EXPECT_EQ(show.CoverLine(4), "  leading blanks");
    EXPECT_EQ(show.CoverLine(5), "end");
    EXPECT_EQ(show.CoverLine(6), "");
    EXPECT_EQ(show.ConfirmationLine(0), "#1 thanks");
    EXPECT_EQ(show.ConfirmationLine(1), "|bar first");
    const CPerson* person = app.Document().People().FindById(clerk);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Name(), "Zimmer!Jr, Zed");
    EXPECT_EQ(person->Street(), "12 Oak Street");  // written out when the list selected the person
    EXPECT_EQ(person->City(), "//Springfield");
    EXPECT_EQ(person->Email(), "zed@example.org");
}

}  // namespace

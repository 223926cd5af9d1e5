/*
 * Tests the show info dialog from the record to its boxes and back: opening copies the show, its
 * rings and the mail server setting into boxes and rows, and OnOk reads them back within their
 * limits. The show's people and the master list both supply judges and the entry clerk, and
 * someone taken from the master list becomes one of the show's people. Judges have negative ids,
 * which is how a ring's slot with an ordinary person in it is told apart. Tests either set boxes
 * directly or queue answers for the scripted host, including those for lists opened from the
 * dialog.
 */
#include "dialogs/show_info_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_settings.h"
#include "headless/scripted_host.h"
#include "model/people.h"
#include "model/show.h"
#include "people_dialogs_fixture.h"
#include "platform/settings_store.h"

namespace {

// Puts a break between lines but none after the last, so a count of 3 makes exactly three lines.
std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    return text;
}

// Able is in both lists under the id -1, Cara in the master list alone and Bo in the show alone,
// so the judge choices are 1 for Able, 2 for Cara and 3 for Bo. Choice 0 is no judge.
class ShowInfoDlgTest : public testing::Test {
protected:
    ShowInfoDlgTest() {
        m_show.SetClubName("Buckeye");
        AddPerson(m_master, "Judge, Able", "4 Ring Rd", 0, -1);
        AddPerson(m_master, "Judge, Cara", "", 0, -3);
        AddPerson(m_master, "Keeper, Kay", "7 Main St", 937, 40);
        AddPerson(m_people, "Judge, Bo", "", 0, -2);
        AddPerson(m_people, "Judge, Able", "", 0, -1);  // also in the master list
        AddPerson(m_people, "Owner, Olive", "", 0, 8);
        m_settings.Read();
    }

    // Each call builds a new dialog from the present record, which lets a test look at what an
    // earlier OnOk stored.
    CShowInfoDlg Open() { return CShowInfoDlg(m_host, m_show, m_people, m_master, m_settings, DialogScaleFor(1)); }

    CScriptedHost m_host;
    CShow m_show;
    CPeople m_people;
    CPeople m_master;
    CMemorySettingsStore m_store;
    // Has to stay below m_store: members are built in the order they are declared, and this one is
    // given a reference to the store.
    CAppSettings m_settings{m_store};
};

TEST_F(ShowInfoDlgTest, OpeningShowsTheRecord) {
    m_show.SetShowMonth(3);
    m_show.SetShowDay(9);
    m_show.SetShowYear(2002);
    m_show.SetFee(kFeeFirstEntry, CMoney::FromCents(4500));
    m_show.SetFee(kFeeCollection, CMoney::FromCents(123450));
    m_show.SetCoverLine(0, "Welcome");
    m_show.SetCoverLine(2, "Doors at 8");
    m_settings.SetMailServer("mail.example.org");
    CShowInfoDlg dialog = Open();
    EXPECT_EQ(dialog.Box(EShowInfoBox::ClubName), "Buckeye");
    EXPECT_EQ(dialog.Box(EShowInfoBox::Month), "3");
    EXPECT_EQ(dialog.Box(EShowInfoBox::Year), "2002");
    EXPECT_EQ(dialog.Box(EShowInfoBox::Rings), "6");
    EXPECT_EQ(dialog.Box(EShowInfoBox::FirstPage), "5");
    EXPECT_EQ(dialog.Box(EShowInfoBox::MailServer), "mail.example.org");
    std::string cover = "Welcome\r\n\r\nDoors at 8";
    // The breaks separate the lines, so the empty ones at the end still show as breaks. Two are
    // written above and one is added for each line from index 3 on, kCoverLines - 1 in total.
    for (int line = 3; line < kCoverLines; ++line) cover += "\r\n";
    EXPECT_EQ(dialog.Box(EShowInfoBox::Cover), cover);
    EXPECT_EQ(dialog.FeeBox(kFeeFirstEntry), " $45.00");
    // Amounts carry a leading blank and a dollar sign but no thousands separator.
    EXPECT_EQ(dialog.FeeBox(kFeeCollection), " $1234.50");
    EXPECT_EQ(dialog.ClerkText(), "none");
    EXPECT_TRUE(dialog.Check(EShowInfoCheck::CoverSheet));
    EXPECT_FALSE(dialog.Check(EShowInfoCheck::ListFullFees));
    // Master judges in master order, then the show's judges the master lacks.
    EXPECT_EQ(dialog.JudgeNames(), (std::vector<std::string>{"Able Judge", "Cara Judge", "Bo Judge"}));
    EXPECT_EQ(dialog.Page(), 0);
    EXPECT_FALSE(dialog.PrevEnabled());
}

// Taking in the clerk is not part of Ok: even a cancelled dialog leaves the person in the show's
// list, marked used and with the street written out. The record already named the clerk, so this
// does not count as a change.
TEST_F(ShowInfoDlgTest, AClerkKnownOnlyToTheMasterListIsTakenInAtOnce) {
    m_show.SetEntryClerk(40);
    m_host.QueueDialogAnswer(CDialogAnswer::Cancel());
    CShowInfoDlg dialog = Open();
    EXPECT_EQ(m_host.RunDialog(dialog), EDialogResult::Cancel);
    const CPerson* clerk = m_people.FindById(40);
    ASSERT_NE(clerk, nullptr);
    EXPECT_TRUE(clerk->IsUsed());
    EXPECT_EQ(clerk->Street(), "7 Main Street");
    EXPECT_EQ(dialog.ClerkText(), "Kay Keeper");
    EXPECT_FALSE(dialog.Changed());
    EXPECT_EQ(m_show.EntryClerk(), 40);
}

TEST_F(ShowInfoDlgTest, JudgeRowsFromTheRings) {
    m_show.SetNumberOfRings(3);
    CRing& one = *m_show.Ring(1);  // one judge for everything
    // Fills each slot up to the special one with one judge, so the whole ring folds into a single
    // row with its four checks set.
    for (int slot = 0; slot <= kSlotSpecial; ++slot) one.SetJudge(slot, -1);
    CRing& two = *m_show.Ring(2);  // kittens split between two judges, specialty champions
    two.SetJudge(kSlotKittenLonghair, -2);
    two.SetJudgingType(kSlotKittenLonghair, kJudgingLonghair);
    two.SetJudge(kSlotKittenShorthair, -3);
    two.SetJudgingType(kSlotKittenShorthair, kJudgingShorthair);
    two.SetJudge(kSlotChampionshipLonghair, -3);
    two.SetJudge(kSlotChampionshipShorthair, -3);
    two.SetJudgingType(kSlotChampionshipShorthair, kJudgingSpecialty);
    two.SetJudge(kSlotHouseholdPets, 8);          // not a judge's id
    m_show.Ring(3)->SetJudge(kSlotSpecial, -77);  // a judge nobody knows
    CShowInfoDlg dialog = Open();
    // Ring 1 gives one row, ring 2 three (Bo, Cara and the one without a judge) and ring 3 one.
    ASSERT_EQ(dialog.FilledRows(), 5);
    const CJudgeRows& rows = dialog.Rows();
    CJudgeRow all{"1", 1, 1, 1, 1, true, true, true, true};
    EXPECT_EQ(rows[0], all);
    EXPECT_EQ(rows[1], (CJudgeRow{"2", 3, kJudgingLonghair, 0, 0}));
    EXPECT_EQ(rows[2], (CJudgeRow{"2", 2, kJudgingShorthair, kJudgingSpecialty, 0}));
    // The positive id 8 is shown as no judge, choice 0, yet the slot still gets a row with its
    // household pets check.
    EXPECT_EQ(rows[3], (CJudgeRow{"2", 0, 0, 0, 0, false, false, true, false}));
    // An unknown judge shows as -1 rather than 0, which keeps it apart from a slot with no judge.
    EXPECT_EQ(rows[4], (CJudgeRow{"3", -1, 0, 0, 0, false, false, false, true}));
    EXPECT_EQ(rows[5], CJudgeRow{});
}

TEST_F(ShowInfoDlgTest, MoreRingAndJudgePairsThanRowsShowTheFirstTwelve) {
    m_show.SetNumberOfRings(8);
    // Two judges in each of 8 rings make 16 pairs. Twelve rows hold those of rings 1 to 6, so
    // rings 7 and 8 have no row, and storing the rows must not clear them.
    for (int ring = 1; ring <= 8; ++ring) {
        m_show.Ring(ring)->SetJudge(kSlotKittenLonghair, -1);
        m_show.Ring(ring)->SetJudge(kSlotKittenShorthair, -3);
    }
    CShowInfoDlg dialog = Open();
    EXPECT_EQ(dialog.FilledRows(), 12);
    EXPECT_EQ(dialog.Rows()[11].ring, "6");
    dialog.OnOk();
    // Rings past the last row keep what they had.
    EXPECT_EQ(m_show.Ring(7)->Judge(kSlotKittenShorthair), -3);
    EXPECT_EQ(m_show.Ring(6)->Judge(kSlotKittenShorthair), -3);
    // Each judge of ring 1 keeps the half it had.
    EXPECT_EQ(m_show.Ring(1)->Judge(kSlotKittenLonghair), -1);
    EXPECT_EQ(m_show.Ring(1)->Judge(kSlotKittenShorthair), -3);
}

// Opening and OK without a change leave every judge where it was, whatever
// types the halves carry.
TEST_F(ShowInfoDlgTest, OkWithoutChangesKeepsEveryJudge) {
    struct CCase {
        const char* name;
        int longType, shortType;
        std::int32_t longJudge, shortJudge;
        // If one judge holds both halves, the types decide between allbreed and specialty. If a
        // judge holds one half, that half is shown whatever its type says: two judges with
        // allbreed types still show longhair first.
        int shown;  // the first row's champion choice
    } const cases[] = {
        {"one judge, allbreed", kJudgingAllbreed, kJudgingAllbreed, -1, -1, kJudgingAllbreed},
        {"one judge, longhair and shorthair halves", kJudgingLonghair, kJudgingShorthair, -1, -1, kJudgingSpecialty},
        {"one judge, shorthair type on both", kJudgingShorthair, kJudgingShorthair, -1, -1, kJudgingSpecialty},
        {"two judges, allbreed types", kJudgingAllbreed, kJudgingAllbreed, -1, -2, kJudgingLonghair},
        {"two judges, half types", kJudgingLonghair, kJudgingShorthair, -1, -2, kJudgingLonghair},
        {"longhair half only", kJudgingSpecialty, kJudgingAllbreed, -2, 0, kJudgingLonghair},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CShow show;
        show.SetNumberOfRings(1);
        CRing& ring = *show.Ring(1);
        ring.SetJudge(kSlotChampionshipLonghair, c.longJudge);
        ring.SetJudgingType(kSlotChampionshipLonghair, c.longType);
        ring.SetJudge(kSlotChampionshipShorthair, c.shortJudge);
        ring.SetJudgingType(kSlotChampionshipShorthair, c.shortType);
        CShowInfoDlg dialog(m_host, show, m_people, m_master, m_settings, DialogScaleFor(1));
        EXPECT_EQ(dialog.Rows()[0].champion, c.shown);
        // The row holds less than the ring's two types do, so what is compared after storing is
        // the judges, not the types.
        dialog.OnOk();
        EXPECT_EQ(ring.Judge(kSlotChampionshipLonghair), c.longJudge);
        EXPECT_EQ(ring.Judge(kSlotChampionshipShorthair), c.shortJudge);
    }
}

TEST_F(ShowInfoDlgTest, RowsStoreTheirJudgesAndClasses) {
    m_show.SetNumberOfRings(4);
    // This slot gives ring 4 a row at opening, which the first assignment below overwrites. Ring 4
    // is then left with no row of its own when OnOk stores them.
    m_show.Ring(4)->SetJudge(kSlotProvisional, -2);
    CShowInfoDlg dialog = Open();
    // After the ring and the judge choice come the kitten, champion and premiership choices, then
    // the checks for provisional, miscellaneous, household pets and special.
    dialog.Row(0) = {"1", 2, kJudgingAllbreed, 0, kJudgingLonghair, true, false, false, true};  // Cara, master only
    dialog.Row(1) = {"1", 3, 0, kJudgingShorthair, kJudgingShorthair, false, true, false, false};
    dialog.Row(2) = {"6", 0};                     // raises the rings, stores no judge
    dialog.Row(3) = {"9", 1, kJudgingAllbreed};   // no such ring
    dialog.Row(4) = {"2", -1, kJudgingAllbreed};  // no judge item
    dialog.OnOk();
    const CRing& one = *m_show.Ring(1);
    EXPECT_EQ(one.Judge(kSlotKittenLonghair), -3);
    EXPECT_EQ(one.Judge(kSlotKittenShorthair), -3);
    EXPECT_EQ(one.JudgingType(kSlotKittenShorthair), kJudgingAllbreed);
    EXPECT_EQ(one.Judge(kSlotChampionshipLonghair), 0);
    // The shorthair choice fills its own half only: the longhair championship slot stays 0 while
    // this one gets Bo.
    EXPECT_EQ(one.Judge(kSlotChampionshipShorthair), -2);
    EXPECT_EQ(one.JudgingType(kSlotChampionshipShorthair), kJudgingShorthair);
    EXPECT_EQ(one.Judge(kSlotPremiershipLonghair), -3);
    EXPECT_EQ(one.JudgingType(kSlotPremiershipLonghair), kJudgingLonghair);
    EXPECT_EQ(one.Judge(kSlotPremiershipShorthair), -2);  // the later row wins
    EXPECT_EQ(one.Judge(kSlotProvisional), -3);
    EXPECT_EQ(one.Judge(kSlotMiscellaneous), -2);
    EXPECT_EQ(one.Judge(kSlotSpecialSecond), -3);
    EXPECT_EQ(m_show.Ring(4)->Judge(kSlotProvisional), 0);  // reset: ring 4 had a row
    EXPECT_EQ(m_show.Ring(2)->Judge(kSlotKittenLonghair), 0);
    // Row "6" raised the count from 4, while row "9" did not raise it further, as a show has at
    // most 8 rings.
    EXPECT_EQ(m_show.NumberOfRings(), 6);
    // The master judge is now one of the show's people, marked used.
    const CPerson* cara = m_people.FindById(-3);
    ASSERT_NE(cara, nullptr);
    EXPECT_TRUE(cara->IsUsed());
    // The three from the setup and Cara. Bo was one of the show's people already and is not added
    // again.
    EXPECT_EQ(m_people.Size(), 4u);
}

// A fee typed with half a cent is kept as the cents it shows, as the
// form keeps a typed Paid.
TEST_F(ShowInfoDlgTest, FeesAreKeptToTheCentTheyShow) {
    CShowInfoDlg dialog = Open();
    dialog.SetFeeBox(kFeeFirstEntry, "$2.125");
    dialog.SetFeeBox(kFeeSecondEntry, "0.375");
    dialog.OnOk();
    // Both amounts lie exactly between two cents and go to the even one: 2.125 becomes 2.12, but
    // 0.375 becomes 0.38.
    EXPECT_EQ(m_show.Fee(kFeeFirstEntry), CMoney::FromCents(212));
    EXPECT_EQ(m_show.Fee(kFeeSecondEntry), CMoney::FromCents(38));
    EXPECT_EQ(Open().FeeBox(kFeeFirstEntry), " $2.12");
}

TEST_F(ShowInfoDlgTest, CancelStoresNothingAndTakesNobodyIn) {
    // Touches each kind of thing OK would store: the record, a judge who would be taken in from
    // the master list, and the mail server setting.
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Club Name", "Other"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Row 1 Ring", "1"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Row 1 Judge", "Cara Judge"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Row 1 Kitten", "AB"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("ISP (SMTP) Address", "smtp.example.org"));
    m_host.QueueDialogAnswer(CDialogAnswer::Button("Cancel"));
    CShowInfoDlg dialog = Open();
    EXPECT_EQ(m_host.RunDialog(dialog), EDialogResult::Cancel);
    // Makes sure the answers really were typed; refused ones would leave the record unchanged too.
    EXPECT_FALSE(m_host.HadRefusedDialogAnswer());
    EXPECT_EQ(m_show.ClubName(), "Buckeye");
    EXPECT_EQ(m_people.Size(), 3u);
    EXPECT_EQ(m_settings.MailServer(), "");
    EXPECT_FALSE(dialog.Changed());
}

// The limits differ by box: rings 1 to 8, minimum wins 0 to 9, first page 0 to 999. The month is
// held to 16 bits alone, so 99999 becomes 32767 and -1 is kept as it is.
TEST_F(ShowInfoDlgTest, NumberBoxesAreReadWithinWhatTheRecordHolds) {
    struct CCase {
        const char* name;
        const char* rings;
        const char* ringToPrint;
        const char* bbWins;
        const char* page;
        const char* month;
        int storedRings, storedRingToPrint, storedBBWins, storedPage, storedMonth;
    } const cases[] = {
        {"typical", "3", "2", "1", "5", "3", 3, 2, 1, 5, 3},
        {"too many rings, ring to print past them", "12", "9", "2", "1", "12", 8, 8, 2, 1, 12},
        {"ring to print past the rings stored", "3", "5", "0", "7", "1", 3, 3, 0, 7, 1},
        {"zeros", "0", "0", "0", "0", "0", 1, 1, 0, 0, 0},
        {"not numbers", "abc", "x", "y", "z", "May", 1, 1, 0, 0, 0},
        // The first page stops at the last one a catalog may start on.
        {"beyond 16 bits", "99999", "99999", "99999", "99999", "99999", 8, 8, 9, 999, 32767},
        {"negative", "-3", "-1", "-4", "-2", "-1", 1, 1, 0, 0, -1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CShow show;
        CShowInfoDlg dialog(m_host, show, m_people, m_master, m_settings, DialogScaleFor(1));
        dialog.SetBox(EShowInfoBox::Rings, c.rings);
        // The ring to print is limited by the number of rings typed in the same dialog, not by the
        // 6 a new show has: with 3 rings typed, a 5 becomes 3. The rings therefore have to be
        // settled first.
        dialog.SetBox(EShowInfoBox::RingToPrint, c.ringToPrint);
        dialog.SetBox(EShowInfoBox::MinimumBBWins, c.bbWins);
        dialog.SetBox(EShowInfoBox::FirstPage, c.page);
        dialog.SetBox(EShowInfoBox::Month, c.month);
        dialog.OnOk();
        EXPECT_EQ(show.NumberOfRings(), c.storedRings);
        EXPECT_EQ(show.RingToPrint(), c.storedRingToPrint);
        EXPECT_EQ(show.StoredMinimumBBWins(), c.storedBBWins);
        EXPECT_EQ(show.FirstCatalogPage(), c.storedPage);
        EXPECT_EQ(show.ShowMonth(), c.storedMonth);
        EXPECT_TRUE(dialog.Changed());
    }
}

TEST_F(ShowInfoDlgTest, FeesAreReadAsAmounts) {
    struct CCase {
        const char* typed;
        // A float, so the large amount is expected with the same loss of precision the stored one
        // has. "1e40" gives 1 because reading stops at the "e", and extra dollar signs and blanks
        // in front are passed over.
        float stored;
    } const cases[] = {
        {" $45.00", 45.0f}, {"$ $ 12.5", 12.5f}, {"abc", 0.0f},    {"nan", 0.0f},
        {"1e40", 1.0f},     {"12.345", 12.35f},  {"-5.00", -5.0f}, {"99999999999999", 99999999999999.0f},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        CShowInfoDlg dialog = Open();
        dialog.SetFeeBox(kFeeSecondEntry, c.typed);
        dialog.OnOk();
        EXPECT_EQ(m_show.Fee(kFeeSecondEntry), CMoney::FromAmount(c.stored));
    }
}

TEST_F(ShowInfoDlgTest, MessagesAreCutIntoTheirLines) {
    CShowInfoDlg dialog = Open();
    dialog.SetBox(EShowInfoBox::Cover, Lines(14));
    // A lone "\n", a lone "\r" and the pair "\r\n" each end one line. Two pairs in a row therefore
    // leave one empty line, at index 3.
    dialog.SetBox(EShowInfoBox::Confirmation, "one\ntwo\rthree\r\n\r\nfive");
    dialog.OnOk();
    EXPECT_EQ(m_show.CoverLine(0), "line 1");
    EXPECT_EQ(m_show.CoverLine(11), "line 12");
    EXPECT_EQ(m_show.ConfirmationLine(0), "one");
    EXPECT_EQ(m_show.ConfirmationLine(1), "two");
    EXPECT_EQ(m_show.ConfirmationLine(2), "three");
    EXPECT_EQ(m_show.ConfirmationLine(3), "");
    EXPECT_EQ(m_show.ConfirmationLine(4), "five");
    EXPECT_EQ(m_show.ConfirmationLine(5), "");

    CShowInfoDlg shorter = Open();
    shorter.SetBox(EShowInfoBox::Cover, Lines(3));
    shorter.OnOk();
    EXPECT_EQ(m_show.CoverLine(2), "line 3");
    EXPECT_EQ(m_show.CoverLine(3), "");
    EXPECT_EQ(m_show.CoverLine(11), "");
}

TEST_F(ShowInfoDlgTest, ChecksAndTheMailServer) {
    CShowInfoDlg dialog = Open();
    // Toggling turns a check over from what the record had: full fees go from off to on, and the
    // cover sheet from on to off.
    dialog.ToggleCheck(EShowInfoCheck::ListFullFees);
    dialog.ToggleCheck(EShowInfoCheck::CoverSheet);
    dialog.OnOk();
    EXPECT_TRUE(m_show.ListFullFees());
    EXPECT_FALSE(m_show.CoverSheet());
    EXPECT_TRUE(m_show.EntriesOnCover());
    // The server setting is written only when it changed.
    EXPECT_EQ(m_store.GetText(kSettingsSection, kMailServerKey, "unset"), "unset");
    CShowInfoDlg again = Open();
    again.SetBox(EShowInfoBox::MailServer, "smtp.example.org");
    again.OnOk();
    EXPECT_EQ(m_store.GetText(kSettingsSection, kMailServerKey, ""), "smtp.example.org");
}

TEST_F(ShowInfoDlgTest, EntryClerkComesFromTheMasterListOrTheShow) {
    // Row 3 of the master list (in name order) is Kay Keeper.
    m_host.QueueDialogAnswer(CDialogAnswer::Button("Entry Clerk"));
    // This answer goes to the people list that the Entry Clerk button opens; the Ok after it
    // closes the show info dialog.
    m_host.QueueDialogAnswer(CDialogAnswer::Pick(3));
    m_host.QueueDialogAnswer(CDialogAnswer::Ok());
    CShowInfoDlg dialog = Open();
    EXPECT_EQ(m_host.RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(m_show.EntryClerk(), 40);
    EXPECT_TRUE(m_people.FindById(40)->IsUsed());
    EXPECT_EQ(m_host.Dialogs(), (std::vector<std::string>{"Show Info", "People"}));

    // Nothing chosen from the master list: the show's people come next.
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::Cancel());
    host.QueueDialogAnswer(CDialogAnswer::Pick(3));
    CShowInfoDlg second(host, m_show, m_people, m_master, m_settings, DialogScaleFor(1));
    // Called without running the dialog, so the host's two answers and two recorded dialogs belong
    // to the two people lists.
    second.OnEntryClerk();
    EXPECT_EQ(second.ClerkId(), m_people.At(2).Id());
    EXPECT_EQ(host.Dialogs().size(), 2u);
}

// With nobody in the master list its dialog is skipped, so the first answer already goes to the
// show's people and one dialog is recorded.
TEST_F(ShowInfoDlgTest, AnEmptyMasterListOpensTheShowsPeopleAtOnce) {
    CPeople empty;
    m_host.QueueDialogAnswer(CDialogAnswer::Pick(3));  // Owner, Olive
    CShowInfoDlg dialog(m_host, m_show, m_people, empty, m_settings, DialogScaleFor(1));
    dialog.OnEntryClerk();
    EXPECT_EQ(dialog.ClerkId(), 8);
    EXPECT_EQ(dialog.ClerkText(), "Olive Owner");
    EXPECT_EQ(m_host.Dialogs().size(), 1u);
}

TEST_F(ShowInfoDlgTest, PagesTurnWithinTheirRangeAndByTheTabs) {
    CShowInfoDlg dialog = Open();
    // Tab positions are in dialog units, a quarter of the base width and an eighth of the base
    // height. With 8 and 16 both units are 2 pixels, so the edges lie at 4, 64, 124, 184 and 248.
    dialog.Tabs().SetBaseUnits(8, 16);
    // Tabs from 4 units down less a pixel to 13 down; edges at 2, 32, 62,
    // 92 and 124 units across.
    EXPECT_EQ(dialog.Tabs().Top(), 7);
    EXPECT_EQ(dialog.Tabs().Bottom(), 26);
    struct CCase {
        int x, y, page;
    } const hits[] = {{70, 10, 1},   {63, 10, 0},   {64, 10, -1}, {65, 10, 1}, {130, 25, 2}, {130, 7, -1},
                      {130, 26, -1}, {248, 20, -1}, {247, 20, 3}, {4, 20, -1}, {5, 20, 0}};
    // The edges themselves belong to no tab: 63 is page 0, 64 is none and 65 is page 1. Down the
    // screen, 7 and 26 are outside while 25 is still inside.
    for (const auto& h : hits) EXPECT_EQ(dialog.Tabs().HitTest(h.x, h.y), h.page) << h.x << "," << h.y;
    // 200 lies between 184 and 248, which is the last tab, page 3.
    dialog.MouseDown(200, 20);
    EXPECT_EQ(dialog.Page(), 3);
    EXPECT_FALSE(dialog.NextEnabled());
    dialog.Next();
    EXPECT_EQ(dialog.Page(), 3);
    dialog.Prev();
    dialog.Prev();
    dialog.Prev();
    // The fourth step back from page 3 has nowhere to go and leaves the dialog on page 0.
    dialog.Prev();
    EXPECT_EQ(dialog.Page(), 0);
}

}  // namespace

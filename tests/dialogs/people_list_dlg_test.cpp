/*
 * Drives the people list dialog without a screen: it is built over three people, then either
 * called directly or run by a scripted host that feeds it queued answers. The checks read back its
 * rows, layout, drawn text and chosen person. Select and DrawRow count rows from 0 while Pick
 * counts from 1, so Select(1) and Pick(2) mean the same row. Rows stand in name order whatever the
 * case, but ids follow the order of adding: row 1 is "Brown, Ann" with id 1. The dialog works on
 * the people themselves, so selecting, adding and editing change m_people.
 */
#include "dialogs/people_list_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "people_dialogs_fixture.h"
#include "support/show_builder.h"

namespace {

// Reads the rows as the dialog currently lists them, so the result follows the mode, a search or a
// person added by New.
std::vector<std::string> Names(const CPeopleListDlg& dialog) {
    std::vector<std::string> names;
    for (const CPerson* person : dialog.Rows()) names.push_back(person->Name());
    return names;
}

// Captions keep their "&" marks and the order of the layout, which starts at the right edge of the
// dialog.
std::vector<std::string> Captions(const CPeopleListDlg& dialog) {
    std::vector<std::string> captions;
    for (const CPeopleButton& button : dialog.Layout().buttons) captions.push_back(button.caption);
    return captions;
}

// Googletest builds a new fixture for each test, so a test may add or edit people without
// upsetting the ids and row numbers that another one counts on.
class PeopleListDlgTest : public testing::Test {
protected:
    PeopleListDlgTest() { FillPeople(m_people); }

    CScriptedHost m_host;
    CPeople m_people;
};

// Exhibitors admits the person with a list number, Owners the one marked used, and People admits
// everybody, so the setup in FillPeople decides the expected names. The master flag leaves the
// names as they are and takes away Edit and New.
TEST_F(PeopleListDlgTest, ModesAdmitTheirPeopleInNameOrderWithTheirButtons) {
    using V = std::vector<std::string>;
    struct CCase {
        EPeopleListMode mode;
        bool master;
        const char* title;
        V names;
        V buttons;  // right to left
        // Not simply the number of names: one name gives one row, but three names in People mode
        // give four.
        int rows;
    } const cases[] = {
        {EPeopleListMode::Exhibitors, false, "Exhibitors", {"Brown, Ann"}, {"&Cancel", "&Select"}, 1},
        {EPeopleListMode::Owners, false, "Owners", {"adams, bob"}, {"&Cancel", "&Select", "&Exhib."}, 1},
        {EPeopleListMode::People,
         false,
         "People",
         {"adams, bob", "Brown, Ann", "Clark, Cy"},
         {"&Cancel", "&Select", "&Edit", "&New"},
         4},
        {EPeopleListMode::People, true, "People", {"adams, bob", "Brown, Ann", "Clark, Cy"}, {"&Cancel", "&Select"}, 4},
    };
    for (const CCase& c : cases) {
        // Two cases share the title "People", so a failure there is told apart by its names and
        // buttons.
        SCOPED_TRACE(c.title);
        CPeopleListDlg dialog(m_host, m_people, c.mode, DialogScaleFor(1), c.master);
        EXPECT_EQ(dialog.Title(), c.title);
        EXPECT_EQ(Names(dialog), c.names);
        EXPECT_EQ(Captions(dialog), c.buttons);
        EXPECT_EQ(dialog.Layout().rows, c.rows);
    }
}

// With the 22 added here the list holds 25 people yet shows 10 rows, so the row count does not
// grow with the list without end.
TEST_F(PeopleListDlgTest, RowsAreCountedFromThePeopleAndButtonsPlacedFromTheScale) {
    for (int i = 0; i < 22; ++i) AddPerson(m_people, "Zed, " + std::to_string(i));
    CPeopleListDlg many(m_host, m_people, EPeopleListMode::People, DialogScaleFor(4));
    const CPeopleListLayout& l = many.Layout();
    EXPECT_EQ(l.rows, 10);
    EXPECT_EQ(l.lineHeight, 30);
    EXPECT_EQ(l.listWidth, 500);
    // With L = 30 the list is 10 * 30 + 4 = 304 high, and the details fill the space from there to
    // (10 + 4) * 30 = 420.
    EXPECT_EQ(l.list, (CRect{0, 0, 500, 304}));
    EXPECT_EQ(l.details, (CRect{0, 304, 500, 420}));
    // Buttons 98 wide and L + 12 high, their top at (rows + 4) * L + L / 6 - 2,
    // 6 apart (B / 16), right to left from 2 pixels inside the edge.
    ASSERT_EQ(l.buttons.size(), 4u);
    // The top is 420 + 30 / 6 - 2 = 423 and the bottom 423 + 42 = 465. The first button ends at
    // 500 - 2 = 498 and starts at 400; the second ends 6 before that, at 394. Two more steps of 98
    // + 6 bring the right edge of the fourth to 186.
    EXPECT_EQ(l.buttons[0].rect, (CRect{400, 423, 498, 465}));
    EXPECT_EQ(l.buttons[1].rect, (CRect{296, 423, 394, 465}));
    EXPECT_EQ(l.buttons[3].rect, (CRect{88, 423, 186, 465}));
    // The client area has to reach the bottom of the buttons, or they would be cut off.
    EXPECT_GE(l.clientHeight, 465);
}

// Selecting is not a mere highlight: it rewrites the stored street, here "12 Oak St" to "12 Oak
// Street", before the details are drawn. Code that selects a row must expect the person to change.
TEST_F(PeopleListDlgTest, SelectingWritesOutTheStreetAndShowsTheAddress) {
    CPeopleListDlg dialog(m_host, m_people, EPeopleListMode::People, DialogScaleFor(1));
    dialog.Select(1);
    // Comparing pointers shows that Chosen is the person held in m_people and not a copy.
    ASSERT_EQ(dialog.Chosen(), m_people.FindById(1));
    EXPECT_EQ(dialog.Chosen()->Street(), "12 Oak Street");
    CRecordingDevice device(CRecordingDevice::LetterCaps(96));
    // The list ends at 4 * 17 + 4 = 72, and 17 / 6 = 2 puts the first line at 74; the others
    // follow 17 apart.
    dialog.DrawDetails(device);
    // L = 17: the panel from 4 rows down, the lines at L / 6 below its top.
    const std::vector<std::string> expected = {"text 5 74 12 Oak Street", "text 5 91 Dayton, OH   45402",
                                               "text 5 108 x@example.org", "text 5 125 937-555-0100"};
    std::vector<std::string> texts;
    // Keeps the text lines and passes over frames and fills, so a change in how the panel is
    // painted does not fail this test.
    for (const std::string& line : device.Lines())
        if (line.rfind("text ", 0) == 0) texts.push_back(line);
    EXPECT_EQ(texts, expected);
    // A row past the end clears the choice instead of keeping the earlier one.
    dialog.Select(7);
    EXPECT_EQ(dialog.Chosen(), nullptr);
}

// The nameless person sorts first, so row 0 shows the "(no name)" text and row 1 the 120 letters.
TEST_F(PeopleListDlgTest, LongAndEmptyTextsStayInsideTheirRowAndPanel) {
    CPeople people;
    CPersonSpec longer{std::string(120, 'W'), 1};
    longer.street = std::string(120, 'S');
    people.Add(MakePerson(longer));
    people.Add(MakePerson({"", 2}));
    CPeopleListDlg dialog(m_host, people, EPeopleListMode::People, DialogScaleFor(1));
    CRecordingDevice device({});
    const CRect row{0, 0, dialog.Layout().details.right, 17};
    for (int i = 0; i < 2; ++i) dialog.DrawRow(device, row, i, false);
    dialog.Select(1);
    ASSERT_EQ(dialog.Chosen(), people.FindById(1));
    dialog.DrawDetails(device);
    const std::string drawn = device.Text();
    EXPECT_NE(drawn.find("(no name)"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("WWW..."), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("SSS..."), std::string::npos) << drawn;
    // The dots alone would not prove a cut; the full run of letters must also be absent from what
    // was drawn, in the row as well as in the panel.
    EXPECT_EQ(drawn.find(std::string(120, 'W')), std::string::npos);
    EXPECT_EQ(drawn.find(std::string(120, 'S')), std::string::npos);
}

// An Ok result does not promise a person. Exhib. closes with Ok, id 0 and the exhibitor flag set,
// and Select with no row chosen closes with Ok and id 0, so a caller has to look at the id and the
// flag too.
TEST_F(PeopleListDlgTest, WhatEachWayOfClosingGivesBack) {
    struct CCase {
        const char* name;
        EPeopleListMode mode;
        CDialogAnswer answer;
        std::int32_t id;
        bool exhibitor;
        EDialogResult result;
    } const cases[] = {
        {"pick", EPeopleListMode::People, CDialogAnswer::Pick(3), 3, false, EDialogResult::Ok},
        {"cancel", EPeopleListMode::People, CDialogAnswer::Cancel(), 0, false, EDialogResult::Cancel},
        {"exhib", EPeopleListMode::Owners, CDialogAnswer::Button("Exhib."), 0, true, EDialogResult::Ok},
        {"select nobody", EPeopleListMode::Exhibitors, CDialogAnswer::Button("Select"), 0, false, EDialogResult::Ok},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A host for each case keeps an answer left over from one case from being fed to the next.
        CScriptedHost host;
        host.QueueDialogAnswer(c.answer);
        CPeopleListDlg dialog(host, m_people, c.mode, DialogScaleFor(2));
        EXPECT_EQ(host.RunDialog(dialog), c.result);
        EXPECT_EQ(dialog.ChosenId(), c.id);
        EXPECT_EQ(dialog.Exhibitor(), c.exhibitor);
        EXPECT_FALSE(host.HadRefusedDialogAnswer());
    }
}

// A button the mode lacks cannot be pressed through the script either. The host notes the refusal,
// the run ends as Cancel and nobody is added.
TEST_F(PeopleListDlgTest, AnswersTheModeHasNoButtonForAreRefused) {
    CPeopleListDlg dialog(m_host, m_people, EPeopleListMode::Exhibitors, DialogScaleFor(1));
    m_host.QueueDialogAnswer(CDialogAnswer::Button("New"));
    EXPECT_EQ(m_host.RunDialog(dialog), EDialogResult::Cancel);
    EXPECT_TRUE(m_host.HadRefusedDialogAnswer());
    EXPECT_EQ(m_people.Size(), 3u);
}

TEST_F(PeopleListDlgTest, NewAddsTheTypedPersonLastNameFirstInSortedPlace) {
    // One queue serves nested dialogs: New opens the person dialog, which takes the name, the area
    // code and the Ok, and the Pick then goes to the list again. It picks row 2 because "Baker,
    // Bea" sorts between adams and Brown, so the rows must have been rebuilt by then.
    m_host.QueueDialogAnswer(CDialogAnswer::Button("New"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Name", "Bea Baker"));
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("Area Code", "212"));
    m_host.QueueDialogAnswer(CDialogAnswer::Ok());
    m_host.QueueDialogAnswer(CDialogAnswer::Pick(2));
    CPeopleListDlg dialog(m_host, m_people, EPeopleListMode::People, DialogScaleFor(1));
    EXPECT_EQ(m_host.RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(m_host.PendingDialogAnswers(), 0u);
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"adams, bob", "Baker, Bea", "Brown, Ann", "Clark, Cy"}));
    ASSERT_NE(dialog.Chosen(), nullptr);
    EXPECT_EQ(dialog.Chosen()->Name(), "Baker, Bea");
    // The new person gets the next id after the three already there, although it stands second in
    // the list.
    EXPECT_EQ(dialog.ChosenId(), 4);
    EXPECT_EQ(dialog.Chosen()->AreaCode(), 212);
    EXPECT_EQ(dialog.Chosen()->Region(), 0);  // the empty region box has the last word
    EXPECT_EQ(m_host.Dialogs(), (std::vector<std::string>{"People", "Person"}));
}

// A street without a name is not enough to make a person, whether the dialog is left by Ok or by
// Cancel. Both rounds share m_people, so a person added by the first would show in the second as
// well.
TEST_F(PeopleListDlgTest, NewLeftWithoutANameAddsNobody) {
    for (const CDialogAnswer& close : {CDialogAnswer::Ok(), CDialogAnswer::Cancel()}) {
        CScriptedHost host;
        host.QueueDialogAnswer(CDialogAnswer::Button("New"));
        host.QueueDialogAnswer(CDialogAnswer::TextInto("Street", "9 Pine Ln"));
        host.QueueDialogAnswer(close);
        host.QueueDialogAnswer(CDialogAnswer::Cancel());
        CPeopleListDlg dialog(host, m_people, EPeopleListMode::People, DialogScaleFor(1));
        host.RunDialog(dialog);
        EXPECT_EQ(m_people.Size(), 3u);
        EXPECT_EQ(host.PendingDialogAnswers(), 0u);
    }
}

TEST_F(PeopleListDlgTest, EditChangesThePersonInPlace) {
    CPeopleListDlg dialog(m_host, m_people, EPeopleListMode::People, DialogScaleFor(1));
    // Press calls the button's action directly, with no run of the list, so Dialogs() records only
    // what the press itself opens.
    dialog.Press(EPeopleButton::Edit);  // nobody selected: nothing
    EXPECT_TRUE(m_host.Dialogs().empty());
    dialog.Select(2);
    // Taken after Select, so that the difference below comes from the edit and not from the
    // selection.
    const int revision = dialog.Revision();
    m_host.QueueDialogAnswer(CDialogAnswer::TextInto("City", "Xenia"));
    m_host.QueueDialogAnswer(CDialogAnswer::Ok());
    dialog.Press(EPeopleButton::Edit);
    EXPECT_TRUE(dialog.IsOpen());
    EXPECT_EQ(m_people.FindById(3)->City(), "Xenia");
    EXPECT_NE(dialog.Revision(), revision);
    // Edit uses the EPerson template, the one with the fixed name, where New uses Person.
    EXPECT_EQ(m_host.Dialogs(), (std::vector<std::string>{"EPerson"}));
}

// The candidates need not belong to one list: the result is the very pointer passed in. They are
// sorted by name whatever the case, so Pick(1) gives "smith, al" although it was passed second.
TEST(PeopleChooserTest, ChoosesAmongPeopleOfSeveralLists) {
    CPeople show, master;
    CPerson& inShow = AddPerson(show, "Smith, Zoe", "", 937, 5);
    CPerson& inMaster = AddPerson(master, "smith, al", "", 937, 900);
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::Pick(1));
    EXPECT_EQ(ChoosePerson(host, {&inShow, &inMaster}, DialogScaleFor(1)), &inMaster);
    host.QueueDialogAnswer(CDialogAnswer::Button("New"));  // a plain list has nothing to add to
    EXPECT_EQ(ChoosePerson(host, {&inShow, &inMaster}, DialogScaleFor(1)), nullptr);
    EXPECT_TRUE(host.HadRefusedDialogAnswer());
    EXPECT_EQ(host.Dialogs(), (std::vector<std::string>{"People", "People"}));
}

}  // namespace

namespace {

// Each row shows the phone and the city beside the name, and the search
// finds people by any of them; the phone by its digits alone too.
TEST_F(PeopleListDlgTest, RowsShowPhoneAndCityAndTheSearchFindsByThem) {
    // Moves one person out of Dayton, so that the two city searches below give different answers.
    m_people.FindByNames("Clark, Cy", 0).front()->SetCity("Toledo");
    CPerson& adams = *m_people.FindByNames("adams, bob", 0).front();
    adams.SetAreaCode(614);
    adams.SetPhone("555-7777");
    CPeopleListDlg dialog(m_host, m_people, EPeopleListMode::People, DialogScaleFor(1));
    CRecordingDevice device({});
    // Row 0 is adams, whose area code and phone were set before the dialog was built.
    dialog.DrawRow(device, {0, 0, 600, 20}, 0, false);
    const std::string drawn = device.Text();
    for (const char* shown : {"adams, bob", "614 555-7777", "Dayton"})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << " in " << drawn;

    using V = std::vector<std::string>;
    struct Case {
        const char* typed;
        V found;
    };
    const Case cases[] = {
        {"BRO", {"Brown, Ann"}},    // the name, any case
        {"toledo", {"Clark, Cy"}},  // the city
        {"dayton", {"adams, bob", "Brown, Ann"}},
        {"614 555", {"adams, bob"}},     // the phone as written
        {"6145557777", {"adams, bob"}},  // and by its digits
        {"555-0100", {"Brown, Ann", "Clark, Cy"}},
        {"nobody", {}},
        {"", {"adams, bob", "Brown, Ann", "Clark, Cy"}},
    };
    for (const Case& c : cases) {
        // One dialog takes the searches in turn, and each looks through everybody again rather
        // than through the last result: the empty text after "nobody" brings back all three. Even
        // a single hit is not selected for the user.
        dialog.Search(c.typed);
        EXPECT_EQ(Names(dialog), c.found) << c.typed;
        EXPECT_EQ(dialog.Selection(), -1) << c.typed;
    }
}

}  // namespace

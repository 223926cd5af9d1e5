/*
 * Opens the person dialog on one record, fills its boxes directly or through the scripted host,
 * and checks what reaches the record. Text lives in the boxes until Ok, which converts and limits
 * it; Cancel drops it. The EPerson template shows a fixed name, while Person lets a name be typed
 * first name first and stores it last name first.
 */
#include "dialogs/person_dlg.h"

#include <gtest/gtest.h>

#include "headless/scripted_host.h"
#include "model/person.h"
#include "people_dialogs_fixture.h"

namespace {

TEST(PersonDlgTest, OpensWithTheNameFirstNameFirstAndEmptyZeroNumbers) {
    CPeople people;
    CPerson& person = AddPerson(people, "Lee, Ann & Bob", "1 Elm Rd", 0);
    // Sets the region to zero outright, so the empty box below is known to stand for a zero.
    person.SetRegion(0);
    CPersonDlg dialog(person, EPersonTemplate::EPerson);
    EXPECT_EQ(dialog.Box(EPersonBox::Name), "Ann & Bob Lee");
    EXPECT_EQ(dialog.Box(EPersonBox::AreaCode), "");
    EXPECT_EQ(dialog.Box(EPersonBox::Region), "");
    EXPECT_EQ(dialog.Box(EPersonBox::Zip), "45402");
    EXPECT_FALSE(dialog.NameEditable());
    // Setting the fixed name box is ignored without an error.
    dialog.SetBox(EPersonBox::Name, "Changed");
    EXPECT_EQ(dialog.Box(EPersonBox::Name), "Ann & Bob Lee");
}

// Numbers are limited, not rejected: 99999 is stored as 32767, the most a 16-bit area code holds,
// and negative or unreadable text becomes 0. A region of "77" is cut to its first digit before it
// is read.
TEST(PersonDlgTest, OkStoresTheBoxesWithinTheirLimits) {
    struct CCase {
        const char* name;
        const char* areaCode;
        const char* region;
        int storedArea;
        int storedRegion;
    } const cases[] = {
        {"area code gives no region when the box says none", "212", "", 212, 0},
        {"region as typed", "212", "5", 212, 5},
        {"not numbers", "abc", "x", 0, 0},
        {"too large for the record; the region box holds one digit", "99999", "77", 32767, 7},
        {"negative", "-5", "-2", 0, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPeople people;
        CPerson& person = AddPerson(people, "Lee, Ann");
        // Starts from an unmodified record, so that a change reported below comes from the dialog.
        person.SetModified(false);
        CPersonDlg dialog(person, EPersonTemplate::EPerson);
        dialog.SetBox(EPersonBox::AreaCode, c.areaCode);
        dialog.SetBox(EPersonBox::Region, c.region);
        // The long street makes each case a change, even those whose numbers stay at 0, and is
        // itself cut to 127 characters.
        dialog.SetBox(EPersonBox::Street, std::string(200, 's'));
        dialog.OnOk();
        EXPECT_EQ(person.AreaCode(), c.storedArea);
        EXPECT_EQ(person.Region(), c.storedRegion);
        EXPECT_EQ(person.Street(), std::string(127, 's'));
        EXPECT_TRUE(dialog.Changed());
        EXPECT_EQ(dialog.Result(), EDialogResult::Ok);
    }
}

TEST(PersonDlgTest, UnchangedOkAndCancelReportNoChange) {
    CPeople people;
    CPerson& person = AddPerson(people, "Lee, Ann", "1 Elm Rd", 937);
    person.SetModified(false);
    CPersonDlg same(person, EPersonTemplate::EPerson);
    // Ok stores the boxes even when nobody typed, so reading and writing them must give back the
    // same values for Changed to stay false.
    same.OnOk();
    EXPECT_FALSE(same.Changed());

    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Street", "2 Oak Ct"));
    host.QueueDialogAnswer(CDialogAnswer::Cancel());
    CPersonDlg cancelled(person, EPersonTemplate::EPerson);
    EXPECT_EQ(host.RunDialog(cancelled), EDialogResult::Cancel);
    EXPECT_FALSE(cancelled.Changed());
    EXPECT_EQ(person.Street(), "1 Elm Rd");
    // The fixed name takes no typing.
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Name", "Other"));
    // The refused typing is the last answer queued, and the run still ends without a closing
    // answer.
    CPersonDlg fixed(person, EPersonTemplate::EPerson);
    host.RunDialog(fixed);
    EXPECT_TRUE(host.HadRefusedDialogAnswer());
    EXPECT_EQ(person.Name(), "Lee, Ann");
}

TEST(PersonDlgTest, NewPersonTakesTheNameLastNameFirst) {
    // This person belongs to no list; the dialog writes straight into the record it was given.
    CPerson person;
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Name", "John Smith Jr."));
    host.QueueDialogAnswer(CDialogAnswer::TextInto("EMail", "js@example.org"));
    host.QueueDialogAnswer(CDialogAnswer::Ok());
    CPersonDlg dialog(person, EPersonTemplate::Person);
    EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Ok);
    // The suffix goes with the last name: "John Smith Jr." splits after "John".
    EXPECT_EQ(person.Name(), "Smith Jr., John");
    EXPECT_EQ(person.Email(), "js@example.org");
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(host.Dialogs().front(), "Person");
}

}  // namespace

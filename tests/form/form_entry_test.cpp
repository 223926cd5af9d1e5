// Keying an entry as the clerk does: the checks of Save, the look-ups
// while typing, the fees and the class and sex rules.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/document.h"
#include "app/rosk_app.h"
#include "model/breeds.h"
#include "model/colors.h"
#include "model/name_order.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "support/form_keys.h"
#include "support/run_cli.h"
#include "support/show_builder.h"
#include "support/temp_dir.h"

namespace {

// The pieces of a whole entry of a new owner; each field is reached by a
// click, so a piece left empty does not move the others.
struct CEntryKeys {
    // A valid entry by default: a test spoils one piece and leaves the rest. The code stays empty
    // because the first four digits of the registration already give the color class.
    std::string reg = "0101-000100";
    std::string code;
    std::string name = "felix";
    std::string month = "01", day = "02", year = "00";  // 16 months at the show of 5/10/2001
    std::string sire = "gc sire", dam = "ch dam";
    std::string area = "419", phone = "555-7777";
    std::string owner = "ann lee", street = "1 oak st", city = "toledo", zip = "43601";
    std::string classPath = "Open (champ)";
    // F9 marks the form as signed; without it Save asks whether it is. The fee mark likewise keeps
    // Save from asking about missing fees.
    std::string marks = "{F9}{menu Form/Fees/First Entry}";

    void Born(const char* m, const char* d, const char* y, const char* cls) {
        month = m;
        day = d;
        year = y;
        classPath = cls;
    }

    // Builds the keys in a fixed order: registration and color class, cat, parents, phone, owner,
    // address, then class and marks. The phone comes before the owner's name because a phone looks
    // up its owner only while the name is empty.
    std::string Script() const {
        std::string s;
        auto put = [&s](int field, const std::string& text) {
            if (!text.empty()) s += Format("{click %d}", field) + text;
        };
        put(2, reg);
        put(8, code);
        put(1, name);
        put(3, month);
        put(4, day);
        put(5, year);
        put(11, sire);
        put(12, dam);
        put(16, area);
        put(17, phone);
        put(15, owner);
        put(18, street);
        put(19, city);
        put(21, zip);
        // Leaves the last typed field before the menus run. Field 62 is therefore where the caret
        // stands when Save is pressed, unless the marks move it.
        s += "{click 62}";
        if (!classPath.empty()) s += "{menu Form/Class/" + classPath + "}";
        return s + marks;
    }
};

// Returns the text after the 8 characters of "message=" in the last such line, or an empty string
// when nothing was asked or told. Status lines are skipped.
std::string LastMessage(const std::vector<std::string>& log) {
    std::string last;
    for (const std::string& line : log)
        if (line.rfind("message=", 0) == 0) last = line.substr(8);
    return last;
}

// A color class whose default color is of the kind asked for.
std::string ClassCodeWhere(const std::function<bool(std::int32_t)>& fits) {
    // Takes the first row that fits. The mask keeps the low 14 bits of the code and the format
    // pads to four digits, so 101 becomes "0101". An empty result means no such class, which
    // callers must check before typing it.
    for (const CBreeds::CClassRow& row : Breeds().ClassRows())
        if (row.code >= 100 && fits(row.defaultColor)) return Format("%4.4u", row.code & 0x3FFFu);
    return std::string();
}

TEST(FormSave, EveryCheckStopsWithItsMessageInItsField) {
    const std::string genericCode =
        ClassCodeWhere([](std::int32_t color) { return color != 0 && color != 99 && Colors().IsGenericColor(color); });
    ASSERT_FALSE(genericCode.empty());
    struct CRow {
        const char* what;
        std::function<void(CEntryKeys&)> change;
        std::string answers;  // given before F3
        const char* message;
        int current;
        bool saved;
    };
    const CRow rows[] = {
        {"all there", [](CEntryKeys&) {}, "", "", 62, true},
        {"no name", [](CEntryKeys& e) { e.name.clear(); }, "", "No Name\nType the cat's name in NAME OF CAT.", 1,
         false},
        {"no color class",
         [](CEntryKeys& e) {
             e.reg.clear();
             e.classPath = "Exhibition";
         },
         "", "No Color Class\nType the registration number, or the color class in COLOR CLASS #.", 8, false},
        {"generic color, list cancelled",
         [&](CEntryKeys& e) {
             e.reg.clear();
             e.code = genericCode;
         },
         "", "Please select color.", 62, false},
        {"no owner",
         [](CEntryKeys& e) {
             e.owner.clear();
             e.phone.clear();
         },
         "", "No Owner\nType the owner's phone number to look the owner up, or the name in OWNER/LESSEE.", 15, false},
        {"no address", [](CEntryKeys& e) { e.street.clear(); }, "",
         "No Address\nType the owner's street in STREET ADDRESS.", 18, false},
        {"no city", [](CEntryKeys& e) { e.city.clear(); }, "", "No City\nType the owner's city in CITY.", 19, false},
        {"no postal code", [](CEntryKeys& e) { e.zip.clear(); }, "",
         "No Postal Code\nType the owner's postal code in ZIP/POST CODE.", 21, false},
        {"no region", [](CEntryKeys& e) { e.area = "999"; }, "{yes}", "No Region. Select one?", 62, false},
        {"no region, go on", [](CEntryKeys& e) { e.area = "999"; }, "{no}", "No Region. Select one?", 62, true},
        {"no month", [](CEntryKeys& e) { e.month.clear(); }, "",
         "No Age, Month field empty\nType the birth month in MO.", 3, false},
        {"no day", [](CEntryKeys& e) { e.day.clear(); }, "", "No Age, Day field empty\nType the birth day in DAY.", 4,
         false},
        {"no year", [](CEntryKeys& e) { e.year.clear(); }, "", "No Age, Year field empty\nType the birth year in YR.",
         5, false},
        {"under four months",
         [](CEntryKeys& e) {
             e.month = "03";
             e.year = "01";
         },
         "", "Must be at least 4 months old to enter. Please check birth date.", 62, false},
        {"kitten too old", [](CEntryKeys& e) { e.classPath = "Kitten"; }, "",
         "Cat too old. Must be less than 8 months old. Please check birth date.", 62, false},
        {"adult too young",
         [](CEntryKeys& e) {
             e.month = "11";
             e.year = "00";
         },
         "", "Cat too young. Must be at least 8 months old. Please check birth date.", 62, false},
        // The ages at their edges, the show being on 5/10/2001.
        {"kitten of exactly 8 months", [](CEntryKeys& e) { e.Born("09", "10", "00", "Kitten"); }, "",
         "Cat too old. Must be less than 8 months old. Please check birth date.", 62, false},
        {"kitten of 7 months and 30 days", [](CEntryKeys& e) { e.Born("09", "11", "00", "Kitten"); }, "", "", 62, true},
        {"kitten of exactly 4 months", [](CEntryKeys& e) { e.Born("01", "10", "01", "Kitten"); }, "", "", 62, true},
        {"kitten of 3 months and 30 days", [](CEntryKeys& e) { e.Born("01", "11", "01", "Kitten"); }, "",
         "Must be at least 4 months old to enter. Please check birth date.", 62, false},
        {"adult of 7 months and 30 days", [](CEntryKeys& e) { e.Born("09", "11", "00", "Open (champ)"); }, "",
         "Cat too young. Must be at least 8 months old. Please check birth date.", 62, false},
        {"adult of exactly 8 months", [](CEntryKeys& e) { e.Born("09", "10", "00", "Open (champ)"); }, "", "", 62,
         true},
        {"no class", [](CEntryKeys& e) { e.classPath.clear(); }, "",
         "No Competitive Class Selected. Please select one before Saving.", 62, false},
        {"no registration", [](CEntryKeys& e) { e.reg = "0101"; }, "", "No Registration #, one is required.", 2, false},
        {"novice outside the Maritimes",
         [](CEntryKeys& e) {
             e.reg = "0101";
             e.classPath = "Novice (champ)";
         },
         "{no}", "Novice class is only for Maritime Provinces of Canada. Is this OK?", 62, false},
        {"novice with a registration", [](CEntryKeys& e) { e.classPath = "Novice (champ)"; }, "",
         "Cannot have a registration # for novice class.", 62, false},
        {"no sire", [](CEntryKeys& e) { e.sire.clear(); }, "", "No Sire\nType the sire's name in SIRE.", 11, false},
        {"no dam", [](CEntryKeys& e) { e.dam.clear(); }, "", "No Dam\nType the dam's name in DAM.", 12, false},
        {"household pet needs no sire",
         [](CEntryKeys& e) {
             e.reg.clear();
             e.code = "8000";
             e.sire.clear();
             e.classPath = "HHP";
             // The household pet's color class names no color: the clerk
             // picks one from all the colors.
             e.marks += "{pick 1}{pick 1}{menu Form/Color...}";
         },
         "", "", 62, true},
        {"not signed still saves", [](CEntryKeys& e) { e.marks = "{menu Form/Fees/First Entry}"; }, "{no}",
         "Is Form signed?", 34, true},
        {"no fees", [](CEntryKeys& e) { e.marks = "{F9}"; }, "{no}", "No Fees. Is this OK?", 102, false},
    };
    for (const CRow& row : rows) {
        CFormKeys form;
        CEntryKeys entry;
        row.change(entry);
        form.Keys(entry.Script());
        const size_t before = form.View().Document().Entries().Size();
        const std::vector<std::string> log = form.Keys(row.answers + "{F3}");
        EXPECT_EQ(LastMessage(log), row.message) << row.what;
        EXPECT_EQ(form.Current(), row.current) << row.what;
        EXPECT_EQ(form.View().Document().Entries().Size(), before + (row.saved ? 1 : 0)) << row.what;
        EXPECT_EQ(form.View().IsFormModified(), !row.saved) << row.what;
    }
}

// A cat whose own color is known but whose class stands for colors to confirm.
TEST(FormSave, AColorToConfirmIsAskedAbout) {
    std::string checkCode;
    for (const CBreeds::CClassRow& row : Breeds().ClassRows())
        if (row.code >= 100 && Colors().NeedsColorCheck(row.defaultColor)) {
            checkCode = Format("%4.4u", row.code & 0x3FFFu);
            break;
        }
    ASSERT_FALSE(checkCode.empty());
    // Set straight on the working entry below, without the color list, so that the entry has a
    // color of its own while its class still asks for a check.
    const std::int32_t specific = Colors().GetAllColors().front();
    for (const EAnswer answer : {EAnswer::No, EAnswer::Yes}) {
        CFormKeys form;
        CEntryKeys entry;
        entry.reg.clear();
        entry.code = checkCode;
        entry.classPath = "Exhibition";
        form.Keys(entry.Script());
        form.View().WorkingEntry().SetColor(specific);
        const std::vector<std::string> log = form.Keys(answer == EAnswer::Yes ? "{yes}{F3}" : "{no}{F3}");
        // Guards the read of log[0]. Both answers leave at least one more line after the question.
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], "message=Does color agree with entry form?");
        if (answer == EAnswer::No) {
            EXPECT_EQ(LastMessage(log), "Please select correct color.");
            EXPECT_TRUE(form.View().IsFormModified());
        } else {
            EXPECT_FALSE(form.View().IsFormModified());
            // The answer is kept on the entry itself, besides letting the save go through.
            EXPECT_TRUE(form.View().WorkingEntry().ColorConfirmed());
        }
    }
}

TEST(FormSave, ASavedEntryIsNotSavedAgainUntilItChanges) {
    CFormKeys form;
    form.Keys(CEntryKeys().Script() + "{F3}");
    const size_t entries = form.View().Document().Entries().Size();
    EXPECT_TRUE(form.Keys("{F3}").empty());
    EXPECT_EQ(form.View().Document().Entries().Size(), entries);
    // A change updates the same entry (End ends the selection the click made).
    form.Keys("{click 1}{End}x{F3}");
    EXPECT_EQ(form.View().Document().Entries().Size(), entries);
    EXPECT_EQ(std::string(form.View().SavedEntry()->Name()), "FELIXX");
}

TEST(FormSave, ALockedShowRefusesAndDropsTheChanges) {
    CFormKeys form;
    form.Keys(CEntryKeys().Script());
    // Locked after keying, so there are changes to drop. F3 takes the modified mark away without
    // saving, and F2 then clears the form without its usual question.
    form.View().Document().SetLocked(true);
    EXPECT_EQ(LastMessage(form.Keys("{F3}")), "Show data file is locked.\nChanges will not be saved.");
    EXPECT_FALSE(form.View().IsFormModified());
    EXPECT_TRUE(form.Keys("{F2}").size() == 1);  // only the status text: nothing asked
}

TEST(FormSave, DeleteThenReEnterBringsTheEntryBack) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    const int total = document.Counter(kTotalEntries);
    // Typing without a click goes into the registration field, where the caret starts. Tab then
    // looks the number up in the show.
    form.Keys("0180-012345{Tab}");
    ASSERT_EQ(form.Text(1), "Sunny Boy");
    // No answer is scripted here or for the re-entry below, yet both go through: an unanswered
    // question counts as agreed.
    EXPECT_EQ(LastMessage(form.Keys("{menu Form/Delete Entry}")), "Are you sure you want to delete this entry?");
    EXPECT_EQ(document.Counter(kTotalEntries), total - 1);
    EXPECT_EQ(form.Text(1), "");
    // A deleted entry is still found by its number. F3 on it does ask, although the form is
    // unchanged, because the entry is out of the show's count.
    form.Keys("0180-012345{Tab}");
    EXPECT_EQ(LastMessage(form.Keys("{F3}")), "Entry was deleted. Do you want to re-enter it into show?");
    EXPECT_EQ(document.Counter(kTotalEntries), total);
    EXPECT_FALSE(form.View().SavedEntry()->Deleted());
}

TEST(FormSave, DeleteRefusesAModifiedOrUnsavedForm) {
    CFormKeys form;
    form.Keys("{Tab}felix");
    // The refusal offers to clear the form, and {no} keeps the typed name. After F2 the form is
    // empty and has no saved entry behind it, so Delete gives a status text and asks nothing.
    EXPECT_EQ(LastMessage(form.Keys("{no}{menu Form/Delete Entry}")), "Cannot Delete modified form.\nClear form?");
    EXPECT_EQ(form.Text(1), "FELIX");
    form.Keys("{F2}");
    EXPECT_EQ(form.Keys("{menu Form/Delete Entry}"),
              (std::vector<std::string>{"status=Entry not saved.  It cannot be deleted."}));
}

TEST(FormConfirm, ConfirmSavesListsAndClears) {
    CFormKeys form;
    form.Keys(CEntryKeys().Script());
    // The whole log is compared, so a complete entry must raise no question on its way to the
    // list.
    EXPECT_EQ(form.Keys("{F4}"), (std::vector<std::string>{"status=1 Entry Confirmed waiting to be printed."}));
    EXPECT_EQ(form.View().ConfirmList().Size(), 1u);
    EXPECT_EQ(form.Text(104), "1");
    EXPECT_EQ(form.Text(105), "$50.00");
    EXPECT_EQ(form.Text(1), "");
    // A save that stops lists nothing.
    CEntryKeys noName;
    // A number of its own: the first one would look up the entry just saved and bring its name
    // back, and the save would not stop.
    noName.reg = "0101-000200";
    noName.name.clear();
    form.Keys(noName.Script() + "{F4}");
    EXPECT_EQ(form.View().ConfirmList().Size(), 1u);
}

TEST(FormClear, OwnerAndAgentClearOnlyTheirFields) {
    CFormKeys form;
    form.Keys("0180-012345{Tab}");
    ASSERT_EQ(form.Text(15), "Jane Smith");
    // Ctrl+F2 clears the agent and goes to field 22; Shift+F2 clears the owner with the region and
    // goes to field 16. The cat's name survives both.
    form.Keys("{Ctrl+F2}");
    EXPECT_EQ(form.Current(), 22);
    EXPECT_EQ(form.Text(22), "");
    EXPECT_EQ(form.Text(1), "Sunny Boy");
    form.Keys("{Shift+F2}");
    EXPECT_EQ(form.Current(), 16);
    EXPECT_EQ(form.Text(15), "");
    EXPECT_EQ(form.View().RegionField(), 0);
    // Clearing part of the form counts as a change, so F2 asks first, and {no} leaves the cat in
    // place.
    EXPECT_EQ(LastMessage(form.Keys("{no}{F2}")), "Form has been modified. Do you want to clear it?");
    EXPECT_EQ(form.Text(1), "Sunny Boy");
}

TEST(FormLookUp, RegistrationNumbersFindCatsAndMarkClasses) {
    CFormKeys form(0, "older_layout.rsk", "master.cdm");
    // A cat of the show: on the form as saved, unmodified.
    const CCat& own = form.View().Document().Entries().At(0);
    form.Keys(own.RegistrationNumberText() + "{Tab}");
    EXPECT_EQ(form.Text(1), std::string(own.Name()));
    EXPECT_FALSE(form.View().IsFormModified());
    // The addresses are compared: the form must point at the show's own entry, since a later save
    // updates that one.
    EXPECT_EQ(form.View().SavedEntry(), &own);
    form.Keys("{F2}");
    // A cat of the master data file: a new entry, its owner taken into the show.
    form.Keys("1600-100721{Tab}");
    EXPECT_EQ(form.Text(1), "Kismet Sakura");
    // With no saved entry behind the form, a save would add the cat to the show as a new one.
    EXPECT_EQ(form.View().SavedEntry(), nullptr);
    EXPECT_EQ(form.Text(15), "Yuki Tanaka");
    ASSERT_NE(form.View().Document().People().FindById(3), nullptr);
    EXPECT_TRUE(form.View().Document().People().FindById(3)->IsUsed());
    // The cat from the master file counts as a change. Dropping the mark by hand lets F2 clear
    // without a question.
    form.View().SetFormModified(false);
    form.Keys("{F2}");

    struct CCase {
        const char* typed;
        const char* shown;
        int markedClass;
    };
    // The serial is padded to six digits and the color class to four. A K gives way to a marked
    // class field, 47, and a class without a letter marks 48, while an M stays in the number, in
    // capitals, and marks none.
    const CCase cases[] = {
        {"0101K-1", "0101-000001", 47},
        {"892", "0892-", 48},
        {"0101m-", "0101M-", kNoClassField},
    };
    for (const CCase& c : cases) {
        form.Keys(std::string(c.typed) + "{Tab}");
        EXPECT_EQ(form.Text(2), c.shown) << c.typed;
        EXPECT_EQ(form.View().ClassField(), c.markedClass) << c.typed;
        form.View().SetFormModified(false);
        form.Keys("{F2}");
    }
}

// The show and the master data file both number their people from 1: the
// master's owner of a cat must not turn into the show's person of that id.
TEST(FormLookUp, AMasterOwnerWhoseIdTheShowGaveAwayComesInUnderANewId) {
    CFormKeys form(0, "older_layout.rsk", "master.cdm");
    CPeople& people = form.View().Document().People();
    ASSERT_EQ(people.FindById(1)->Name(), "Baker, Ann");
    // A master cat whose owner the master file lacks brings no owner, not the
    // show's person who happens to carry that id.
    CShowBuilder::AddPerson(people, "Stranger, Sam", 50);
    form.Session().App().MasterEntries().FindByRegistration(180, 12346)->SetOwner(50);
    form.Keys("0180-012346{Tab}");
    EXPECT_EQ(form.Text(1), "Bramblewood Oliver Twist");
    EXPECT_EQ(form.Text(15), "");
    form.View().SetFormModified(false);
    form.Keys("{F2}");
    const std::size_t before = people.Size();
    // Silverlake Misty belongs to master person 1, "Smith, Mary/Jones, Ann".
    for (int pass = 0; pass < 2; ++pass) {
        form.Keys("0180-012345{Tab}");
        EXPECT_EQ(form.Text(1), "Silverlake Misty") << pass;
        EXPECT_EQ(form.Text(18), "12 Oak Lane") << pass;
        const CPerson* owner = people.FindById(form.View().WorkingEntry().Owner());
        ASSERT_NE(owner, nullptr) << pass;
        EXPECT_EQ(owner->Name(), "Smith, Mary/Jones, Ann") << pass;
        EXPECT_NE(owner->Id(), 1) << pass;
        EXPECT_TRUE(owner->IsUsed()) << pass;
        // Taken in once; the show's own person 1 is left as she was.
        EXPECT_EQ(people.Size(), before + 1) << pass;
        EXPECT_EQ(people.FindById(1)->Name(), "Baker, Ann") << pass;
        form.View().SetFormModified(false);
        form.Keys("{F2}");
    }
    // The phone look-up finds her in both lists now, and offers her once:
    // no chooser, the show's one person on the form.
    form.Keys("{click 16}860555-0101{Tab}");
    const CPerson* found = people.FindById(form.View().WorkingEntry().Owner());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "Smith, Mary/Jones, Ann");
    EXPECT_EQ(found, form.View().OwnerRecord());
    EXPECT_EQ(people.Size(), before + 1);
}

TEST(FormLookUp, BirthYearsWidenAndTellTheAge) {
    struct CCase {
        const char* typed;
        int year;
    };
    const CCase cases[] = {{"98", 1998}, {"05", 2005}, {"60", 1960}, {"59", 2059}, {"", 2000}};
    for (const CCase& c : cases) {
        CFormKeys form;
        form.Keys("{click 5}77{Tab}");
        const std::vector<std::string> log = form.Keys(std::string("{click 5}{Backspace}") + c.typed + "{Tab}");
        EXPECT_EQ(form.View().WorkingEntry().BirthYear(), c.year) << c.typed;
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().rfind("status=Age = ", 0), 0u) << c.typed;
    }
}

TEST(FormLookUp, OwnerByPhoneThroughTheChooserAndRegionByAreaCode) {
    CFormKeys form;
    CPeople& people = form.View().Document().People();
    // Two people share one phone, because a single match would be taken without opening the
    // chooser.
    for (const char* name : {"Twin, Ann", "Twin, Bea"}) {
        CPersonFields fields;
        fields.name = name;
        fields.street = "5 Same Street";
        fields.areaCode = 419;
        fields.phone = "555-2222";
        people.Add(CPerson(fields));
    }
    // The first three digits go to the area code, the rest to the phone, and the period becomes a
    // hyphen. The second row is Bea, stored as "Twin, Bea" and shown with the first name in front.
    form.Keys("{click 16}419555.2222{pick 2}{Tab}");
    EXPECT_EQ(form.Text(17), "555-2222");
    EXPECT_EQ(form.Text(15), "Bea Twin");
    // A found owner brings the address along, so the caret skips those fields and lands on 29.
    EXPECT_EQ(form.Current(), 29);
    // With the name there, the phone looks nobody up.
    form.Keys("{click 17}{Backspace}3{Tab}");
    // The phone is now 555-2223. Tab goes on to the name as usual, and the owner already there
    // stays.
    EXPECT_EQ(form.Current(), 15);
    EXPECT_EQ(form.Text(15), "Bea Twin");

    CFormKeys other;
    other.Keys("{click 16}614");
    EXPECT_NE(other.View().RegionField(), 0);
    // The region's field is 34 plus the region's number. Three digits are enough to set it: no Tab
    // has been pressed yet.
    EXPECT_EQ(other.View().RegionField(), 34 + other.View().OwnerCopy().Region());
    // One person of that phone: no chooser.
    other.Keys("555-0000{Tab}");
    EXPECT_EQ(other.Text(15), "Carol Clerk");
    EXPECT_EQ(other.Current(), 29);
}

TEST(FormLookUp, AddressesAreCapitalisedAndPastedTextStaysOnOneLine) {
    CFormKeys form;
    form.Keys("{click 18}po box 12{Tab}");
    EXPECT_EQ(form.Text(18), "PO Box 12");
    EXPECT_EQ(std::string(form.View().OwnerCopy().Street()), "PO Box 12");
    // The pasted text is longer than the city field and has a line break, so it has to be cut on
    // both counts before it reaches the owner.
    form.Host().SetClipboardText(std::string(200, 'a') + "\nb");
    form.Keys("{click 19}{Ctrl+V}{Tab}");
    const std::string city = form.View().OwnerCopy().City();
    EXPECT_LE(city.size(), static_cast<size_t>(form.View().Field(19).MaxLength()));
    EXPECT_EQ(city.find('\n'), std::string::npos);
}

TEST(FormFees, MarksAddAndTakeBackTheShowsFees) {
    struct CCase {
        const char* keys;
        const char* paid;
        const char* due;
    };
    // The show: 1st 50, 2nd 40, additional 35, HHP 25, special 30, club 5,
    // early bird 5, e-mail 2, fax 2, substitution 10, double cage 20.
    const CCase cases[] = {
        {"{menu Form/Fees/Second Entry}", "$40.00", "$0.00"},
        {"{menu Form/Fees/Second Entry}{menu Form/Fees/First Entry}", "$50.00", "$0.00"},
        {"{menu Form/Fees/First Entry}{menu Form/Fees/Club}", "$45.00", "$0.00"},
        {"{menu Form/Fees/First Entry}{menu Form/Fees/Club}{menu Form/Fees/Club}", "$50.00", "$0.00"},
        {"{menu Form/Fees/HHP Entry}{F7}", "$45.00", "$0.00"},
        {"{menu Form/Fees/First Entry}{menu Form/Fees/Faxed}{menu Form/Fees/Email}", "$54.00", "$0.00"},
        {"{menu Form/Fees/First Entry}{F10}", "$0.00", "$50.00"},
        {"{menu Form/Fees/First Entry}{F10}{F10}", "$50.00", "$0.00"},
        {"{menu Form/Fees/End of Ring}{menu Form/Fees/Security Cage}", "$0.00", "$0.00"},
    };
    // Entry types replace each other: second, then first, is 50 and not 90. Club takes 5 off, and
    // a second choice gives it back. HHP 25 with the double cage 20 makes 45, and F10 moves the
    // whole 50 from paid to due and back.
    for (const CCase& c : cases) {
        CFormKeys form;
        form.Keys(c.keys);
        EXPECT_EQ(form.Text(102), c.paid) << c.keys;
        EXPECT_EQ(form.Text(103), c.due) << c.keys;
        // With an empty confirm list, the totals in 105 and 106 are those of the entry on the
        // form.
        EXPECT_EQ(form.Text(105), c.paid) << c.keys;
        EXPECT_EQ(form.Text(106), c.due) << c.keys;
        // This holds for the last row too: marks that cost nothing still change the form.
        EXPECT_TRUE(form.View().IsFormModified()) << c.keys;
    }
}

TEST(FormFees, AnEntryTypeWithoutAFeeIsHidden) {
    CFormKeys form;
    form.View().Document().Show().SetFee(kFeeHhpEntry, CMoney::FromCents(0));
    form.Keys("{menu Form/Fees/First Entry}{menu Form/Fees/HHP Entry}");
    EXPECT_EQ(form.Text(102), "$50.00");
    EXPECT_EQ(form.Text(89), "x");
    EXPECT_EQ(form.Text(92), "");
}

TEST(FormClass, ClassSexAndColorClassFollowEachOther) {
    CFormKeys form;
    // The class 0102 is male. Premier turns that into a neuter and adds a P, Open takes it back,
    // and choosing Female moves the class to 0103, since females have the odd codes.
    form.Keys("0102-{Tab}");
    EXPECT_EQ(form.Text(6), "Male");
    form.Keys("{menu Form/Class/Premier}");
    EXPECT_EQ(form.Text(6), "Neuter");
    EXPECT_EQ(form.Text(8), "0102P");
    form.Keys("{menu Form/Class/Open (champ)}");
    EXPECT_EQ(form.Text(6), "Male");
    form.Keys("{menu Form/Sex/Female}");
    EXPECT_EQ(form.Text(2), "0103-");
    EXPECT_EQ(form.Text(6), "Female");
    EXPECT_EQ(form.View().WorkingEntry().ClassCode() & 1, 1);

    // The registration fixes the sex of a champion.
    CFormKeys champion;
    // With a full registration number the sex belongs to the registered cat, so the menu must not
    // change it, unlike the bare 0102- above.
    champion.Keys("0102-000777{Tab}{menu Form/Class/Champion}{menu Form/Sex/Female}");
    EXPECT_EQ(champion.Text(6), "Male");

    // A color class of the AOV color: Open becomes AOV, and the clerk is told.
    const std::string aov = ClassCodeWhere([](std::int32_t color) { return color == 99; });
    ASSERT_FALSE(aov.empty());
    CFormKeys other;
    const std::vector<std::string> log = other.Keys("{click 8}" + aov + "{Tab}{menu Form/Class/Open (champ)}");
    EXPECT_EQ(LastMessage(log), "Please compare Color Class with entry form to make sure that it is correct.");
    // Open was chosen, but the color class moves the mark to the AOV field, 59.
    EXPECT_EQ(other.View().ClassField(), 59);
}

TEST(FormRegion, CtrlDigitCirclesTheRegion) {
    CFormKeys form;
    form.Keys("{Ctrl+4}");
    // Region 4 is field 34 + 4 = 38. The owner's copy and the entry each carry the number, and
    // both have to follow.
    EXPECT_EQ(form.View().RegionField(), 38);
    EXPECT_EQ(form.View().OwnerCopy().Region(), 4);
    EXPECT_EQ(form.View().WorkingEntry().Region(), 4);
}

TEST(FormColor, CustomColorTakesTheTextAfterItsDigits) {
    const int customRow = [] {
        const std::vector<ColorNumber>& all = Colors().GetAllColors();
        // Picks count from 1, so the number of colors is also the row of the last one.
        return static_cast<int>(all.size());  // 284 stands last
    }();
    struct CCase {
        const char* answer;
        const char* color;
    };
    // The leading digits are dropped and the rest is kept as it stands, with its space. "1234"
    // leaves no text, so no custom color is set and the color stays 0.
    const CCase cases[] = {{"12 Smoky Lilac", " Smoky Lilac"}, {"1234", ""}};
    for (const CCase& c : cases) {
        CFormKeys form;
        // The row was counted in the plain list of all colors, so the list must not be split into
        // categories first.
        form.Session().App().Settings().SetColorCategories(false);
        form.Keys(Format("{pick %d}{text %s}{menu Form/Color...}", customRow, c.answer));
        EXPECT_EQ(std::string(form.View().WorkingEntry().CustomColor()), c.color) << c.answer;
        EXPECT_EQ(form.View().WorkingEntry().Color(), *c.color ? kColorCustom : 0) << c.answer;
    }
}

// Ten entries keyed, saved to the file and read back by the command line.
TEST(FormRoundTrip, TenKeyedEntriesReachTheFileAsKeyed) {
    CFormKeys form;
    auto make = [](int serial, const char* name, const char* classPath) {
        CEntryKeys e;
        e.reg = Format("0101-%06d", serial);
        e.name = name;
        e.classPath = classPath;
        return e;
    };
    // Works on its own copy. Without name and address the entry depends on the phone look-up; if
    // that found nobody, the save would stop and the check after F3 would fail.
    auto knownOwner = [](CEntryKeys e, const char* area, const char* phone) {
        e.area = area;
        e.phone = phone;
        e.owner.clear();
        e.street.clear();
        e.city.clear();
        e.zip.clear();
        return e;
    };
    std::vector<CEntryKeys> entries = {
        make(201, "one", "Open (champ)"),     make(202, "two", "Champion"),
        make(203, "three", "Grand Champion"), make(204, "four", "Premier"),
        make(205, "five", "Open (prem)"),     make(206, "six", "Provisional"),
        make(207, "seven", "Miscellaneous"),  make(208, "eight", "Exhibition"),
        make(209, "nine", "Kitten"),          make(210, "ten", "HHP"),
    };
    // Born 12/2/2000: old enough to enter at four months and still under the eight-month limit for
    // kittens.
    entries[8].month = "12";  // five months at the show
    entries[8].year = "00";
    entries[9].reg.clear();
    entries[9].code = "8000";
    entries[9].sire.clear();
    entries[9].dam.clear();
    entries[9].marks += "{pick 1}{pick 1}{menu Form/Color...}";
    // A known owner of the show, the new owner again once saved, an agent.
    entries[1] = knownOwner(entries[1], "614", "555-0000");
    // This is the phone of ann lee, who enters the show with the first entry, so the entries must
    // be keyed in this order.
    entries[2] = knownOwner(entries[2], "419", "555-7777");
    // The marks come last in the script, so the agent is typed after everything else, and the
    // click on 62 leaves the agent's phone field.
    entries[3].marks += "{click 22}joe agent{click 23}614{click 24}555-1111{click 62}";
    entries[4].owner = "bea new";
    entries[4].phone = "555-3333";

    for (const CEntryKeys& e : entries) {
        form.Keys(e.Script());
        form.Keys("{F3}");
        // Stops at the first entry that does not save. The positions used below count on all ten
        // being there.
        ASSERT_FALSE(form.View().IsFormModified()) << e.name;
        form.Keys("{F2}");
    }
    CRoskDoc& document = form.View().Document();
    // Names are kept last name first. Several entries were keyed with ann lee, and she must still
    // be one person.
    const CPerson* ann = document.People().FindByNames("Lee, Ann", 0).at(0);
    EXPECT_EQ(document.People().FindByNames("Lee, Ann", 0).size(), 1u);
    // New entries go to the end, so "one" stands at size - 10, "three" at size - 8 and "four" at
    // size - 7.
    EXPECT_EQ(document.Entries().At(document.Entries().Size() - 8).Owner(), ann->Id());  // "three"
    EXPECT_EQ(std::string(document.Entries().At(document.Entries().Size() - 7).AgentName()), "Agent, Joe");
    form.Keys("{menu File/Save}");
    EXPECT_FALSE(document.IsModified());

    // The command line reads the file from the disk, so this checks what was written and not what
    // the form still holds.
    const CCliRun check = RunShowriteCli({"check", form.ShowPath()});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    // The line break is part of the text looked for, so a count of 1 cannot match a line that says
    // 10.
    for (int counter = 0; counter < kShowCounterCount; ++counter)
        EXPECT_NE(check.out.find(Format("counter%d=%d\n", counter, document.Counter(counter))), std::string::npos)
            << counter << "\n"
            << check.out;
    EXPECT_NE(check.out.find(Format("paid=%.2f\n", document.PaidSum().Dollars())), std::string::npos);
    const CCliRun order = RunShowriteCli({"order", form.ShowPath()});
    ASSERT_EQ(order.exitCode, 0) << order.err;
    for (const CEntryKeys& e : entries) {
        std::string upper = e.name;
        // The cast to unsigned char matters because toupper is undefined for negative values. The
        // bars around the name make "|ONE|" match a whole column.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(order.out.find("|" + upper + "|"), std::string::npos) << e.name << "\n" << order.out;
    }
    // The file read back holds the people as keyed.
    CFormKeys reopened;
    // A second form opens the saved file, so the people and entries compared here come from the
    // file and not from the first form's memory.
    reopened.Session().App().Document().Open(form.ShowPath());
    EXPECT_EQ(reopened.View().Document().People().FindByNames("New, Bea", 0).size(), 1u);
    EXPECT_EQ(reopened.View().Document().Entries().Size(), document.Entries().Size());
}

// What the form shows of the owner: the fields the reopened show must give
// back for the entry's person.
std::vector<std::string> OwnerShown(CFormKeys& form) {
    std::vector<std::string> shown;
    for (int field : {15, 18, 19, 20, 21, 16, 17, 14}) shown.push_back(form.Text(field));
    return shown;
}

std::vector<std::string> OwnerStored(const CPerson& person) {
    return {ToFirstLast(person.Name()),       std::string(person.Street()),
            std::string(person.City()),       std::string(person.State()),
            std::string(person.PostalCode()), person.AreaCode() ? Format("%d", person.AreaCode()) : std::string(),
            std::string(person.Phone()),      std::string(person.Email())};
}

// The last entry of the show at path and its owner, as a reopened show
// gives them, and the exhibitor list's line of that owner.
struct CReopened {
    std::vector<std::string> owner;
    std::vector<std::string> agent;
    std::string listLine;
};

CReopened Reopen(const std::string& path) {
    CReopened result;
    CFormKeys reopened(CFormKeys::CFiles{path, {}});
    CRoskDoc& document = reopened.View().Document();
    const CCat* entry = document.Entries().Last();
    if (!entry) return result;
    if (const CPerson* owner = document.People().FindById(entry->Owner())) {
        result.owner = OwnerStored(*owner);
        CTempDir dir;
        const std::string text = dir.File("list.txt");
        const CCliRun run = RunShowriteCli({"report", "exhibitor-list", path, "--text", text});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(CTempDir::ReadFile(text));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(std::string(owner->Name()) + " (", 0) == 0) result.listLine = line;
    }
    result.agent = {std::string(entry->AgentName()), Format("%d", entry->AgentAreaCode()),
                    std::string(entry->AgentPhone()), std::string(entry->AgentCity())};
    return result;
}

// However the form finds the owner, the person reaches the file with the
// entry: found by phone or by name among the show's people that no entry
// uses yet, through the chooser, from the master data file, or typed anew.
TEST(FormOwner, EveryWayOfAttachingAnOwnerReachesTheFile) {
    struct CCase {
        const char* what;
        std::function<void(CEntryKeys&)> owner;
        bool twins = false;  // two people of the show share a phone
    };
    auto found = [](const char* area, const char* phone, const char* pick) {
        return [=](CEntryKeys& e) {
            e.area = area;
            e.phone = phone + std::string(pick);
            e.owner.clear();
            e.street.clear();
            e.city.clear();
            e.zip.clear();
        };
    };
    const CCase cases[] = {
        {"phone, a person of the show without entries", found("814", "555-8888", "")},
        {"name, a person of the show without entries",
         [found](CEntryKeys& e) {
             found("", "", "")(e);
             e.owner = "sam stranger{pick 1}";
         }},
        {"phone, through the chooser", found("419", "555-2222", "{pick 2}"), true},
        {"phone, a person of the master data file", found("860", "555-0101", "")},
        {"a new owner", [](CEntryKeys&) {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CFormKeys form(0, "buckeye.rsk", "master.cdm");
        if (c.twins) {
            for (const char* name : {"Twin, Ann", "Twin, Bea"}) {
                CPersonFields fields;
                fields.name = name;
                fields.street = "5 Same Street";
                fields.city = "Toledo";
                fields.postalCode = "43601";
                fields.areaCode = 419;
                fields.phone = "555-2222";
                form.View().Document().People().Add(CPerson(fields));
            }
        }
        CEntryKeys entry;
        c.owner(entry);
        entry.marks += "{click 22}joe agent{click 23}614{click 24}555-1111{click 26}dayton{click 62}";
        form.Keys(entry.Script());
        const std::vector<std::string> shown = OwnerShown(form);
        ASSERT_FALSE(shown[0].empty());
        form.Keys("{F3}");
        ASSERT_FALSE(form.View().IsFormModified());
        form.Keys("{menu File/Save}");
        const CReopened reopened = Reopen(form.ShowPath());
        EXPECT_EQ(reopened.owner, shown);
        EXPECT_EQ(reopened.agent, (std::vector<std::string>{"Agent, Joe", "614", "555-1111", "Dayton"}));
        EXPECT_FALSE(reopened.listLine.empty());
    }
}

// An owner whose only cat went to another owner is no longer in the file
// once the show is reopened and saved, unless a new cat brings them back.
TEST(FormOwner, AnOwnerFoundAgainAfterTheirCatWentToAnotherIsWrittenAgain) {
    CFormKeys form;
    CEntryKeys first;
    first.owner = "al first";
    first.phone = "555-1212";
    form.Keys(first.Script() + "{F3}");
    form.Keys(
        "{Shift+F2}{click 16}419{click 17}555-3434{click 15}bo second{click 18}2 elm st{click 19}toledo"
        "{click 21}43601{click 62}{F3}{menu File/Save}");
    ASSERT_EQ(form.View().Document().Entries().Last()->Owner(),
              form.View().Document().People().FindByNames("Second, Bo", 0).at(0)->Id());

    CFormKeys again(CFormKeys::CFiles{form.ShowPath(), {}});
    CEntryKeys next;
    next.reg = "0101-000300";
    next.name = "tom";
    next.phone = "555-1212";
    next.owner.clear();
    next.street.clear();
    next.city.clear();
    next.zip.clear();
    again.Keys(next.Script());
    ASSERT_EQ(again.Text(15), "Al First");
    const std::vector<std::string> shown = OwnerShown(again);
    again.Keys("{F3}{menu File/Save}");
    const CReopened reopened = Reopen(again.ShowPath());
    EXPECT_EQ(reopened.owner, shown);
    EXPECT_FALSE(reopened.listLine.empty());
    const CCliRun check = RunShowriteCli({"check", again.ShowPath()});
    EXPECT_NE(check.out.find(Format("people=%d\n", static_cast<int>(again.View().Document().People().Size()))),
              std::string::npos)
        << check.out;
}

std::string TextReport(const char* kind, const std::string& show) {
    CTempDir dir;
    const std::string text = dir.File("report.txt");
    const CCliRun run = RunShowriteCli({"report", kind, show, "--text", text});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return CTempDir::ReadFile(text);
}

// A name reaches the file last name first however it was typed, and the
// lists print it in that order: a name that holds a comma is in that order
// already. Through the owner, the breeder, the agent and the bench-with.
TEST(FormNames, NamesTypedEitherWayAreStoredLastNameFirst) {
    struct CCase {
        const char* typed;
        const char* stored;
        const char* shown;  // first name first, as the lists print it
    };
    const CCase cases[] = {
        {"john smith", "Smith, John", "John Smith"},
        {"smith, john", "Smith, John", "John Smith"},
        {"john smith jr.", "Smith Jr., John", "John Smith Jr."},
        {"smith jr., john", "Smith Jr., John", "John Smith Jr."},
        {"`de `la cruz, maria", "de la Cruz, Maria", "Maria de la Cruz"},
        {"maria `de `la cruz", "Cruz, Maria de la", "Maria de la Cruz"},
        {"cher", "Cher", "Cher"},
        {"ann roe/bob roe", "Roe, Ann/Roe, Bob", "Ann Roe/Bob Roe"},
        {"roe, ann / bob roe", "Roe, Ann/Roe, Bob", "Ann Roe/Bob Roe"},
    };
    CFormKeys form;
    int serial = 400;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The name as the owner of one entry and as the breeder, agent and
        // bench-with of another (whose owner is somebody else).
        // The owner typed after the street, so that no look-up by name
        // offers the people keyed before.
        CEntryKeys owned;
        owned.reg = Format("0101-%06d", ++serial);
        owned.owner.clear();
        owned.phone.clear();
        owned.street.clear();
        owned.marks += Format("{click 18}1 oak st{click 15}%s{click 62}", c.typed);
        form.Keys(owned.Script() + "{F3}");
        ASSERT_FALSE(form.View().IsFormModified());
        EXPECT_EQ(std::string(form.View().Document().People().FindById(form.View().SavedEntry()->Owner())->Name()),
                  c.stored);
        form.Keys("{F2}");
        CEntryKeys named;
        named.reg = Format("0101-%06d", ++serial);
        named.owner.clear();
        named.phone.clear();
        named.street.clear();
        named.marks += "{click 18}1 oak st{click 15}pat owner{click 62}";
        named.marks += Format("{click 13}%s{click 22}%s{click 23}614{click 29}%s{click 62}", c.typed, c.typed, c.typed);
        form.Keys(named.Script() + "{F3}");
        ASSERT_FALSE(form.View().IsFormModified());
        const CCat& saved = *form.View().SavedEntry();
        EXPECT_EQ(std::string(saved.Breeder()), c.stored);
        EXPECT_EQ(std::string(saved.AgentName()), c.stored);
        EXPECT_EQ(std::string(saved.BenchWith()), c.stored);
        form.Keys("{F2}");
    }
    form.Keys("{menu File/Save}");
    const std::string exhibitors = TextReport("exhibitor-list", form.ShowPath());
    const std::string benching = TextReport("benching", form.ShowPath());
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_NE(exhibitors.find("\n" + std::string(c.stored) + " ("), std::string::npos) << exhibitors;
        EXPECT_NE(benching.find(Format("%-25s%-25s", c.shown, c.shown)), std::string::npos) << benching;
    }
    // Read back, each name is as it was stored.
    CFormKeys reopened(CFormKeys::CFiles{form.ShowPath(), {}});
    int n = 0;
    for (const CCat* entry : reopened.View().Document().Entries()) {
        if (std::string(entry->Name()) != "FELIX" || entry->AgentName().empty()) continue;
        EXPECT_EQ(std::string(entry->AgentName()), cases[n].stored);
        EXPECT_EQ(std::string(entry->BenchWith()), cases[n].stored);
        EXPECT_EQ(std::string(entry->Breeder()), cases[n].stored);
        ++n;
    }
    EXPECT_EQ(n, static_cast<int>(std::size(cases)));
}

// A known cat typed over what the clerk has keyed asks first, as every
// other load does; No keeps the typing and the number typed.
TEST(FormLookUp, AKnownCatTypedOverTypingAsksFirst) {
    for (const char* answer : {"{no}", "{yes}"}) {
        SCOPED_TRACE(answer);
        CFormKeys form;
        form.Keys("{click 1}new cat{click 3}01{click 4}02{click 5}00{click 11}some sire{click 2}");
        const std::vector<std::string> log = form.Keys(std::string(answer) + "0180-012345{Tab}");
        EXPECT_EQ(LastMessage(log), "Form has been modified. Do you want to clear it?");
        if (std::string(answer) == "{no}") {
            EXPECT_EQ(form.Text(1), "NEW CAT");
            EXPECT_EQ(form.Text(3), "01");
            EXPECT_EQ(form.Text(11), "Some Sire");
            EXPECT_EQ(form.Text(2), "0180-012345");
            EXPECT_EQ(form.View().SavedEntry(), nullptr);
            EXPECT_EQ(form.View().WorkingEntry().RegistrationSerial(), 12345);
            EXPECT_TRUE(form.View().IsFormModified());
        } else {
            EXPECT_EQ(form.Text(1), "Sunny Boy");
            ASSERT_NE(form.View().SavedEntry(), nullptr);
            EXPECT_FALSE(form.View().IsFormModified());
        }
    }
    // The number alone on an empty form looks the cat up without a question.
    CFormKeys empty;
    EXPECT_EQ(LastMessage(empty.Keys("0180-012345{Tab}")), "");
    EXPECT_EQ(empty.Text(1), "Sunny Boy");
}

// A loaded entry keeps its own sex and color class code: a female, a spay
// and a male of the show, on the form and saved after a mark only.
TEST(FormLookUp, ALoadedEntryKeepsItsSexAndColorClass) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    for (const char* registration : {"0381-045678", "0181-034567", "0180-012345"}) {
        SCOPED_TRACE(registration);
        const CCat* stored = nullptr;
        for (const CCat* entry : document.Entries())
            if (entry->RegistrationNumberText() == registration) stored = entry;
        ASSERT_NE(stored, nullptr);
        const ESex sex = stored->Sex();
        const unsigned code = stored->ClassCode();
        form.Keys(std::string(registration) + "{Tab}");
        EXPECT_EQ(form.Text(6), stored->SexName());
        form.Keys("{menu Form/Medical}{menu Form/Medical}{F3}");
        EXPECT_FALSE(form.View().IsFormModified());
        EXPECT_EQ(stored->Sex(), sex);
        EXPECT_EQ(stored->ClassCode(), code);
        form.View().SetFormModified(false);
        form.Keys("{F2}");
    }
    // A cat of the master data file takes its sex from its stored code.
    CFormKeys master(0, "older_layout.rsk", "master.cdm");
    int females = 0;
    for (const CCat* cat : master.Session().App().MasterEntries()) {
        SCOPED_TRACE(cat->RegistrationNumberText());
        if (master.View().Document().Entries().FindByRegistration(cat->RegistrationPrefix(), cat->RegistrationSerial()))
            continue;
        master.Keys(cat->RegistrationNumberText() + "{Tab}");
        EXPECT_EQ(master.Text(6), cat->SexName());
        EXPECT_EQ(master.View().WorkingEntry().ClassCode(), cat->ClassCode());
        females += cat->ClassCode() & 1;
        master.View().SetFormModified(false);
        master.Keys("{F2}");
    }
    EXPECT_GT(females, 0);
}

// A cat of the master data file brings its Paid and Due (none) and so its
// fee marks: the mark chosen before goes with the fee it added.
TEST(FormFees, ALookUpThatReplacesPaidClearsTheFeeMarks) {
    CFormKeys form(0, "older_layout.rsk", "master.cdm");
    const CShow& show = form.View().Document().Show();
    form.Keys("{menu Form/Fees/First Entry}{menu Form/Fees/Club}");
    ASSERT_EQ(form.Text(89), "x");
    form.Keys("{yes}1600-100721{Tab}");
    ASSERT_EQ(form.Text(1), "Kismet Sakura");
    EXPECT_EQ(form.Text(102), "$0.00");
    for (int box = 89; box <= 101; ++box) EXPECT_EQ(form.Text(box), "") << box;
    EXPECT_EQ(form.View().WorkingEntry().FeeKind(), EFeeKind::None);
    form.Keys("{menu Form/Fees/Second Entry}");
    const CMoney second = !show.Fee(kFeeSecondEntry).IsZero() ? show.Fee(kFeeSecondEntry) : show.Fee(kFeeFirstEntry);
    EXPECT_EQ(form.Text(102), Format("$%3.2f", second.Dollars()));
}

// An amount typed with half a cent is kept as the cents it shows, so the
// panel, the file and the printed confirmation add up the same lines.
TEST(FormFees, HalfCentsAreRoundedWhereTheyAreTyped) {
    CFormKeys form;
    for (int serial : {501, 502}) {
        CEntryKeys entry;
        entry.reg = Format("0101-%06d", serial);
        entry.marks = "{F9}{click 102}{End}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}2.125{Tab}";
        form.Keys(entry.Script());
        EXPECT_EQ(form.Text(102), "$2.12");
        EXPECT_EQ(form.View().WorkingEntry().Paid(), CMoney::FromCents(212));
        form.Keys("{F4}");
    }
    EXPECT_EQ(form.Text(105), "$4.24");
    form.Keys("{menu File/Save}");
    const CCliRun check = RunShowriteCli({"check", form.ShowPath()});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    const int entries = static_cast<int>(form.View().Document().Entries().Size());
    CTempDir dir;
    const std::string text = dir.File("confirmation.txt");
    const CCliRun run = RunShowriteCli({"report", "confirmation", form.ShowPath(), "--entries",
                                        Format("%d,%d", entries - 1, entries), "--text", text});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string printed = CTempDir::ReadFile(text);
    EXPECT_NE(printed.find("Paid: $2.12"), std::string::npos) << printed;
    EXPECT_NE(printed.find("total paid: $4.24"), std::string::npos) << printed;
}

TEST(FormSave, DeleteIsRefusedOnALockedShow) {
    CFormKeys form;
    CRoskDoc& document = form.View().Document();
    const int total = document.Counter(kTotalEntries);
    form.Keys("0180-012345{Tab}");
    document.SetLocked(true);
    EXPECT_EQ(LastMessage(form.Keys("{menu Form/Delete Entry}")),
              "Show data file is locked.\nChanges will not be saved.");
    EXPECT_FALSE(form.View().SavedEntry()->Deleted());
    EXPECT_EQ(document.Counter(kTotalEntries), total);
    EXPECT_FALSE(document.IsModified());
}

// Everything the clerk keys is dated by the program's own clock: the entry
// and the owner it brings, the new person of the People dialog, and the
// trailer of the file, never partly by the machine's clock.
TEST(FormClock, AKeyedEntryItsOwnerAndTheFileAreDatedByTheProgramsClock) {
    const CFixedClock clock(1018300000);  // 04-08-02
    CFormKeys form(CFormKeys::CFiles{std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk", {}, &clock});
    CEntryKeys entry;
    entry.owner = "dated, dora";
    form.Keys(entry.Script() + "{F3}{menu File/Save}");
    const std::string bytes = CTempDir::ReadFile(form.ShowPath());
    CFormKeys reopened(CFormKeys::CFiles{form.ShowPath(), {}, &clock});
    const CRoskDoc& document = reopened.View().Document();
    const CCat* saved = document.Entries().Last();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::string(saved->DateReceived()), "04-08-02");
    EXPECT_EQ(std::string(saved->DateChanged()), "04-08-02");
    const CPerson* owner = document.People().FindById(saved->Owner());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(std::string(owner->Name()), "Dated, Dora");
    EXPECT_EQ(std::string(owner->DateChanged()), "04-08-02");
    EXPECT_NE(bytes.find(" | 04-08-02 "), std::string::npos) << "the entry section's trailer";
}

}  // namespace

namespace {

// A master owner taken into the show is found there and in the master file
// by the next look-up: offered once, as the show's person; a second person
// of the same phone still stands beside it, and so does a namesake with
// another phone.
TEST(FormLookUp, AMasterOwnerTakenInIsOfferedOnce) {
    CFormKeys form(0, "older_layout.rsk", "master.cdm");
    CPeople& people = form.View().Document().People();
    form.Keys("7722-100594{Tab}");
    ASSERT_EQ(form.Text(15), "Bob Brown");
    form.Keys("{F9}{menu Form/Class/Open (champ)}{no}{yes}{F3}{F2}");
    ASSERT_FALSE(form.View().IsFormModified());
    const std::size_t before = people.Size();

    // Only the one Bob Brown: no chooser, the show's person on the form.
    form.Keys("{click 16}617555-0102{Tab}");
    EXPECT_EQ(form.Text(15), "Bob Brown");
    EXPECT_EQ(people.Size(), before);
    ASSERT_NE(form.View().OwnerRecord(), nullptr);
    EXPECT_EQ(people.FindById(form.View().OwnerRecord()->Id()), form.View().OwnerRecord());
    form.View().SetFormModified(false);
    form.Keys("{F2}");

    // With a housemate of the same phone the chooser lists two, the show's first.
    CPerson& alice = CShowBuilder::AddPerson(people, "Brown, Alice", 0);
    alice.SetAreaCode(617);
    alice.SetPhone("555-0102");
    const std::vector<std::string> log = form.Keys("{pick 2}{click 16}617555-0102{Tab}");
    EXPECT_EQ(form.Host().UnusedAnswer(), nullptr);
    EXPECT_EQ(form.Text(15), "Bob Brown");
    EXPECT_EQ(people.Size(), before + 1);
}

// However the clerk types a known owner's number, the look-up finds them:
// the master data file's "555-0101" typed with a blank, a dot or no dash.
TEST(FormLookUp, AKnownOwnersNumberIsFoundHoweverItIsTyped) {
    for (const char* typed : {"555-0101", "5550101", "555 0101", "555.0101"}) {
        SCOPED_TRACE(typed);
        CFormKeys form(0, "buckeye.rsk", "master.cdm");
        form.Keys(std::string("{click 16}860{click 17}") + typed + "{Tab}");
        EXPECT_FALSE(form.Text(15).empty()) << "no owner found";
        EXPECT_FALSE(form.Text(18).empty());
        EXPECT_EQ(form.Text(16), "860");
    }
}

}  // namespace

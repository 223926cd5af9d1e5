/*
 * Checks the export of show entries at three levels: the 21 text lines of one entry, the two files
 * "OSR.txt" and "showrite.txt", and the menu command that asks the clerk for a folder and writes
 * them. A fixture gives each test a document with a show and four people, and the tests add cats
 * to it. The menu tests run inside a temporary folder because the command uses relative paths.
 * Their scripted host supplies the clerk's answers and keeps the messages shown.
 */
#include "reports/association_export.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/people_section.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

namespace {
using CLines = std::vector<std::string>;

// The members are public because the change functions in the case tables reach them through a
// reference to this class, which protected access would not allow even inside a TEST_F body.
class AssociationExportTest : public ::testing::Test {
public:
    AssociationExportTest()
        : m_clock(1800000000), m_settings(m_store, "BACKUP00.rsk"), m_doc(m_host, m_settings, m_clock) {
        m_doc.New();
        CShow& show = m_doc.Show();
        show.SetClubName("Sunshine State Cat Fanciers");
        show.SetShowMonth(2);
        show.SetShowDay(13);
        show.SetShowYear(2027);
        // The four people share one address and differ in name and phone, so a case that changes
        // the owner changes few lines. They cover a double name, a plain one, an area code of -1,
        // and an area code of 0 with a name that has no comma.
        AddPerson(1, "Smith, Mary/Jones, Ann", 860, "555-0101");
        AddPerson(2, "Brown, Bob", 212, "555-0102");
        AddPerson(3, "Tanaka, Yuki", -1, "03-5555-0103");
        AddPerson(4, "Prince", 0, "555-0104");
    }

    CPerson& AddPerson(std::int32_t id, const std::string& name, int areaCode, const std::string& phone) {
        CPersonFields fields;
        fields.id = id;
        fields.name = name;
        fields.street = "12 Oak Lane";
        fields.city = "Hartford";
        fields.state = "CT";
        fields.postalCode = "06103";
        fields.areaCode = static_cast<std::int16_t>(areaCode);
        fields.phone = phone;
        fields.region = 1;
        fields.dateChanged = "01-02-27";
        CPerson& person = m_doc.People().Add(std::make_unique<CPerson>(fields));
        person.MarkUsed();
        return person;
    }

    // A champion Birman female of owner 1, her first entry, exhibitor 1.
    CCat& AddEntry(const std::string& name, std::int32_t owner = 1) {
        auto cat = std::make_unique<CCat>();
        // The scope is open during all the setters below and ends after the cat has joined the
        // list. Moving the unique_ptr does not move the cat, so the scope still refers to a living
        // object when it closes.
        CCat::CLoadScope loading(*cat);
        cat->SetName(name);
        cat->SetRegistrationPrefix(180);
        cat->SetRegistrationSerial(1234);
        cat->SetClassCode(181);
        cat->SetSex(ESex::Female);
        cat->SetCompetitiveClass(EClass::Champion);
        cat->SetColor(3);
        cat->SetBreed(1);
        cat->SetBirthMonth(3);
        cat->SetBirthDay(4);
        cat->SetBirthYear(2022);
        cat->SetSire("GC Moonfall Jasper");
        cat->SetDam("Silverlake Luna");
        cat->SetBreeder("Brown, Bob");
        cat->SetOwner(owner);
        cat->SetRegion(1);
        cat->SetFeeKind(EFeeKind::First);
        // The exhibitor number equals the owner's id, so by default an entry's exhibitor is its
        // own owner.
        cat->SetExhibitorNumber(static_cast<int>(owner));
        // OSR.txt does not show this 7: its entries are numbered from 1 in catalog order.
        cat->SetCatalogNumber(7);
        cat->SetDateChanged("01-02-27");
        return m_doc.Entries().Append(std::move(cat));
    }

    // Members are built in this order and destroyed in reverse. The store must come before the
    // settings that use it, and the document last, since it is given the host, the settings and
    // the clock.
    CFixedClock m_clock;
    CScriptedHost m_host;
    CMemorySettingsStore m_store;
    CStoreDocSettings m_settings;
    CRoskDoc m_doc;
};

const CLines kBaseLines = {
    "7",
    "Silverlake Misty",
    "0180-001234",
    "03-04-22",
    "0181",
    "E",
    "Seal Point",
    "GC Moonfall Jasper",
    "Silverlake Luna",
    "Bob Brown",
    "Mary Smith/Ann Jones",
    "1",
    "Mary",
    "Smith",
    "12 Oak Lane",
    "Hartford",
    "CT",
    "06103",
    "860-555-0101",
    "",
    "*",
};

struct CRecordCase {
    const char* what;
    // Gets the fixture as well as the cat, so that a case can add further entries or change a
    // person.
    std::function<void(AssociationExportTest&, CCat&)> change;
    // Line number (1 to 21) and the text it must hold instead of the base.
    std::vector<std::pair<int, std::string>> lines;
};

TEST_F(AssociationExportTest, WritesTheTwentyOneLinesOfAnEntry) {
    const CRecordCase cases[] = {
        {"base entry", [](auto&, CCat&) {}, {}},
        {"prefix without serial",
         [](auto&, CCat& c) {
             // Without a serial the dash stays and no zeros are written after it.
             c.SetRegistrationPrefix(101);
             c.SetRegistrationSerial(0);
         },
         {{3, "0101-"}}},
        {"no prefix: the class code's letter",
         [](auto&, CCat& c) {
             c.SetRegistrationPrefix(0);
             c.SetRegistrationSerial(0);
             c.SetClassCode(static_cast<std::uint16_t>((1u << 14) | 941u));
         },
         {{3, "0000M-"}, {5, "0941M"}}},
        {"premier spay: kind letter P",
         [](auto&, CCat& c) { c.SetCompetitiveClass(EClass::Premier); },
         {{5, "0181P"}, {6, "H"}}},
        {"AOV kitten",
         [](auto&, CCat& c) {
             c.SetClassCode(199);
             c.SetCompetitiveClass(EClass::Kitten);
         },
         {{5, "0199K"}, {6, "A"}}},
        {"AOV champion", [](auto&, CCat& c) { c.SetClassCode(199); }, {{5, "0199"}, {6, "D"}}},
        {"novice", [](auto&, CCat& c) { c.SetCompetitiveClass(EClass::NoviceChamp); }, {{6, "N"}}},
        {"negative area code: the number alone",
         [](auto&, CCat& c) {
             c.SetOwner(3);
             c.SetExhibitorNumber(3);
         },
         {{11, "Yuki Tanaka"}, {13, "Yuki"}, {14, "Tanaka"}, {19, "03-5555-0103"}}},
        {"area code 0 is written",
         [](auto&, CCat& c) {
             c.SetOwner(4);
             c.SetExhibitorNumber(4);
         },
         {{11, "Prince"}, {13, ""}, {14, "Prince"}, {19, "0-555-0104"}}},
        {"unknown owner",
         [](auto&, CCat& c) {
             c.SetOwner(99);
             c.SetBreeder("");
         },
         {{10, ""}, {11, ""}, {13, ""}, {14, ""}, {15, ""}, {16, ""}, {17, ""}, {18, ""}, {19, ""}}},
        {"no breeder: the owner", [](auto&, CCat& c) { c.SetBreeder(""); }, {{10, "Mary Smith/Ann Jones"}}},
        {"exhibitor: owner of the first entry with the same number",
         [](AssociationExportTest& t, CCat& c) {
             c.SetOwner(2);
             c.SetFeeKind(EFeeKind::Second);
             // A withdrawn first entry with the number does not count.
             CCat& withdrawn = t.AddEntry("Withdrawn", 4);
             // Added before Mary's cat, so a search that did not pass over deleted entries would
             // meet this one first and give Prince as the exhibitor.
             withdrawn.SetExhibitorNumber(1);
             withdrawn.SetDeleted(true);
             t.AddEntry("Mary's Cat", 1);
         },
         {{11, "Bob Brown"}, {19, "212-555-0102"}}},
        {"widths",
         [](AssociationExportTest& t, CCat& c) {
             // Texts are cut without regard to words: color at 26 characters, breeder at 40, first
             // name at 21, last name at 17, street at 36, city at 24, state at 18 and postal code
             // at 12. Names are turned round before the cut, so the breeder loses the end of the
             // last name. The owner line is 57 characters here and stays whole.
             c.SetColor(284);
             c.SetCustomColor("Blue Silver Patched Mackerel Tabby");
             c.SetBreeder("Featherstonehaugh-Cholmondeley, Wilhelmina Josephine");
             // This changes person 1 for the rest of the test, as the loop renews the entries but
             // not the people. The case therefore has to stay last in the table.
             CPerson& p = *t.m_doc.People().FindById(1);
             p.SetName("Featherstonehaugh-Smythe, Alexandrina Wilhelmina/Jones, Ann");
             p.SetStreet("12345 Northwest Old Settlers Memorial Highway");
             p.SetCity("Rancho Santa Margarita Heights");
             p.SetState("Newfoundland and Labrador");
             p.SetPostalCode("06103-1234-567");
         },
         {{7, "Blue Silver Patched Macker"},
          {10, "Wilhelmina Josephine Featherstonehaugh-C"},
          {11, "Alexandrina Wilhelmina Featherstonehaugh-Smythe/Ann Jones"},
          {13, "Alexandrina Wilhelmin"},
          {14, "Featherstonehaugh"},
          {15, "12345 Northwest Old Settlers Memoria"},
          {16, "Rancho Santa Margarita H"},
          {17, "Newfoundland and L"},
          {18, "06103-1234-5"}}},
    };
    for (const CRecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries added by the case before would otherwise take part in the search for the
        // exhibitor.
        m_doc.Entries().DeleteAll();
        CCat& entry = AddEntry("Silverlake Misty");
        c.change(*this, entry);
        CLines expected = kBaseLines;
        // Replaces the named lines in a copy of the base record. The whole record is then
        // compared, so a change in a line the case does not name fails as well.
        for (const auto& [line, text] : c.lines) expected[static_cast<std::size_t>(line - 1)] = text;
        EXPECT_EQ(OsrRecordLines(entry, m_doc.Entries(), m_doc.People()), expected);
    }
}

// With code 199 a grand champion gets D and a grand premier G, the letters of the open classes,
// instead of F and I. One entry serves all cases, since both values that matter are set anew in
// each.
TEST_F(AssociationExportTest, ClassLettersFollowTheEffectiveClass) {
    // Class, color class code (0199 is an AOV class), letter of line 6.
    const struct {
        EClass competitiveClass;
        std::uint16_t code;
        const char* letter;
    } cases[] = {
        {EClass::Kitten, 181, "A"},        {EClass::Hhp, 893, "J"},           {EClass::Provisional, 181, "C"},
        {EClass::Miscellaneous, 181, "D"}, {EClass::Exhibition, 181, "K"},    {EClass::OpenChamp, 181, "D"},
        {EClass::Champion, 181, "E"},      {EClass::GrandChampion, 181, "F"}, {EClass::OpenPrem, 181, "G"},
        {EClass::Premier, 181, "H"},       {EClass::GrandPremier, 181, "I"},  {EClass::GrandPremier, 199, "G"},
        {EClass::GrandChampion, 199, "D"}, {EClass::Kitten, 199, "A"},        {EClass::NoviceChamp, 181, "N"},
    };
    CCat& entry = AddEntry("Silverlake Misty");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << static_cast<int>(c.competitiveClass) << ", code " << c.code);
        entry.SetCompetitiveClass(c.competitiveClass);
        entry.SetClassCode(c.code);
        EXPECT_EQ(OsrRecordLines(entry, m_doc.Entries(), m_doc.People())[5], c.letter);
    }
}

// Both entries carry number 0 and Bob Brown's comes first. If 0 were treated as a shared number,
// the second record would name him instead of Mary Smith.
TEST_F(AssociationExportTest, ExhibitorNumberZeroIsNobodyElses) {
    // Before Group Entries nobody has a number; each entry keeps its owner.
    CCat& first = AddEntry("First Cat", 2);
    first.SetExhibitorNumber(0);
    CCat& second = AddEntry("Second Cat", 1);
    second.SetExhibitorNumber(0);
    const CLines lines = OsrRecordLines(second, m_doc.Entries(), m_doc.People());
    EXPECT_EQ(lines[12], "Mary");
    EXPECT_EQ(lines[13], "Smith");
}

// The last name is all before the first comma, and the first name runs from there to the next
// slash. A slash before the comma therefore stays in the last name: "Lee/Smith, Ann" gives
// "Lee/Smith". Without a comma the text up to the slash is the last name and the first name is
// empty.
TEST(ExhibitorNameTest, SplitsTheStoredName) {
    const struct {
        const char* name;
        const char* first;
        const char* last;
    } cases[] = {
        {"Smith, Mary/Jones, Ann", "Mary", "Smith"},
        {"Smith, Mary", "Mary", "Smith"},
        {"Lee/Smith, Ann", "Ann", "Lee/Smith"},
        {"Prince/Jones, Ann", "Ann", "Prince/Jones"},
        {"Prince/Madonna", "", "Prince"},
        {"Cher", "", "Cher"},
        {"Smith,", "", "Smith"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CExhibitorName split = SplitExhibitorName(c.name);
        EXPECT_EQ(split.first, c.first);
        EXPECT_EQ(split.last, c.last);
    }
}

// The end of OSR.txt as the fixture's show gives it. Month and day have no leading zeros here,
// unlike the date 02-13-27 at the top of showrite.txt.
std::string CloseLines(const char* note) {
    return std::string("9999\r\nEND OF FILE\r\nProduced by Showrite for Sunshine State Cat Fanciers - 2/13/2027\r\n") +
           note + "\r\n";
}

TEST_F(AssociationExportTest, FilesListLiveEntriesInCatalogOrder) {
    CCat& kitten = AddEntry("Young Kitten");
    kitten.SetCompetitiveClass(EClass::Kitten);
    kitten.SetBirthYear(2026);
    kitten.SetBirthMonth(8);
    CCat& gone = AddEntry("Gone Cat", 2);
    gone.SetDeleted(true);
    CCat& unregistered = AddEntry("No Number", 2);
    // Without a serial the cat is still listed in OSR.txt but is left out of showrite.txt.
    unregistered.SetRegistrationSerial(0);
    AddEntry("Champion Cat", 2);

    CTempDir dir;
    ASSERT_TRUE(WriteAssociationFiles(m_doc, dir.Path().string(), dir.Path().string(), "Send it to the office."));
    const std::string osr = CTempDir::ReadFile(dir.File("OSR.txt"));
    // Kittens come first in catalog order, though keyed first here anyway;
    // the champions follow, the later-keyed one first at equal birth dates.
    const std::size_t kittenAt = osr.find("1\r\nYoung Kitten\r\n");
    const std::size_t championAt = osr.find("2\r\nChampion Cat\r\n");
    const std::size_t noNumberAt = osr.find("3\r\nNo Number\r\n0180-\r\n");
    // Position 0 also shows that OSR.txt has no heading before the first record.
    EXPECT_EQ(kittenAt, 0u);
    EXPECT_NE(championAt, std::string::npos);
    // Needed beside the order check below: npos is the largest value, so a missing entry would
    // pass as standing after the champion.
    EXPECT_NE(noNumberAt, std::string::npos);
    EXPECT_LT(championAt, noNumberAt);
    EXPECT_EQ(osr.find("Gone Cat"), std::string::npos);
    // The star of the last record comes directly before the closing lines.
    EXPECT_TRUE(osr.ends_with("*\r\n" + CloseLines("Send it to the office.")));

    // "showrite.txt": the comment line, the people, and the entries that
    // have a registration serial, read back in the master format.
    const std::string showrite = CTempDir::ReadFile(dir.File("showrite.txt"));
    EXPECT_TRUE(showrite.starts_with("// Sunshine State Cat Fanciers   02-13-27\n"));
    // One reader serves both loads, so the entries are read from where the people end. The order
    // of the two calls must match the order in the file.
    CLineReader in(showrite);
    CPeople people;
    LoadPeople(in, people);
    CCatList cats;
    // The format is set before loading because the entries in this file are in the master format.
    cats.SetFormat(ECatFormat::Master);
    LoadEntries(in, cats, SystemClock());
    EXPECT_EQ(people.Size(), 4u);
    // Compares the check kept in the file with one worked out from the people just read; the same
    // is done for the cats below.
    EXPECT_EQ(people.StoredCheck(), people.ComputedCheck());
    // Three entries are live, but one has no serial. The assertion also guards the two At calls
    // below.
    ASSERT_EQ(cats.Size(), 2u);
    EXPECT_EQ(cats.StoredCheck(), cats.ComputedCheck());
    EXPECT_EQ(cats.At(0).Name(), "Young Kitten");
    EXPECT_EQ(cats.At(1).Name(), "Champion Cat");
}

// A deleted entry counts as none. Both files are still written, and showrite.txt has -1 directly
// before the line that begins with #$.
TEST_F(AssociationExportTest, ShowWithoutLiveEntriesWritesOnlyTheClosingLines) {
    AddEntry("Gone Cat").SetDeleted(true);
    CTempDir dir;
    ASSERT_TRUE(WriteAssociationFiles(m_doc, dir.Path().string(), dir.Path().string(), "Note."));
    EXPECT_EQ(CTempDir::ReadFile(dir.File("OSR.txt")), CloseLines("Note."));
    const std::string showrite = CTempDir::ReadFile(dir.File("showrite.txt"));
    EXPECT_NE(showrite.find("\n-1\n#$"), std::string::npos);
}

TEST_F(AssociationExportTest, MenuCommandAsksAndWritesIntoTheChosenFolder) {
    AddEntry("Silverlake Misty");
    CTempDir work;
    // From here relative names such as "disk" and "showrite.txt" refer to the temporary folder.
    work.WorkIn();
    std::filesystem::create_directory(work.File("disk"));
    std::filesystem::create_directory(work.File("disk2"));

    // Shift changes the drive letter in the question and the key under which the folder is
    // remembered. A chosen folder is remembered even when writing to it fails, but not after
    // Cancel.
    struct CRun {
        const char* what;
        bool shift;
        std::vector<EAnswer> answers;
        std::string folder;  // the clerk's choice; empty: cancelled
        const char* question;
        const char* writtenTo;  // nullptr: no "OSR.txt"
        const char* rememberedKey;
    } runs[] = {
        {"OK and a folder",
         false,
         {},
         "disk",
         "Preparing to write data files, insert formatted disk into drive A:",
         "disk/OSR.txt",
         kOsrFolderKey},
        {"Shift: the second folder",
         true,
         {},
         "disk2",
         "Preparing to write data files, insert formatted disk into drive B:",
         "disk2/OSR.txt",
         kSecondOsrFolderKey},
        {"Cancel at the question",
         false,
         {EAnswer::Cancel},
         "disk",
         "Preparing to write data files, insert formatted disk into drive A:",
         nullptr,
         nullptr},
        {"no folder chosen",
         false,
         {},
         "",
         "Preparing to write data files, insert formatted disk into drive A:",
         nullptr,
         nullptr},
        {"folder that cannot be written",
         false,
         {},
         "missing/folder",
         "Preparing to write data files, insert formatted disk into drive A:",
         nullptr,
         kOsrFolderKey},
    };
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.what);
        // Removes what the run before wrote, so that a file found below was made by this run.
        std::filesystem::remove("showrite.txt");
        std::filesystem::remove("disk/OSR.txt");
        std::filesystem::remove("disk2/OSR.txt");
        CScriptedHost host;
        CMemorySettingsStore settings;
        host.SetShift(run.shift);
        // Runs without a queued answer go on as if OK had been pressed. The Cancel run has a
        // folder queued all the same, to show that it is not used.
        for (EAnswer answer : run.answers) host.QueueAnswer(answer);
        if (!run.folder.empty()) host.QueueFile(run.folder);
        // The folder given back is where "OSR.txt" went, for what follows it.
        EXPECT_EQ(SaveAssociationDisk(m_doc, settings, host), run.writtenTo ? run.folder : std::string());

        // Holds for all runs, the cancelled ones included, as this copy does not depend on the
        // clerk's choice.
        EXPECT_TRUE(std::filesystem::exists("showrite.txt")) << "written before the question";
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, run.question);
        EXPECT_EQ(host.Messages()[0].buttons, EButtons::OkCancel);
        EXPECT_EQ(host.Messages()[0].icon, EIcon::Stop);
        // Looks in both folders, so a file written to the wrong one is noticed when none is
        // expected.
        EXPECT_EQ(std::filesystem::exists("disk/OSR.txt") || std::filesystem::exists("disk2/OSR.txt"),
                  run.writtenTo != nullptr);
        if (run.writtenTo) {
            EXPECT_TRUE(CTempDir::ReadFile(run.writtenTo).starts_with("1\r\nSilverlake Misty\r\n"));
            EXPECT_TRUE(
                CTempDir::ReadFile(run.writtenTo)
                    .ends_with("\r\nPlease send this file to the OSR central office with the show's results.\r\n"));
        }
        // Checks both keys, so that a run with Shift leaves the first folder's key alone and the
        // other way round. "none" is the default given back for a key that was not stored.
        for (const char* key : {kOsrFolderKey, kSecondOsrFolderKey}) {
            const bool remembered = run.rememberedKey && std::string(key) == run.rememberedKey;
            EXPECT_EQ(settings.GetText(kExportSection, key, "none"), remembered ? run.folder : "none") << key;
        }
    }
}
}  // namespace

namespace {
// What "showrite.txt" and "disk/OSR.txt" held whenever the clerk was asked
// something: a program stopped there leaves what these say.
class CWatchingHost : public CScriptedHost {
public:
    EAnswer MessageBox(const std::string& text, EButtons buttons, EIcon icon) override {
        Look();
        return CScriptedHost::MessageBox(text, buttons, icon);
    }
    std::string ChooseFolder(const std::string& title, const std::string& start) override {
        Look();
        return CScriptedHost::ChooseFolder(title, start);
    }
    std::vector<std::string> seen;

private:
    void Look() { seen.push_back(CTempDir::ReadFile("showrite.txt") + "|" + CTempDir::ReadFile("disk/OSR.txt")); }
};

// Replacing showrite.txt does not depend on the outcome, but it must wait until the questions are
// over. OSR.txt is replaced only when a folder was chosen and could be written; otherwise the old
// records stay.
TEST_F(AssociationExportTest, TheMenuCommandReplacesThePairOnlyOnceTheClerkHasAnswered) {
    AddEntry("Silverlake Misty");
    CTempDir work;
    work.WorkIn();
    std::filesystem::create_directory(work.File("disk"));
    struct CRun {
        const char* what;
        bool cancel;
        std::string folder;
        bool newShowrite;  // afterwards
        bool newOsr;
    } runs[] = {
        {"OK and a folder: both new", false, "disk", true, true},
        {"Cancel: the copy alone, as before the question", true, "disk", true, false},
        {"no folder: the copy alone", false, "", true, false},
        {"a folder that cannot be written: the copy alone", false, "missing/folder", true, false},
    };
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.what);
        // Both old files are put back for each run, so that new contents can be told from those of
        // an earlier run.
        CTempDir::WriteFile("showrite.txt", "old copy");
        CTempDir::WriteFile("disk/OSR.txt", "old records");
        CWatchingHost host;
        CMemorySettingsStore settings;
        if (run.cancel) host.QueueAnswer(EAnswer::Cancel);
        if (!run.folder.empty()) host.QueueFile(run.folder);
        SaveAssociationDisk(m_doc, settings, host);
        // One entry is recorded per question, and at each of them both files must still be the old
        // ones.
        for (const std::string& seen : host.seen) EXPECT_EQ(seen, "old copy|old records");
        EXPECT_EQ(CTempDir::ReadFile("showrite.txt") != "old copy", run.newShowrite);
        EXPECT_EQ(CTempDir::ReadFile("disk/OSR.txt") != "old records", run.newOsr);
        // True of the cancelled and failed runs too: the copy is the new one and starts with its
        // comment line.
        EXPECT_TRUE(CTempDir::ReadFile("showrite.txt").starts_with("// "));
        if (run.newOsr) {
            EXPECT_TRUE(CTempDir::ReadFile("disk/OSR.txt").starts_with("1\r\nSilverlake Misty\r\n"));
        }
        // Nothing of the pair's making is left beside either file.
        for (const char* folder : {".", "disk"})
            for (const auto& file : std::filesystem::directory_iterator(folder))
                EXPECT_TRUE(file.path().filename() == "showrite.txt" || file.path().filename() == "OSR.txt" ||
                            file.is_directory())
                    << file.path();
    }
}

// The link stands where OSR.txt would go. Writing through it would overwrite target.txt, so the
// command must leave that file as it was and tell the clerk.
TEST_F(AssociationExportTest, TheMenuCommandRefusesALinkInOsrTxtsPlaceAloudAndKeepsTheCopy) {
    AddEntry("Silverlake Misty");
    CTempDir work;
    work.WorkIn();
    std::filesystem::create_directory(work.File("disk"));
    CTempDir::WriteFile("target.txt", "not ours");
    std::filesystem::create_symlink(work.File("target.txt"), "disk/OSR.txt");
    CScriptedHost host;
    CMemorySettingsStore settings;
    host.QueueFile("disk");
    SaveAssociationDisk(m_doc, settings, host);
    // The linked file keeps its text, which shows that the link was not followed.
    EXPECT_EQ(CTempDir::ReadFile("target.txt"), "not ours");
    EXPECT_TRUE(CTempDir::ReadFile("showrite.txt").starts_with("// "));
    // The first message is the question about the disk, the second the refusal, which names the
    // path under the chosen folder and gives the reason.
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[1].text, std::string("Could not write disk/OSR.txt: ") + kLinkRefusedReason + ".");
}
}  // namespace

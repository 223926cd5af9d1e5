#include "persistence/show_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "model/cat.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "platform/clock.h"
#include "support/temp_dir.h"

namespace {

// Holds the three parts that one show file fills. The club name given here differs from those in
// the files, so a load that never set it would be noticed.
struct CShowData {
    CShow show{"Default Club"};
    CPeople people;
    CCatList entries;
};

// A small show whose texts hold everything a clerk might type.
void FillShow(CShowData& data) {
    // The show's own texts must come back unchanged, bar and leading slashes included. In people
    // and cats the slashes also survive, but a bar comes back as "!".
    data.show.SetClubName("//Cat Club | Hartford");
    data.show.SetConfirmationLine(0, "// Please arrive by 8 | thank you");
    data.show.SetEntryClerk(1);
    for (int id = 1; id <= 3; ++id) {
        CPersonFields fields;
        fields.id = id;
        fields.name = "Owner" + std::to_string(id) + ", A|B";
        fields.street = "//" + std::to_string(id) + " Oak Lane";
        fields.dateChanged = "01-02-03";
        data.people.Add(CPerson::AsRead(fields)).MarkUsed();
    }
    for (int i = 0; i < 5; ++i) {
        auto cat = std::make_unique<CCat>();
        CCat::CLoadScope loading(*cat);
        cat->SetName("//CAT | " + std::to_string(i));
        // Gives owners 1, 2, 3, 1, 2, so each cat points to a person who exists.
        cat->SetOwner(1 + i % 3);
        cat->SetBirthYear(2001);
        cat->SetNote("|note|");
        cat->SetSire("#1 //Sire");
        // Numbers run from 0 to 4, so the highest number after loading must be 4. 0 is also what a
        // cat has when its line carries no number.
        cat->SetExhibitorNumber(i);
        data.entries.Append(std::move(cat));
    }
}

std::string StoreAll(CShowData& data) {
    std::string bytes;
    CLineWriter out(bytes);
    StoreShowFile(out, data.show, data.people, data.entries, SystemClock());
    return bytes;
}

void LoadFromFile(const std::string& path, CShowData& data) {
    // Opened in binary mode so that carriage returns reach the reader on every platform.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // This check returns only from the helper, which is why the helper is void. The calling test
    // goes on with data that was never loaded.
    ASSERT_NE(file, nullptr);
    CLineReader in(file);
    LoadShowFile(in, data.show, data.people, data.entries, SystemClock());
    // The reader works on the open file, so it is closed only after loading. Closing it is left to
    // this function.
    std::fclose(file);
}

TEST(ShowFile, RoundTripThroughAFileWithEitherLineEnd) {
    CShowData written;
    FillShow(written);
    const std::string bytes = StoreAll(written);
    std::string crlf;
    // Turns each line feed into a carriage return and line feed and copies other characters as
    // they are.
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    CTempDir dir;
    for (const std::string& contents : {bytes, crlf}) {
        CTempDir::WriteFile(dir.File("show.rsk"), contents);
        CShowData read;
        LoadFromFile(dir.File("show.rsk"), read);
        EXPECT_EQ(read.show.LoadError(), 0);
        EXPECT_EQ(read.show.ClubName(), "//Cat Club | Hartford");
        EXPECT_EQ(read.show.ConfirmationLine(0), "// Please arrive by 8 | thank you");
        ASSERT_EQ(read.people.Size(), 3u);
        EXPECT_EQ(read.people.At(0).Name(), "Owner1, A!B");
        EXPECT_EQ(read.people.At(0).Street(), "//1 Oak Lane");
        EXPECT_TRUE(SectionChecksAgree(read.people.ComputedCheck(), read.people.StoredCheck()));
        ASSERT_EQ(read.entries.Size(), 5u);
        EXPECT_EQ(read.entries.At(4).Name(), "//CAT ! 4");
        EXPECT_EQ(read.entries.At(4).Note(), "!note!");
        EXPECT_EQ(read.entries.At(4).Sire(), "#1 //Sire");
        EXPECT_EQ(read.entries.HighestExhibitorNumber(), 4);
        EXPECT_TRUE(read.entries.IsShowFormat());
        // Holds for both versions of the file, so carriage returns are not counted in the section
        // check.
        EXPECT_EQ(read.entries.ComputedCheck(), written.entries.StoredCheck());
        EXPECT_EQ(read.entries.StoredCheck(), written.entries.StoredCheck());
    }
}

TEST(ShowFile, ReadingStopsAtTheFirstSectionThatWentWrong) {
    CShowData written;
    FillShow(written);
    const std::string bytes = StoreAll(written);

    std::string badShow = bytes;
    // Changes one letter of the first confirmation line without changing its length, so only that
    // line's check can give the damage away.
    badShow[bytes.find("arrive")] = 'A';
    CShowData read;
    CLineReader in(badShow);
    LoadShowFile(in, read.show, read.people, read.entries, SystemClock());
    EXPECT_EQ(read.show.LoadError(), 15);
    EXPECT_EQ(read.people.Size(), 0u);
    EXPECT_EQ(read.entries.Size(), 0u);

    std::string badPeople = bytes;
    badPeople[bytes.find("Owner2")] = 'o';
    CShowData partly;
    CLineReader again(badPeople);
    LoadShowFile(again, partly.show, partly.people, partly.entries, SystemClock());
    EXPECT_EQ(partly.show.LoadError(), 0);
    // Owner1 stands before the damaged line and is kept. The show section was read without error,
    // so its LoadError stays 0 and only the people's checks report the trouble.
    EXPECT_EQ(partly.people.Size(), 1u);
    EXPECT_FALSE(SectionChecksAgree(partly.people.ComputedCheck(), partly.people.StoredCheck()));
    // A show file is stricter than a master file here: after damaged people its entries are not
    // read at all.
    EXPECT_EQ(partly.entries.Size(), 0u);
}

// A file as an older version wrote it and a clerk then edited: line ends
// with carriage returns, comment lines, the oldest combined settings line,
// entry lines without exhibitor numbers, checks of 00 here and there.
TEST(ShowFile, ReadsAHandWrittenFileOfOlderLayouts) {
    CShowData read;
    LoadFromFile(std::string(SHOWRITE_TEST_DATA) + "/shows/hand_edited_older_layout.rsk", read);
    EXPECT_EQ(read.show.LoadError(), 0);
    EXPECT_EQ(read.show.ClubName(), "Hartford Cat Club");
    EXPECT_EQ(read.show.CoverLine(0), "Welcome to our show");
    EXPECT_EQ(read.show.CatalogListing(), "Hartford Cat Club   10-12-02");
    EXPECT_EQ(read.show.NumberOfRings(), 3);
    EXPECT_EQ(read.show.EntryClerk(), 1);
    EXPECT_EQ(read.show.FirstCatalogPage(), 5);
    EXPECT_EQ(read.show.Ring(3)->Judge(kSlotChampionshipShorthair), -4);
    EXPECT_EQ(read.show.Ring(4)->Judge(kSlotKittenLonghair), 0);
    const float fees[kFeeCount] = {45, 40, 35, 20, 25, 0, 0, 0, 3, 5, 10, 10, 5, 10, 2.5f};
    for (int fee = 0; fee < kFeeCount; ++fee) EXPECT_EQ(read.show.Fee(fee), CMoney::FromAmount(fees[fee])) << fee;

    ASSERT_EQ(read.people.Size(), 4u);
    EXPECT_EQ(read.people.FindById(-4)->Name(), "Jim, Judge");
    EXPECT_NE(read.people.StoredCheck(), 0u);
    EXPECT_TRUE(SectionChecksAgree(read.people.ComputedCheck(), read.people.StoredCheck()));

    ASSERT_EQ(read.entries.Size(), 2u);
    EXPECT_NE(read.entries.StoredCheck(), 0u);
    EXPECT_TRUE(SectionChecksAgree(read.entries.ComputedCheck(), read.entries.StoredCheck()));
    EXPECT_EQ(read.entries.HighestExhibitorNumber(), 0);
    const CCat& sunny = read.entries.At(0);
    EXPECT_EQ(sunny.Name(), "SUNNY DAYS");
    EXPECT_EQ(sunny.BirthYear(), 2002);
    EXPECT_EQ(sunny.ExhibitorNumber(), 0);
    EXPECT_EQ(sunny.Breeder(), "Brown, Al");
    EXPECT_TRUE(sunny.DoubleCage());
    EXPECT_EQ(sunny.FeeKind(), EFeeKind::First);
    EXPECT_TRUE(sunny.EarlyBird());
    EXPECT_FALSE(sunny.SecurityCage());
    const CCat& moon = read.entries.At(1);
    EXPECT_EQ(moon.BirthYear(), 2049);
    EXPECT_EQ(moon.Paid(), CMoney::FromCents(4000));
    EXPECT_EQ(moon.Due(), CMoney::FromCents(500));
    // An older writer put a custom color beginning with a digit as it was.
    EXPECT_EQ(moon.Color(), 3);
    EXPECT_EQ(moon.CustomColor(), "");
    EXPECT_EQ(moon.FeeKind(), EFeeKind::Second);
    EXPECT_EQ(moon.DateChanged(), "12-01-02");
}

}  // namespace

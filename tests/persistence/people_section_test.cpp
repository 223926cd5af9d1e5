#include "persistence/people_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/show_file.h"
#include "show_lines.h"

namespace {

// Fills all twelve fields with values that are neither empty nor zero, so a field lost or swapped
// in a round trip shows up.
CPersonFields Person(std::int32_t id, const std::string& name) {
    CPersonFields fields;
    fields.id = id;
    fields.name = name;
    fields.street = "12 Oak Lane";
    fields.city = "Hartford";
    fields.state = "CT";
    fields.postalCode = "06103";
    fields.areaCode = 860;
    fields.phone = "555-0101";
    fields.region = 1;
    fields.email = "ann@example.org";
    fields.dateChanged = "01-02-03";
    fields.typeCode = 3;
    return fields;
}

// Takes the people by non-const reference because storing also records the section's checks in
// them, which the round trip test compares afterwards.
std::string Store(CPeople& people) {
    std::string bytes;
    CLineWriter out(bytes);
    StorePeople(out, people);
    return bytes;
}

void Load(const std::string& bytes, CPeople& people) {
    CLineReader in(bytes);
    LoadPeople(in, people);
}

void ExpectSameFields(const CPersonFields& a, const CPersonFields& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.street, b.street);
    EXPECT_EQ(a.city, b.city);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.postalCode, b.postalCode);
    EXPECT_EQ(a.areaCode, b.areaCode);
    EXPECT_EQ(a.phone, b.phone);
    EXPECT_EQ(a.region, b.region);
    EXPECT_EQ(a.email, b.email);
    EXPECT_EQ(a.dateChanged, b.dateChanged);
    EXPECT_EQ(a.typeCode, b.typeCode);
}

TEST(PeopleSection, RoundTripWritesUsedPeopleAndJudges) {
    CPeople people;
    people.Add(CPerson::AsRead(Person(5, "Smith, Ann"))).MarkUsed();
    people.Add(CPerson::AsRead(Person(-7, "Judge, Jo")));  // judges are always written
    people.Add(CPerson::AsRead(Person(9, "Gone, Gary")));  // unused: dropped
    CPersonFields empty;
    empty.id = 11;
    people.Add(CPerson::AsRead(empty)).MarkUsed();  // every text empty
    CPersonFields bar = Person(12, "Lee, Bo|Lee, Al");
    people.Add(CPerson::AsRead(bar)).MarkUsed();

    const std::string bytes = Store(people);
    EXPECT_NE(bytes.find(Checked("11| | | | | |0| |0| | |0|") + "\n"), std::string::npos);
    EXPECT_EQ(people.ComputedCheck(), people.StoredCheck());

    CPeople read;
    Load(bytes, read);
    ASSERT_EQ(read.Size(), 4u);
    EXPECT_EQ(read.ComputedCheck(), people.ComputedCheck());
    EXPECT_EQ(read.StoredCheck(), people.StoredCheck());
    ExpectSameFields(read.FindById(5)->Fields(), Person(5, "Smith, Ann"));
    ExpectSameFields(read.FindById(-7)->Fields(), Person(-7, "Judge, Jo"));
    ExpectSameFields(read.FindById(11)->Fields(), empty);
    // "|" cannot be in a field: it comes back as "!".
    EXPECT_EQ(read.FindById(12)->Name(), "Lee, Bo!Lee, Al");
    EXPECT_EQ(read.FindById(9), nullptr);
    EXPECT_EQ(read.NextId(), 13);
}

TEST(PeopleSection, CommentLineBetweenPeopleChangesNothing) {
    CPeople people;
    people.Add(CPerson::AsRead(Person(1, "Adams, Bo"))).MarkUsed();
    people.Add(CPerson::AsRead(Person(2, "Brown, Al"))).MarkUsed();
    std::string bytes = Store(people);
    std::string commented = bytes;
    // Goes in right at the start of the second person's line: a comment and an empty line, both
    // ending in a carriage return. Neither may end the section or enter its check.
    commented.insert(bytes.find('\n') + 1, "// Brown moved in 2002\r\n\r\n");

    CPeople plain, withComment;
    Load(bytes, plain);
    Load(commented, withComment);
    ASSERT_EQ(withComment.Size(), 2u);
    EXPECT_EQ(withComment.At(1).Name(), "Brown, Al");
    EXPECT_EQ(withComment.ComputedCheck(), plain.ComputedCheck());
    EXPECT_EQ(withComment.StoredCheck(), plain.ComputedCheck());
}

TEST(PeopleSection, ReadingRules) {
    struct Case {
        const char* what;
        std::string line;
        std::int32_t id;  // 0: the line ends the section
        std::string name;
        int typeCode;
    };
    // A full line has twelve fields and then the check. The row named "twelve values" counts the
    // check, so it lacks the type code. A bad type code only becomes 0, while a wrong check, a
    // missing or empty field or id 0 rejects the line.
    const Case cases[] = {
        {"name without comma", Checked("3|Ann Lee|x|x|x|x|0|x|0|x|x|2|"), 3, "Lee, Ann", 2},
        {"trailing blanks", Checked("3|Lee, Ann   |x|x|x|x|0|x|0|x|x|1|"), 3, "Lee, Ann", 1},
        {"type code out of range", Checked("3|Lee, Ann|x|x|x|x|0|x|0|x|x|7|"), 3, "Lee, Ann", 0},
        {"check digits 00", "3|Lee, Ann|x|x|x|x|0|x|0|x|x|1|00", 3, "Lee, Ann", 1},
        {"wrong check", "3|Lee, Ann|x|x|x|x|0|x|0|x|x|1|00" + std::string("1"), 0, "", 0},
        {"twelve values", Checked("3|Lee, Ann|x|x|x|x|0|x|0|x|x|"), 0, "", 0},
        {"an empty field", Checked("3|Lee, Ann||x|x|x|0|x|0|x|x|1|"), 0, "", 0},
        {"id 0", Checked("0|Lee, Ann|x|x|x|x|0|x|0|x|x|1|"), 0, "", 0},
        {"closing line", "0", 0, "", 0},
        {"end of file", "", 0, "", 0},
    };
    for (const Case& c : cases) {
        CLineReader in(c.line);
        CPersonFields fields;
        EXPECT_EQ(LoadPerson(in, fields), c.id) << c.what;
        // With id 0 there is no person, so what the fields hold is not looked at.
        if (c.id == 0) continue;
        EXPECT_EQ(fields.name, c.name) << c.what;
        EXPECT_EQ(fields.typeCode, c.typeCode) << c.what;
    }
}

TEST(PeopleSection, DamageEndsTheSectionAndTheChecksDisagree) {
    CPeople people;
    for (int id = 1; id <= 3; ++id)
        people.Add(CPerson::AsRead(Person(id, "Name" + std::to_string(id) + ", A"))).MarkUsed();
    const std::string bytes = Store(people);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t people;
        bool agree;
    };
    // Cuts the text just before the trailer; the people and the closing "0" stay, so all three
    // people are still read.
    std::string noTrailer = bytes.substr(0, bytes.find("#$"));
    std::string zeroTrailer = bytes.substr(0, bytes.find("#$")) + "#$00000000\n";
    // Damage to Name2 leaves only person 1, and the checks disagree. A missing trailer loses
    // nobody, yet the checks must disagree as well.
    const Case cases[] = {
        {"whole", bytes, 3, true},
        // The second line's check no longer matches.
        {"damaged second line", bytes.substr(0, bytes.find("Name2")) + "X" + bytes.substr(bytes.find("Name2") + 1), 1,
         false},
        {"no trailer", noTrailer, 3, false},
        {"stored check 0 turns the test off", zeroTrailer, 3, true},
    };
    for (const Case& c : cases) {
        CPeople read;
        Load(c.bytes, read);
        EXPECT_EQ(read.Size(), c.people) << c.what;
        EXPECT_EQ(SectionChecksAgree(read.ComputedCheck(), read.StoredCheck()), c.agree) << c.what;
    }
    CPeople read;
    Load(noTrailer, read);
    // The missing trailer needs a value of its own: a stored check of 0 would switch the
    // comparison off and hide the loss.
    EXPECT_EQ(read.StoredCheck(), kMissingTrailer);
}

}  // namespace

/*
 * Checks the heading that stands above a catalog section. CatalogSectionFor picks a title and a
 * ring slot from an entry's class, division digit and the number of rings; BuildSectionHeading
 * then looks up each ring's judge in that slot and writes one line of initials and one of judging
 * types. The tests take the steps in that order: initials from a stored name, the choice of
 * section, and finally the two complete lines, with and without the master people.
 */
#include "reports/catalog_section.h"

#include <gtest/gtest.h>

#include "page_lines.h"

namespace {

TEST(CatalogSectionTest, JudgeInitialsFromTheStoredName) {
    struct Case {
        std::string name;
        std::string initials;
    };
    // The result is four characters wide whatever the name. "Smith, John Q" is read as last,
    // first, middle and gives J, Q, S and a blank; a suffix after the middle initial adds nothing,
    // and an empty name gives four blanks.
    const Case cases[] = {
        {"Smith, John Q", "JQS "},    {"Smith, John", "JS  "}, {"Smith", "S   "},
        {"Smith, John Q Jr", "JQS "}, {"Smith ", "S   "},      {"", "    "},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeInitials(c.name), c.initials) << c.name;
}

TEST(CatalogSectionTest, TitleAndRingSlotByClassAndDivision) {
    struct Case {
        EClass competitiveClass;
        char digit;
        int rings;
        std::string title;
        int slot;
    };
    // Digit 1 selects the longhair half, and 2 or 5 the shorthair half, which has the next slot: 0
    // and 1, 2 and 3, 4 and 5. The remaining classes have one slot for all digits. A single ring
    // changes only the title of the exhibition class, not its slot 10.
    const Case cases[] = {
        {EClass::Kitten, '1', 6, "LONGHAIR KITTENS", 0},
        {EClass::AovKitten, '2', 6, "SHORTHAIR KITTENS", 1},
        {EClass::Hhp, '3', 6, "HOUSEHOLD PETS", 8},
        {EClass::Provisional, '1', 6, "PROVISIONAL", 6},
        {EClass::Miscellaneous, '2', 6, "MISCELLANEOUS", 7},
        {EClass::Exhibition, '1', 6, "EXHIBITION ONLY", 10},
        {EClass::Exhibition, '2', 1, "JUNIOR SHOWMANSHIP", 10},
        {EClass::NoviceChamp, '1', 6, "LONGHAIR CHAMPIONSHIP", 2},
        {EClass::AovChamp, '5', 6, "SHORTHAIR CHAMPIONSHIP", 3},
        {EClass::AovPrem, '1', 6, "LONGHAIR PREMIERSHIP", 4},
        {EClass::GrandPremier, '2', 6, "SHORTHAIR PREMIERSHIP", 5},
    };
    for (const Case& c : cases) {
        const CCatalogSection section = CatalogSectionFor(c.competitiveClass, c.digit, c.rings);
        EXPECT_EQ(section.title, c.title) << static_cast<int>(c.competitiveClass);
        EXPECT_EQ(section.slot, c.slot) << static_cast<int>(c.competitiveClass);
    }
}

// Ring 1: a judge of the show's people; ring 2: a specialty ring with a
// longhair judge known only from the master people; ring 3: a judge nobody
// knows; ring 4: no judge; the rest as ring 1.
void Judge(CShowBuilder& show, int rings) {
    CShowBuilder::AddPerson(show.people, "Smith, John Q", -1);
    CShowBuilder::AddPerson(show.people, "Jones, Mary", -2);
    CShowBuilder::AddPerson(show.masterPeople, "Brown", -3);
    show.show.SetNumberOfRings(rings);
    // The lines after this loop overwrite rings 2 to 4, so they must come later. They run whatever
    // the number of rings, and the callers here pass at least 4.
    for (int ring = 1; ring <= rings; ++ring) show.Judge(ring, kSlotChampionshipLonghair, ring == 1 ? -1 : -2);
    show.Judge(2, kSlotChampionshipLonghair, -3, kJudgingSpecialty);
    // Id -50 is in neither list of people, and 0 in ring 4 stands for no judge. Both rings get
    // blank initials but still show their judging type.
    show.Judge(3, kSlotChampionshipLonghair, -50, kJudgingLonghair);
    show.Judge(4, kSlotChampionshipLonghair, 0, kJudgingShorthair);
    show.Judge(1, kSlotHouseholdPets, -2);
}

// Four-character marks, each after a blank unless the show has 7 rings or more.
std::string Marks(std::initializer_list<const char*> marks) {
    // Six rings take 6 x 5 = 30 columns, and eight take 8 x 4 = 32.
    const bool narrow = marks.size() >= 7;
    std::string text;
    for (const char* mark : marks) {
        if (!narrow) text += ' ';
        std::string four = mark;
        four.resize(4, ' ');
        text += four;
    }
    return text;
}

TEST(CatalogSectionTest, HeadingLinesCarryInitialsAndJudgingTypes) {
    struct Case {
        int rings;
        EClass competitiveClass;
        std::string first;
        std::string second;
    };
    // The ring marks begin at column 43: 21 letters and 22 blanks here, 14 and 29 for the
    // household pets.
    const std::string title = "LONGHAIR CHAMPIONSHIP" + std::string(22, ' ');
    const std::string pets = "HOUSEHOLD PETS" + std::string(29, ' ');
    const Case cases[] = {
        {6, EClass::OpenChamp, title + Marks({"JQS", "B", "", "", "MJ", "MJ"}),
         std::string(43, ' ') + Marks({"AB", "SP", "LH", "SH", "AB", "AB"})},
        // Eight rings: the marks follow each other without a blank.
        {8, EClass::OpenChamp, title + Marks({"JQS", "B", "", "", "MJ", "MJ", "MJ", "MJ"}),
         std::string(43, ' ') + Marks({"AB", "SP", "LH", "SH", "AB", "AB", "AB", "AB"})},
        // Household pets have a judge in ring 1 only, and no judging types.
        {4, EClass::Hhp, pets + Marks({"MJ", "", "", ""}), ""},
    };
    for (const Case& c : cases) {
        CShowBuilder show{EShowOwners::LeeAndSmith};
        Judge(show, c.rings);
        const CCatalogSection section = CatalogSectionFor(c.competitiveClass, '1', c.rings);
        const CSectionHeading heading = BuildSectionHeading(section, show.show, show.people, &show.masterPeople);
        EXPECT_EQ(heading.first, c.first) << c.rings;
        EXPECT_EQ(heading.second, c.second) << c.rings;
    }

    // Without the master people the judge known only there gets blanks.
    CShowBuilder show{EShowOwners::LeeAndSmith};
    // Ring 2's judge, Brown, is only in the master people. A null list is accepted and turns the
    // "B" of the first case into blanks; the other rings stay as they were.
    Judge(show, 6);
    const CSectionHeading heading =
        BuildSectionHeading(CatalogSectionFor(EClass::OpenChamp, '1', 6), show.show, show.people, nullptr);
    EXPECT_EQ(heading.first, title + Marks({"JQS", "", "", "", "MJ", "MJ"}));
}

}  // namespace

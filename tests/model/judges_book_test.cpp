// The judge's book as a list: which entries each ring's judge does, in
// judging order, with the boxes for every award.
#include "model/judges_book.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/ring.h"
#include "support/show_builder.h"

namespace {

// Judges carry ids below zero, within the -199 to -1 that IsJudgeId accepts, so they can't be
// mistaken for the positive ids of ordinary people.
constexpr int kJudgeA = -1;
constexpr int kJudgeB = -2;

std::vector<int> Numbers(const CAwardGroup& group) {
    std::vector<int> numbers;
    for (const CBookEntry& entry : group.entries) numbers.push_back(entry.catalogNumber);
    return numbers;
}

std::vector<std::string> Labels(const CAwardGroup& group) {
    std::vector<std::string> labels;
    for (const CBookBox& box : group.boxes) labels.push_back(box.label);
    return labels;
}

std::vector<std::string> Titles(const CJudgesBook& book) {
    std::vector<std::string> titles;
    for (const CBookSection& section : book.sections) titles.push_back(section.title);
    return titles;
}

// The pointer leads into the book passed in, so that book must outlive it: a temporary Book(2)
// lasts only to the end of its statement. A title the book lacks gives nullptr, and callers
// dereference the result unchecked, so they must ask for a section the show has.
const CBookSection* SectionTitled(const CJudgesBook& book, const std::string& title) {
    for (const CBookSection& section : book.sections)
        if (section.title == title) return &section;
    return nullptr;
}

// A small show of three rings: ring 1 allbreed, ring 2 specialty with a
// judge for each half, ring 3 longhair only; household pets in ring 1.
class JudgesBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_show.JudgeThreeRings(kJudgeA, kJudgeB);
        m_show.Judge(3, kSlotPremiershipLonghair, kJudgeB, kJudgingLonghair);

        // Keyed out of order: the catalog puts them in order, males first.
        Add("0181", EClass::Kitten, "BIRMAN KITTEN F");
        Add("0180", EClass::Kitten, "BIRMAN KITTEN M");
        Add("0380", EClass::Kitten, "ABY KITTEN M");
        Add("0180", EClass::Champion, "BIRMAN CH M");
        Add("0180", EClass::OpenChamp, "BIRMAN OPEN M");
        Add("0181", EClass::OpenChamp, "BIRMAN OPEN F");
        Add("0380", EClass::OpenChamp, "ABY OPEN M");
        Add("0180", EClass::OpenPrem, "BIRMAN OPEN N");
        Add("0892", EClass::Hhp, "PET");
        Add("0180", EClass::Exhibition, "SHOWN");
        // Numbering comes after the last Add, and the name lookup after the numbering, because
        // m_byName keeps a copy of each catalog number as it stands at that moment.
        m_show.Number();
        for (const CCat* entry : m_show.catalog) m_byName[std::string(entry->Name())] = entry->CatalogNumber();
    }

    void Add(const char* code, EClass competitiveClass, const std::string& name) {
        CEntrySpec spec;
        spec.code = code;
        spec.competitiveClass = competitiveClass;
        spec.name = name;
        m_show.Add(spec);
    }

    // at() throws on a name that was never added, so a misspelt name fails the test instead of
    // quietly comparing with 0.
    int Number(const std::string& name) { return m_byName.at(name); }

    // Each call builds a fresh book by value from the day state of that moment. Marks put into
    // m_day after the call don't reach a book already built.
    CJudgesBook Book(int ring) { return JudgesBookOf(m_show.show, m_show.catalog, m_day, ring); }

    CShowBuilder m_show;
    CDayState m_day;
    // Names are the keys, so each entry added in SetUp needs a name of its own; a repeated name
    // would hide the earlier entry's number.
    std::map<std::string, int> m_byName;
};

// Judged sections come first, then the finals. Ring 1 has six sections and four finals, since one
// final serves both halves; ring 2 has five sections and five finals, one for each half with
// entries; ring 3 has three of each.
TEST_F(JudgesBookTest, EachRingHoldsTheSectionsAndFinalsItsJudgesDo) {
    EXPECT_EQ(Titles(Book(1)), (std::vector<std::string>{
                                   "LONGHAIR KITTENS", "SHORTHAIR KITTENS", "LONGHAIR CHAMPIONSHIP",
                                   "SHORTHAIR CHAMPIONSHIP", "LONGHAIR PREMIERSHIP", "HOUSEHOLD PETS", "KITTEN FINALS",
                                   "CHAMPIONSHIP FINALS", "PREMIERSHIP FINALS", "HOUSEHOLD PET FINALS"}));
    // A specialty ring holds a final for each half; no shorthair premiership entries, no final for them.
    EXPECT_EQ(Titles(Book(2)),
              (std::vector<std::string>{"LONGHAIR KITTENS", "SHORTHAIR KITTENS", "LONGHAIR CHAMPIONSHIP",
                                        "SHORTHAIR CHAMPIONSHIP", "LONGHAIR PREMIERSHIP", "LONGHAIR KITTEN FINALS",
                                        "SHORTHAIR KITTEN FINALS", "LONGHAIR CHAMPIONSHIP FINALS",
                                        "SHORTHAIR CHAMPIONSHIP FINALS", "LONGHAIR PREMIERSHIP FINALS"}));
    EXPECT_EQ(Titles(Book(3)),
              (std::vector<std::string>{"LONGHAIR KITTENS", "LONGHAIR CHAMPIONSHIP", "LONGHAIR PREMIERSHIP",
                                        "LONGHAIR KITTEN FINALS", "LONGHAIR CHAMPIONSHIP FINALS",
                                        "LONGHAIR PREMIERSHIP FINALS"}));
    EXPECT_EQ(SectionTitled(Book(2), "SHORTHAIR KITTENS")->judge, kJudgeB);

    EXPECT_TRUE(RingIsJudged(m_show.show, 3));
    EXPECT_FALSE(RingIsJudged(m_show.show, 4));
    // A ring nobody judges gives an empty book, not an error.
    EXPECT_TRUE(Book(4).sections.empty());
}

TEST_F(JudgesBookTest, AColorClassIsJudgedByClassThenSexWithItsBoxes) {
    // The book is kept in a local because the section references below point into it.
    const CJudgesBook book = Book(1);
    const CBookSection& champs = *SectionTitled(book, "LONGHAIR CHAMPIONSHIP");
    // Open male, open female, champion male; Best of Color; the breed's awards.
    ASSERT_EQ(champs.groups.size(), 5u);
    EXPECT_EQ(champs.groups[0].title, "Open Male");
    EXPECT_EQ(Numbers(champs.groups[0]), std::vector<int>{Number("BIRMAN OPEN M")});
    EXPECT_EQ(champs.groups[1].title, "Open Female");
    EXPECT_EQ(champs.groups[2].title, "Champion Male");
    EXPECT_EQ(champs.groups[0].colorTitle, "CLASS 0180/0181 - Chocolate Point (BIRMAN)");
    // The class and sex groups of one color share its index, so the third group is still color 0.
    EXPECT_EQ(champs.groups[2].colorIndex, 0);
    // Boxes are limited by the number of cats competing: one open male leaves room for a 1st and
    // no 2nd.
    EXPECT_EQ(Labels(champs.groups[0]), std::vector<std::string>{"1st"});
    EXPECT_EQ(champs.groups[3].kind, EGroupKind::ColorClass);
    // All three Birmans of the color compete for these awards, across class and sex, yet the boxes
    // stop at two.
    EXPECT_EQ(Labels(champs.groups[3]), (std::vector<std::string>{"Best of Color", "2nd Best of Color"}));
    EXPECT_EQ(champs.groups[4].kind, EGroupKind::Breed);
    EXPECT_EQ(Labels(champs.groups[4]), (std::vector<std::string>{"Best BIRMAN", "2nd Best BIRMAN", "Best BIRMAN CH"}));

    const CBookSection& prems = *SectionTitled(book, "LONGHAIR PREMIERSHIP");
    EXPECT_EQ(prems.groups[0].title, "Open Neuter");
    // A single open neuter fills this section, so there is no 2nd Best, but the breed still gets
    // its PR line.
    EXPECT_EQ(Labels(prems.groups.back()), (std::vector<std::string>{"Best BIRMAN", "Best BIRMAN PR"}));

    // Kittens get no Best CH line; household pets no breed awards.
    EXPECT_EQ(Labels(SectionTitled(book, "LONGHAIR KITTENS")->groups.back()),
              (std::vector<std::string>{"Best BIRMAN", "2nd Best BIRMAN"}));
    const CBookSection& pets = *SectionTitled(book, "HOUSEHOLD PETS");
    // The last group is where a breed's awards would stand; for pets it is still the color's own
    // group.
    EXPECT_EQ(pets.groups.back().kind, EGroupKind::ColorClass);
}

TEST_F(JudgesBookTest, FinalsHoldTheirEntriesAndPlaces) {
    const CJudgesBook book = Book(1);
    const CAwardGroup& kittens = SectionTitled(book, "KITTEN FINALS")->groups.at(0);
    // Both halves of an allbreed final, in catalog order.
    EXPECT_EQ(Numbers(kittens),
              (std::vector<int>{Number("BIRMAN KITTEN M"), Number("BIRMAN KITTEN F"), Number("ABY KITTEN M")}));
    // Three kittens compete, so three places are offered. Places follow the number of cats here,
    // as the boxes of a class do.
    EXPECT_EQ(Labels(kittens), (std::vector<std::string>{"Best", "2nd Best", "3rd Best"}));
    const CAwardGroup& pets = SectionTitled(book, "HOUSEHOLD PET FINALS")->groups.at(0);
    // The pet final has awards with names of their own, and both are there even though the show
    // has a single pet.
    EXPECT_EQ(Labels(pets), (std::vector<std::string>{"Best Household Pet", "Highest Scoring Household Pet"}));

    // Ring 2 splits its finals by half, so of the three kittens only the Abyssinian belongs in the
    // shorthair one.
    const CJudgesBook specialty = Book(2);
    EXPECT_EQ(Numbers(SectionTitled(specialty, "SHORTHAIR KITTEN FINALS")->groups.at(0)),
              std::vector<int>{Number("ABY KITTEN M")});
    // Exhibition entries are shown, not judged: in no book.
    for (int ring = 1; ring <= 3; ++ring)
        for (const CBookSection& section : Book(ring).sections)
            for (const CAwardGroup& group : section.groups)
                for (const CBookEntry& entry : group.entries) EXPECT_NE(entry.catalogNumber, Number("SHOWN"));
}

TEST_F(JudgesBookTest, AbsentAndWithdrawnEntriesAreListedButWinNothing) {
    // The day state is keyed by catalog number and must be filled before Book(1) reads it.
    m_day.entries[Number("BIRMAN OPEN M")].mark = EDayMark::kAbsent;
    m_day.entries[Number("BIRMAN OPEN F")].mark = EDayMark::kWithdrawn;
    m_day.entries[Number("BIRMAN CH M")].transferred = true;
    m_day.entries[Number("BIRMAN KITTEN M")].late = true;
    const CJudgesBook book = Book(1);
    const CBookSection& champs = *SectionTitled(book, "LONGHAIR CHAMPIONSHIP");
    EXPECT_STREQ(champs.groups[0].entries[0].MarkText(), "ABS");
    // The absent cat was alone in its group. With nobody competing there is no box at all, though
    // the entry stays listed.
    EXPECT_TRUE(champs.groups[0].boxes.empty());
    EXPECT_STREQ(champs.groups[1].entries[0].MarkText(), "WD");
    EXPECT_STREQ(champs.groups[2].entries[0].MarkText(), "TR");
    // Of the color's three cats one is absent and one withdrawn, which leaves one competing and so
    // no 2nd Best.
    EXPECT_EQ(Labels(champs.groups[3]), std::vector<std::string>{"Best of Color"});
    // One champion competes: the breed still has its Best CH.
    EXPECT_EQ(Labels(champs.groups[4]), (std::vector<std::string>{"Best BIRMAN", "Best BIRMAN CH"}));

    const CAwardGroup& finals = SectionTitled(book, "CHAMPIONSHIP FINALS")->groups.at(0);
    EXPECT_EQ(finals.entries.size(), 4u);
    // Four entries are listed: the absent open male, the withdrawn open female, the transferred
    // champion and the Abyssinian. The first two don't compete, while a transferred cat does, so 4
    // - 2 = 2, and the boxes follow this count.
    EXPECT_EQ(finals.competing, 2);
    EXPECT_EQ(Labels(finals), (std::vector<std::string>{"Best", "2nd Best"}));
    // A late entry stands in its place, with its number.
    const CAwardGroup& kittenMales = SectionTitled(book, "LONGHAIR KITTENS")->groups.at(0);
    EXPECT_TRUE(kittenMales.entries.at(0).late);
}

// A numbering that keeps a frozen catalog's numbers may list a late entry
// after all the others: the book still has it in its place.
TEST_F(JudgesBookTest, ALateEntryListedLastStandsInItsPlace) {
    const CJudgesBook inPlace = Book(1);
    // The cats already belong to m_show.catalog, so the second list refers to them instead of
    // becoming another owner.
    CCatList lateLast(EOwnership::Referring);
    CCat* late = nullptr;
    for (CCat* entry : m_show.catalog) {
        if (std::string(entry->Name()) == "BIRMAN KITTEN M")
            late = entry;
        else
            lateLast.Append(*entry);
    }
    ASSERT_NE(late, nullptr);
    // The cat keeps the number SetUp gave it, so it now stands last in the list with a number
    // lower than those of the other kittens.
    lateLast.Append(*late);
    const CJudgesBook book = JudgesBookOf(m_show.show, lateLast, m_day, 1);
    // Sizes are asserted before the loops because the same indexes are used in both books.
    ASSERT_EQ(book.sections.size(), inPlace.sections.size());
    for (std::size_t s = 0; s < book.sections.size(); ++s) {
        ASSERT_EQ(book.sections[s].groups.size(), inPlace.sections[s].groups.size()) << book.sections[s].title;
        for (std::size_t g = 0; g < book.sections[s].groups.size(); ++g)
            EXPECT_EQ(Numbers(book.sections[s].groups[g]), Numbers(inPlace.sections[s].groups[g]))
                << book.sections[s].title << " " << book.sections[s].groups[g].title;
    }
}

}  // namespace

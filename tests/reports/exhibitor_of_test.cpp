/*
 * Checks who counts as the exhibitor of a group of entries and which number each owner's entries
 * take. The tests share one order of calls: people and entries go into a CShowBuilder, Number()
 * runs, and a CExhibitorGroups is built over the same lists and told to start a layout before it
 * is asked anything. Messages collect in the builder's host, while the warning count is kept by
 * the CReportFrame. The last test compares the numbering with a slower, simpler walk on random
 * shows.
 */
#include "reports/exhibitor_of.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "printed_report.h"
#include "reports/report_frame.h"

namespace {

using namespace benching_test;

constexpr std::int32_t kAmy = 1;
constexpr std::int32_t kBob = 2;

struct CGroupEntry {
    std::int32_t owner;
    EFeeKind feeKind;
    bool deleted = false;
};

struct CExhibitorCase {
    const char* what;
    std::vector<CGroupEntry> group;  // all of exhibitor number 5
    std::int32_t asked;
    std::int32_t expected;  // 0: nobody
    bool warned;
};

// Amy's HHP entry beside Bob's First gives nobody for Amy, because the First entry belongs to Bob
// although hers stands earlier. With Bob's HHP and Amy's Second nothing settles the matter, so the
// person asked is the answer and a warning goes out. Groups of HHP entries only, or led by a
// Special entry, are settled without one.
const CExhibitorCase kCases[] = {
    {"the first entry's owner", {{kAmy, EFeeKind::First}, {kBob, EFeeKind::Second}}, kAmy, kAmy, false},
    {"a co-owner whose group's first entry is another's",
     {{kBob, EFeeKind::First}, {kAmy, EFeeKind::Second}},
     kAmy,
     0,
     false},
    {"the first entry decides even after an HHP", {{kAmy, EFeeKind::Hhp}, {kBob, EFeeKind::First}}, kAmy, 0, false},
    {"an owner of HHP entries only", {{kAmy, EFeeKind::Hhp}, {kAmy, EFeeKind::Hhp}}, kAmy, kAmy, false},
    {"an owner of a special entry beside another's second",
     {{kAmy, EFeeKind::Special}, {kBob, EFeeKind::Second}},
     kAmy,
     kAmy,
     false},
    {"whoever is asked when nobody has a first entry",
     {{kBob, EFeeKind::Hhp}, {kAmy, EFeeKind::Second}},
     kAmy,
     kAmy,
     true},
    {"an owner whose only entry is withdrawn", {{kAmy, EFeeKind::First, true}}, kAmy, 0, false},
};

TEST(ExhibitorOfTest, TheGroupsFirstEntryDecides) {
    for (const CExhibitorCase& c : kCases) {
        SCOPED_TRACE(c.what);
        CShowBuilder show;
        show.AddPerson("Adams, Amy", kAmy);
        show.AddPerson("Baker, Bob", kBob);
        for (const CGroupEntry& entry : c.group) {
            CEntrySpec spec;
            spec.owner = entry.owner;
            spec.feeKind = entry.feeKind;
            spec.exhibitorNumber = 5;
            show.AddNext(spec).SetDeleted(entry.deleted);
        }
        // The entries already carry number 5, so the highest number must be at least 5 to keep a
        // newly given number out of this group.
        show.entries.SetHighestExhibitorNumber(5);
        show.Number();
        CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
        groups.StartLayout();
        CReportFrame frame;
        CPerson& asked = *show.people.FindById(c.asked);
        CPerson* answer = groups.ExhibitorOf(frame, asked, true);
        // The ids used here start at 1, which leaves 0 free to stand for a null answer.
        EXPECT_EQ(answer ? answer->Id() : 0, c.expected);
        // An assertion that stops the test, because the checks below index the first message.
        ASSERT_EQ(show.host.Messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(show.host.Messages()[0].text, "Warning: no 1st entry found for 'Amy Adams'.");
            EXPECT_EQ(show.host.Messages()[0].icon, EIcon::Exclamation);
            EXPECT_EQ(frame.WarningCount(), 1);
        }
        // Nobody without a live entry is asked about again.
        if (c.group.size() == 1 && c.group[0].deleted) {
            // The test sets no mark itself, so a nonzero one can only come from the lookup.
            EXPECT_NE(asked.ReportMark(), 0);
        }
    }
}

TEST(ExhibitorOfTest, ListedPeopleAreNoLongerExhibitorsAndOwnersGetOneNumber) {
    CShowBuilder show;
    show.AddPerson("Adams, Amy", kAmy);
    show.AddPerson("Baker, Bob", kBob);
    // The highest number is 7 although the only number on an entry will be 3, so the next free
    // number is 8 and not 4.
    show.entries.SetHighestExhibitorNumber(7);
    show.AddEntries(kBob, 2);
    CEntrySpec numbered;
    numbered.exhibitorNumber = 3;
    show.AddEntries(kAmy, 1, numbered);
    show.AddEntries(kAmy, 1);
    show.Number();

    CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
    groups.StartLayout();
    CPerson& amy = *show.people.FindById(kAmy);
    CPerson& bob = *show.people.FindById(kBob);
    // Amy's unnumbered entry joins her numbered one; Bob, first in the
    // show's list but later in name order, gets the next free number.
    EXPECT_EQ(groups.NumberOf(amy), 3);
    EXPECT_EQ(groups.EntriesOf(3).size(), 2u);
    EXPECT_EQ(groups.NumberOf(bob), 8);
    EXPECT_EQ(show.entries.HighestExhibitorNumber(), 8);

    CReportFrame frame;
    EXPECT_EQ(groups.ExhibitorOf(frame, amy, true), &amy);
    // A mark set by hand stands for a person already listed: the same call that returned Amy now
    // returns null.
    amy.SetReportMark(1);
    EXPECT_EQ(groups.ExhibitorOf(frame, amy, true), nullptr);

    // A new layout clears the marks.
    groups.StartLayout();
    EXPECT_EQ(amy.ReportMark(), 0);
    EXPECT_EQ(groups.ExhibitorOf(frame, amy, true), &amy);
}

TEST(ExhibitorOfTest, AtMostThreeWarningsAJob) {
    CShowBuilder show;
    const char* names[] = {"Adams, Amy", "Baker, Bob", "Clark, Cy", "Davis, Di", "Evans, Ed"};
    for (int id = 1; id <= 5; ++id) {
        show.AddPerson(names[id - 1], id);
        CEntrySpec spec;
        // With Second entries only, no group has a first entry, so each of the five lookups has
        // cause to warn.
        spec.feeKind = EFeeKind::Second;
        show.AddEntries(id, 1, spec);
    }
    show.Number();
    CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
    groups.StartLayout();
    CReportFrame frame;
    // The answer stays the person asked even after the limit is reached; only the message is
    // dropped for the last two.
    for (const auto& person : show.people) EXPECT_EQ(groups.ExhibitorOf(frame, *person, true), person);
    ASSERT_EQ(show.host.Messages().size(), 3u);
    EXPECT_EQ(show.host.Messages()[2].text, "Warning: no 1st entry found for 'Cy Clark'.");
    EXPECT_EQ(frame.WarningCount(), 3);
}

}  // namespace

namespace {

// The numbering as a plain walk of the whole list for each owner, the way
// it was first written: the owner's first numbered live entry gives the
// number, else the next free one; every live entry of the owner takes it.
std::map<std::int32_t, int> NumberByLiteralWalk(CCatList& entries, const CPeople& people) {
    std::map<std::int32_t, int> numbers;
    int highest = entries.HighestExhibitorNumber();
    for (const auto& person : people) {
        const std::int32_t id = person->Id();
        if (numbers.count(id) != 0) continue;
        bool owns = false;
        int number = 0;
        for (const CCat* entry : entries) {
            if (entry->Deleted() || entry->Owner() != id) continue;
            owns = true;
            // Only the first nonzero number counts: entries numbered 0, 4 and 2 give 4, and the
            // loop below then writes 4 over the other two.
            if (number == 0) number = entry->ExhibitorNumber();
        }
        // A person without a live entry is recorded as 0 and uses up no number.
        if (!owns) {
            numbers[id] = 0;
            continue;
        }
        // With a highest number of 7, the first owner without a number gets 8 and the next one 9.
        if (number == 0) number = ++highest;
        for (CCat* entry : entries)
            if (!entry->Deleted() && entry->Owner() == id) entry->SetExhibitorNumber(number);
        numbers[id] = number;
    }
    entries.SetHighestExhibitorNumber(highest);
    return numbers;
}

}  // namespace

TEST(ExhibitorOfTest, NumbersAsTheWholeListWalkDoesOnRandomShows) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The generator depends on the seed alone, so the seed in the trace is enough to repeat a
        // failing show.
        std::mt19937 random(seed);
        // Gives 0 to below - 1; below must be positive, since a remainder by zero is undefined.
        auto pick = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        const int peopleCount = 1 + pick(30);
        const int numbered = pick(10);

        // Two identical shows: one numbered by the literal walk, one by the groups.
        CShowBuilder literal, indexed;
        for (CShowBuilder* show : {&literal, &indexed}) {
            for (int id = 1; id <= peopleCount; ++id) show->AddPerson("Person " + std::to_string(id), id);
        }
        const int entryCount = pick(120);
        for (int n = 0; n < entryCount; ++n) {
            CEntrySpec spec;
            spec.owner = 1 + pick(peopleCount + 3);  // some owners are nobody in the list
            // About a quarter of the entries come numbered, from 1 to numbered + 1, so with
            // numbered at 3 an entry may carry 4, one above the highest number set below.
            spec.exhibitorNumber = pick(4) == 0 ? 1 + pick(numbered + 1) : 0;
            const bool deleted = pick(6) == 0;
            literal.AddNext(spec).SetDeleted(deleted);
            indexed.AddNext(spec).SetDeleted(deleted);
        }
        for (CShowBuilder* show : {&literal, &indexed}) show->entries.SetHighestExhibitorNumber(numbered);

        const std::map<std::int32_t, int> expected = NumberByLiteralWalk(literal.entries, literal.people);
        indexed.Number();
        CExhibitorGroups groups(indexed.entries, indexed.people, indexed.catalog, indexed.host);
        groups.StartLayout();

        // The walk records every person, those without entries as 0, so at() finds each id.
        for (const auto& person : indexed.people) EXPECT_EQ(groups.NumberOf(*person), expected.at(person->Id()));
        // Compares deleted entries and those of unknown owners too, which the walk leaves as they
        // were.
        for (std::size_t i = 0; i < literal.entries.Size(); ++i)
            EXPECT_EQ(indexed.entries.At(i).ExhibitorNumber(), literal.entries.At(i).ExhibitorNumber()) << i;
        EXPECT_EQ(indexed.entries.HighestExhibitorNumber(), literal.entries.HighestExhibitorNumber());
    }
}

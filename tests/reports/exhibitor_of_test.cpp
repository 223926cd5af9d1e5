#include "reports/exhibitor_of.h"

#include <gtest/gtest.h>

#include "benching_show.h"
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
        CBenchingShow show;
        show.AddPerson("Adams, Amy", kAmy);
        show.AddPerson("Baker, Bob", kBob);
        for (const CGroupEntry& entry : c.group) {
            CBenchEntry spec;
            spec.owner = entry.owner;
            spec.feeKind = entry.feeKind;
            spec.exhibitorNumber = 5;
            show.Add(spec).SetDeleted(entry.deleted);
        }
        show.entries.SetHighestExhibitorNumber(5);
        show.Number();
        CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
        groups.StartLayout();
        CReportFrame frame;
        CPerson& asked = *show.people.FindById(c.asked);
        CPerson* answer = groups.ExhibitorOf(frame, asked, true);
        EXPECT_EQ(answer ? answer->Id() : 0, c.expected);
        ASSERT_EQ(show.host.Messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(show.host.Messages()[0].text, "Warning: no 1st entry found for 'Amy Adams'.");
            EXPECT_EQ(show.host.Messages()[0].icon, EIcon::Exclamation);
            EXPECT_EQ(frame.WarningCount(), 1);
        }
        // Nobody without a live entry is asked about again.
        if (c.group.size() == 1 && c.group[0].deleted) {
            EXPECT_NE(asked.ReportMark(), 0);
        }
    }
}

TEST(ExhibitorOfTest, ListedPeopleAreNoLongerExhibitorsAndOwnersGetOneNumber) {
    CBenchingShow show;
    show.AddPerson("Adams, Amy", kAmy);
    show.AddPerson("Baker, Bob", kBob);
    show.entries.SetHighestExhibitorNumber(7);
    show.AddEntries(kBob, 2);
    CBenchEntry numbered;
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
    amy.SetReportMark(1);
    EXPECT_EQ(groups.ExhibitorOf(frame, amy, true), nullptr);

    // A new layout clears the marks.
    groups.StartLayout();
    EXPECT_EQ(amy.ReportMark(), 0);
    EXPECT_EQ(groups.ExhibitorOf(frame, amy, true), &amy);
}

TEST(ExhibitorOfTest, AtMostThreeWarningsAJob) {
    CBenchingShow show;
    const char* names[] = {"Adams, Amy", "Baker, Bob", "Clark, Cy", "Davis, Di", "Evans, Ed"};
    for (int id = 1; id <= 5; ++id) {
        show.AddPerson(names[id - 1], id);
        CBenchEntry spec;
        spec.feeKind = EFeeKind::Second;
        show.AddEntries(id, 1, spec);
    }
    show.Number();
    CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
    groups.StartLayout();
    CReportFrame frame;
    for (const auto& person : show.people) EXPECT_EQ(groups.ExhibitorOf(frame, *person, true), person);
    ASSERT_EQ(show.host.Messages().size(), 3u);
    EXPECT_EQ(show.host.Messages()[2].text, "Warning: no 1st entry found for 'Cy Clark'.");
    EXPECT_EQ(frame.WarningCount(), 3);
}

}  // namespace

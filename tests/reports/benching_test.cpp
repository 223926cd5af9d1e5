/*
 * Checks the printed benching list as plain text: which exhibitors share a cluster between two
 * rules, how an entry's flags, agent, bench-with name and note fall into columns, and how long
 * blocks and the owners' list divide into pages. A test fills a show, calls Number on it and only
 * then builds the page over the show's entries, people and catalog. PrintReport turns that page
 * into drawn lines, and the expectations compare whole lines, blanks included. For the grouping
 * cases the lines are first condensed to a string of initials, so that each case fits in a table
 * row.
 */
#include "reports/benching.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "printed_report.h"

namespace {

using namespace benching_test;

// The initials must all differ, because ties and expected strings pick an exhibitor by the first
// letter alone. The last entry is one exhibitor whose name holds two people, for the shared-name
// case.
const char* const kPeople[] = {"Adams, Amy", "Baker, Bob", "Clark, Cy", "Davis, Di", "Evans, Ed", "Fox, Flo/Fox, Fred"};
constexpr const char* kAddress = "; Springfield, IL   62701";
const std::string kRule(69, '-');

// At least one blank is added even when the text already reaches the column: five letters padded
// to column 3 come out six long, so two fields cannot run together.
std::string PadTo(std::string text, std::size_t column) {
    text.resize(std::max(column, text.size() + 1), ' ');
    return text;
}

// The benching list's name lines and rules as "-A E -B": a rule before
// each cluster, the exhibitors by their initial.
std::string ClusterOrder(const CPrintedReport& printed) {
    std::string order;
    for (const auto& page : printed.pages) {
        for (const CDrawnLine& line : page) {
            // A rule followed by Amy, Evans, another rule and Baker grows the string as "-", "-A",
            // "-A E", "-A E -", "-A E -B". A name directly after a dash takes no blank.
            if (line.text == kRule) order += order.empty() ? "-" : " -";
            for (const char* name : kPeople) {
                // The whole line must match, so a name in the note column or behind "OW: " in the
                // owners' list is not taken for a block's heading.
                if (line.text != std::string(name) + kAddress) continue;
                if (!order.empty() && order.back() != '-') order += ' ';
                order += name[0];
            }
        }
    }
    return order;
}

// An entry of the exhibitor (by initial) that ties it to others; '?' is an
// entry of an unknown owner in Amy's group.
struct CTie {
    char owner;
    const char* benchWith;
    const char* agent;
};

struct CClusterCase {
    const char* what;
    std::vector<CTie> ties;
    const char* expected;
};

const CClusterCase kClusterCases[] = {
    {"nobody tied: a cluster each", {}, "-A -B -C -D -E -F"},
    {"a bench-with name brings a later exhibitor forward", {{'A', "Evans, Ed", ""}}, "-A E -B -C -D -F"},
    {"an exhibitor named as agent in the cluster", {{'C', "", "Fox, Flo"}}, "-A -B -C F -D -E"},
    {"an exhibitor whose entry names a cluster owner as agent", {{'D', "", "Baker, Bob"}}, "-A -B D -C -E -F"},
    {"an exhibitor whose entry names a cluster owner as bench-with, in capitals",
     {{'E', "ADAMS, AMY", ""}},
     "-A E -B -C -D -F"},
    {"one owner of a shared name is enough", {{'A', "Fox, Fred", ""}}, "-A F -B -C -D -E"},
    {"ties chain through the names each block brings",
     {{'A', "Evans, Ed", ""}, {'E', "", "Clark, Cy"}},
     "-A E C -B -D -F"},
    {"a tie to a later cluster's owner waits for that cluster", {{'F', "", "Baker, Bob"}}, "-A -B F -C -D -E"},
    {"an unknown owner and empty agents tie nobody", {{'?', "", ""}}, "-A -B -C -D -E -F"},
};

TEST(BenchingTest, ClustersKeepTiedExhibitorsTogether) {
    for (const CClusterCase& c : kClusterCases) {
        SCOPED_TRACE(c.what);
        CShowBuilder show;
        // Person i gets id i + 1, and the entry made below uses the same number as owner and as
        // exhibitor number. The cases rely on this when untied exhibitors are expected in the
        // order A to F.
        for (int i = 0; i < 6; ++i) show.AddPerson(kPeople[i], i + 1);
        for (int i = 0; i < 6; ++i) {
            CEntrySpec spec;
            spec.owner = i + 1;
            spec.exhibitorNumber = i + 1;
            for (const CTie& tie : c.ties) {
                // An exhibitor without a tie in this case keeps the spec's default bench-with and
                // agent.
                if (tie.owner != kPeople[i][0]) continue;
                spec.benchWith = tie.benchWith;
                spec.agent = tie.agent;
            }
            show.AddNext(spec);
        }
        for (const CTie& tie : c.ties) {
            if (tie.owner != '?') continue;
            CEntrySpec spec;
            // Id 99 is none of the six added above, while exhibitor number 1 is Amy's. The entry
            // therefore sits in her group without an owner to look up, and must not pull anybody
            // into her cluster.
            spec.owner = 99;
            spec.feeKind = EFeeKind::Second;
            spec.exhibitorNumber = 1;
            show.AddNext(spec);
        }
        show.entries.SetHighestExhibitorNumber(6);
        show.Number();
        CBenchingPage benching(show.entries, show.people, show.catalog, show.host);
        EXPECT_EQ(ClusterOrder(PrintReport(benching, EReportKind::Benching, show.host, SheetCaps())), c.expected);
    }
}

TEST(BenchingTest, EntriesOfAnotherOwnerCarryAStarAndTheOwnerInTheNote) {
    CShowBuilder show;
    show.AddPerson("Green, Gail", 7);
    show.AddPerson("Hill, Hal", 8);
    CEntrySpec spec;
    spec.owner = 7;
    spec.exhibitorNumber = 3;
    spec.benchWith = "Lee, Ann";
    show.AddNext(spec);
    // Drops Gail's bench-with name. Owner, fee kind and exhibitor number are then set once and
    // stay in the spec for both of Hal's entries.
    spec = {};
    spec.owner = 8;
    spec.feeKind = EFeeKind::Second;
    // The same exhibitor number as Gail's entry under a different owner is what places Hal's
    // entries in her block.
    spec.exhibitorNumber = 3;
    spec.doubleCage = spec.grooming = true;
    spec.agent = "Ives, Ida";
    show.AddNext(spec).SetMedical(true);
    spec.doubleCage = spec.grooming = false;
    spec.agent.clear();
    // With a note of its own the entry shows that note where the previous one shows "Hill, Hal";
    // only the star still tells that it is not Gail's.
    spec.note = "by the door";
    show.AddNext(spec).SetSecurityCage(true);
    show.Number();

    CBenchingPage benching(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(benching, EReportKind::Benching, show.host, SheetCaps());
    // Page index 1 is read further down, so a missing second page has to stop the test here.
    ASSERT_GE(printed.pages.size(), 2u);
    const std::vector<std::string> lines = printed.Texts(0);
    // The fields start at columns 40, 65 and 90. Each flag has a fixed place behind the number, D
    // S G E M C in columns 7 to 12, so "2D G M" keeps blanks for the absent ones. Agent and
    // bench-with names are turned round ("Ives, Ida" becomes "Ida Ives"), while the owner in the
    // note keeps the stored order.
    const std::vector<std::string> expected = {
        PadTo("", 28) + "Benching List - page 1",
        PadTo(PadTo(PadTo("   cat# flags  cls breed/division", 40) + "agent", 65) + "bench with", 90) + "note",
        kRule,
        "Green, Gail; Springfield, IL   62701",
        PadTo(PadTo(PadTo("      1        OPN Birman", 40), 65) + "Ann Lee", 90),
        PadTo(PadTo(PadTo("*     2D G M   OPN Birman", 40) + "Ida Ives", 65), 90) + "Hill, Hal",
        PadTo(PadTo(PadTo("*     3     C  OPN Birman", 40), 65), 90) + "by the door",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), expected);
    // Hal's entries were listed under Gail: Hal gets no block of his own.
    for (const std::string& line : lines) EXPECT_NE(line, "Hill, Hal; Springfield, IL   62701");

    // The key follows the last block on its page; the owners start a page.
    EXPECT_EQ(lines[7], "Key (how to read entry info - for sample below):");
    EXPECT_EQ(lines[8],
              PadTo(PadTo(PadTo("*   123DSGEMC  GRC Breed/Division", 40) + "Agent", 65) + "Bench With", 90) + "Note");
    EXPECT_EQ(lines.back(), "the other fields, if present, are as labeled.");
    EXPECT_EQ(printed.Texts(1), (std::vector<std::string>{PadTo("", 23) + "Owners by Catalog Number - page 1",
                                                          "    1 OPN   OW: Green, Gail; Springfield, IL   62701",
                                                          "    2 OPN   OW: Hill, Hal; Springfield, IL   62701",
                                                          "    3 OPN   OW: Hill, Hal; Springfield, IL   62701"}));
}

// A cattery with more entries than a page holds: its block goes on over
// the next page instead of asking for ever more empty pages.
TEST(BenchingTest, ABlockLongerThanAPageRunsOnAndOwnersNumberTheirOwnPages) {
    CShowBuilder show;
    show.AddPerson("Adams, Amy", 1);
    show.AddEntries(1, 100);
    show.Number();
    CBenchingPage benching(show.entries, show.people, show.catalog, show.host);
    const CPrintedReport printed = PrintReport(benching, EReportKind::Benching, show.host, SheetCaps());
    ASSERT_EQ(printed.pages.size(), 4u) << "two pages of benching with the key, two of owners";

    // Multisets rather than sets, so that an entry printed twice, for example on both sides of the
    // page break, shows up as a count of 2.
    std::multiset<int> listed, owned;
    std::vector<std::string> headings;
    for (std::size_t page = 0; page < printed.pages.size(); ++page) {
        for (const std::string& text : printed.Texts(page)) {
            if (text.find("page ") != std::string::npos) headings.push_back(text.substr(text.find_first_not_of(' ')));
            // The class starts at column 15 and the catalog number occupies columns 3 to 6, so "
            // 100        OPN Birman" yields 100. The key's sample line has another class and breed
            // and is passed over.
            if (text.size() > 7 && text.find("OPN Birman") == 15) listed.insert(std::stoi(text.substr(3, 4)));
            // In the owners' list the number stands in columns 1 to 4 instead.
            if (text.find("   OW: ") != std::string::npos) owned.insert(std::stoi(text.substr(1, 4)));
        }
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Benching List - page 1", "Benching List - page 2",
                                        "Owners by Catalog Number - page 1", "Owners by Catalog Number - page 2"}));
    // The block goes on under the exhibitor's name, marked as continued.
    const std::vector<std::string> second = printed.Texts(1);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[1], "Adams, Amy (continued)");
    EXPECT_NE(second[2].find("OPN Birman"), std::string::npos) << second[2];
    // A total of 100 together with one hit for each number from 1 to 100 rules out lost, repeated
    // and stray numbers alike.
    ASSERT_EQ(listed.size(), 100u);
    ASSERT_EQ(owned.size(), 100u);
    for (int number = 1; number <= 100; ++number) {
        EXPECT_EQ(listed.count(number), 1u) << number;
        EXPECT_EQ(owned.count(number), 1u) << number;
    }
}

}  // namespace

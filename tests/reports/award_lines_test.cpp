/*
 * Checks the award lines that follow a finished breed group: how many are predicted, what they
 * look like, and how many lines a run of entries takes with them. A group is set up by writing the
 * listing's counters directly, then the count, print and run functions work on that same listing
 * state. Printed text goes through the frame into a line sink, so a test compares whole lines. The
 * count and the printing have to agree, which is why one test runs both on the same group.
 */
#include "reports/award_lines.h"

#include <gtest/gtest.h>

#include "headless/scripted_host.h"
#include "page_lines.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {

// A finished breed group, listed into a mail-like sink.
struct CFinishedGroup {
    // The listing is built from the frame, host and show, so it has to stay the last member:
    // members are constructed in the order they are declared, not in the order of this list.
    CFinishedGroup(int variant, int rings) : listing(frame, host, show.people, show.Date()) {
        // Variant 1 is the full catalog and 0 the master clerk's, which adds two blank lines
        // before the awards.
        frame.SetVariant(variant);
        frame.SetRings(rings);
        frame.SetTextSink(&sink);
    }
    // Puts the listing in the state it has after a group's last entry, without listing any cats.
    // The class code is left alone, so a test that needs it sets it separately.
    void Set(int breed, EClass lastClass, int entries, int champions, int premiers) {
        CListingState& state = listing.State();
        state.breed = breed;
        state.competitiveClass = lastClass;
        state.group = {entries, champions, premiers};
    }

    CShowBuilder show{EShowOwners::LeeAndSmith};
    CScriptedHost host;
    CLineSink sink;
    CReportFrame frame;
    CEntryListing listing;
};

TEST(AwardLinesTest, LineCounts) {
    struct Case {
        const char* what;
        int variant;
        int minimumBBWins;
        EClass lastClass;
        int entries, champions, premiers;
        int lines;
    };
    // Each award takes two lines, its text and a blank. Three entries with a champion give best,
    // 2nd best and best CH: 3 * 2 = 6. The master's premiership row is 2 + 3 * 2 = 8. Household
    // pets take 4 lines of heading, 2 per placing and 2 at the end, so three pets give 4 + 6 + 2 =
    // 12, and ten or twelve both give 4 + 20 + 2 = 26.
    const Case cases[] = {
        {"no entries", 1, 2, EClass::OpenChamp, 0, 0, 0, 0},
        {"full, one entry, no minimum", 1, 0, EClass::OpenChamp, 1, 0, 0, 0},
        {"full, two entries, no minimum", 1, 0, EClass::OpenChamp, 2, 0, 0, 4},
        {"full, one entry, minimum 1", 1, 1, EClass::OpenChamp, 1, 0, 0, 2},
        {"full, one entry, minimum 2", 1, 2, EClass::OpenChamp, 1, 0, 0, 2},
        {"full, three entries with a champion", 1, 0, EClass::OpenChamp, 3, 1, 0, 6},
        {"master, one entry, no minimum", 0, 0, EClass::OpenChamp, 1, 0, 0, 4},
        {"master, premiership with an open", 0, 0, EClass::Premier, 3, 0, 1, 8},
        {"kittens never get a champion line", 1, 0, EClass::Kitten, 3, 2, 0, 4},
        {"AOV kittens", 0, 0, EClass::AovKitten, 1, 0, 0, 4},
        {"household pets, three", 1, 0, EClass::Hhp, 3, 0, 0, 12},
        {"household pets, ten", 1, 0, EClass::Hhp, 10, 0, 0, 26},
        {"household pets, twelve", 1, 0, EClass::Hhp, 12, 0, 0, 26},
        {"provisional", 1, 2, EClass::Provisional, 4, 0, 0, 0},
        {"miscellaneous", 0, 2, EClass::Miscellaneous, 4, 0, 0, 0},
        {"exhibition", 1, 2, EClass::Exhibition, 4, 0, 0, 0},
        {"no class", 1, 0, EClass::None, 3, 0, 0, 6},
    };
    for (const Case& c : cases) {
        CFinishedGroup group(c.variant, 6);
        group.Set(1, c.lastClass, c.entries, c.champions, c.premiers);
        EXPECT_EQ(AwardLineCount(group.listing, c.minimumBBWins), c.lines) << c.what;
    }
}

TEST(AwardLinesTest, AwardTextsEndInColumn41) {
    // The extra blank fills column 42, between the award text and the ring blanks, which start
    // with a blank of their own.
    const std::string rings6 = " " + RingBlanks(6);
    struct Case {
        const char* what;
        int variant;
        int rings;
        int minimumBBWins;
        EClass lastClass;
        int entries, champions, premiers;
        std::vector<std::string> lines;
    };
    // The arrows take up the difference in the count's width: "1 entry " is 8 characters and gets
    // 21, "3 entries " is 10 and gets 19. Both reach 29, and " Best BIRMAN" adds 12 to make 41.
    const Case cases[] = {
        {"one entry",
         1,
         6,
         1,
         EClass::OpenChamp,
         1,
         0,
         0,
         {"1 entry " + std::string(21, '>') + " Best BIRMAN" + rings6, ""}},
        {"three entries, one a champion",
         1,
         6,
         0,
         EClass::OpenChamp,
         3,
         1,
         0,
         {"3 entries " + std::string(19, '>') + " Best BIRMAN" + rings6, "",
          std::string(26, ' ') + "2nd Best BIRMAN" + rings6, "", std::string(27, ' ') + "Best BIRMAN CH" + rings6, ""}},
        {"master clerk, premiership, eight rings",
         0,
         8,
         0,
         EClass::Premier,
         2,
         0,
         1,
         {"", "", ">> 2 entries " + std::string(19, '>') + " Best BIRMAN " + RingBlanks(8) + " <<", "",
          std::string(26, ' ') + "2nd Best BIRMAN " + RingBlanks(8), "",
          std::string(27, ' ') + "Best BIRMAN PR " + RingBlanks(8), ""}},
        {"no lines for a single entry without a minimum", 1, 6, 0, EClass::OpenChamp, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        CFinishedGroup group(c.variant, c.rings);
        group.Set(1, c.lastClass, c.entries, c.champions, c.premiers);
        PrintAwardLines(group.listing, c.minimumBBWins);
        EXPECT_EQ(group.sink.Lines(), c.lines) << c.what;
        // Counted after printing, so this also shows that printing breed awards leaves the
        // counters as they were. The household pet block behaves differently, as the next test
        // shows.
        EXPECT_EQ(static_cast<int>(group.sink.Lines().size()), AwardLineCount(group.listing, c.minimumBBWins))
            << c.what;
        for (const std::string& line : group.sink.Lines()) {
            if (line.find("Best") == std::string::npos) continue;
            // The marker stands left of the margin, outside the columns.
            const std::string columns = line.substr(line.rfind(">> ", 0) == 0 ? 3 : 0);
            // Indexes start at 0, so 40 is column 41, the last letter of the award text. The first
            // ring's underscores follow the blank at index 42.
            EXPECT_NE(columns[40], ' ') << c.what << ": " << line;
            EXPECT_EQ(columns.find(" _"), 42u) << c.what << ": " << line;
        }
    }
}

TEST(AwardLinesTest, HouseholdPetFinalsStopAtTenPlacings) {
    CFinishedGroup group(1, 6);
    // The class selects this block, not the breed number: LineCounts expects the same 26 lines
    // with breed 1.
    group.Set(37, EClass::Hhp, 12, 0, 0);
    PrintAwardLines(group.listing, 0);
    const std::string rings = RingBlanks(6);
    std::vector<std::string> expected = {"", "", std::string(23, ' ') + "Household Pet Finals", ""};
    const char* places[] = {"", "2nd ", "3rd ", "4th ", "5th ", "6th ", "7th ", "8th ", "9th ", "10th "};
    for (const char* place : places) {
        std::string line = std::string(10, ' ') + place + "Best Household Pet";
        // The longest text, the 10th place, has 10 + 5 + 18 = 33 characters, so this pads and
        // never cuts, and the ring blanks start where those of the breed awards do.
        line.resize(42, ' ');
        expected.push_back(line + rings);
        expected.push_back("");
    }
    // The tenth placing already ended in a blank line, so two blank lines stand before the highest
    // scoring line.
    expected.push_back("");
    expected.push_back(std::string(15, ' ') + "Highest Scoring Household Pet:  ____");
    EXPECT_EQ(group.sink.Lines(), expected);
    EXPECT_EQ(expected.size(), 26u);
    // Once printed, the block is not counted or printed again for this group.
    EXPECT_EQ(AwardLineCount(group.listing, 0), 0);
}

TEST(AwardLinesTest, RunCountsByBreedAndByColorClass) {
    CFinishedGroup group(0, 6);
    CShowBuilder& show = group.show;
    show.AddMany("0180", EClass::OpenChamp, 3, "BIRMAN MALE");
    show.AddMany("0181", EClass::Champion, 2, "BIRMAN FEMALE");
    show.AddMany("0380", EClass::OpenChamp, 1, "ABY");
    show.Number();
    // The runs below start at indexes 0, 3 and 5, so the test stops here if the catalog has
    // another size.
    ASSERT_EQ(show.catalog.Size(), 6u);
    CListingState& state = group.listing.State();

    // Master clerk blocks are 4 lines; a new class code adds 3 heading lines.
    // Awards: best, 2nd best, best CH/PR and the two blank lines before them.
    EXPECT_EQ(RunLineCount(group.listing, show.catalog, 0, ERunKind::ByBreed, 0), (3 + 4 * 3) + (3 + 4 * 2) + 8);
    EXPECT_EQ(RunLineCount(group.listing, show.catalog, 0, ERunKind::ByColorClass, 0), (3 + 4 * 3) + 8);
    // Counting has to work through the entries as listing them would, yet give the state back, or
    // the listing that follows would start with wrong totals and miss a heading.
    EXPECT_EQ(state.group.entries, 0) << "the state is left as it was";
    EXPECT_EQ(state.code, 0);

    // Within a breed the color class's run is counted with the breed's
    // entries so far, whose award lines may follow it.
    state.breed = 1;
    // Entry 2 is the last one of the first color class. The run at index 3 has another code, so
    // its 3 heading lines are counted.
    state.code = show.catalog.At(2).ClassCode();
    state.competitiveClass = EClass::OpenChamp;
    state.group = {3, 3, 0};  // all three open, so they count as CH
    EXPECT_EQ(RunLineCount(group.listing, show.catalog, 3, ERunKind::ByColorClass, 0), (3 + 4 * 2) + 8);
    EXPECT_EQ(state.group.entries, 3);
    EXPECT_EQ(state.code, show.catalog.At(2).ClassCode());

    // The last breed's run ends with the list; a new breed starts with the
    // group counters cleared.
    state.group = {};
    // A single entry has no 2nd best, so the awards are two blank lines, best and best CH: 2 + 2 +
    // 2 = 6.
    EXPECT_EQ(RunLineCount(group.listing, show.catalog, 5, ERunKind::ByBreed, 0), 3 + 4 + 6);
}

}  // namespace

/*
 * Stores a show as text lines, reads it back and compares the two, then feeds the reader damaged
 * sections and older layouts. A stored section has 50 lines: 40 texts, 8 rings, the fees and the
 * settings; the line numbers in the tests depend on that order. To damage one line, a test splits
 * a good section, replaces the line and joins the rest again. The hand-written sections share
 * their first 48 lines and differ in what follows.
 */
#include "persistence/show_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "show_lines.h"

namespace {

// A show with a value in every stored field, texts that would trouble a
// careless writer included.
CShow FullShow() {
    // The constructor sets text 0, the club name, so the loop below starts at 1.
    CShow show("Cat Fanciers of Hartford");
    for (int i = 1; i < kShowTexts; ++i) show.SetText(i, "Text line " + std::to_string(i));
    // Text 1 looks like a comment line and is stored with a space before it. Text 2 holds the
    // character that separates a text from its check. Text 3 is empty and is stored as one space.
    show.SetText(1, "// not a comment");
    show.SetText(2, "Cats | Kittens");
    show.SetText(3, "");
    show.SetText(14, std::string(600, 'w'));
    for (int number = 1; number <= kMaxRings; ++number) {
        CRing& ring = *show.Ring(number);
        // The types stay within 1 to 4, since a ring line with type 0 is refused on reading. They
        // shift by one from ring to ring: ring 1 begins 2, 3, 4, 1 and ring 2 begins 3, 4, 1, 2,
        // so swapped rings show.
        for (int slot = 0; slot < kTypedSlots; ++slot) ring.SetJudgingType(slot, 1 + (number + slot) % 4);
        // With ten slots no two judges are alike: ring 1 has -10 to -19, ring 8 has -80 to -89.
        for (int slot = 0; slot < kRingSlots; ++slot) ring.SetJudge(slot, -number * 10 - slot);
    }
    show.SetNumberOfRings(7);
    show.SetEntryClerk(42);
    show.SetShowMonth(3);
    show.SetShowDay(9);
    show.SetShowYear(2002);
    show.SetReservedNumber(17);
    show.SetFirstCatalogPage(3);
    // No cover sheet and a locked show are both the opposite of what a new show has, so a mark
    // that is not read back is noticed.
    show.SetCoverSheet(false);
    show.SetEntriesOnCover(true);
    show.SetLocked(true);
    show.SetMinimumBBWins(5);
    // The 15 fees run from $1.25 to $18.75 in steps of $1.25, so a fee read into its neighbour's
    // place differs.
    for (int fee = 0; fee < kFeeCount; ++fee) show.SetFee(fee, CMoney::FromCents(125 * (fee + 1)));
    return show;
}

// Compares the stored minimum of wins, because MinimumBBWins() may give another number: 2 where 5
// is stored in the round trip. EXPECT rather than ASSERT lets one run report all fields that
// differ.
void ExpectSameShow(const CShow& read, const CShow& written) {
    for (int i = 0; i < kShowTexts; ++i) EXPECT_EQ(read.Text(i), written.Text(i)) << "text " << i;
    for (int number = 1; number <= kMaxRings; ++number) {
        for (int slot = 0; slot < kRingSlots; ++slot) {
            EXPECT_EQ(read.Ring(number)->JudgingType(slot), written.Ring(number)->JudgingType(slot));
            EXPECT_EQ(read.Ring(number)->Judge(slot), written.Ring(number)->Judge(slot));
        }
    }
    EXPECT_EQ(read.NumberOfRings(), written.NumberOfRings());
    EXPECT_EQ(read.EntryClerk(), written.EntryClerk());
    EXPECT_EQ(read.ShowMonth(), written.ShowMonth());
    EXPECT_EQ(read.ShowDay(), written.ShowDay());
    EXPECT_EQ(read.ShowYear(), written.ShowYear());
    EXPECT_EQ(read.ReservedNumber(), written.ReservedNumber());
    EXPECT_EQ(read.FirstCatalogPage(), written.FirstCatalogPage());
    EXPECT_EQ(read.CoverSheet(), written.CoverSheet());
    EXPECT_EQ(read.EntriesOnCover(), written.EntriesOnCover());
    EXPECT_EQ(read.Locked(), written.Locked());
    EXPECT_EQ(read.StoredMinimumBBWins(), written.StoredMinimumBBWins());
    for (int fee = 0; fee < kFeeCount; ++fee) EXPECT_EQ(read.Fee(fee), written.Fee(fee)) << "fee " << fee;
}

std::string Store(const CShow& show) {
    std::string bytes;
    CLineWriter out(bytes);
    StoreShow(out, show);
    return bytes;
}

// Fields that the lines do not set keep the values of a new show. A failure is not reported here;
// the caller finds it in LoadError().
CShow Load(const std::string& bytes) {
    CShow show("Default Club");
    CLineReader in(bytes);
    LoadShow(in, show);
    return show;
}

// Text after the last line feed is dropped, and a carriage return would stay at the end of its
// line.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    return bytes;
}

TEST(ShowSection, RoundTripKeepsEveryField) {
    const CShow written = FullShow();
    const std::string bytes = Store(written);
    std::vector<std::string> lines = SplitLines(bytes);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], CheckedText("Cat Fanciers of Hartford"));
    EXPECT_EQ(lines[1], CheckedText(" // not a comment"));
    EXPECT_EQ(lines[3], CheckedText(" "));
    // Rings, entry clerk, date, reserved number, first catalog page and marks. In the marks the
    // blank stands where C would be for a cover sheet, E and L are set, and 5 is the stored
    // minimum of wins.
    EXPECT_EQ(lines[49], Checked("7|42|3/9/2002|17|3| EL5|"));

    const CShow read = Load(bytes);
    EXPECT_EQ(read.LoadError(), 0);
    CShow expected = FullShow();
    // Judging types exist for the six typed slots only.
    for (int number = 1; number <= kMaxRings; ++number)
        for (int slot = kTypedSlots; slot < kRingSlots; ++slot) expected.Ring(number)->SetJudgingType(slot, 0);
    ExpectSameShow(read, expected);
    EXPECT_EQ(read.MinimumBBWins(), 2);
}

TEST(ShowSection, TextOfAbcIsWrittenWithItsCheck) {
    CShow show("abc");
    // A check written out as a literal. The other expectations call LineCheck themselves, so they
    // would follow a change in its result without failing.
    EXPECT_EQ(SplitLines(Store(show))[0], "abc|6C");
}

// Each line of the section that goes wrong gives its error number; a failed
// check also leaves the show with no rings.
TEST(ShowSection, ErrorNumbers) {
    struct Case {
        const char* what;
        int line;  // 1-based line of the stored section to replace
        std::string replacement;
        int error;
        int rings;  // a new show has 6
    };
    // Six judging types and ten judges. The tests add 01 as the wrong check, because a ring line
    // with check 00 is not tested at all.
    const std::string ring = "1|1|1|1|1|1|0|0|0|0|0|0|0|0|0|0|";
    const std::string fees = "$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|$1.00|";
    const Case cases[] = {
        {"club name check", 1, "Club|6C", 1, 0},
        {"last text check", 40, "Text|00x", 40, 0},
        {"text without check", 7, "ab", 7, 0},
        {"first ring check", 41, ring + "01", 40, 6},
        {"first ring type 0", 41, Checked("0|1|1|1|1|1|0|0|0|0|0|0|0|0|0|0|"), 40, 6},
        {"last ring short", 48, Checked("1|1|1|1|1|1|0|0|0|0|0|0|0|0|0|"), 47, 6},
        {"fee line short", 49, Checked(fees), 42, 6},
        {"fee line check", 49, fees + "$1.00|01", 42, 7},
        {"settings short", 50, Checked("7|42|3/9/2002|17|3|"), 43, 6},
        {"settings check", 50, "7|42|3/9/2002|17|3| EL5|01", 43, 0},
        {"older line of no layout", 49, Checked("7|42|3/9/2002|17|$1.00|"), 42, 0},
        {"older line of no layout, no rings", 49, Checked("0|zz|"), 42, 0},
    };
    const std::vector<std::string> good = SplitLines(Store(FullShow()));
    for (const Case& c : cases) {
        std::vector<std::string> lines = good;
        // The section is copied afresh for each case, so one damaged line is the sole difference
        // from a good one.
        lines[static_cast<std::size_t>(c.line - 1)] = c.replacement;
        const CShow read = Load(JoinLines(lines));
        EXPECT_EQ(read.LoadError(), c.error) << c.what;
        EXPECT_EQ(read.NumberOfRings(), c.rings) << c.what;
    }
}

// The first 48 lines of a hand-written show: a club, empty texts, rings
// whose check digits are 00 (not tested).
std::string HandWrittenHead() {
    std::string bytes = Lines({CheckedText("Hartford Cat Club")});
    // These lines end in a carriage return and a line feed, the others in a line feed alone, so
    // the reader has to accept both in one section.
    for (int i = 1; i < kShowTexts; ++i) bytes += CheckedText(" ") + "\r\n";
    for (int number = 1; number <= kMaxRings; ++number) bytes += "1|2|3|4|1|1|-5|-6|0|0|0|0|0|0|0|-9|00\n";
    return bytes;
}

TEST(ShowSection, OlderCombinedLayouts) {
    struct Case {
        const char* what;
        std::string line;
        int firstPage;
        std::vector<float> fees;
    };
    // Each amount is the fee's position counted from 1. The jump from $5.00 to $9.00 marks the
    // three fees missing here, so fees 5 to 7 must read as 0 and $9.00 must land at index 8.
    const std::string fees12 = "$1.00|$2.00|$3.00|$4.00|$5.00|$9.00|$10.00|$11.00|$12.00|$13.00|$14.00|$15.00|";
    const std::string fees15 =
        "$1.00|$2.00|$3.00|$4.00|$5.00|$6.00|$7.00|$8.00|$9.00|$10.00|$11.00|$12.00|$13.00|$14.00|$15.00|";
    const std::vector<float> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"with first catalog page", Checked("4|12|3/9/2002|17|3|" + fees15), 3, all},
        {"without first catalog page", Checked("4|12|3/9/2002|17|" + fees15), 5, all},
        {"before the club, early bird and e-mail fees",
         Checked("4|12|3/9/2002|17|" + fees12),
         5,
         {1, 2, 3, 4, 5, 0, 0, 0, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        const CShow read = Load(HandWrittenHead() + c.line + "\n");
        EXPECT_EQ(read.LoadError(), 0) << c.what;
        EXPECT_EQ(read.NumberOfRings(), 4) << c.what;
        EXPECT_EQ(read.EntryClerk(), 12) << c.what;
        EXPECT_EQ(read.ShowMonth(), 3);
        EXPECT_EQ(read.ShowDay(), 9);
        EXPECT_EQ(read.ShowYear(), 2002);
        EXPECT_EQ(read.ReservedNumber(), 17);
        // A line without this field gives page 5.
        EXPECT_EQ(read.FirstCatalogPage(), c.firstPage) << c.what;
        for (int fee = 0; fee < kFeeCount; ++fee)
            EXPECT_EQ(read.Fee(fee), CMoney::FromAmount(c.fees[fee])) << c.what << " fee " << fee;
        // The marks keep the values of a new show.
        EXPECT_TRUE(read.CoverSheet());
        EXPECT_TRUE(read.EntriesOnCover());
        EXPECT_FALSE(read.Locked());
        // An empty catalog listing takes the club and the show date.
        EXPECT_EQ(read.CatalogListing(), "Hartford Cat Club   03-09-02") << c.what;
        // The ring lines hold types 1, 2, 3, 4, 1, 1 and then the judges, so slot 2 has type 3,
        // judge slot 1 has -6 and the last judge is -9.
        EXPECT_EQ(read.Ring(2)->JudgingType(2), 3);
        EXPECT_EQ(read.Ring(2)->Judge(1), -6);
        EXPECT_EQ(read.Ring(2)->Judge(kSlotSpecialSecond), -9);
        EXPECT_EQ(read.Ring(2)->JudgingType(kSlotHouseholdPets), 0);
    }
}

// The marks are read by position: C, E, L, then one digit for the wins. A text that ends early is
// taken as if blanks followed.
TEST(ShowSection, SettingsMarksMissingCountAsBlank) {
    const std::string fees15 =
        "$1.00|$2.00|$3.00|$4.00|$5.00|$6.00|$7.00|$8.00|$9.00|$10.00|$11.00|$12.00|$13.00|$14.00|$15.00|";
    struct Case {
        std::string marks;
        bool cover, entries, locked;
        int wins;
    };
    const Case cases[] = {
        {"C", true, false, false, 1},  // the wins stay as they were
        {"CEL0", true, true, true, 0},
        {"  L ", false, false, true, 1},
        {" E 2", false, true, false, 2},
    };
    for (const Case& c : cases) {
        CShow show("Default Club");
        // Set before loading, so that a blank wins mark, which leaves 1, can be told from the
        // digit 0, which stores 0.
        show.SetMinimumBBWins(1);
        std::string bytes = HandWrittenHead() + Lines({Checked(fees15), Checked("6|0|0/0/2001|0|5|" + c.marks + "|")});
        CLineReader in(bytes);
        LoadShow(in, show);
        EXPECT_EQ(show.LoadError(), 0) << c.marks;
        EXPECT_EQ(show.CoverSheet(), c.cover) << c.marks;
        EXPECT_EQ(show.EntriesOnCover(), c.entries) << c.marks;
        EXPECT_EQ(show.Locked(), c.locked) << c.marks;
        EXPECT_EQ(show.StoredMinimumBBWins(), c.wins) << c.marks;
        // Without a date the listing is the club name alone.
        EXPECT_EQ(show.CatalogListing(), "Hartford Cat Club");
    }
}

}  // namespace

/*
 * Checks how a show takes its values: what Reset puts back, which limits the setters apply, how
 * the catalog listing is filled in from club and date, and how texts, rings and fees answer to an
 * index in range and out of it. Each test builds its own CShow, so none depends on another. Within
 * a test the order of calls can matter, since a limit or a default is worked out from what the
 * show holds at that moment. The last test holds the fee labels against the fee constants that
 * index them.
 */
#include "model/show.h"

#include <gtest/gtest.h>

#include <string>

#include "app/implementer_texts.h"
#include "platform/settings_store.h"

TEST(Show, ResetGivesTheDefaults) {
    CShow show("Cat Club");
    // Values away from the defaults go in first, such as 2 rings against 6 and the year 2010
    // against 2001, so a field that Reset skipped would show below.
    show.SetText(5, "cover");
    show.SetFee(kFeeCollection, CMoney::FromCents(350));
    show.SetNumberOfRings(2);
    show.SetLocked(true);
    show.SetListFullFees(true);
    show.SetLoadError(42);
    show.SetEntryClerk(9);
    show.SetShowYear(2010);
    show.Ring(2)->SetJudge(kSlotKittenLonghair, -3);
    show.Reset("Other Club");

    EXPECT_EQ(show.ClubName(), "Other Club");
    EXPECT_EQ(show.CatalogListing(), "Other Club");  // no date yet
    for (int index = 0; index < kShowTexts; ++index) {
        if (index != kClubNameText && index != kCatalogListingText) {
            EXPECT_EQ(show.Text(index), "") << index;
        }
    }
    // The two cover flags were not changed above, so these lines pin the default itself, not the
    // undoing of a change.
    EXPECT_TRUE(show.CoverSheet());
    EXPECT_TRUE(show.EntriesOnCover());
    EXPECT_FALSE(show.ListFullFees());
    EXPECT_FALSE(show.Locked());
    EXPECT_EQ(show.LoadError(), 0);
    EXPECT_EQ(show.MinimumBBWins(), 0);
    EXPECT_EQ(show.NumberOfRings(), 6);
    EXPECT_EQ(show.FirstCatalogPage(), 5);
    EXPECT_EQ(show.RingToPrint(), 1);
    EXPECT_EQ(show.EntryClerk(), 0);
    EXPECT_EQ(show.ShowMonth(), 0);
    EXPECT_EQ(show.ShowDay(), 0);
    EXPECT_EQ(show.ShowYear(), 2001);
    EXPECT_EQ(show.ReservedNumber(), 0);
    for (int fee = 0; fee < kFeeCount; ++fee) EXPECT_EQ(show.Fee(fee), CMoney::FromCents(0)) << fee;
    // This slot held judge -3, so 0 here means that Reset reaches into the rings as well as the
    // show's own fields.
    EXPECT_EQ(show.Ring(2)->Judge(kSlotKittenLonghair), 0);
    EXPECT_EQ(show.Ring(2)->JudgingType(kSlotKittenLonghair), kJudgingAllbreed);
}

TEST(Show, DefaultClubNameIsASettingWithABuiltInValue) {
    CMemorySettingsStore settings;
    std::string builtIn = ImplementerText(settings, kDefaultClubName);
    EXPECT_FALSE(builtIn.empty());
    EXPECT_EQ(CShow(builtIn).ClubName(), builtIn);

    // The same key that gave the built-in text above now has a stored one, and the stored one
    // wins.
    settings.SetText(kImplementerTextsSection, kDefaultClubName.key, "Valley Cat Fanciers");
    CShow show;
    show.Reset(ImplementerText(settings, kDefaultClubName));
    EXPECT_EQ(show.ClubName(), "Valley Cat Fanciers");
}

TEST(Show, SettersKeepTheirLimits) {
    struct CCase {
        int numberOfRings;
        int ringToPrint;
        int expectedRings;
        int expectedRingToPrint;
    };
    const CCase cases[] = {
        {12, 1, 8, 1}, {0, 1, 1, 1}, {-3, 1, 1, 1}, {4, 6, 4, 4}, {4, -1, 4, 1}, {4, 0, 4, 1}, {4, 3, 4, 3},
    };
    for (const CCase& c : cases) {
        CShow show;
        // Rings go first because the ring to print is limited by the count held when it is set:
        // with 4 rings, 6 comes down to 4 and -1 comes up to 1.
        show.SetNumberOfRings(c.numberOfRings);
        show.SetRingToPrint(c.ringToPrint);
        EXPECT_EQ(show.NumberOfRings(), c.expectedRings) << c.numberOfRings;
        EXPECT_EQ(show.RingToPrint(), c.expectedRingToPrint) << c.ringToPrint;
    }

    // Fewer rings later: the ring to print follows.
    CShow show;
    show.SetNumberOfRings(8);
    show.SetRingToPrint(7);
    show.SetNumberOfRings(3);
    EXPECT_EQ(show.RingToPrint(), 3);

    // A file may mark a failed show section with 0 rings, never more than 8.
    show.LoadNumberOfRings(0);
    EXPECT_EQ(show.NumberOfRings(), 0);
    // The ring to print was 3. It drops to 1 and not to 0, so it stays a valid ring number even
    // when the count is 0.
    EXPECT_EQ(show.RingToPrint(), 1);
    show.LoadNumberOfRings(30);
    EXPECT_EQ(show.NumberOfRings(), 8);
}

TEST(Show, MinimumBBWinsIsStoredAsSetAndReadAsAtMostTwo) {
    // Each row is the value set, then the stored and the read value. 5 is stored as 5 and read as
    // 2, while -4 is already 0 in the store: the lower limit applies on the way in, the upper one
    // on reading.
    const std::pair<int, std::pair<int, int>> cases[] = {
        {5, {5, 2}}, {3, {3, 2}}, {2, {2, 2}}, {1, {1, 1}}, {0, {0, 0}}, {-4, {0, 0}},
    };
    for (const auto& [wins, expected] : cases) {
        CShow show;
        show.SetMinimumBBWins(wins);
        EXPECT_EQ(show.StoredMinimumBBWins(), expected.first) << wins;
        EXPECT_EQ(show.MinimumBBWins(), expected.second) << wins;
    }
}

TEST(Show, CatalogListingDefault) {
    struct CCase {
        const char* club;
        const char* listing;
        int month, day, year;
        const char* expected;
    };
    // The default is the club name, three spaces and the date as two-digit month, day and year, so
    // 2002 gives 02. A month, day or year of 0 leaves the name alone, a listing already given is
    // kept, and no club name gives no listing even with a full date.
    const CCase cases[] = {
        {"Cat Club", "", 3, 9, 2002, "Cat Club   03-09-02"},
        {"Cat Club", "", 12, 25, 1999, "Cat Club   12-25-99"},
        {"Cat Club", "", 3, 0, 2002, "Cat Club"},
        {"Cat Club", "", 0, 9, 2002, "Cat Club"},
        {"Cat Club", "", 3, 9, 0, "Cat Club"},
        {"Cat Club", "Our Show", 3, 9, 2002, "Our Show"},
        {"", "", 3, 9, 2002, ""},
    };
    for (const CCase& c : cases) {
        CShow show;
        show.SetClubName(c.club);
        show.SetCatalogListing(c.listing);
        show.SetShowMonth(c.month);
        show.SetShowDay(c.day);
        show.SetShowYear(c.year);
        show.ApplyCatalogListingDefault();
        EXPECT_EQ(show.CatalogListing(), c.expected) << c.club << "|" << c.listing;
    }
}

TEST(Show, TextsRingsAndFeesByIndex) {
    CShow show;
    show.SetCoverLine(0, "first cover");
    show.SetCoverLine(11, "last cover");
    show.SetConfirmationLine(0, "first confirmation");
    show.SetConfirmationLine(25, "last confirmation");
    EXPECT_EQ(show.Text(1), "first cover");
    EXPECT_EQ(show.Text(12), "last cover");
    EXPECT_EQ(show.Text(14), "first confirmation");
    EXPECT_EQ(show.Text(39), "last confirmation");
    show.SetCoverLine(12, "beyond");  // would be the catalog listing
    show.SetText(40, "beyond");
    EXPECT_EQ(show.Text(13), "");
    EXPECT_EQ(show.Text(40), "");
    EXPECT_EQ(show.Text(-1), "");

    // Rings are numbered from 1 to 8. Numbers outside that give a null pointer, which a caller has
    // to check for.
    EXPECT_EQ(show.Ring(0), nullptr);
    EXPECT_EQ(show.Ring(9), nullptr);
    EXPECT_NE(show.Ring(8), show.Ring(1));

    show.SetFee(kFeeClubDiscount, CMoney::FromCents(250));
    show.SetFee(kFeeCount, CMoney::FromCents(900));
    EXPECT_EQ(show.Fee(kFeeClubDiscount), CMoney::FromCents(250));
    EXPECT_EQ(show.Fee(kFeeCount), CMoney::FromCents(0));
    EXPECT_EQ(show.Fee(-1), CMoney::FromCents(0));
}

TEST(FeeSchedule, LabelsInScheduleOrder) {
    const char* const labels[] = {"1st Entry",      "2nd Entry",        "Addl. Entry",         "HHP Entry",
                                  "Special Entry",  "Club Discount",    "Early Bird Discount", "E-Mail Fee",
                                  "Fax Fee",        "Substitution Fee", "Double Cage",         "Sales Cage",
                                  "Grooming Space", "End of Row",       "Collection Fee"};
    for (int fee = 0; fee < kFeeCount; ++fee) EXPECT_STREQ(FeeLabel(fee), labels[fee]) << fee;
    EXPECT_STREQ(FeeLabel(kFeeCount), "");
    // The loop above compares by position and would not notice two fee constants trading places;
    // this ties one constant to its own label.
    EXPECT_STREQ(FeeLabel(kFeeEndOfRow), "End of Row");
}

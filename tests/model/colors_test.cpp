/*
 * Pins the color table behind Colors(): the names, the categories with their members, and the sets
 * of generic numbers and of numbers that need a check. The tests only read that shared table, so
 * the order in which they run doesn't matter. Expected numbers, counts and spellings are written
 * out here, and a change to the table needs a matching change in these lists.
 */
#include "model/colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> NamesOf(const std::vector<ColorNumber>& numbers) {
    std::vector<std::string> names;
    for (ColorNumber color : numbers) names.push_back(Colors().GetColorName(color));
    return names;
}

}  // namespace

// Walks the slots upward, so the empty ones are collected in rising order and compare directly:
// 255, 525 and the 47 from 603 to 649. With the 601 named ones that makes 650 slots.
TEST(Colors, NamedAndEmptySlots) {
    std::vector<int> empty;
    int named = 0;
    for (int color = 0; color < kColorSlots; ++color) {
        if (Colors().IsNamedColor(color)) {
            ++named;
        } else {
            empty.push_back(color);
        }
    }
    std::vector<int> expected = {255, 525};
    for (int color = 603; color <= 649; ++color) expected.push_back(color);
    EXPECT_EQ(empty, expected);
    EXPECT_EQ(named, 601);
}

TEST(Colors, NamesAreExact) {
    struct CCase {
        int color;
        const char* name;
    };
    // Special numbers, twins, the longest names, kept spellings and the ends
    // of the table.
    const CCase cases[] = {
        {0, "Undefined Color"},
        {1, "All Colors"},
        {2, "Chocolate Point"},
        {3, "Seal Point"},
        {9, "Blue"},
        {586, "Blue"},
        {34, "Brown Tabby"},
        {593, "Brown Tabby"},
        {167, "Lavender Patched Tabby"},
        {507, "Lavender Patched Tabby"},
        {71, "Mi-Ke (Tri-Color)"},
        {200, "Silver Mackerel & Spotted Tabby"},
        {590, "Chinchilla Silver & Shaded Silver"},
        {284, "Custom..."},
        {414, "Shaded Lillac"},
        {430, "Blue Chinchilla Golden&Wht"},
        {448, "Shaded Choc. Tortie & Wht"},
        {533, "Van Blu Slvr P Tabby & Wht"},
        {564, "Shaded Mitted"},
        {600, "Dilute Tortoiseshell & Wht"},
        {601, "Smoke"},
        {602, "Ebony and White"},
    };
    for (const CCase& c : cases) EXPECT_EQ(Colors().GetColorName(c.color), c.name) << c.color;
}

// Holes inside the table, 649 as its last slot, 650 just past it and the ends of the 16-bit range
// are treated alike: a text with the number in it, no flags, and the category list as the group.
TEST(Colors, NumbersWithoutNameStillGiveText) {
    for (int color : {-32768, -1, 255, 525, 603, 649, 650, 32767}) {
        SCOPED_TRACE(color);
        EXPECT_EQ(Colors().GetColorName(color), "Unknown color " + std::to_string(color));
        EXPECT_FALSE(Colors().IsNamedColor(color));
        EXPECT_FALSE(Colors().IsGenericColor(color));
        EXPECT_FALSE(Colors().NeedsColorCheck(color));
        EXPECT_EQ(Colors().GetColorGroup(color), &Colors().GetCategoryList());
    }
}

TEST(Colors, CategoryListInDisplayOrder) {
    const std::vector<std::string> expected = {
        "All Colors", "Bi-Color & Van Bi-Color", "Parti-Color", "Pointed Colors",  "Pointed and White",
        "Shaded",     "Shaded and White",        "Smoke",       "Smoke and White", "Solid Color",
        "Tabby",      "Tabby and White",         "Custom...",
    };
    EXPECT_EQ(NamesOf(Colors().GetCategoryList()), expected);
    // The numbers are checked as well, since a name doesn't settle the number: 9 and 586 are both
    // Blue.
    EXPECT_EQ(Colors().GetCategoryList(),
              (std::vector<ColorNumber>{1, 48, 52, 77, 207, 75, 206, 601, 179, 49, 50, 44, 284}));
}

TEST(Colors, CategoryMembersInDisplayOrder) {
    struct CCase {
        int category;
        size_t size;
        int first;
        int second;
        int last;
    };
    const CCase cases[] = {
        {48, 21, 332, 322, 321}, {52, 28, 47, 286, 524},   {77, 33, 94, 5, 396},    {207, 41, 471, 551, 499},
        {75, 48, 144, 410, 137}, {206, 61, 425, 426, 576}, {601, 29, 23, 24, 26},   {179, 13, 322, 323, 542},
        {49, 30, 145, 146, 68},  {50, 135, 275, 38, 117},  {44, 56, 354, 300, 349},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.category);
        const std::vector<ColorNumber>* members = Colors().GetColorGroup(c.category);
        // This check and the next stop the test on failure, because the lines below follow the
        // pointer and read the first two members.
        ASSERT_NE(members, nullptr);
        ASSERT_EQ(members->size(), c.size);
        EXPECT_EQ(members->front(), c.first);
        EXPECT_EQ((*members)[1], c.second);
        EXPECT_EQ(members->back(), c.last);
        EXPECT_TRUE(Colors().IsCategory(c.category));
    }
    // Places inside lists that are easy to get wrong: the table's own order,
    // not alphabetical, and the twins of "Lavender Patched Tabby".
    const std::vector<ColorNumber>& tabby = *Colors().GetColorGroup(50);
    // Positions 14 to 16; the end of the range is not included.
    EXPECT_EQ(std::vector<ColorNumber>(tabby.begin() + 14, tabby.begin() + 17),
              (std::vector<ColorNumber>{274, 35, 36}));
    // Both twins are listed, each once, though their names are equal.
    EXPECT_EQ(std::count(tabby.begin(), tabby.end(), 167), 1);
    EXPECT_EQ(std::count(tabby.begin(), tabby.end(), 507), 1);
    const std::vector<ColorNumber>& shaded = *Colors().GetColorGroup(75);
    EXPECT_EQ(std::vector<ColorNumber>(shaded.begin() + 25, shaded.begin() + 29),
              (std::vector<ColorNumber>{18, 412, 526, 416}));
}

// Besides a category, which gives its members, there are three outcomes: 1 gives the list of all
// colors, 284 gives null, which callers have to expect, and the other numbers give the category
// list. Being generic doesn't make a number a category, as 12 and 593 show.
TEST(Colors, GroupOfEachKindOfNumber) {
    EXPECT_EQ(Colors().GetColorGroup(1), &Colors().GetAllColors());
    EXPECT_EQ(Colors().GetColorGroup(284), nullptr);
    for (int color : {0, 3, 12, 34, 593, 564}) {
        EXPECT_EQ(Colors().GetColorGroup(color), &Colors().GetCategoryList()) << color;
        EXPECT_FALSE(Colors().IsCategory(color)) << color;
    }
}

// A number that needs a check is also generic, but not the other way round. Twins may differ: 34
// and 593 are both Brown Tabby, yet only 593 is generic and needs a check.
TEST(Colors, GenericAndConfirmSets) {
    std::vector<int> generic, confirm;
    for (int color = 0; color < kColorSlots; ++color) {
        if (Colors().IsGenericColor(color)) generic.push_back(color);
        if (Colors().NeedsColorCheck(color)) confirm.push_back(color);
    }
    ASSERT_EQ(generic.size(), 106u);  // 105 and 0
    EXPECT_EQ(generic.front(), 0);
    EXPECT_EQ(generic[1], 1);
    EXPECT_EQ(generic[2], 12);
    EXPECT_EQ(generic.back(), 601);
    EXPECT_EQ(confirm, (std::vector<int>{0,   12,  44,  46,  48,  50,  74,  128, 148, 155, 200, 201, 202, 203,
                                         204, 205, 216, 217, 218, 219, 232, 251, 252, 253, 254, 272, 277, 280,
                                         285, 302, 389, 588, 589, 591, 592, 593, 594, 595, 596, 597, 598, 599}));
    // std::includes needs both ranges sorted, which holds because the loop above went upward.
    EXPECT_TRUE(std::includes(generic.begin(), generic.end(), confirm.begin(), confirm.end()));

    struct CCase {
        int color;
        bool generic;
        bool check;
    };
    const CCase cases[] = {
        {0, true, true},     {1, true, false},   {593, true, true},  {34, false, false}, {586, true, false},
        {9, false, false},   {179, true, false}, {601, true, false}, {49, true, false},  {284, false, false},
        {564, false, false}, {599, true, true},  {585, true, false}, {3, false, false},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(Colors().IsGenericColor(c.color), c.generic) << c.color;
        EXPECT_EQ(Colors().NeedsColorCheck(c.color), c.check) << c.color;
    }
}

TEST(Colors, AllColorsListIsEverySpecificColorByName) {
    const std::vector<ColorNumber>& all = Colors().GetAllColors();
    ASSERT_EQ(all.size(), 495u);
    EXPECT_EQ(all.back(), kColorCustom);
    EXPECT_EQ(Colors().GetColorName(all.front()), "Albino");
    EXPECT_EQ(Colors().GetColorName(all[all.size() - 2]), "White");

    // Byte-wise order; equal names stay in number order.
    for (size_t i = 1; i + 1 < all.size(); ++i) {
        const std::string before = Colors().GetColorName(all[i - 1]);
        const std::string after = Colors().GetColorName(all[i]);
        ASSERT_TRUE(before < after || (before == after && all[i - 1] < all[i])) << before << " / " << after;
    }
    const auto at = [&](int color) { return std::find(all.begin(), all.end(), color) - all.begin(); };
    // Capital letters come before small ones in byte order, so the T of Tabby goes before the a of
    // and.
    EXPECT_LT(at(354), at(332));  // "Auburn Tabby & White" before "Auburn and White"
    EXPECT_EQ(at(167) + 1, at(507));

    // The same colors as the categories hold, less the generic ones, plus
    // "Shaded Mitted", which no category lists.
    std::set<int> fromCategories = {564};
    for (ColorNumber category : Colors().GetCategoryList()) {
        // The group of kColorAll is the very list under test, and kColorCustom has a null group,
        // which the inner loop must not follow.
        if (category == kColorAll || category == kColorCustom) continue;
        for (ColorNumber color : *Colors().GetColorGroup(category)) {
            if (!Colors().IsGenericColor(color)) fromCategories.insert(color);
        }
    }
    // The custom color at the end is cut off. The order check above allows no repeats, so
    // comparing as sets loses nothing.
    EXPECT_EQ(std::set<int>(all.begin(), all.end() - 1), fromCategories);
}

/*
 * Opens the breed picker on the real breed table, checks the order of its rows, then picks rows
 * and reads back the breed number and class code. Rows are looked up by name, so the picking cases
 * do not depend on list positions. The color given to the constructor takes part in the class
 * code, which is why it is a column of the case table.
 */
#include "dialogs/breed_list_dlg.h"

#include <gtest/gtest.h>

#include "model/breeds.h"
#include "model/class_code.h"

namespace {

// Gives the first row with this name, or -1. A name missing from the list thus reaches
// OnSelectionChange as -1, which picks nothing, and the IsClosed check reports it.
int IndexOf(const CBreedListDlg& dialog, const std::string& name) {
    const auto& items = dialog.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == name) return static_cast<int>(i);
    }
    return -1;
}

TEST(BreedListDlgTest, ShowsThePickListByName) {
    CBreeds breeds;
    CBreedListDlg dialog(breeds, 0);
    const auto& items = dialog.Items();
    ASSERT_EQ(items.size(), breeds.PickList().size());
    EXPECT_EQ(items.front(), "American Curl - LH");
    EXPECT_EQ(items[2], "Birman");
    EXPECT_EQ(items[16], "Abyssinian");  // the shorthairs follow the longhairs
    EXPECT_EQ(items[48], "Household Pet");
    EXPECT_EQ(items.back(), "Sphynx");
    EXPECT_EQ(IndexOf(dialog, "Leopord Cat"), -1);
    EXPECT_EQ(IndexOf(dialog, "Lilac Foreign SH"), -1);
    EXPECT_FALSE(dialog.IsClosed());
}

TEST(BreedListDlgTest, PickingGivesTheBreedAndItsClassForTheColor) {
    struct CCase {
        const char* breed;
        int color;
        int breedNumber;
        const char* code;
    };
    // The color changes the class but not the breed: Birman is breed 1 both times, with class 2183
    // for color 3 and 0185 for color 4.
    const CCase cases[] = {
        {"Birman", 3, 1, "2183"},
        {"Birman", 4, 1, "0185"},
        {"American SH", 999, 12, "0799"},
        {"Ragdoll", 0, 49, "0000"},  // no color yet: the breed alone
    };
    CBreeds breeds;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.breed);
        CBreedListDlg dialog(breeds, c.color);
        dialog.OnSelectionChange(IndexOf(dialog, c.breed));
        EXPECT_TRUE(dialog.IsClosed());
        EXPECT_EQ(dialog.Breed(), c.breedNumber);
        EXPECT_EQ(ClassCodeText(dialog.ClassCode()), c.code);
    }
}

TEST(BreedListDlgTest, EscAndStraySelectionsPickNothing) {
    CBreeds breeds;
    CBreedListDlg dialog(breeds, 4);
    dialog.OnSelectionChange(-1);
    // The item count is one past the last row, so this and the -1 above test both edges.
    dialog.OnSelectionChange(static_cast<int>(dialog.Items().size()));
    EXPECT_FALSE(dialog.IsClosed());
    dialog.OnCancel();
    EXPECT_TRUE(dialog.IsClosed());
    EXPECT_EQ(dialog.Breed(), 0);
    EXPECT_EQ(dialog.ClassCode(), 0);
}

}  // namespace

/*
 * Drives the color picker by clicks, keys and typed letters and checks the color number it ends
 * with. The dialog starts either on all colors or on categories; taking a category refills the
 * same list and leaves the dialog open, while taking a color closes it. Each case is a list of
 * steps that Apply plays in order on a new dialog, so a later step acts on the rows the earlier
 * ones left.
 */
#include "dialogs/color_list_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum class EAct { Click, NoSelection, Key, Type };

// One user action. Only the member that belongs to the act is read, so the default key has no
// effect on a click or a typed letter.
struct CStep {
    EAct act;
    const char* name = nullptr;  // Click: the row's text; Type: its first character
    EColorListKey key = EColorListKey::Enter;
};

CStep Click(const char* name) { return {EAct::Click, name}; }
CStep Press(EColorListKey key) { return {EAct::Key, nullptr, key}; }
CStep Type(const char* c) { return {EAct::Type, c}; }
const CStep kNoSelection{EAct::NoSelection};

// Plays one step. A click looks its text up in the rows shown at that moment, so a step after a
// refill must name a row of the new list. When two rows have the same text, the first one is
// taken.
void Apply(CColorListDlg& dlg, const CStep& step) {
    switch (step.act) {
        case EAct::Click: {
            const std::vector<std::string> rows = dlg.Rows();
            const auto it = std::find(rows.begin(), rows.end(), step.name);
            // A fatal assertion returns from Apply only: the missing row is reported and the
            // caller goes on with the next step.
            ASSERT_NE(it, rows.end()) << step.name;
            dlg.SelectRow(static_cast<int>(it - rows.begin()));
            break;
        }
        case EAct::NoSelection: dlg.SelectRow(CColorListDlg::kNoRow); break;
        case EAct::Key: dlg.Key(step.key); break;
        case EAct::Type: dlg.TypeChar(step.name[0]); break;
    }
}

}  // namespace

TEST(ColorListDlg, OpensOnAllColorsOrOnCategories) {
    CColorListDlg plain(false);
    EXPECT_EQ(plain.Result(), kColorAll);
    EXPECT_EQ(plain.Numbers(), Colors().GetAllColors());
    ASSERT_EQ(plain.RowCount(), 495);
    EXPECT_EQ(plain.Rows().front(), "Albino");
    EXPECT_EQ(plain.Rows().back(), "Custom...");
    EXPECT_EQ(plain.Selection(), CColorListDlg::kNoRow);
    EXPECT_TRUE(plain.IsOpen());

    CColorListDlg categories(true);
    EXPECT_EQ(categories.Result(), kColorUndefined);
    EXPECT_EQ(categories.Numbers(), Colors().GetCategoryList());
    EXPECT_EQ(categories.Rows()[10], "Tabby");
}

TEST(ColorListDlg, PickingWalksTheLists) {
    struct CCase {
        const char* what;
        bool useCategories;
        std::vector<CStep> steps;
        bool open;
        int result;
    };
    using K = EColorListKey;
    // Enter, or losing the selection, closes the dialog and keeps the current result: 1 on an
    // untouched list of all colors, 0 on untouched categories, 601 once Smoke was taken. Escape
    // instead gives 0 even after a category was taken. Once closed, further steps change nothing,
    // so Seal Point stays 3 after Escape.
    const CCase cases[] = {
        {"one click in all colors", false, {Click("Seal Point")}, false, 3},
        {"category, then a color", true, {Click("Tabby"), Click("Red Tabby")}, false, 31},
        {"category list stays open on a category", true, {Click("Tabby")}, true, 50},
        {"custom from the categories", true, {Click("Custom...")}, false, 284},
        {"custom as last row of all colors", false, {Press(K::End)}, false, 284},
        {"all colors from the categories", true, {Click("All Colors"), Click("White")}, false, 68},
        {"a category inside a list is a color",
         true,
         {Click("Bi-Color & Van Bi-Color"), Click("Smoke and White")},
         false,
         179},
        {"custom inside a category list", true, {Click("All Colors"), Click("Custom...")}, false, 284},
        {"Esc right away", false, {Press(K::Escape)}, false, 0},
        {"Esc after refilling", true, {Click("Tabby"), Press(K::Escape)}, false, 0},
        {"Enter right away, categories off", false, {Press(K::Enter)}, false, 1},
        {"Enter right away, categories on", true, {Press(K::Enter)}, false, 0},
        {"Enter after refilling keeps the category", true, {Click("Smoke"), Press(K::Enter)}, false, 601},
        {"losing the selection keeps the result", true, {Click("Shaded"), kNoSelection}, false, 75},
        {"losing the selection at once", false, {kNoSelection}, false, 1},
        {"nothing happens once closed", false, {Click("Seal Point"), Press(K::Escape), kNoSelection}, false, 3},
        {"arrow down picks the first row", true, {Press(K::Down), Press(K::Down)}, false, 145},
        {"type-ahead", true, {Type("t"), Type("R")}, false, 32},
        {"type-ahead without a match", false, {Type("?"), Type("q")}, true, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CColorListDlg dlg(c.useCategories);
        for (const CStep& step : c.steps) Apply(dlg, step);
        EXPECT_EQ(dlg.IsOpen(), c.open);
        EXPECT_EQ(dlg.Result(), c.result);
    }
}

TEST(ColorListDlg, RefillShowsTheCategoryInItsOrder) {
    CColorListDlg dlg(true);
    const int before = dlg.Revision();
    Apply(dlg, Click("Tabby"));
    // Only a change of the revision is required, not a certain step, as it serves to tell that the
    // rows were replaced.
    EXPECT_NE(dlg.Revision(), before);
    EXPECT_EQ(dlg.Numbers(), *Colors().GetColorGroup(50));
    ASSERT_EQ(dlg.RowCount(), 135);
    EXPECT_EQ(dlg.Rows().front(), "Blue Mackerel Ptcd Tabby");
    EXPECT_EQ(dlg.Rows().back(), "Tawny Spotted");
    EXPECT_EQ(dlg.Selection(), CColorListDlg::kNoRow);  // a fresh list has nothing selected

    // The twins are told apart by row, not by name.
    const std::vector<ColorNumber>& rows = dlg.Numbers();
    // A click by text would stop at the first twin. Numbers() runs parallel to the rows, so the
    // position of 507 there is the row to select.
    const int second = static_cast<int>(std::find(rows.begin(), rows.end(), 507) - rows.begin());
    dlg.SelectRow(second);
    EXPECT_EQ(dlg.Result(), 507);
    EXPECT_EQ(dlg.Selection(), second);
}

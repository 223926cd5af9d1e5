#pragma once
// The constant color table: every cat color the program knows, by color
// number, with the categories the color pick list offers and the sets of
// generic colors (a family, not one color) and of colors to confirm.
// Built once, never changed; reach it through Colors().
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

// An entry's color, as stored in the entry and the show data file.
using ColorNumber = std::int16_t;

constexpr ColorNumber kColorUndefined = 0;  // no color given yet
constexpr ColorNumber kColorAll = 1;        // "All Colors": the category of every specific color
constexpr ColorNumber kColorCustom = 284;   // "Custom...": the entry keeps the color's text itself
constexpr int kColorSlots = 650;            // color numbers 0 to 649

class CColors {
public:
    CColors();
    CColors(const CColors&) = delete;
    CColors& operator=(const CColors&) = delete;

    // The name of a color number. A number without a name (outside 0 to
    // 649, or an empty slot) can come from a damaged file: it gives
    // "Unknown color N" so the clerk sees what is wrong.
    std::string GetColorName(int color) const;
    // True when the number has a name of its own in the table.
    bool IsNamedColor(int color) const;

    // 0 or a number that names a family of colors rather than one color:
    // the clerk must still pick the cat's own color.
    bool IsGenericColor(int color) const;
    // 0 or a class color for which Save asks whether the color agrees with
    // the entry form.
    bool NeedsColorCheck(int color) const;

    // What the pick list shows when `color` is picked: the all-colors list
    // for 1, the member list of a category, nothing (nullptr) for 284, and
    // the category list for every other number, 0 included.
    const std::vector<ColorNumber>* GetColorGroup(int color) const;

    // 1, the eleven categories and 284, in display order.
    const std::vector<ColorNumber>& GetCategoryList() const { return m_categoryList; }
    // Every specific color in byte-wise name order, then 284 last.
    const std::vector<ColorNumber>& GetAllColors() const { return m_allColors; }
    // True for 1 and the eleven category numbers.
    bool IsCategory(int color) const;

private:
    struct CGroup {
        ColorNumber number;
        std::vector<ColorNumber> members;
    };

    std::vector<ColorNumber> m_categoryList;
    std::vector<ColorNumber> m_allColors;
    std::vector<CGroup> m_groups;
    std::bitset<kColorSlots> m_generic;
    std::bitset<kColorSlots> m_confirm;
};

// The one color table of the program, built on first use.
const CColors& Colors();

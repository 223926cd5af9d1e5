/*
 * Builds the color table once from the included data and answers lookups on it by color number.
 * The constructor fills the generic set before the all-colors list, because that list leaves
 * generic colors out. Lookups accept any int and check its range first, so numbers read from a
 * file can be passed straight in.
 */
#include "model/colors.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "platform/format.h"

namespace {

struct CGroupData {
    ColorNumber number;
    std::span<const ColorNumber> members;
};

constexpr const char* kColorNames[] = {
#include "model/data/color_names.inc"
};
// Names are found by position, so a missing or extra row would shift the colors after it; an empty
// slot must stay in the table as a null pointer.
static_assert(std::size(kColorNames) == kColorSlots);

#include "model/data/color_groups.inc"
#include "model/data/color_sets.inc"

// Guards both the name array and the bitsets, whose test() throws when the position is out of
// range.
bool InTable(int color) { return color >= 0 && color < kColorSlots; }

// Names compare byte by byte as unsigned characters, so capitals come
// before small letters whatever the locale.
bool NameLess(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

}  // namespace

CColors::CColors() : m_categoryList(std::begin(kCategoryList), std::end(kCategoryList)) {
    for (const CGroupData& group : kGroupData) {
        m_groups.push_back({group.number, {group.members.begin(), group.members.end()}});
    }
    m_generic.set(kColorUndefined);
    for (ColorNumber color : kGenericColors) m_generic.set(color);
    m_confirm.set(kColorUndefined);
    for (ColorNumber color : kConfirmColors) m_confirm.set(color);

    // Every specific color once, by name; a stable sort keeps equal names
    // in number order.
    for (int color = 2; color < kColorSlots; ++color) {
        // Dropping null names here also keeps them away from strcmp in the sort below.
        if (kColorNames[color] == nullptr || color == kColorCustom || m_generic.test(color)) continue;
        m_allColors.push_back(static_cast<ColorNumber>(color));
    }
    std::stable_sort(m_allColors.begin(), m_allColors.end(),
                     [](ColorNumber a, ColorNumber b) { return NameLess(kColorNames[a], kColorNames[b]); });
    // Added after the sort so that it stays last whatever its name.
    m_allColors.push_back(kColorCustom);
}

std::string CColors::GetColorName(int color) const {
    if (!IsNamedColor(color)) return Format("Unknown color %d", color);
    return kColorNames[color];
}

bool CColors::IsNamedColor(int color) const { return InTable(color) && kColorNames[color] != nullptr; }

bool CColors::IsGenericColor(int color) const { return InTable(color) && m_generic.test(color); }

bool CColors::NeedsColorCheck(int color) const { return InTable(color) && m_confirm.test(color); }

const std::vector<ColorNumber>* CColors::GetColorGroup(int color) const {
    if (color == kColorCustom) return nullptr;
    if (color == kColorAll) return &m_allColors;
    for (const CGroup& group : m_groups) {
        if (group.number == color) return &group.members;
    }
    // A specific color such as a member of a group also ends up here, since only the groups' own
    // numbers are compared.
    return &m_categoryList;
}

bool CColors::IsCategory(int color) const {
    if (color == kColorAll) return true;
    return std::any_of(m_groups.begin(), m_groups.end(),
                       [color](const CGroup& group) { return group.number == color; });
}

const CColors& Colors() {
    // Initialised on the first call, which C++ makes thread-safe; the lists handed out by pointer
    // or reference live as long as this object.
    static const CColors colors;
    return colors;
}

/*
 * Places color class codes in the catalog: each code leads to a row, a breed and a color, by way
 * of tables compiled in from the .inc data. The constructor parses the textual codes once and
 * fills two arrays indexed by the whole 16-bit code, so a look-up is an array read and not a
 * search. CatalogPosition tries grouping, then the class rows, then Convert's move to a family
 * class; ConvertClass and CatalogClassForTwoCodes build on it. A failed look-up gives kNoRow,
 * which is a real, all-zero row at the end of m_rows, so its result can index m_rows without a
 * check.
 */
#include "model/breeds.h"

#include <iterator>

#include "model/class_code.h"
#include "model/colors.h"

namespace {

struct CBreedText {
    const char* display;  // division digit, then the name
    const char* upper;
};

constexpr CBreedText kBreedTexts[] = {
#include "model/data/breeds_names.inc"
};
// Breed numbers index this table directly, so its length must agree with the bound that ValidBreed
// checks.
static_assert(std::size(kBreedTexts) == CBreeds::kBreedCount);

struct CClassRowText {
    const char* code;
    std::int16_t breed;
    std::int32_t defaultColor;
};

constexpr CClassRowText kClassRowTexts[] = {
#include "model/data/breeds_classes.inc"
};
// The constructor appends the empty row right after these, and it lands at index kNoRow only if
// the count is exact.
static_assert(std::size(kClassRowTexts) == CBreeds::kRowCount);

struct CClassGroupText {
    const char* source;
    const char* target;
    std::int32_t color;
};

constexpr CClassGroupText kClassGroupTexts[] = {
#include "model/data/class_groups.inc"
};

#include "model/data/breeds_lists.inc"

// One slot for each value of a 16-bit code, so no code can index outside the two look-up arrays.
constexpr int kCodeSpace = 1 << 16;
constexpr std::int32_t kColorAllColors = 1;
constexpr std::int32_t kColorAov = 99;
constexpr std::int32_t kColorAovPointed = 273;

std::uint16_t Code(const char* text) { return ParseClassCode(text); }

// Sets bit 0, so that both codes of a pair, such as 146 and 147, look up the same odd code. An odd
// code passes through unchanged.
std::uint16_t WithSexBit(unsigned code) { return static_cast<std::uint16_t>(code | 1u); }

// A code that is neither a catalog class nor grouped is moved by the
// hundreds of its class number to the class that stands for its family.
struct CConversion {
    std::uint16_t code;
    // False when the code is already the final class and must not be sent through the grouping
    // table again.
    bool tryGroups;
};

CConversion Convert(std::uint16_t code) {
    const unsigned number = ClassNumber(code) & ~1u;
    const unsigned hundreds = number / 100;
    // The bits outside the class number carry the letter. Cases that rebuild the number put them
    // back, cases that add or subtract on the whole code keep them, and the 400s and 900s drop
    // them.
    const unsigned letter = code & ~kClassNumberMask;
    switch (hundreds) {
        case 4: return {481, false};
        case 9: return {991, false};
        case 30:
        // Keeps the last two digits and moves them into the 100s: 3246 gives 100 + 46 = 146, and
        // 147 with the sex bit.
        case 32: return {WithSexBit(letter | (100 + number % 100)), true};
        case 31:
        case 33:
        // Shifts the number by a fixed distance: 3147 becomes 1147. The cases below with other
        // distances work alike, so 4247 becomes 2447.
        case 34: return {WithSexBit(code - 2000u), true};
        case 41:
        case 42: return {WithSexBit(code - 1800u), true};
        case 51:
        case 88:
        case 90:
        // The whole hundred falls together on its first class: 5146 becomes 5100, then 5101 with
        // the sex bit.
        case 99: return {WithSexBit(letter | (hundreds * 100)), true};
        case 52: return {WithSexBit(code - 3000u), true};
        case 53: return {WithSexBit(code - 3100u), true};
        case 68: return {WithSexBit(code - 200u), true};
        case 74: return {WithSexBit(code + 400u), true};
        case 75: return {WithSexBit(code + 200u), true};
        default: return {WithSexBit(code), true};
    }
}

}  // namespace

// The order matters: the rows and groups must be complete before the index arrays are filled from
// them. The arrays start at -1, since 0 is a valid row.
CBreeds::CBreeds() : m_rowOfCode(kCodeSpace, -1), m_groupOfSource(kCodeSpace, -1) {
    for (const CClassRowText& text : kClassRowTexts) m_rows.push_back({Code(text.code), text.breed, text.defaultColor});
    m_rows.push_back({0, 0, 0});
    for (const CClassGroupText& text : kClassGroupTexts) {
        m_groups.push_back({Code(text.source), Code(text.target), text.color});
    }
    // Walk backwards so that the first row of a code is the one kept.
    for (int row = kRowCount - 1; row >= 0; --row) m_rowOfCode[m_rows[row].code] = static_cast<std::int16_t>(row);
    // Backwards for the same reason: where a source occurs twice, the earlier grouping row
    // overwrites the later one.
    for (int i = static_cast<int>(m_groups.size()) - 1; i >= 0; --i) {
        m_groupOfSource[m_groups[i].source] = static_cast<std::int16_t>(i);
    }
    m_pickList.assign(std::begin(kLonghairList), std::end(kLonghairList));
    m_pickList.insert(m_pickList.end(), std::begin(kShorthairList), std::end(kShorthairList));
    m_pickList.insert(m_pickList.end(), std::begin(kPickListTail), std::end(kPickListTail));
}

int CBreeds::ValidBreed(int breed) const { return breed >= 0 && breed < kBreedCount ? breed : 0; }

// Skips the division digit that leads the display text; DivisionDigit reads that same first
// character.
const char* CBreeds::BreedName(int breed) const { return kBreedTexts[ValidBreed(breed)].display + 1; }

char CBreeds::DivisionDigit(int breed) const { return kBreedTexts[ValidBreed(breed)].display[0]; }

const char* CBreeds::UpperBreedName(int breed) const { return kBreedTexts[ValidBreed(breed)].upper; }

std::span<const std::int16_t> CBreeds::LonghairList() const { return kLonghairList; }

std::span<const std::int16_t> CBreeds::ShorthairList() const { return kShorthairList; }

// Accepts any number; one outside the table reads the empty row, so the Row... getters give zeros
// for it.
const CBreeds::CClassRow& CBreeds::Row(int row) const { return m_rows[row >= 0 && row < kRowCount ? row : kNoRow]; }

int CBreeds::FindRow(std::uint16_t code) const {
    const int row = m_rowOfCode[code];
    return row < 0 ? kNoRow : row;
}

// The pointer leads into m_groups, which does not change after construction, so it stays valid as
// long as the table.
const CBreeds::CClassGroup* CBreeds::FindGroup(std::uint16_t source) const {
    const int at = m_groupOfSource[source];
    return at < 0 ? nullptr : &m_groups[at];
}

CClassPlace CBreeds::PlaceOfRow(int row, std::int32_t color) const {
    const int valid = row >= 0 && row < kRowCount ? row : kNoRow;
    return {valid, m_rows[valid].breed, color};
}

CClassPlace CBreeds::ClassRowOf(std::uint16_t code) const {
    const int row = FindRow(WithSexBit(code));
    return PlaceOfRow(row, m_rows[row].defaultColor);
}

// The color comes from a grouping row, or is 0 when no group applied; callers that want the row's
// default color fill it in themselves. A color found by the first grouping is kept through
// conversion unless a second group replaces it.
CClassPlace CBreeds::CatalogPosition(std::uint16_t code, bool useDefault) const {
    if (useDefault) {
        const CClassPlace own = ClassRowOf(code);
        // A catalog class whose default color is 0 does not end the search here; it goes on
        // through grouping like any other code.
        if (own.color != 0) return own;
    }
    std::int32_t color = 0;
    std::uint16_t looked = WithSexBit(code);
    if (const CClassGroup* group = FindGroup(looked)) {
        looked = WithSexBit(group->target);
        color = group->color;
    }
    int row = FindRow(looked);
    if (row == kNoRow) {
        CConversion converted = Convert(looked);
        if (converted.tryGroups) {
            if (const CClassGroup* group = FindGroup(converted.code)) {
                converted.code = WithSexBit(group->target);
                color = group->color;
            } else if (ClassLetterFlag(converted.code) != 0) {
                // The plain number's group still gives the class, but the
                // color it names need not be this lettered code's.
                if (const CClassGroup* plain = FindGroup(WithoutLetter(converted.code))) {
                    converted.code = WithSexBit(plain->target);
                }
            }
        }
        row = FindRow(converted.code);
        // As a last resort the letter is dropped, so a lettered code can still find the row of its
        // plain number.
        if (row == kNoRow) row = FindRow(WithoutLetter(converted.code));
    }
    return PlaceOfRow(row, color);
}

CConvertedClass CBreeds::ConvertClass(int row, std::uint16_t code) const {
    // Row 0 means that no row was chosen, so a caller cannot name the table's first row this way.
    CClassPlace place = row == 0 ? CatalogPosition(code, false) : PlaceOfRow(row, 0);
    if (place.color == 0) place.color = m_rows[place.row].defaultColor;
    // The row's code is odd, so its bit 0 is cleared before the given one is put in: row code 147
    // with code 1146 gives 146. When nothing places the code, the result is just its sex bit, 0 or
    // 1.
    const auto converted = static_cast<std::uint16_t>((m_rows[place.row].code & ~1u) | (code & 1u));
    return {converted, place};
}

CClassPlace CBreeds::CatalogClassForTwoCodes(std::uint16_t first, std::uint16_t second) const {
    CClassPlace place = CatalogPosition(second, false);
    // Breed 0 covers both a second code that was not placed and a row without a breed. The first
    // code's place then replaces the second's entirely, color included.
    if (place.breed == 0) place = CatalogPosition(first, true);
    if (place.color == 0) place.color = m_rows[place.row].defaultColor;
    return place;
}

std::uint16_t CBreeds::RowCode(int row) const { return Row(row).code; }

int CBreeds::RowBreed(int row) const { return Row(row).breed; }

std::int32_t CBreeds::RowColor(int row) const { return Row(row).defaultColor; }

std::string CBreeds::RowColorName(int row) const { return Colors().GetColorName(RowColor(row)); }

const char* CBreeds::ClassLetter(std::uint16_t code) { return ClassLetterText(code); }

// Goes the other way, from breed and color to a code, in falling order of fit: a grouping row of
// that color whose target belongs to the breed, a class row with that default color, the breed's
// all-colors row, and last an AOV row. A group gives back its specific source code, not the
// catalog class it leads to.
std::uint16_t CBreeds::ClassForBreedAndColor(int breed, std::int32_t color) const {
    if (color == 0) return 0;
    for (const CClassGroup& group : m_groups) {
        if (group.color != color) continue;
        const int row = FindRow(WithSexBit(group.target));
        if (row != kNoRow && m_rows[row].breed == breed) return group.source;
    }
    std::uint16_t result = 0;
    std::uint16_t anyOther = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const CClassRow& candidate = m_rows[row];
        if (candidate.breed != breed) continue;
        // An exact color ends the scan at once, while the fallbacks wait until all rows are seen.
        // The first all-colors row is kept, but of the AOV rows the last one.
        if (candidate.defaultColor == color) return candidate.code;
        if (candidate.defaultColor == kColorAllColors && result == 0) result = candidate.code;
        if (candidate.defaultColor == kColorAov || candidate.defaultColor == kColorAovPointed) {
            anyOther = candidate.code;
        }
    }
    return result != 0 ? result : anyOther;
}

const CBreeds& Breeds() {
    // Constructed during the first call; C++ makes other threads that call meanwhile wait until it
    // is complete.
    static CBreeds breeds;
    return breeds;
}

#include "model/breeds.h"

#include <iterator>

#include "model/class_code.h"
#include "model/colors.h"

namespace {

struct SBreedText {
    const char* display;  // division digit, then the name
    const char* upper;
};

constexpr SBreedText kBreedTexts[] = {
#include "model/data/breeds_names.inc"
};
static_assert(std::size(kBreedTexts) == CBreeds::kBreedCount);

struct SClassRowText {
    const char* code;
    std::int16_t breed;
    std::int32_t defaultColor;
};

constexpr SClassRowText kClassRowTexts[] = {
#include "model/data/breeds_classes.inc"
};
static_assert(std::size(kClassRowTexts) == CBreeds::kRowCount);

struct SClassGroupText {
    const char* source;
    const char* target;
    std::int32_t color;
};

constexpr SClassGroupText kClassGroupTexts[] = {
#include "model/data/class_groups.inc"
};

#include "model/data/breeds_lists.inc"

constexpr int kCodeSpace = 1 << 16;
constexpr std::int32_t kColorAllColors = 1;
constexpr std::int32_t kColorAov = 99;
constexpr std::int32_t kColorAovPointed = 273;

std::uint16_t Code(const char* text) { return ParseClassCode(text); }

std::uint16_t WithSexBit(unsigned code) { return static_cast<std::uint16_t>(code | 1u); }

// A code that is neither a catalog class nor grouped is moved by the
// hundreds of its class number to the class that stands for its family.
struct SConversion {
    std::uint16_t code;
    bool tryGroups;
};

SConversion Convert(std::uint16_t code) {
    const unsigned number = ClassNumber(code) & ~1u;
    const unsigned hundreds = number / 100;
    const unsigned letter = code & ~kClassNumberMask;
    switch (hundreds) {
        case 4: return {481, false};
        case 9: return {991, false};
        case 30:
        case 32: return {WithSexBit(letter | (100 + number % 100)), true};
        case 31:
        case 33:
        case 34: return {WithSexBit(code - 2000u), true};
        case 41:
        case 42: return {WithSexBit(code - 1800u), true};
        case 51:
        case 88:
        case 90:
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

CBreeds::CBreeds() : m_rowOfCode(kCodeSpace, -1), m_groupOfSource(kCodeSpace, -1) {
    for (const SClassRowText& text : kClassRowTexts) m_rows.push_back({Code(text.code), text.breed, text.defaultColor});
    m_rows.push_back({0, 0, 0});
    for (const SClassGroupText& text : kClassGroupTexts) {
        m_groups.push_back({Code(text.source), Code(text.target), text.color});
    }
    // Walk backwards so that the first row of a code is the one kept.
    for (int row = kRowCount - 1; row >= 0; --row) m_rowOfCode[m_rows[row].code] = static_cast<std::int16_t>(row);
    for (int i = static_cast<int>(m_groups.size()) - 1; i >= 0; --i) {
        m_groupOfSource[m_groups[i].source] = static_cast<std::int16_t>(i);
    }
    m_pickList.assign(std::begin(kLonghairList), std::end(kLonghairList));
    m_pickList.insert(m_pickList.end(), std::begin(kShorthairList), std::end(kShorthairList));
    m_pickList.insert(m_pickList.end(), std::begin(kPickListTail), std::end(kPickListTail));
}

int CBreeds::ValidBreed(int breed) const {
    if (breed < 0) breed = m_lastBreed;
    return breed < kBreedCount ? breed : 0;
}

const char* CBreeds::BreedName(int breed) const { return kBreedTexts[ValidBreed(breed)].display + 1; }

char CBreeds::DivisionDigit(int breed) const { return kBreedTexts[ValidBreed(breed)].display[0]; }

const char* CBreeds::UpperBreedName(int breed) const { return kBreedTexts[ValidBreed(breed)].upper; }

std::span<const std::int16_t> CBreeds::LonghairList() const { return kLonghairList; }

std::span<const std::int16_t> CBreeds::ShorthairList() const { return kShorthairList; }

const CBreeds::SClassRow& CBreeds::Row(int row) const {
    if (row < 0) row = m_lastRow;
    return m_rows[row >= 0 && row < kRowCount ? row : kNoRow];
}

int CBreeds::FindRow(std::uint16_t code) const {
    const int row = m_rowOfCode[code];
    return row < 0 ? kNoRow : row;
}

const CBreeds::SClassGroup* CBreeds::FindGroup(std::uint16_t source) const {
    const int at = m_groupOfSource[source];
    return at < 0 ? nullptr : &m_groups[at];
}

void CBreeds::RecordRow(int row) {
    m_lastRow = row >= 0 && row < kRowCount ? row : kNoRow;
    m_lastBreed = m_rows[m_lastRow].breed;
}

int CBreeds::Place(int row) {
    RecordRow(row);
    if (m_lastColor == 0) m_lastColor = m_rows[m_lastRow].defaultColor;
    return m_lastRow;
}

std::int32_t CBreeds::DefaultColorOf(std::uint16_t code) {
    RecordRow(FindRow(WithSexBit(code)));
    return m_rows[m_lastRow].defaultColor;
}

int CBreeds::CatalogPosition(std::uint16_t code, bool useDefault) {
    m_lastColor = 0;
    if (useDefault) {
        m_lastColor = DefaultColorOf(code);
        if (m_lastColor != 0) return m_lastRow;
    }
    std::uint16_t looked = WithSexBit(code);
    if (const SClassGroup* group = FindGroup(looked)) {
        looked = WithSexBit(group->target);
        m_lastColor = group->color;
    }
    int row = FindRow(looked);
    if (row == kNoRow) {
        SConversion converted = Convert(looked);
        if (converted.tryGroups) {
            if (const SClassGroup* group = FindGroup(converted.code)) {
                converted.code = WithSexBit(group->target);
                m_lastColor = group->color;
            } else if (ClassLetterFlag(converted.code) != 0) {
                // The plain number's group still gives the class, but the
                // color it names need not be this lettered code's.
                if (const SClassGroup* plain = FindGroup(WithoutLetter(converted.code))) {
                    converted.code = WithSexBit(plain->target);
                }
            }
        }
        row = FindRow(converted.code);
        if (row == kNoRow) row = FindRow(WithoutLetter(converted.code));
    }
    RecordRow(row);
    return m_lastRow;
}

std::uint16_t CBreeds::ConvertClass(int row, std::uint16_t code) {
    if (row == 0) row = CatalogPosition(code, false);
    const SClassRow& found = m_rows[Place(row)];
    return static_cast<std::uint16_t>((found.code & ~1u) | (code & 1u));
}

int CBreeds::CatalogClassForTwoCodes(std::uint16_t first, std::uint16_t second) {
    int row = CatalogPosition(second, false);
    if (m_rows[row].breed == 0) row = CatalogPosition(first, true);
    return Place(row);
}

std::uint16_t CBreeds::RowCode(int row) const { return Row(row).code; }

int CBreeds::RowBreed(int row) const { return row < 0 ? m_lastBreed : Row(row).breed; }

std::int32_t CBreeds::RowColor(int row) const { return row < 0 ? m_lastColor : Row(row).defaultColor; }

std::string CBreeds::RowColorName(int row) const { return Colors().GetColorName(RowColor(row)); }

const char* CBreeds::ClassLetter(std::uint16_t code) { return ClassLetterText(code); }

std::uint16_t CBreeds::ClassForBreedAndColor(int breed, std::int32_t color) const {
    if (color == 0) return 0;
    for (const SClassGroup& group : m_groups) {
        if (group.color != color) continue;
        const int row = FindRow(WithSexBit(group.target));
        if (row != kNoRow && m_rows[row].breed == breed) return group.source;
    }
    std::uint16_t result = 0;
    std::uint16_t anyOther = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const SClassRow& candidate = m_rows[row];
        if (candidate.breed != breed) continue;
        if (candidate.defaultColor == color) return candidate.code;
        if (candidate.defaultColor == kColorAllColors && result == 0) result = candidate.code;
        if (candidate.defaultColor == kColorAov || candidate.defaultColor == kColorAovPointed) {
            anyOther = candidate.code;
        }
    }
    return result != 0 ? result : anyOther;
}

CBreeds& Breeds() {
    static CBreeds breeds;
    return breeds;
}

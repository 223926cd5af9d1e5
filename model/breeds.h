#pragma once
// The constant breed table: the breeds with their division digits, the
// breed lists of each division, the color class table whose row order is
// the catalog order, and the class grouping table that maps the
// association's specific color class codes onto the catalog classes.
//
// Built once and never changed: every look-up gives what it found (row,
// breed, color) instead of remembering it. Reach the one table through
// Breeds().
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where a look-up placed a color class code: the row of the color class
// table (CBreeds::kNoRow when nothing places it), that row's breed, and the
// color the code stands for (0 when none is known).
struct CClassPlace {
    int row = 0;
    int breed = 0;
    std::int32_t color = 0;
};

// A code converted to its catalog class: the row's code with the sex bit
// of the code given, and where it was placed.
struct CConvertedClass {
    std::uint16_t code = 0;
    CClassPlace place;
};

class CBreeds {
public:
    static constexpr int kBreedCount = 57;    // breed numbers 0 to 56, 0 standing for none
    static constexpr int kRowCount = 399;     // rows of the color class table
    static constexpr int kNoRow = kRowCount;  // the row of a code that nothing places

    // One row of the color class table; its code always has bit 0 set.
    struct CClassRow {
        std::uint16_t code;
        std::int16_t breed;
        std::int32_t defaultColor;
    };
    // One row of the class grouping table.
    struct CClassGroup {
        std::uint16_t source;
        std::uint16_t target;
        std::int32_t color;
    };

    CBreeds();
    CBreeds(const CBreeds&) = delete;
    CBreeds& operator=(const CBreeds&) = delete;

    // The display name without its division digit. Numbers outside the
    // table give "".
    const char* BreedName(int breed) const;
    // The division digit: '1' longhair, '2' shorthair, '3' household pet,
    // '4' and '5' the others ('0' for no breed).
    char DivisionDigit(int breed) const;
    // The upper-case name for reports.
    const char* UpperBreedName(int breed) const;

    std::span<const std::int16_t> LonghairList() const;
    std::span<const std::int16_t> ShorthairList() const;
    // The longhair list, the shorthair list, then the other offered breeds.
    const std::vector<std::int16_t>& PickList() const { return m_pickList; }

    // The first row whose code equals `code` with bit 0 set, its breed and
    // its default color; kNoRow, breed 0 and color 0 when there is none.
    CClassPlace ClassRowOf(std::uint16_t code) const;
    // The default color of that row; 0 when there is none.
    std::int32_t DefaultColorOf(std::uint16_t code) const { return ClassRowOf(code).color; }
    // The row of the catalog class of a code, after grouping and conversion
    // (kNoRow when nothing places it), its breed and the color the code
    // stands for. With `useDefault` a code that is a catalog class itself
    // gives its row and its default color at once.
    CClassPlace CatalogPosition(std::uint16_t code, bool useDefault) const;
    // The catalog class of a code in `row`, or with row 0 where
    // CatalogPosition(code, off) places it. The color is the one the code
    // stands for, else the row's default color. The code given back is the
    // row's code with bit 0 (the sex bit) of `code`.
    CConvertedClass ConvertClass(int row, std::uint16_t code) const;
    // The catalog class when the form combines a typed code (`first`) with
    // the one the registration prefix gives (`second`): the second's row,
    // or the first's (with default) when the second gives no breed. The
    // color as ConvertClass gives it.
    CClassPlace CatalogClassForTwoCodes(std::uint16_t first, std::uint16_t second) const;

    // Values of a row; a row outside the table gives those of no row.
    std::uint16_t RowCode(int row) const;
    int RowBreed(int row) const;
    std::int32_t RowColor(int row) const;
    // The color table's name of the row's default color.
    std::string RowColorName(int row) const;

    // "", "M", "T" or "S".
    static const char* ClassLetter(std::uint16_t code);

    // The color class code the breed pick list gives for a breed and the
    // entry's color; 0 when the color is 0 or nothing fits.
    std::uint16_t ClassForBreedAndColor(int breed, std::int32_t color) const;

    std::span<const CClassRow> ClassRows() const { return {m_rows.data(), kRowCount}; }
    std::span<const CClassGroup> ClassGroups() const { return m_groups; }

private:
    const CClassRow& Row(int row) const;
    int FindRow(std::uint16_t code) const;
    const CClassGroup* FindGroup(std::uint16_t source) const;
    CClassPlace PlaceOfRow(int row, std::int32_t color) const;
    int ValidBreed(int breed) const;

    std::vector<CClassRow> m_rows;  // kRowCount rows and an empty row for kNoRow
    std::vector<CClassGroup> m_groups;
    std::vector<std::int16_t> m_pickList;
    // First row and first grouping row of every 16-bit code, -1 for none.
    std::vector<std::int16_t> m_rowOfCode;
    std::vector<std::int16_t> m_groupOfSource;
};

// The one breed table of the program, built on first use.
const CBreeds& Breeds();

#pragma once
// The constant breed table: the breeds with their division digits, the
// breed lists of each division, the color class table whose row order is
// the catalog order, and the class grouping table that maps the
// association's specific color class codes onto the catalog classes.
//
// Besides the constant data the table remembers three values of its last
// look-up (row, breed, color); several callers read them back through a
// negative argument. Reach the one table through Breeds().
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CBreeds {
public:
    static constexpr int kBreedCount = 57;    // breed numbers 0 to 56, 0 standing for none
    static constexpr int kRowCount = 399;     // rows of the color class table
    static constexpr int kNoRow = kRowCount;  // the row of a code that nothing places

    // One row of the color class table; its code always has bit 0 set.
    struct SClassRow {
        std::uint16_t code;
        std::int16_t breed;
        std::int32_t defaultColor;
    };
    // One row of the class grouping table.
    struct SClassGroup {
        std::uint16_t source;
        std::uint16_t target;
        std::int32_t color;
    };

    CBreeds();
    CBreeds(const CBreeds&) = delete;
    CBreeds& operator=(const CBreeds&) = delete;

    // The display name without its division digit; a negative breed means
    // the breed of the last look-up. Numbers outside the table give "".
    const char* BreedName(int breed) const;
    // The division digit: '1' longhair, '2' shorthair, '3' household pet,
    // '4' and '5' the others ('0' for no breed).
    char DivisionDigit(int breed) const;
    // The upper-case name for reports (negative: the last look-up's breed).
    const char* UpperBreedName(int breed) const;

    std::span<const std::int16_t> LonghairList() const;
    std::span<const std::int16_t> ShorthairList() const;
    // The longhair list, the shorthair list, then the other offered breeds.
    const std::vector<std::int16_t>& PickList() const { return m_pickList; }

    // The default color of the first row whose code equals `code` with bit
    // 0 set; 0 when there is none. Records that row (kNoRow when none) and
    // its breed.
    std::int32_t DefaultColorOf(std::uint16_t code);
    // The row of the catalog class of a code, after grouping and conversion;
    // kNoRow when nothing places it. Records the row, its breed and the
    // color the code stands for. With `useDefault` a code that is a catalog
    // class itself gives its row and its default color at once.
    int CatalogPosition(std::uint16_t code, bool useDefault);
    // With row 0, first runs CatalogPosition(code, off). Records the row's
    // breed and, when no color was recorded, its default color. Gives the
    // row's code with bit 0 (the sex bit) of `code`.
    std::uint16_t ConvertClass(int row, std::uint16_t code);
    // The catalog class when the form combines a typed code (`first`) with
    // the one the registration prefix gives (`second`): the second's row,
    // or the first's (with default) when the second gives no breed. Records
    // breed and color as ConvertClass does.
    int CatalogClassForTwoCodes(std::uint16_t first, std::uint16_t second);

    // Values of a row; a negative row means what the last look-up recorded.
    std::uint16_t RowCode(int row) const;
    int RowBreed(int row) const;
    std::int32_t RowColor(int row) const;
    // The color table's name of the row's default color (negative: of the
    // last recorded color).
    std::string RowColorName(int row) const;

    // "", "M", "T" or "S".
    static const char* ClassLetter(std::uint16_t code);

    // The color class code the breed pick list gives for a breed and the
    // entry's color; 0 when the color is 0 or nothing fits.
    std::uint16_t ClassForBreedAndColor(int breed, std::int32_t color) const;

    std::span<const SClassRow> ClassRows() const { return {m_rows.data(), kRowCount}; }
    std::span<const SClassGroup> ClassGroups() const { return m_groups; }

    // The three values of the last look-up.
    int LastRow() const { return m_lastRow; }
    int LastBreed() const { return m_lastBreed; }
    std::int32_t LastColor() const { return m_lastColor; }

private:
    const SClassRow& Row(int row) const;
    int FindRow(std::uint16_t code) const;
    const SClassGroup* FindGroup(std::uint16_t source) const;
    int Place(int row);
    void RecordRow(int row);
    int ValidBreed(int breed) const;

    std::vector<SClassRow> m_rows;  // kRowCount rows and an empty row for kNoRow
    std::vector<SClassGroup> m_groups;
    std::vector<std::int16_t> m_pickList;
    // First row and first grouping row of every 16-bit code, -1 for none.
    std::vector<std::int16_t> m_rowOfCode;
    std::vector<std::int16_t> m_groupOfSource;

    int m_lastRow = kNoRow;
    int m_lastBreed = 0;
    std::int32_t m_lastColor = 0;
};

// The one breed table of the program, built on first use.
CBreeds& Breeds();

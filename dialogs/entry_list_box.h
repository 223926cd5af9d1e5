#pragma once
// The owner-drawn list of entries shared by the entry list and the
// exhibitor information dialog: entry references sorted by cat name
// (ignoring case), or with the fee-kind flag set first the entries of fee
// kinds 0, 1 and 2 by kind, then the others, each group in the order added.
// A deleted entry's name is drawn in light red.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

class CCat;

inline constexpr CColorRef kDeletedEntryColor = 0x6060FF;  // red 255, green 96, blue 96

class CEntryListBox {
public:
    CEntryListBox(int itemHeight, int width, CFontSpec font, bool feeKindOrder = false)
        : m_itemHeight(itemHeight), m_width(width), m_font(std::move(font)), m_feeKindOrder(feeKindOrder) {}

    void AddEntry(CCat& entry);
    void AddEntries(const std::vector<CCat*>& entries);

    // Rows that also show the registration number, the catalog number and
    // the owner (named by ownerName) beside the cat's name.
    using COwnerName = std::function<std::string(const CCat& entry)>;
    void ShowDetails(COwnerName ownerName) { m_ownerName = std::move(ownerName); }
    bool ShowsDetails() const { return static_cast<bool>(m_ownerName); }
    // Only the rows whose name, registration number, catalog number or
    // owner holds text (any case); empty text shows every row again.
    void Filter(const std::string& text);
    const std::string& FilterText() const { return m_filter; }

    const std::vector<CCat*>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    // nullptr for a row outside the list.
    CCat* At(int row) const;
    int ItemHeight() const { return m_itemHeight; }
    int Width() const { return m_width; }
    const CFontSpec& Font() const { return m_font; }
    bool FeeKindOrder() const { return m_feeKindOrder; }

    // One row in rect. A name wider than the row ends in "..." so that a
    // cut is visible; an empty name shows as "(no name)".
    void DrawRow(CCanvas& canvas, const CRect& rect, int row, bool selected) const;

private:
    bool Before(const CCat& a, const CCat& b) const;
    bool Matches(const CCat& entry) const;

    int m_itemHeight;
    int m_width;
    CFontSpec m_font;
    bool m_feeKindOrder;
    std::vector<CCat*> m_all;   // every entry, in row order
    std::vector<CCat*> m_rows;  // those the filter lets through
    COwnerName m_ownerName;
    std::string m_filter;
};

// text shortened with "..." to fit width in the canvas's selected font.
std::string FitText(CCanvas& canvas, const std::string& text, int width);

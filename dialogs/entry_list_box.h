#pragma once
// The owner-drawn list of entries shared by the entry list and the
// exhibitor information dialog: entry references sorted by cat name
// (ignoring case), or with the fee-kind flag set first the entries of fee
// kinds 0, 1 and 2 by kind, then the others, each group in the order added.
// A deleted entry's name is drawn in light red.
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

    int m_itemHeight;
    int m_width;
    CFontSpec m_font;
    bool m_feeKindOrder;
    std::vector<CCat*> m_rows;
};

// text shortened with "..." to fit width in the canvas's selected font.
std::string FitText(CCanvas& canvas, const std::string& text, int width);

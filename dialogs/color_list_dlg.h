#pragma once
// The color pick list: one list of color names and no buttons. Picking a
// category refills the list with its colors; picking anything else ends
// the dialog at once. The window (ui/) only shows Rows() and forwards the
// clerk's clicks and keys; all choosing happens here.
#include <string>
#include <vector>

#include "model/colors.h"

enum class EColorListKey { Up, Down, Home, End, Enter, Escape };

class CColorListDlg {
public:
    static constexpr const char* kCaption = "ColorList";
    static constexpr int kWidthUnits = 110;  // dialog units
    static constexpr int kHeightUnits = 120;
    static constexpr int kNoRow = -1;

    // useCategories is the "Color Categories" setting: on, the list opens on
    // the categories; off, on every specific color.
    explicit CColorListDlg(bool useCategories, const CColors& colors = Colors());

    // What the window shows: the names of Numbers(), in that order. Revision()
    // changes whenever the list is emptied and refilled.
    const std::vector<ColorNumber>& Numbers() const { return m_numbers; }
    std::vector<std::string> Rows() const;
    int RowCount() const { return static_cast<int>(m_numbers.size()); }
    int Revision() const { return m_revision; }
    int Selection() const { return m_selection; }  // kNoRow when none

    bool IsOpen() const { return m_open; }
    // The pick result: 0 nothing chosen, 284 a custom color wanted, else the
    // color (which may still be a generic one).
    ColorNumber Result() const { return m_result; }

    // The list's selection changed to `row` (mouse or keyboard); kNoRow or a
    // row outside the list means nothing is selected.
    void SelectRow(int row);
    // Type-ahead: selects the next row after the current one whose name
    // begins with `c` (any case), as a list box does.
    void TypeChar(char c);
    void Key(EColorListKey key);
    void Cancel();  // Esc or the close box
    void Accept();  // Enter

private:
    void Show(const std::vector<ColorNumber>& numbers);
    void Close() { m_open = false; }

    const CColors& m_colors;
    std::vector<ColorNumber> m_numbers;
    ColorNumber m_result;
    int m_selection = kNoRow;
    int m_revision = 0;
    bool m_open = true;
};

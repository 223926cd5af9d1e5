/*
 * Runs the pick list as a small state machine. m_result is both the answer and the record of which
 * group is on show: while it is kColorUndefined, the categories are listed. Clicks, type-ahead and
 * the moving keys all go through SelectRow, which either refills the list through Show or closes
 * the dialog.
 */
#include "dialogs/color_list_dlg.h"

#include <algorithm>
#include <cctype>

CColorListDlg::CColorListDlg(bool useCategories, const CColors& colors)
    : m_colors(colors), m_result(useCategories ? kColorUndefined : kColorAll) {
    // Both start values must have a color group, since the pointer is dereferenced here.
    Show(*m_colors.GetColorGroup(m_result));
}

std::vector<std::string> CColorListDlg::Rows() const {
    std::vector<std::string> rows;
    rows.reserve(m_numbers.size());
    for (ColorNumber color : m_numbers) rows.push_back(m_colors.GetColorName(color));
    return rows;
}

void CColorListDlg::Show(const std::vector<ColorNumber>& numbers) {
    m_numbers = numbers;
    m_selection = kNoRow;
    // Lets the window notice a refill even when the new list has as many rows as the old one.
    ++m_revision;
}

void CColorListDlg::SelectRow(int row) {
    if (!m_open) return;
    if (row < 0 || row >= RowCount()) {
        // The list lost its selection: leave with the pick result as it is.
        m_selection = kNoRow;
        Close();
        return;
    }
    m_selection = row;
    const ColorNumber color = m_numbers[row];
    // Only the category list (pick result still 0) leads on to another list;
    // a category met inside a list is a color like any other.
    if (m_result != kColorUndefined || color == kColorCustom) {
        m_result = color;
        Close();
        return;
    }
    // Set before the refill, so that the next pick sees a result other than kColorUndefined and
    // closes the dialog.
    m_result = color;
    const std::vector<ColorNumber>* group = m_colors.GetColorGroup(color);
    // A category without a group of its own is answered as a custom color.
    if (group == nullptr) {
        m_result = kColorCustom;
        Close();
        return;
    }
    Show(*group);
}

void CColorListDlg::TypeChar(char c) {
    if (!m_open || RowCount() == 0) return;
    const int wanted = std::toupper(static_cast<unsigned char>(c));
    // Starts after the selection and wraps round to it last: with 5 rows and row 3 selected, it
    // tries 4, 0, 1, 2, 3. With no selection (-1) it starts at row 0.
    for (int step = 1; step <= RowCount(); ++step) {
        const int row = (m_selection + step) % RowCount();
        const std::string name = m_colors.GetColorName(m_numbers[row]);
        if (!name.empty() && std::toupper(static_cast<unsigned char>(name[0])) == wanted) {
            SelectRow(row);
            return;
        }
    }
}

void CColorListDlg::Key(EColorListKey key) {
    if (!m_open) return;
    // In an empty list this is -1; the moving keys then pass SelectRow a row outside the list,
    // which closes the dialog.
    const int last = RowCount() - 1;
    switch (key) {
        case EColorListKey::Enter: Accept(); return;
        case EColorListKey::Escape: Cancel(); return;
        case EColorListKey::Home: SelectRow(0); return;
        case EColorListKey::End: SelectRow(last); return;
        case EColorListKey::Down: SelectRow(m_selection == kNoRow ? 0 : std::min(m_selection + 1, last)); return;
        case EColorListKey::Up: SelectRow(m_selection == kNoRow ? 0 : std::max(m_selection - 1, 0)); return;
    }
}

void CColorListDlg::Cancel() {
    if (!m_open) return;
    m_result = kColorUndefined;
    Close();
}

// Leaves m_result alone, so Enter in a category's list answers with the category itself, whereas
// Cancel resets it.
void CColorListDlg::Accept() { Close(); }

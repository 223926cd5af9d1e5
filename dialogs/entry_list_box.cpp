/*
 * Keeps pointers to entries it does not own, sorted as they are inserted. Before is the one
 * ordering rule, fixed at construction by the fee-kind flag. Drawing looks its row up through At,
 * so a row outside the list gets only its background.
 */
#include "dialogs/entry_list_box.h"

#include <algorithm>

#include "model/cat.h"
#include "model/name_text.h"

namespace {
// Kinds 0, 1 and 2 sort by kind; 3, 4 and 5 come after them as one group.
int FeeGroup(const CCat& entry) {
    // A value outside the known kinds, negative ones included, also falls into the last group.
    const int kind = static_cast<int>(entry.FeeKind());
    return kind >= 0 && kind <= static_cast<int>(EFeeKind::Second) ? kind : static_cast<int>(EFeeKind::Additional);
}
}  // namespace

bool CEntryListBox::Before(const CCat& a, const CCat& b) const {
    // There is no tie-break by name: entries of one group count as equal.
    if (m_feeKindOrder) return FeeGroup(a) < FeeGroup(b);
    return CompareNoCase(a.Name(), b.Name()) < 0;
}

// Inserting after every row that does not sort after the new one keeps
// equal rows in the order they were added.
void CEntryListBox::AddEntry(CCat& entry) {
    // The binary search relies on m_rows already being sorted by Before, so rows must enter only
    // this way. With groups 0, 1, 1, 3, a new entry of group 1 goes in at index 3.
    auto at = std::upper_bound(m_rows.begin(), m_rows.end(), &entry,
                               [this](const CCat* a, const CCat* b) { return Before(*a, *b); });
    m_rows.insert(at, &entry);
}

void CEntryListBox::AddEntries(const std::vector<CCat*>& entries) {
    for (CCat* entry : entries)
        if (entry) AddEntry(*entry);
}

CCat* CEntryListBox::At(int row) const {
    return row < 0 || row >= Count() ? nullptr : m_rows[static_cast<std::size_t>(row)];
}

std::string FitText(CCanvas& canvas, const std::string& text, int width) {
    if (canvas.TextWidth(text) <= width) return text;
    static const std::string kMore = "...";
    // Measured again after each byte removed. If not even one byte fits beside the dots, the dots
    // are returned alone, however narrow the width.
    std::string cut = text;
    while (!cut.empty() && canvas.TextWidth(cut + kMore) > width) cut.pop_back();
    return cut + kMore;
}

void CEntryListBox::DrawRow(CCanvas& canvas, const CRect& rect, int row, bool selected) const {
    canvas.FillRect(rect, selected ? ESysColor::Highlight : ESysColor::Window);
    const CCat* entry = At(row);
    if (!entry) return;
    canvas.SelectFont(m_font);
    // The deleted color wins over the highlight text color, so a deleted entry stays recognizable
    // while selected.
    if (entry->Deleted())
        canvas.SetTextColorRef(kDeletedEntryColor);
    else
        canvas.SetTextColor(selected ? ESysColor::HighlightText : ESysColor::WindowText);
    // An item height of 18 gives a margin of 3, which leaves the name the row's width less 6.
    const int margin = m_itemHeight / 6;
    std::string name = entry->Name();
    if (name.empty()) name = "(no name)";
    canvas.TextOut(rect.left + margin, rect.top + margin, FitText(canvas, name, rect.Width() - 2 * margin));
}

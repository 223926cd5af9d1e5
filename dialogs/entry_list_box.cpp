/*
 * Keeps two lists of entry pointers: every entry in sort order, and the rows the current filter
 * lets through, rebuilt from the first in the same order. Adding an entry rebuilds the rows too,
 * so a filter stays in force for later additions. Row numbers count the filtered rows and can
 * point to another entry after a filter or an addition. The entries are not owned and must stay
 * alive while the list uses them.
 */
#include "dialogs/entry_list_box.h"

#include <algorithm>
#include <cctype>

#include "model/cat.h"
#include "model/name_text.h"

namespace {
// Kinds 0, 1 and 2 sort by kind; 3, 4 and 5 come after them as one group.
int FeeGroup(const CCat& entry) {
    const int kind = static_cast<int>(entry.FeeKind());
    // A negative kind falls into the last group as well.
    return kind >= 0 && kind <= static_cast<int>(EFeeKind::Second) ? kind : static_cast<int>(EFeeKind::Additional);
}
}  // namespace

// Both orders are strict, as upper_bound needs: of two equal entries neither comes before the
// other.
bool CEntryListBox::Before(const CCat& a, const CCat& b) const {
    if (m_feeKindOrder) return FeeGroup(a) < FeeGroup(b);
    return CompareNoCase(a.Name(), b.Name()) < 0;
}

// Inserting after every row that does not sort after the new one keeps
// equal rows in the order they were added.
void CEntryListBox::AddEntry(CCat& entry) {
    auto at = std::upper_bound(m_all.begin(), m_all.end(), &entry,
                               [this](const CCat* a, const CCat* b) { return Before(*a, *b); });
    m_all.insert(at, &entry);
    // Filter gets m_filter itself here, so its first assignment is a self-assignment, which
    // std::string allows.
    Filter(m_filter);
}

bool CEntryListBox::Matches(const CCat& entry) const {
    if (m_filter.empty()) return true;
    auto holds = [this](const std::string& text) {
        return std::search(text.begin(), text.end(), m_filter.begin(), m_filter.end(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               }) != text.end();
    };
    if (holds(std::string(entry.Name())) || holds(entry.RegistrationNumberText())) return true;
    // An entry without a catalog number is skipped, so searching "0" does not find it by that
    // number. "12" finds 12, 112 and 120.
    if (entry.CatalogNumber() > 0 && holds(std::to_string(entry.CatalogNumber()))) return true;
    return m_ownerName && holds(m_ownerName(entry));
}

void CEntryListBox::Filter(const std::string& text) {
    m_filter = text;
    m_rows.clear();
    for (CCat* entry : m_all)
        if (Matches(*entry)) m_rows.push_back(entry);
}

void CEntryListBox::AddEntries(const std::vector<CCat*>& entries) {
    for (CCat* entry : entries)
        if (entry) AddEntry(*entry);
}

CCat* CEntryListBox::At(int row) const {
    return row < 0 || row >= Count() ? nullptr : m_rows[static_cast<std::size_t>(row)];
}

// Drops one character at a time until the rest and the dots fit. When nothing fits, the dots alone
// come back, even if wider than width.
std::string FitText(CCanvas& canvas, const std::string& text, int width) {
    if (canvas.TextWidth(text) <= width) return text;
    static const std::string kMore = "...";
    std::string cut = text;
    while (!cut.empty() && canvas.TextWidth(cut + kMore) > width) cut.pop_back();
    return cut + kMore;
}

void CEntryListBox::DrawRow(CCanvas& canvas, const CRect& rect, int row, bool selected) const {
    canvas.FillRect(rect, selected ? ESysColor::Highlight : ESysColor::Window);
    const CCat* entry = At(row);
    if (!entry) return;
    canvas.SelectFont(m_font);
    // Tested before selected, so a deleted entry keeps its red on the highlight.
    if (entry->Deleted())
        canvas.SetTextColorRef(kDeletedEntryColor);
    else
        canvas.SetTextColor(selected ? ESysColor::HighlightText : ESysColor::WindowText);
    const int margin = m_itemHeight / 6;
    std::string name = entry->Name();
    if (name.empty()) name = "(no name)";
    if (!ShowsDetails()) {
        canvas.TextOut(rect.left + margin, rect.top + margin, FitText(canvas, name, rect.Width() - 2 * margin));
        return;
    }
    // Name, registration number, catalog number and owner in columns of
    // 40, 22, 8 and 30 per cent of the row.
    const int width = rect.Width() - 2 * margin;
    const std::string catalog = entry->CatalogNumber() > 0 ? std::to_string(entry->CatalogNumber()) : std::string();
    const struct {
        const std::string text;
        int from, to;
    } columns[] = {
        {name, 0, 40},
        {entry->RegistrationNumberText(), 40, 62},
        {catalog, 62, 70},
        {m_ownerName(*entry), 70, 100},
    };
    for (const auto& column : columns) {
        // A row 560 wide and 17 high has margin 2 and width 556, so the columns start at 2, 224,
        // 346 and 391. The first has room for 222 - 2 = 220, which leaves a gap before the next.
        const int left = rect.left + margin + width * column.from / 100;
        const int room = width * (column.to - column.from) / 100 - margin;
        canvas.TextOut(left, rect.top + margin, FitText(canvas, column.text, room));
    }
}

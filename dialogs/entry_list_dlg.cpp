/*
 * Lets the clerk choose one entry from a list by mouse, by keys or by a prepared answer. Keys and
 * typed characters only move the cursor row; Enter, clicks and answers that pick a row go through
 * Select, which records the entry and closes the dialog. The cursor is a row of the filtered list,
 * so a search must reset it.
 */
#include "dialogs/entry_list_dlg.h"

#include <cctype>

#include "model/cat.h"
#include "model/people.h"
#include "model/person.h"

CEntryListDlg::CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale)
    : m_title(std::move(title)),
      m_scale(scale),
      m_list(scale.lineHeight + 4, scale.listWidth, scale.font),
      m_listRect{0, 0, scale.listWidth, 10 * (scale.lineHeight + 4) + 4} {
    m_list.AddEntries(entries);
    if (m_list.Count() > 0) m_cursor = 0;
}

bool CEntryListDlg::KeyDown(const CKeyPress& key) {
    if (key.key == EKey::Enter) {
        // In an empty list the cursor is -1, so Select finds no entry and the dialog stays open,
        // though the key counts as handled.
        Select(m_cursor);
        return true;
    }
    const int last = m_list.Count() - 1;
    if (last < 0) return false;
    int row = m_cursor;
    switch (key.key) {
        case EKey::Up: row -= 1; break;
        case EKey::Down: row += 1; break;
        // A page moves 9 rows, so one row of the old page stays in view.
        case EKey::PageUp: row -= kPageRows - 1; break;
        case EKey::PageDown: row += kPageRows - 1; break;
        case EKey::Home: row = 0; break;
        case EKey::End: row = last; break;
        default: return false;
    }
    m_cursor = row < 0 ? 0 : row > last ? last : row;
    // A browsing key starts the typed prefix afresh, even when the cursor was already at the end.
    m_typed.clear();
    return true;
}

namespace {
bool StartsWith(const std::string& name, const std::string& prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}
}  // namespace

bool CEntryListDlg::TypeAhead(int character) {
    if (character < 32 || character > 255) return false;
    // After "s", typing "m" looks for "sm" first and, if no name starts so, for "m" alone. Both
    // prefixes are built before the loop, so storing one in m_typed does not disturb them. With no
    // match m_typed keeps its old value.
    for (const std::string& prefix :
         {m_typed + static_cast<char>(character), std::string(1, static_cast<char>(character))}) {
        for (int row = 0; row < m_list.Count(); ++row) {
            if (!StartsWith(m_list.At(row)->Name(), prefix)) continue;
            m_cursor = row;
            m_typed = prefix;
            return true;
        }
    }
    return false;
}

CEntryListDlg::CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale,
                             const CPeople& people)
    : m_title(std::move(title)),
      m_scale(scale),
      m_list(scale.lineHeight + 4, 2 * scale.listWidth, scale.font),
      m_listRect{0, 0, 2 * scale.listWidth, 10 * (scale.lineHeight + 4) + 4} {
    // The function keeps a reference to people, which must outlive the dialog. An owner number of
    // 0 or one not found gives an empty name.
    m_list.ShowDetails([&people](const CCat& entry) {
        const CPerson* owner = entry.Owner() == 0 ? nullptr : people.FindById(entry.Owner());
        return owner ? std::string(owner->Name()) : std::string();
    });
    m_list.AddEntries(entries);
    if (m_list.Count() > 0) m_cursor = 0;
}

void CEntryListDlg::Select(int row) {
    if (!IsOpen()) return;
    // A row outside the list clears the choice and leaves the dialog open.
    m_chosen = m_list.At(row);
    if (m_chosen) Close(EDialogResult::Ok);
}

void CEntryListDlg::OnCancel() {
    m_chosen = nullptr;
    Close(EDialogResult::Cancel);
}

bool CEntryListDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            // Answers count rows from 1, the list from 0.
            if (answer.row < 1 || answer.row > m_list.Count()) return false;
            Select(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Cancel: OnCancel(); break;
        case CDialogAnswer::EKind::Text:
            // "{text lee}": the search, and the first row it finds chosen.
            if (!HasSearch() || !answer.field.empty()) return false;
            // The filter stays set even when the search finds nothing and the answer is refused.
            Search(answer.text);
            if (m_list.Count() == 0) return false;
            Select(0);
            break;
        case CDialogAnswer::EKind::Ok:
        case CDialogAnswer::EKind::Button: return false;
    }
    result = Result();
    return true;
}

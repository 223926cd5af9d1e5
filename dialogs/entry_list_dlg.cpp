#include "dialogs/entry_list_dlg.h"

#include "model/cat.h"
#include "model/people.h"
#include "model/person.h"

CEntryListDlg::CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale)
    : m_title(std::move(title)),
      m_scale(scale),
      m_list(scale.lineHeight + 4, scale.listWidth, scale.font),
      m_listRect{0, 0, scale.listWidth, 10 * (scale.lineHeight + 4) + 4} {
    m_list.AddEntries(entries);
}

CEntryListDlg::CEntryListDlg(std::string title, const std::vector<CCat*>& entries, const CDialogScale& scale,
                             const CPeople& people)
    : m_title(std::move(title)),
      m_scale(scale),
      m_list(scale.lineHeight + 4, 2 * scale.listWidth, scale.font),
      m_listRect{0, 0, 2 * scale.listWidth, 10 * (scale.lineHeight + 4) + 4} {
    m_list.ShowDetails([&people](const CCat& entry) {
        const CPerson* owner = entry.Owner() == 0 ? nullptr : people.FindById(entry.Owner());
        return owner ? std::string(owner->Name()) : std::string();
    });
    m_list.AddEntries(entries);
}

void CEntryListDlg::Select(int row) {
    if (!IsOpen()) return;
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
            if (answer.row < 1 || answer.row > m_list.Count()) return false;
            Select(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Cancel: OnCancel(); break;
        case CDialogAnswer::EKind::Text:
            // "{text lee}": the search, and the first row it finds chosen.
            if (!HasSearch() || !answer.field.empty()) return false;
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

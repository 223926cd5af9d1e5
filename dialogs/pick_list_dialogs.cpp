/*
 * Scripted answers are turned into calls on the wrapped list: a row counted from 1 becomes an
 * index from 0, and a row outside the list is refused before the list is touched. The result is
 * then read back from what the list holds.
 */
#include "dialogs/pick_list_dialogs.h"

bool CColorListDialog::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            if (answer.row < 1 || answer.row > m_list.RowCount()) return false;
            m_list.SelectRow(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Cancel: m_list.Cancel(); break;
        case CDialogAnswer::EKind::Ok: m_list.Accept(); break;
        default: return false;
    }
    result = m_list.Result() ? EDialogResult::Ok : EDialogResult::Cancel;
    return true;
}

bool CBreedListDialog::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Pick:
            if (answer.row < 1 || answer.row > static_cast<int>(m_list.Items().size())) return false;
            m_list.OnSelectionChange(answer.row - 1);
            break;
        case CDialogAnswer::EKind::Cancel: m_list.OnCancel(); break;
        // Ok is refused here too: a breed is taken by picking its row.
        default: return false;
    }
    result = m_list.Breed() ? EDialogResult::Ok : EDialogResult::Cancel;
    return true;
}

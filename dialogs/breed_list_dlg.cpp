/*
 * Rows are built from the pick list in its order, so a row number leads back to its breed by
 * position. That holds only while the pick list stays unchanged.
 */
#include "dialogs/breed_list_dlg.h"

#include "model/breeds.h"

CBreedListDlg::CBreedListDlg(const CBreeds& breeds, std::int32_t color) : m_breeds(breeds), m_color(color) {
    for (int breed : m_breeds.PickList()) m_items.emplace_back(m_breeds.BreedName(breed));
}

void CBreedListDlg::OnSelectionChange(int index) {
    // Once closed, a further selection change cannot replace the pick.
    if (m_closed || index < 0 || index >= static_cast<int>(m_items.size())) return;
    m_breed = m_breeds.PickList()[index];
    m_classCode = m_breeds.ClassForBreedAndColor(m_breed, m_color);
    m_closed = true;
}

void CBreedListDlg::OnCancel() {
    m_breed = 0;
    m_classCode = 0;
    m_closed = true;
}

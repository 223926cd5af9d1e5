/*
 * Lets the clerk change a column map by giving one column at a time a field or none. The map is
 * stored by field, so FieldOf searches it for the column, and SetField uses that search to release
 * the column's old field before it gives the new one.
 */
#include "import/column_map_dlg.h"

CColumnMapDlg::CColumnMapDlg(std::vector<std::string> header, const CColumnMap& map)
    : m_header(std::move(header)), m_map(map) {}

EImportField CColumnMapDlg::FieldOf(int column) const {
    for (const CImportFieldInfo& info : ImportFields())
        if (m_map.ColumnOf(info.field) == column) return info.field;
    return EImportField::Count;
}

void CColumnMapDlg::SetField(int column, EImportField field) {
    if (column < 0 || static_cast<std::size_t>(column) >= m_header.size()) return;
    const EImportField old = FieldOf(column);
    // If column 0 holds A and column 2 holds B, giving A to column 2 clears B and moves A, which
    // leaves column 0 without a field.
    if (old != EImportField::Count) m_map.Set(old, CColumnMap::kNone);
    if (field != EImportField::Count) m_map.Set(field, column);
}

EImportField CColumnMapDlg::FieldNamed(const std::string& text) {
    for (const CImportFieldInfo& info : ImportFields())
        if (text == info.caption || text == info.name) return info.field;
    return EImportField::Count;
}

bool CColumnMapDlg::ApplyAnswer(const CDialogAnswer& answer, EDialogResult& result) {
    switch (answer.kind) {
        case CDialogAnswer::EKind::Text: {
            // "{into Favourite food: Note}": the column by its header, the
            // field by its caption.
            int column = -1;
            for (std::size_t i = 0; i < m_header.size(); ++i)
                if (m_header[i] == answer.field) column = static_cast<int>(i);
            const EImportField field = FieldNamed(answer.text);
            // FieldNamed gives Count both for kNoField and for an unknown text, so the text itself
            // must tell the two apart.
            if (column < 0 || (field == EImportField::Count && answer.text != kNoField)) return false;
            SetField(column, field);
            break;
        }
        case CDialogAnswer::EKind::Ok: OnOk(); break;
        case CDialogAnswer::EKind::Cancel: OnCancel(); break;
        case CDialogAnswer::EKind::Pick:
        case CDialogAnswer::EKind::Button: return false;
    }
    result = Result();
    return true;
}

/*
 * Lets the user pick one entry from a list that fills the window. A change of selection goes
 * straight to the dialog object, and the window closes if that object has closed itself.
 */
#include "ui/dialogs/entry_list_widget.h"

#include <QListWidget>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/entry_rows.h"

namespace {
const CDialogWidgetFor<CEntryListDlg, CEntryListWidget> kRegistered;
}  // namespace

CEntryListWidget::CEntryListWidget(CEntryListDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    const CRect r = dialog.ListRect();
    setFixedSize(r.Width(), r.Height());
    m_list = MakeEntryList(dialog.List(), this);
    m_list->setGeometry(r.left, r.top, r.Width(), r.Height());
    // A cursor on the first row without selecting it: focusing the list
    // must not choose anything by itself.
    if (m_list->count() > 0)
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        // Clearing the selection raises this signal too, and front() needs at least one item.
        if (selected.isEmpty()) return;
        m_dialog.Select(m_list->row(selected.front()));
        CloseIfDone();
    });
    m_list->setFocus();
}

// The cursor's row counts even when it is not selected: 0 before the cursor has moved, -1 in an
// empty list.
void CEntryListWidget::Commit() { m_dialog.Select(m_list->currentRow()); }

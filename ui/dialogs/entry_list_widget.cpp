#include "ui/dialogs/entry_list_widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include "model/cat.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/entry_rows.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CEntryListDlg, CEntryListWidget> kRegistered;
}  // namespace

CEntryListWidget::CEntryListWidget(CEntryListDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    const CRect r = dialog.ListRect();
    // The show's cats get a search above the list: what the clerk types
    // narrows the rows to the cats whose name, registration number,
    // catalog number or owner holds it.
    int top = 0;
    if (dialog.HasSearch()) {
        m_search = new QLineEdit(this);
        m_search->setPlaceholderText("Search: name, registration #, catalog #, owner");
        m_search->setToolTip("Type part of a cat's name, registration number, catalog number or owner");
        top = m_search->sizeHint().height();
        m_search->setGeometry(r.left, r.top, r.Width(), top);
        m_search->installEventFilter(this);
    }
    setFixedSize(r.Width(), r.Height() + top);
    m_list = MakeEntryList(dialog.List(), this);
    m_list->setGeometry(r.left, r.top + top, r.Width(), r.Height());
    FillList();
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (selected.isEmpty()) return;
        m_dialog.Select(m_list->row(selected.front()));
        CloseIfDone();
    });
    if (m_search) {
        connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_dialog.Search(ToLatin1(text));
            FillList();
        });
        m_search->setFocus();
    } else {
        m_list->setFocus();
    }
}

// A cursor on the first row without selecting it: focusing the list must
// not choose anything by itself.
void CEntryListWidget::FillList() {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const CCat* entry : m_dialog.List().Rows()) {
        auto* item = new QListWidgetItem(FromLatin1(entry->Name()), m_list);
        item->setToolTip(FromLatin1(entry->Name()));
    }
    if (m_list->count() > 0)
        m_list->selectionModel()->setCurrentIndex(m_list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
}

// From the search, Down goes on to the rows it found, and Enter chooses
// the first of them.
bool CEntryListWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            m_list->setFocus();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->count() > 0) {
            accept();
            return true;
        }
    }
    return CDialogWidget::eventFilter(watched, event);
}

void CEntryListWidget::Commit() { m_dialog.Select(m_list->currentRow()); }

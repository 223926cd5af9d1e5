#include "ui/dialogs/entry_list_widget.h"

#include <QKeyEvent>
#include <QListWidget>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/entry_rows.h"

namespace {
const CDialogWidgetFor<CEntryListDlg, CEntryListWidget> kRegistered;

// Typing pauses this long start a new name.
constexpr qint64 kTypeAheadPauseMs = 1000;

bool BrowsingKey(int qtKey, CKeyPress& key) {
    switch (qtKey) {
        case Qt::Key_Up: key.key = EKey::Up; return true;
        case Qt::Key_Down: key.key = EKey::Down; return true;
        case Qt::Key_PageUp: key.key = EKey::PageUp; return true;
        case Qt::Key_PageDown: key.key = EKey::PageDown; return true;
        case Qt::Key_Home: key.key = EKey::Home; return true;
        case Qt::Key_End: key.key = EKey::End; return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: key.key = EKey::Enter; return true;
        default: return false;
    }
}
}  // namespace

CEntryListWidget::CEntryListWidget(CEntryListDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    const CRect r = dialog.ListRect();
    setFixedSize(r.Width(), r.Height());
    m_list = MakeEntryList(dialog.List(), this);
    m_list->setGeometry(r.left, r.top, r.Width(), r.Height());
    // The keys go to the dialog, which moves its cursor row; the list shows it.
    m_list->installEventFilter(this);
    ShowCursorRow();
    // A click chooses its row at once, as a double click does.
    auto choose = [this](QListWidgetItem* item) {
        m_dialog.Select(m_list->row(item));
        CloseIfDone();
    };
    connect(m_list, &QListWidget::itemClicked, this, choose);
    connect(m_list, &QListWidget::itemDoubleClicked, this, choose);
    m_list->setFocus();
    m_typing.start();
}

bool CEntryListWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress) return CDialogWidget::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    CKeyPress key;
    if (BrowsingKey(press->key(), key)) {
        m_dialog.KeyDown(key);
        if (!m_dialog.IsOpen()) {
            CloseIfDone();
            return true;
        }
        ShowCursorRow();
        return true;
    }
    const QString text = press->text();
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 256 &&
        !(press->modifiers() & Qt::ControlModifier)) {
        if (m_typing.restart() > kTypeAheadPauseMs) m_dialog.ResetTypeAhead();
        m_dialog.TypeAhead(text[0].unicode());
        ShowCursorRow();
        return true;
    }
    return CDialogWidget::eventFilter(watched, event);
}

// The cursor row current and selected, in view; selecting chooses nothing.
void CEntryListWidget::ShowCursorRow() {
    const int row = m_dialog.CursorRow();
    if (row < 0 || row >= m_list->count()) return;
    m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    m_list->scrollToItem(m_list->item(row));
}

void CEntryListWidget::Commit() { m_dialog.Select(m_dialog.CursorRow()); }

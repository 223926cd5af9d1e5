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
    if (m_search) {
        connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_dialog.Search(ToLatin1(text));
            FillList();
        });
        m_search->setFocus();
    } else {
        m_list->setFocus();
    }
    m_typing.start();
}

// The rows the search found, the cursor on the first.
void CEntryListWidget::FillList() {
    {
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        for (const CCat* entry : m_dialog.List().Rows()) {
            auto* item = new QListWidgetItem(FromLatin1(entry->Name()), m_list);
            item->setToolTip(FromLatin1(entry->Name()));
        }
    }
    ShowCursorRow();
}

bool CEntryListWidget::eventFilter(QObject* watched, QEvent* event) {
    // From the search, Down goes on to the rows it found, and Enter chooses
    // the first of them.
    if (m_search && watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            m_list->setFocus();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->count() > 0) {
            accept();
            return true;
        }
        return CDialogWidget::eventFilter(watched, event);
    }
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

/*
 * Shows a searchable list of people with the dialog's buttons, placed by the layout the dialog
 * object supplies. The dialog also draws the rows and the details, through a canvas wrapped around
 * the Qt painter. Typing in the search changes the dialog's rows and FillList copies them into the
 * list; moving in the list passes the row back through Select and repaints the details. A revision
 * number tells Refresh whether the rows must be copied again.
 */
#include "ui/dialogs/people_list_widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/qt_push_button.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CPeopleListDlg, CPeopleListWidget> kRegistered;

QRect QRectOf(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// Rows are drawn by the dialog object, one line height each.
class CPeopleRowDelegate : public QStyledItemDelegate {
public:
    CPeopleRowDelegate(const CPeopleListDlg& dialog, QObject* parent) : QStyledItemDelegate(parent), m_dialog(dialog) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The view uses one painter for all its rows, so whatever DrawRow changes in it must be
        // undone before the next row.
        painter->save();
        CQtCanvas canvas(*painter, *painter->device(), &option.palette);
        const QRect r = option.rect;
        // QRect::right() and bottom() name the last pixel inside, while CRect's edges lie one past
        // it. A row at left 0 and 100 wide has right() 99 and is passed on as 100.
        m_dialog.DrawRow(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, index.row(),
                         option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(m_dialog.Layout().listWidth - 4, m_dialog.Layout().lineHeight);
    }

private:
    const CPeopleListDlg& m_dialog;
};
}  // namespace

CPeopleListWidget::CPeopleListWidget(CPeopleListDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    const CPeopleListLayout& layout = dialog.Layout();
    setFixedSize(layout.clientWidth, layout.clientHeight);
    setFont(QFontOf(dialog.Scale().font, *this));

    // The search takes the top of the list's place: what the clerk types
    // narrows the rows to the people whose name, phone or city holds it.
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText("Search: name, phone, city");
    m_search->setToolTip("Type part of a name, a phone number or a city");
    const int searchHeight = m_search->sizeHint().height();
    QRect listRect = QRectOf(layout.list);
    m_search->setGeometry(listRect.left(), listRect.top(), listRect.width(), searchHeight);
    // setTop moves only the upper edge, so the list keeps its bottom and gives up height. With a
    // search 24 high, a place of 200 leaves 174 for the list.
    listRect.setTop(listRect.top() + searchHeight + 2);
    m_search->installEventFilter(this);
    // The handler uses m_list, which is created only further down; this works because the search
    // text does not change before then.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_dialog.Search(ToLatin1(text));
        FillList();
        update();
    });

    m_list = new QListWidget(this);
    m_list->setGeometry(listRect);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setItemDelegate(new CPeopleRowDelegate(dialog, m_list));
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current row, and it is passed on to the dialog as it
        // is.
        m_dialog.Select(row);
        update();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_dialog.DoubleClick(m_list->row(item));
        CloseIfDone();
    });

    const int textHeight = layout.lineHeight - 4;
    for (const CPeopleButton& place : layout.buttons) {
        auto* button = new CQtPushButton(place.caption, textHeight, dialog.Scale().font, this);
        button->setGeometry(QRectOf(place.rect));
        const EPeopleButton id = place.id;
        if (id == EPeopleButton::Select) button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, id] {
            // Select and Cancel take the same path as Enter and Esc in the base widget. The other
            // buttons go to Press, which may leave the dialog open.
            if (id == EPeopleButton::Select) return accept();
            if (id == EPeopleButton::Cancel) return reject();
            m_dialog.Press(id);
            CloseIfDone();
        });
        m_buttons[id] = button;
    }
    // Tab goes from the search to the list and through the buttons left to right.
    setTabOrder(m_search, m_list);
    QWidget* previous = m_list;
    // The layout lists the buttons from right to left, so walking it backwards gives the tab order
    // from left to right.
    for (auto it = layout.buttons.rbegin(); it != layout.buttons.rend(); ++it) {
        setTabOrder(previous, m_buttons[it->id]);
        previous = m_buttons[it->id];
    }
    FillList();
    m_list->setFocus();
}

CQtPushButton* CPeopleListWidget::Button(EPeopleButton id) const {
    auto it = m_buttons.find(id);
    return it == m_buttons.end() ? nullptr : it->second;
}

// Copies the dialog's rows into the list and notes their revision. Signals are blocked because
// clear() would report row -1, and the handler would pass that to Select before Selection() is
// read below.
void CPeopleListWidget::FillList() {
    m_revision = m_dialog.Revision();
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const CPerson* person : m_dialog.Rows()) m_list->addItem(FromLatin1(person->Name()));
    m_list->setCurrentRow(m_dialog.Selection());
}

void CPeopleListWidget::Refresh() {
    // An unchanged revision leaves the list alone, which keeps its scroll position; the details
    // are repainted either way.
    if (m_revision != m_dialog.Revision()) FillList();
    update();
}

// From the search, Down goes on to the rows it found; Enter there chooses
// the row under the cursor (the first found), as Select does.
bool CPeopleListWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            m_list->setFocus();
            // Makes the first row current if none is, so that the arrow keys have a place to
            // start. An empty result is left without one.
            if (m_list->currentRow() < 0 && m_list->count() > 0) m_list->setCurrentRow(0);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->count() > 0) {
            // Signals are not blocked here, so this reaches the dialog's Select before accept
            // runs. With no rows found, Enter falls through to the base filter.
            if (m_list->currentRow() < 0) m_list->setCurrentRow(0);
            accept();
            return true;
        }
    }
    return CDialogWidget::eventFilter(watched, event);
}

// Draws only the details on the window itself; the list, search and buttons are child widgets and
// paint themselves. The palette is a local declared before the canvas because the canvas is given
// its address.
void CPeopleListWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colors = palette();
    CQtCanvas canvas(painter, *this, &colors);
    m_dialog.DrawDetails(canvas);
}

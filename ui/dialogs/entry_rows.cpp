/*
 * Shows an entry list box as a Qt list. The list supplies row numbers, selection and tooltips,
 * while the box draws each row through the delegate, which keeps a reference to the box, so the
 * box must outlive the list.
 */
#include "ui/dialogs/entry_rows.h"

#include <QPainter>

#include "model/cat.h"
#include "ui/paint/qt_canvas.h"

void CEntryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    CQtCanvas canvas(*painter, *painter->device(), &option.palette);
    const QRect r = option.rect;
    // QRect::right() and bottom() name the last pixel inside: a row from 0, 200 wide, gives 199,
    // and the box receives 200.
    m_box.DrawRow(canvas, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, index.row(),
                  option.state.testFlag(QStyle::State_Selected));
    painter->restore();
}

QListWidget* MakeEntryList(const CEntryListBox& box, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list does not take ownership of its delegate, so the delegate gets the list as its
    // parent.
    list->setItemDelegate(new CEntryRowDelegate(box, list));
    list->setFont(QFontOf(box.Font(), *list));
    // Items keep the order of Rows(), since paint() hands the box only a row number.
    for (const CCat* entry : box.Rows()) {
        auto* item = new QListWidgetItem(FromLatin1(entry->Name()), list);
        item->setToolTip(FromLatin1(entry->Name()));
    }
    return list;
}

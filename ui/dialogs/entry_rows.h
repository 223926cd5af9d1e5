#pragma once
// The owner-drawn rows of an entry list box in a Qt list: each row is drawn
// by the box, one item height each. Shared by the entry list and the
// exhibitor information windows.
#include <QListWidget>
#include <QStyledItemDelegate>

#include "dialogs/entry_list_box.h"

class CEntryRowDelegate : public QStyledItemDelegate {
public:
    CEntryRowDelegate(const CEntryListBox& box, QObject* parent) : QStyledItemDelegate(parent), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(m_box.Width() - 4, m_box.ItemHeight());
    }

private:
    const CEntryListBox& m_box;
};

// A list widget showing the box's rows, with the full name as the tooltip
// of a row (a long name is cut with "..." in the row itself).
QListWidget* MakeEntryList(const CEntryListBox& box, QWidget* parent);

/*
 * Shows an exhibitor's entries beside buttons and texts placed by the dialog object's layout. The
 * list and the buttons are child widgets, and the texts are painted on the window itself. Each row
 * change goes to the dialog object at once, so its state is current when a button is pressed.
 */
#include "ui/dialogs/exhibitor_info_widget.h"

#include <QListWidget>
#include <QPainter>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/dialogs/entry_rows.h"
#include "ui/dialogs/qt_push_button.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CExhibitorInfoDlg, CExhibitorInfoWidget> kRegistered;

QRect QRectOf(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
}  // namespace

CExhibitorInfoWidget::CExhibitorInfoWidget(CExhibitorInfoDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    const CExhibitorInfoLayout& layout = dialog.Layout();
    setFixedSize(layout.clientWidth, layout.clientHeight);
    setFont(QFontOf(dialog.Scale().font, *this));

    m_list = MakeEntryList(dialog.List(), this);
    m_list->setGeometry(QRectOf(layout.list));
    // The row is -1 when the list has no current row. Only the entry's block is repainted, as the
    // other texts do not depend on this signal.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_dialog.Select(row);
        update(QRectOf(m_dialog.Layout().entryBlock));
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_dialog.DoubleClick(m_list->row(item));
        CloseIfDone();
    });

    const int textHeight = layout.lineHeight - 4;
    for (const CExhibitorButton& place : layout.buttons) {
        auto* button = new CQtPushButton(place.caption, textHeight, dialog.Scale().font, this);
        button->setGeometry(QRectOf(place.rect));
        const EExhibitorButton id = place.id;
        if (id == EExhibitorButton::Select) button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, id] {
            // Select and Done take the base class's OK and cancel paths. Commit() is not
            // overridden, because the row has already been handed over. The other buttons go to
            // Press(), after which the window either closes or repaints.
            if (id == EExhibitorButton::Select) return accept();
            if (id == EExhibitorButton::Done) return reject();
            m_dialog.Press(id);
            CloseIfDone();
        });
        m_buttons[id] = button;
    }
    m_list->setFocus();
}

CQtPushButton* CExhibitorInfoWidget::Button(EExhibitorButton id) const {
    auto it = m_buttons.find(id);
    // A button missing from the layout gives nullptr, so callers must check.
    return it == m_buttons.end() ? nullptr : it->second;
}

void CExhibitorInfoWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colors = palette();
    // The canvas is given a pointer to this palette, so the copy must last until drawing ends.
    CQtCanvas canvas(painter, *this, &colors);
    m_dialog.Draw(canvas);
}

/*
 * Shows a table with a row for each column of the source file and a combo box for the field it
 * holds. A choice goes straight to the dialog object, and Refresh then reads all the rows back
 * from it, so the boxes keep no state of their own. OK and Cancel go through accept and reject of
 * the base widget.
 */
#include "ui/dialogs/column_map_widget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/column_map_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
// Its constructor registers the widget during static initialization; nothing else in this file
// refers to it.
const CDialogWidgetFor<CColumnMapDlg, CColumnMapWidget> kRegistered;
}

CColumnMapWidget::CColumnMapWidget(CColumnMapDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    setWindowTitle(FromLatin1(dialog.Title()));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel("Which field of an entry does each column of the file hold?", this);
    layout->addWidget(prompt);
    m_columns = new QTableWidget(0, 2, this);
    m_columns->setHorizontalHeaderLabels({"Column of the file", "Field"});
    m_columns->horizontalHeader()->setStretchLastSection(true);
    m_columns->verticalHeader()->hide();
    m_columns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_columns->setMinimumWidth(m_columns->fontMetrics().averageCharWidth() * 60);
    layout->addWidget(m_columns);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Refresh();
}

void CColumnMapWidget::Refresh() {
    const std::vector<std::string>& header = m_dialog.Header();
    // The boxes are built only when the number of columns changes. A Refresh started by a box's
    // own signal finds the count equal and leaves that box alive.
    if (m_columns->rowCount() != static_cast<int>(header.size())) {
        m_columns->setRowCount(static_cast<int>(header.size()));
        for (int column = 0; column < static_cast<int>(header.size()); ++column) {
            m_columns->setItem(column, 0, new QTableWidgetItem(FromLatin1(header[static_cast<std::size_t>(column)])));
            auto* field = new QComboBox(m_columns);
            field->addItem(QString::fromLatin1(kNoField));
            for (const CImportFieldInfo& info : ImportFields()) field->addItem(FromLatin1(info.caption));
            connect(field, &QComboBox::currentIndexChanged, this, [this, column](int index) {
                // Entry 0 is "no field" and maps to Count; the fields follow one place later, so
                // index 3 gives the enum value 2. ImportFields() must therefore list the fields in
                // enum order.
                m_dialog.SetField(column, index == 0 ? EImportField::Count : static_cast<EImportField>(index - 1));
                // A field given to this column leaves the one that held it.
                Refresh();
            });
            m_columns->setCellWidget(column, 1, field);
        }
    }
    for (int column = 0; column < m_columns->rowCount(); ++column) {
        auto* field = qobject_cast<QComboBox*>(m_columns->cellWidget(column, 1));
        if (!field) continue;
        // Without the blocker setCurrentIndex would emit currentIndexChanged, and the handler
        // would call SetField and Refresh again from inside this loop.
        const QSignalBlocker quiet(field);
        const EImportField chosen = m_dialog.FieldOf(column);
        field->setCurrentIndex(chosen == EImportField::Count ? 0 : static_cast<int>(chosen) + 1);
    }
}

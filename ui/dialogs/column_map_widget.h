#pragma once
// The window of the column map: each column of the source with a choice of
// the field it holds.
#include "ui/dialogs/dialog_widget.h"

class QTableWidget;
class CColumnMapDlg;

class CColumnMapWidget : public CDialogWidget {
    Q_OBJECT
public:
    CColumnMapWidget(CColumnMapDlg& dialog, QWidget* parent);

    QTableWidget* Columns() const { return m_columns; }

protected:
    void Refresh() override;

private:
    CColumnMapDlg& m_dialog;
    QTableWidget* m_columns;
};

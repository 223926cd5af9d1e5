#pragma once
// The window of the staging list: the staged rows, the chosen row's
// field-by-field comparison with a choice per field, its problems, and the
// buttons of the review. Every button calls the dialog object; the lists
// are shown again from it.
#include "ui/dialogs/dialog_widget.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class CImportDlg;

class CImportDlgWidget : public CDialogWidget {
    Q_OBJECT
public:
    CImportDlgWidget(CImportDlg& dialog, QWidget* parent);

    QListWidget* Rows() const { return m_rows; }
    QTableWidget* Fields() const { return m_fields; }
    QLineEdit* Reason() const { return m_reason; }

protected:
    void Refresh() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* Button(const char* caption, void (CImportDlg::*action)());
    void ShowFields();
    void Run(void (CImportDlg::*action)());

    CImportDlg& m_dialog;
    QListWidget* m_rows;
    QTableWidget* m_fields;
    QLabel* m_problems;
    QLabel* m_note;
    QLineEdit* m_reason;
    bool m_filling = false;
};

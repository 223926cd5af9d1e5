#pragma once
// The window of the one-line question: the prompt, the edit, OK and Cancel.
#include "ui/dialogs/dialog_widget.h"

class QLineEdit;
class CInputDlg;

class CInputDlgWidget : public CDialogWidget {
    Q_OBJECT
public:
    CInputDlgWidget(CInputDlg& dialog, QWidget* parent);

    QLineEdit* Edit() const { return m_edit; }

protected:
    void Commit() override;

private:
    CInputDlg& m_dialog;
    QLineEdit* m_edit;
};

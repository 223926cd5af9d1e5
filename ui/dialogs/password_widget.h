#pragma once
// The window of "Mail Password": the prompt and one edit that shows dots,
// OK and Cancel. The typed text goes to the dialog object at OK and is
// taken out of the edit at once. It declares no signals or slots of its
// own, so it needs no moc.
#include "ui/dialogs/dialog_widget.h"

class QLineEdit;
class CPasswordDlg;

class CPasswordWidget : public CDialogWidget {
public:
    CPasswordWidget(CPasswordDlg& dialog, QWidget* parent);
    ~CPasswordWidget() override;

    QLineEdit* Edit() const { return m_edit; }

protected:
    void Commit() override;

private:
    CPasswordDlg& m_dialog;
    QLineEdit* m_edit;
};

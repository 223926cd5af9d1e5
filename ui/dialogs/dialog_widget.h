#pragma once
// The base of every dialog widget: Enter and the accepting button call the
// dialog object's OnOk, Esc and the cancelling button its OnCancel, and the
// window closes when the object says it is closed.
#include <QDialog>

#include "dialogs/modal_dialog.h"

class CDialogWidget : public QDialog {
    Q_OBJECT
public:
    CDialogWidget(CModalDialog& dialog, QWidget* parent);

    void accept() override;
    void reject() override;

protected:
    // Hands what the boxes hold to the dialog object before OK.
    virtual void Commit() {}
    // Shows the dialog object's state again after it changed.
    virtual void Refresh() {}
    // Closes the window once the dialog object is closed.
    void CloseIfDone();

private:
    CModalDialog& m_dialog;
};

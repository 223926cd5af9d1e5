/*
 * Passes the window's OK and cancel on to the dialog object, which decides whether the window
 * closes or stays open and is refreshed.
 */
#include "ui/dialogs/dialog_widget.h"

#include "ui/paint/qt_canvas.h"

CDialogWidget::CDialogWidget(CModalDialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {
    setWindowTitle(FromLatin1(dialog.Title()));
}

void CDialogWidget::accept() {
    Commit();
    m_dialog.OnOk();
    CloseIfDone();
}

void CDialogWidget::reject() {
    m_dialog.OnCancel();
    CloseIfDone();
}

void CDialogWidget::CloseIfDone() {
    if (m_dialog.IsOpen()) {
        Refresh();
        return;
    }
    // done() ends the window directly; accept() or reject() here would call the dialog object
    // again.
    done(m_dialog.Result() == EDialogResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

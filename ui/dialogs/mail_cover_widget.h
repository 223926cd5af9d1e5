#pragma once
// The window of the e-mail cover: the cover text in a group box, the count
// of entries, "Send" and "Cancel". Ctrl+Enter starts a new line in the
// text; Enter alone closes the window without sending.
#include "ui/dialogs/dialog_widget.h"

class QPlainTextEdit;
class QPushButton;
class CMailCoverDlg;

class CMailCoverWidget : public CDialogWidget {
    Q_OBJECT
public:
    CMailCoverWidget(CMailCoverDlg& dialog, QWidget* parent);

    QPlainTextEdit* Edit() const { return m_edit; }
    QPushButton* SendButton() const { return m_send; }

protected:
    void Commit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Send();

    CMailCoverDlg& m_dialog;
    QPlainTextEdit* m_edit;
    QPushButton* m_send;
};

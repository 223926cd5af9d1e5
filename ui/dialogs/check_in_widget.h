#pragma once
// The window of the check-in desk: the number box, what the number names,
// the counts and the cats not yet seen, and the keys of the desk (P, A, W,
// Enter, F2) in the number box.
#include "ui/dialogs/dialog_widget.h"

class QLabel;
class QLineEdit;
class QListWidget;
class CCheckInDlg;

class CCheckInWidget : public CDialogWidget {
    Q_OBJECT
public:
    CCheckInWidget(CCheckInDlg& dialog, QWidget* parent);

    QLineEdit* NumberBox() const { return m_number; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh() override;

private:
    void Press(int key);

    CCheckInDlg& m_dialog;
    QLineEdit* m_number;
    QLabel* m_cat;
    QLabel* m_owner;
    QLabel* m_benching;
    QLabel* m_mark;
    QLabel* m_message;
    QLabel* m_counts;
    QListWidget* m_notSeen;
    bool m_listed = false;
};

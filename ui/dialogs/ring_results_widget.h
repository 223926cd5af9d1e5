#pragma once
// The window of Ring Results: the ring box, the book's boxes in order with
// the current one marked, what the current box is and who competes for it,
// and the number box, where Enter keys the number and goes on to the next
// box, Up and Down move between boxes.
#include "ui/dialogs/dialog_widget.h"

class QLabel;
class QLineEdit;
class QListWidget;
class CRingResultsDlg;

class CRingResultsWidget : public CDialogWidget {
    Q_OBJECT
public:
    CRingResultsWidget(CRingResultsDlg& dialog, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Refresh() override;

private:
    void TakeRing();

    CRingResultsDlg& m_dialog;
    QLineEdit* m_ring;
    QLineEdit* m_number;
    QLabel* m_award;
    QLabel* m_key;
    QLabel* m_contenders;
    QLabel* m_message;
    QListWidget* m_boxes;
    int m_listedRing = 0;
};

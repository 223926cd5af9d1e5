#pragma once
// The window of the people list: the owner-drawn list, the details panel
// and the program's own push buttons, placed where the dialog object's
// layout says.
#include <map>

#include "dialogs/people_list_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QLineEdit;
class QListWidget;
class CQtPushButton;

class CPeopleListWidget : public CDialogWidget {
    Q_OBJECT
public:
    CPeopleListWidget(CPeopleListDlg& dialog, QWidget* parent);

    QListWidget* List() const { return m_list; }
    // The search above the list: name, phone number or city.
    QLineEdit* Search() const { return m_search; }
    CQtPushButton* Button(EPeopleButton id) const;

protected:
    void Refresh() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();

    CPeopleListDlg& m_dialog;
    QListWidget* m_list;
    QLineEdit* m_search;
    std::map<EPeopleButton, CQtPushButton*> m_buttons;
    int m_revision = -1;
};

#pragma once
// The window of the exhibitor information dialog: the entry list, the
// program's own push buttons and the texts the dialog object draws.
#include <map>

#include "dialogs/exhibitor_info_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QListWidget;
class CQtPushButton;

class CExhibitorInfoWidget : public CDialogWidget {
    Q_OBJECT
public:
    CExhibitorInfoWidget(CExhibitorInfoDlg& dialog, QWidget* parent);

    QListWidget* List() const { return m_list; }
    CQtPushButton* Button(EExhibitorButton id) const;

protected:
    void Refresh() override { update(); }
    void paintEvent(QPaintEvent* event) override;

private:
    CExhibitorInfoDlg& m_dialog;
    QListWidget* m_list;
    std::map<EExhibitorButton, CQtPushButton*> m_buttons;
};

#pragma once
// The window of the entry list: one owner-drawn list filling it. Moving
// the selection (mouse or keys) chooses the entry and closes the window;
// Enter takes the row under the cursor.
#include "dialogs/entry_list_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QListWidget;

class CEntryListWidget : public CDialogWidget {
    Q_OBJECT
public:
    CEntryListWidget(CEntryListDlg& dialog, QWidget* parent);

    QListWidget* List() const { return m_list; }

protected:
    void Commit() override;

private:
    CEntryListDlg& m_dialog;
    QListWidget* m_list;
};

#pragma once
// The window of the entry list: one owner-drawn list filling it. The keys
// move the dialog's cursor row, which the list shows selected; Enter or a
// click (double or single) chooses and closes the window.
#include <QElapsedTimer>

#include "dialogs/entry_list_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QLineEdit;
class QListWidget;

class CEntryListWidget : public CDialogWidget {
    Q_OBJECT
public:
    CEntryListWidget(CEntryListDlg& dialog, QWidget* parent);

    QListWidget* List() const { return m_list; }
    // The search box of the show's cats, nullptr in the other lists.
    QLineEdit* Search() const { return m_search; }

protected:
    void Commit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();
    void ShowCursorRow();

    CEntryListDlg& m_dialog;
    QListWidget* m_list;
    QLineEdit* m_search = nullptr;
    QElapsedTimer m_typing;
};

#pragma once
// The window of the person dialog: the labelled boxes and, at the right,
// OK and Cancel. In "EPerson" the name is plain text.
#include <array>

#include "dialogs/person_dlg.h"
#include "ui/dialogs/dialog_widget.h"

class QLineEdit;

class CPersonDlgWidget : public CDialogWidget {
    Q_OBJECT
public:
    CPersonDlgWidget(CPersonDlg& dialog, QWidget* parent);

    // nullptr for the name in "EPerson".
    QLineEdit* Edit(EPersonBox box) const { return m_edits[static_cast<std::size_t>(box)]; }

protected:
    void Commit() override;

private:
    CPersonDlg& m_dialog;
    std::array<QLineEdit*, kPersonBoxes> m_edits{};
};

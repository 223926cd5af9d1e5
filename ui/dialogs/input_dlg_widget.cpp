/*
 * Asks for one line of text. The edit starts with the dialog object's text, and what was typed
 * goes back only on OK, just before the object's OnOk runs.
 */
#include "ui/dialogs/input_dlg_widget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/input_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CInputDlg, CInputDlgWidget> kRegistered;
}

CInputDlgWidget::CInputDlgWidget(CInputDlg& dialog, QWidget* parent) : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(FromLatin1(dialog.Prompt()), this);
    // Without this, QLabel would guess the format, and a prompt that looks like markup would lose
    // its tags.
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    m_edit = new QLineEdit(FromLatin1(dialog.EditText()), this);
    m_edit->setMaxLength(static_cast<int>(CInputDlg::kMaxAnswer));
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 40);
    // With everything selected, the first key typed replaces the suggested answer.
    m_edit->selectAll();
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept() is virtual, so this reaches the base widget's override, which calls Commit() first.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_edit->setFocus();
}

void CInputDlgWidget::Commit() { m_dialog.SetEditText(ToLatin1(m_edit->text())); }

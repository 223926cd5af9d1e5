/*
 * Asks for a password in an edit that shows dots. On OK, Commit moves the text to the dialog
 * object and empties the edit.
 */
#include "ui/dialogs/password_widget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/password_dlg.h"
#include "platform/secret_store.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CPasswordDlg, CPasswordWidget> kRegistered;
}

CPasswordWidget::CPasswordWidget(CPasswordDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(FromLatin1(dialog.Prompt()), this);
    prompt->setTextFormat(Qt::PlainText);
    layout->addWidget(prompt);
    m_edit = new QLineEdit(this);
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMinimumWidth(m_edit->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_edit->setFocus();
}

// Covers the ways out that do not pass through Commit, such as Cancel, where the typed text is
// still in the edit.
CPasswordWidget::~CPasswordWidget() { m_edit->clear(); }

void CPasswordWidget::Commit() {
    std::string typed = ToLatin1(m_edit->text());
    m_edit->clear();
    m_dialog.SetPassword(typed);
    // Wiping comes last because SetPassword still reads this local copy.
    WipeSecret(typed);
}

/*
 * Lets the clerk edit the cover text of a mail and send it. The text is converted on the way in
 * and out, because the dialog object keeps CR LF line ends and the edit plain LF. Send stores the
 * text, calls OnSend and closes the window if the dialog is then closed. The event filter on the
 * edit gives Enter its own meaning and limits typing.
 */
#include "ui/dialogs/mail_cover_widget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/mail_cover_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CMailCoverDlg, CMailCoverWidget> kRegistered;

// The edit holds the cover as the mail sends it: CR LF between lines.
std::string MailText(const QString& text) {
    // Puts a CR before each LF, so "a\nb" with three bytes becomes "a\r\nb" with four. It expects
    // text without CRs, as toPlainText gives it; a CR already there would be doubled.
    std::string bytes = ToLatin1(text);
    std::string out;
    for (char c : bytes) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The way back: all CRs are dropped, so CR LF becomes the single LF that the edit takes as a line
// break.
QString EditText(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != '\r') plain += c;
    return FromLatin1(plain);
}
}  // namespace

CMailCoverWidget::CMailCoverWidget(CMailCoverDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    setWindowTitle(FromLatin1(dialog.Title()));
    auto* layout = new QVBoxLayout(this);
    // Who the confirmation goes to, before the clerk writes to them.
    if (!dialog.RecipientText().empty()) {
        auto* recipient = new QLabel(FromLatin1(dialog.RecipientText()), this);
        recipient->setTextFormat(Qt::PlainText);
        recipient->setObjectName("recipient");
        layout->addWidget(recipient);
    }
    auto* group = new QGroupBox(FromLatin1(CMailCoverDlg::kGroupTitle), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_edit = new QPlainTextEdit(EditText(dialog.EditText()), group);
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_edit->setMinimumSize(m_edit->fontMetrics().averageCharWidth() * 64, m_edit->fontMetrics().height() * 6);
    m_edit->installEventFilter(this);
    groupLayout->addWidget(m_edit);
    layout->addWidget(group);
    auto* count = new QLabel(FromLatin1(dialog.CountText()), this);
    count->setTextFormat(Qt::PlainText);
    layout->addWidget(count);
    auto* buttons = new QHBoxLayout;
    m_send = new QPushButton("Send", this);
    auto* cancel = new QPushButton("Cancel", this);
    // Enter must not press Send.
    m_send->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(m_send, &QPushButton::clicked, this, [this] { Send(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(m_send);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    m_edit->setFocus();
}

void CMailCoverWidget::Commit() { m_dialog.SetEditText(MailText(m_edit->toPlainText())); }

// Commit must come first, since OnSend takes no text and the dialog would otherwise still hold the
// cover from before the edits. If the dialog stays open after OnSend, so does the window.
void CMailCoverWidget::Send() {
    Commit();
    m_dialog.OnSend();
    CloseIfDone();
}

// Returning true swallows the key before the edit sees it. At the limit this happens only to keys
// that carry a printable character, so Backspace and the arrow keys still work in a full cover.
bool CMailCoverWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier) {
                m_edit->insertPlainText("\n");
                return true;
            }
            // Handled here because the edit would otherwise take Enter as a new line.
            reject();
            return true;
        }
        // The cover holds at most so many characters.
        if (!key->text().isEmpty() && key->text()[0].isPrint() &&
            m_edit->toPlainText().size() >= static_cast<int>(CMailCoverDlg::kMaxCover))
            return true;
    }
    return CDialogWidget::eventFilter(watched, event);
}

/*
 * Puts the check-in desk on screen: a number field, the cat's details, a message, the counts and
 * the list of cats not yet seen. The desk behind the dialog holds the state, and the widgets only
 * show it. Typed digits go to the desk, while mark keys and button clicks both go through one
 * handler to the dialog. Either path ends in a full refresh that reads everything back from the
 * desk, so a change the desk makes to the number also reaches the field.
 */
#include "ui/dialogs/check_in_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "day/check_in_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CCheckInDlg, CCheckInWidget> kRegistered;

// Plain text format matters because the labels show entry data: with Qt's default, a text that
// looks like markup would be rendered as rich text instead of shown as typed.
QLabel* PlainLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
}  // namespace

CCheckInWidget::CCheckInWidget(CCheckInDlg& dialog, QWidget* parent) : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("number"));
    // Accepts nothing or up to six digits. The mark letters never get this far, since the event
    // filter takes them first.
    m_number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), this));
    m_number->installEventFilter(this);
    form->addRow(QStringLiteral("&%1:").arg(QString::fromLatin1(CCheckInDlg::kNumberLabel)), m_number);
    m_cat = PlainLabel("cat", this);
    m_owner = PlainLabel("owner", this);
    m_benching = PlainLabel("benching", this);
    m_mark = PlainLabel("mark", this);
    form->addRow(QStringLiteral("Cat:"), m_cat);
    form->addRow(QStringLiteral("Owner:"), m_owner);
    form->addRow(QStringLiteral("Benching:"), m_benching);
    form->addRow(QStringLiteral("Mark:"), m_mark);
    layout->addLayout(form);
    m_message = PlainLabel("message", this);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    m_counts = PlainLabel("counts", this);
    layout->addWidget(m_counts);
    layout->addWidget(new QLabel(QStringLiteral("Not yet seen:"), this));
    m_notSeen = new QListWidget(this);
    m_notSeen->setObjectName(QStringLiteral("notSeen"));
    m_notSeen->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_notSeen);

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* caption;
        int key;
    } kButtons[] = {{"&Present (P)", Qt::Key_P},
                    {"&Absent (A)", Qt::Key_A},
                    {"&Withdrawn (W)", Qt::Key_W},
                    {"&Correct (F2)", Qt::Key_F2}};
    for (const auto& row : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(row.caption), this);
        button->setAutoDefault(false);
        // Without focus of its own, a clicked button leaves the keyboard in the number field.
        button->setFocusPolicy(Qt::NoFocus);
        // The handler keeps its own copy of the key, because the local table is gone once the
        // constructor returns.
        const int key = row.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        buttons->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // textEdited fires for the user's typing but not for setText, so the refresh can rewrite the
    // field without calling back into the desk.
    connect(m_number, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dialog.Desk().SetNumber(ToLatin1(text));
        Refresh();
    });
    m_number->setMinimumWidth(m_number->fontMetrics().averageCharWidth() * 12);
    setMinimumWidth(fontMetrics().averageCharWidth() * 72);
    // Comes after all the widgets are made, since the refresh writes to them.
    Refresh();
    m_number->setFocus();
}

void CCheckInWidget::Press(int key) {
    switch (key) {
        case Qt::Key_P: m_dialog.Press(CCheckInDlg::EKey::Present); break;
        case Qt::Key_A: m_dialog.Press(CCheckInDlg::EKey::Absent); break;
        case Qt::Key_W: m_dialog.Press(CCheckInDlg::EKey::Withdrawn); break;
        case Qt::Key_F2: m_dialog.Press(CCheckInDlg::EKey::Correct); break;
        // Return and Enter from the event filter land here.
        default: m_dialog.Press(CCheckInDlg::EKey::Enter); break;
    }
    Refresh();
    m_number->setFocus();
}

bool CCheckInWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_number && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
            case Qt::Key_P:
            case Qt::Key_A:
            case Qt::Key_W:
            case Qt::Key_F2:
            case Qt::Key_Return:
            // Returning true ends the key's journey: the letter is not offered to the field, and
            // Enter does not go on to the dialog.
            case Qt::Key_Enter: Press(key); return true;
            default: break;
        }
    }
    return CDialogWidget::eventFilter(watched, event);
}

void CCheckInWidget::Refresh() {
    const CCheckInDesk& desk = m_dialog.Desk();
    const QString number = FromLatin1(desk.Number());
    // Setting the same text again would move the cursor to the end, which would disturb a
    // correction in the middle of the number.
    if (m_number->text() != number) m_number->setText(number);
    // An empty field shows the desk's own text; only a typed number without an entry gives the "No
    // entry" words.
    m_cat->setText(FromLatin1(desk.Entry() || desk.Number().empty() ? desk.CatText() : "No entry has this number"));
    m_owner->setText(FromLatin1(desk.OwnerText()));
    m_benching->setText(FromLatin1(desk.BenchingText()));
    m_mark->setText(FromLatin1(desk.IsCorrecting() ? desk.MarkText() + " (correcting)" : desk.MarkText()));
    m_message->setText(FromLatin1(desk.Message()));
    m_counts->setText(FromLatin1(desk.CountsText()));
    // The list changes only with a mark, not with each digit typed.
    if (m_listed && m_notSeen->count() == desk.NotSeenCount()) return;
    m_listed = true;
    m_notSeen->clear();
    QStringList rows;
    for (int seen : desk.NotSeen()) rows << QString::number(seen);
    m_notSeen->addItems(rows);
}

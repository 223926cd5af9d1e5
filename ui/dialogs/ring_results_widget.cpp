/*
 * Turns keys, clicks and edits into calls on a CRingResultsDlg, then reads the dialog object's
 * state back into the labels, the number box and the list through Refresh. The ring comes first:
 * the number box stays disabled until the dialog has one. Key presses in the two boxes pass
 * through eventFilter before the boxes see them, while the buttons call the dialog directly.
 */
#include "ui/dialogs/ring_results_widget.h"

#include <algorithm>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "results/ring_results_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CRingResultsDlg, CRingResultsWidget> kRegistered;

// Plain text keeps a name holding "<" from being read as markup.
QLabel* PlainLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// An empty box passes the validator too, so TakeRing has to deal with empty text. With digits 6
// the pattern becomes [0-9]{0,6}: 123456 can be typed, a seventh digit cannot.
QLineEdit* DigitsBox(const char* name, int digits, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), parent));
    return box;
}
}  // namespace

CRingResultsWidget::CRingResultsWidget(CRingResultsDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_ring = DigitsBox("ring", 1, this);
    m_ring->installEventFilter(this);
    form->addRow(QStringLiteral("&%1:").arg(QString::fromLatin1(CRingResultsDlg::kRingLabel)), m_ring);
    m_award = PlainLabel("award", this);
    m_key = PlainLabel("key", this);
    m_contenders = PlainLabel("contenders", this);
    m_contenders->setWordWrap(true);
    form->addRow(QStringLiteral("Award:"), m_award);
    form->addRow(QStringLiteral("Name:"), m_key);
    form->addRow(QStringLiteral("Competing:"), m_contenders);
    m_number = DigitsBox("number", 6, this);
    m_number->installEventFilter(this);
    form->addRow(QStringLiteral("&%1:").arg(QString::fromLatin1(CRingResultsDlg::kNumberLabel)), m_number);
    layout->addLayout(form);
    m_message = PlainLabel("message", this);
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    m_boxes = new QListWidget(this);
    m_boxes->setObjectName(QStringLiteral("boxes"));
    // Without focus the list can't take Up and Down away from the number box.
    m_boxes->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_boxes);

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* caption;
        int key;
    } kButtons[] = {{"&Previous (Up)", Qt::Key_Up}, {"&Next (Down)", Qt::Key_Down}, {"&Enter", Qt::Key_Return}};
    for (const auto& row : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(row.caption), this);
        // A push button in a QDialog is otherwise auto-default, and Enter in a line edit could
        // press it.
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        // Copied by value because the lambda runs after the constructor's kButtons is gone.
        const int key = row.key;
        connect(button, &QPushButton::clicked, this, [this, key] {
            if (key == Qt::Key_Up) m_dialog.Previous();
            if (key == Qt::Key_Down) m_dialog.Next();
            if (key == Qt::Key_Return) m_dialog.Enter();
            Refresh();
            m_number->setFocus();
        });
        buttons->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // textEdited reports the user's edits only, so the setText in Refresh does not come back here.
    connect(m_number, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_dialog.SetNumber(ToLatin1(text)); });
    setMinimumWidth(fontMetrics().averageCharWidth() * 90);
    Refresh();
    m_ring->setFocus();
}

// Refresh goes before the focus change because it enables the number box, and Qt gives no focus to
// a disabled widget. A refused ring leaves the focus where it is.
void CRingResultsWidget::TakeRing() {
    const QString text = m_ring->text();
    if (text.isEmpty()) return;
    const bool taken = m_dialog.SetRing(text.toInt());
    Refresh();
    if (taken) m_number->setFocus();
}

// Returning true ends the key here, so an Enter handled for either box does not go on to the
// QDialog and its default button.
bool CRingResultsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return CDialogWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_ring && enter) {
        TakeRing();
        return true;
    }
    if (watched == m_number && m_dialog.HasRing()) {
        if (enter) {
            m_dialog.SetNumber(ToLatin1(m_number->text()));
            // A refused number stays, selected: the right one types over it.
            if (!m_dialog.Enter()) {
                // Refresh comes first, since a setText in it would drop the selection.
                Refresh();
                m_number->selectAll();
                return true;
            }
        } else if (key == Qt::Key_Up) {
            m_dialog.Previous();
        } else if (key == Qt::Key_Down) {
            m_dialog.Next();
        } else {
            return CDialogWidget::eventFilter(watched, event);
        }
        Refresh();
        return true;
    }
    return CDialogWidget::eventFilter(watched, event);
}

void CRingResultsWidget::Refresh() {
    m_award->setText(FromLatin1(m_dialog.AwardText()));
    m_key->setText(FromLatin1(m_dialog.KeyText()));
    m_contenders->setText(FromLatin1(m_dialog.ContendersText()));
    m_message->setText(FromLatin1(m_dialog.Message()));
    const QString number = FromLatin1(m_dialog.Number());
    // setText moves the cursor to the end and clears the selection, so an unchanged number is left
    // alone.
    if (m_number->text() != number) m_number->setText(number);
    m_number->setEnabled(m_dialog.HasRing() && !m_dialog.AtEnd());
    // The list is made once a ring; each refresh brings its lines up to date.
    if (m_listedRing != m_dialog.Ring()) {
        m_listedRing = m_dialog.Ring();
        m_boxes->clear();
        for (std::size_t i = 0; i < m_dialog.Boxes().size(); ++i) m_boxes->addItem(FromLatin1(m_dialog.BoxLine(i)));
    }
    const int at = static_cast<int>(m_dialog.At());
    // With At() 4 this rewrites rows 3 and 4, so the line Enter has just left shows its new state;
    // with At() 0 it rewrites row 0 alone. With five lines and At() 5, row 4 is still rewritten
    // and the loop stops before asking for a row 5.
    for (int row = std::max(0, at - 1); row <= at && row < m_boxes->count(); ++row)
        m_boxes->item(row)->setText(FromLatin1(m_dialog.BoxLine(static_cast<std::size_t>(row))));
    if (at < m_boxes->count()) {
        m_boxes->setCurrentRow(at);
        m_boxes->scrollToItem(m_boxes->item(at));
    }
}

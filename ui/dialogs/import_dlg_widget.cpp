/*
 * Shows the staged rows of an import and, for the chosen row, each field's source value beside the
 * existing one. The dialog object holds the state: a button calls one of its methods, then Refresh
 * rebuilds the list and ShowFields the table under it. Choosing a row by hand only rebuilds the
 * table. The m_filling flag keeps the two directions apart, so that filling the list is not taken
 * for a choice by the clerk.
 */
#include "ui/dialogs/import_dlg_widget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/import_dlg.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CImportDlg, CImportDlgWidget> kRegistered;
}

CImportDlgWidget::CImportDlgWidget(CImportDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    setWindowTitle(FromLatin1(dialog.Title()));
    auto* layout = new QVBoxLayout(this);
    m_rows = new QListWidget(this);
    m_rows->setMinimumWidth(m_rows->fontMetrics().averageCharWidth() * 90);
    layout->addWidget(m_rows);
    connect(m_rows, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing and refilling the list also changes its current row, and the flag keeps those
        // changes from the dialog. Row -1 means that no row is current.
        if (m_filling || row < 0) return;
        m_dialog.Choose(row);
        // Only the fields are shown again; a full Refresh would clear the list while it is still
        // emitting this signal.
        ShowFields();
    });
    m_fields = new QTableWidget(0, 4, this);
    m_fields->setHorizontalHeaderLabels({"Field", "Source", "Show or master", "Take"});
    m_fields->horizontalHeader()->setStretchLastSection(true);
    m_fields->verticalHeader()->hide();
    m_fields->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_fields);
    m_problems = new QLabel(this);
    m_problems->setTextFormat(Qt::PlainText);
    m_problems->setWordWrap(true);
    layout->addWidget(m_problems);
    auto* reasonRow = new QHBoxLayout;
    reasonRow->addWidget(new QLabel(QString::fromLatin1(kReasonLabel) + ":", this));
    m_reason = new QLineEdit(this);
    m_reason->setMaxLength(120);
    reasonRow->addWidget(m_reason);
    layout->addLayout(reasonRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button(kImportFileButton, &CImportDlg::ImportFile));
    buttons->addWidget(Button(kAcceptButton, &CImportDlg::AcceptChosen));
    buttons->addWidget(Button(kAcceptNewButton, &CImportDlg::AcceptAllNew));
    buttons->addWidget(Button(kSkipButton, &CImportDlg::SkipChosen));
    auto* reject = new QPushButton(FromLatin1(kRejectButton), this);
    connect(reject, &QPushButton::clicked, this, [this] {
        // The reason has to be read before the edit is cleared; the empty edit is then ready for
        // the next row.
        m_dialog.RejectChosen(ToLatin1(m_reason->text()));
        m_reason->clear();
        Refresh();
    });
    buttons->addWidget(reject);
    buttons->addWidget(Button(kNextRowButton, &CImportDlg::NextRow));
    buttons->addWidget(Button(kKeyButton, &CImportDlg::KeyChosen));
    buttons->addWidget(Button(kSaveCleanButton, &CImportDlg::SaveAllClean));
    auto* close = new QPushButton("Close", this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    m_note = new QLabel(this);
    m_note->setTextFormat(Qt::PlainText);
    layout->addWidget(m_note);
    Refresh();
}

// Makes a button that runs one parameterless method of the dialog through Run. Reject is built by
// hand because its method takes the reason as an argument.
QPushButton* CImportDlgWidget::Button(const char* caption, void (CImportDlg::*action)()) {
    auto* button = new QPushButton(FromLatin1(caption), this);
    connect(button, &QPushButton::clicked, this, [this, action] { Run(action); });
    return button;
}

// The common path of the buttons made by Button and of Shift+F8: the action first, then the window
// shown anew from the dialog's state, then closed if the action closed the dialog.
void CImportDlgWidget::Run(void (CImportDlg::*action)()) {
    (m_dialog.*action)();
    Refresh();
    CloseIfDone();
}

void CImportDlgWidget::keyPressEvent(QKeyEvent* event) {
    // Shift+F8 goes on with the next row here as on the form.
    if (event->key() == Qt::Key_F8 && (event->modifiers() & Qt::ShiftModifier)) {
        Run(&CImportDlg::NextRow);
        return;
    }
    CDialogWidget::keyPressEvent(event);
}

void CImportDlgWidget::Refresh() {
    m_filling = true;
    m_rows->clear();
    for (const std::string& line : m_dialog.RowLines()) m_rows->addItem(FromLatin1(line));
    // A negative Chosen() means no row is chosen, and the list is then left without a current one.
    if (m_dialog.Chosen() >= 0) m_rows->setCurrentRow(m_dialog.Chosen());
    m_filling = false;
    m_note->setText(FromLatin1(m_dialog.Note()));
    ShowFields();
}

// Rebuilds the table for the row chosen now. Setting a new item or cell widget replaces the old
// one, and setRowCount drops the rows left over from a longer comparison.
void CImportDlgWidget::ShowFields() {
    const std::vector<CFieldComparison>& fields = m_dialog.Fields();
    m_fields->setRowCount(static_cast<int>(fields.size()));
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const CFieldComparison& field = fields[static_cast<std::size_t>(i)];
        // The star marks a real conflict: the values differ and there is an existing one. A field
        // that is empty in the show or master gets no star, even if it differs.
        const QString mark = field.differs && !field.existing.empty() ? QStringLiteral("* ") : QString();
        m_fields->setItem(i, 0, new QTableWidgetItem(mark + FromLatin1(ImportFieldInfo(field.field).caption)));
        m_fields->setItem(i, 1, new QTableWidgetItem(FromLatin1(field.source)));
        m_fields->setItem(i, 2, new QTableWidgetItem(FromLatin1(field.existing)));
        auto* choice = new QComboBox(m_fields);
        choice->addItem("Source");
        // The second entry exists only where there is a value to keep, so index 1 can only mean
        // Existing and a field without one stays on Source.
        if (!field.existing.empty()) choice->addItem("Show or master");
        choice->setCurrentIndex(field.choice == EChoice::Existing && !field.existing.empty() ? 1 : 0);
        // Connected after the index is set, so showing the stored choice does not write it back.
        // The captured i is the field's place in Fields(), and stays right because the box is
        // replaced whenever the table is rebuilt.
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this, i](int index) { m_dialog.SetChoice(i, index == 1 ? EChoice::Existing : EChoice::Source); });
        m_fields->setCellWidget(i, 3, choice);
    }
    m_problems->setText(FromLatin1(m_dialog.ProblemText()));
}

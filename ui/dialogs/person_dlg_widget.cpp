/*
 * Lays the person's boxes out in a grid and copies their texts back on Commit. The two ends meet
 * in m_edits, which is indexed by EPersonBox: the edit helper fills a slot for each box it makes,
 * and Commit walks the slots. A name that can't be edited is a label instead, and its slot stays
 * null.
 */
#include "ui/dialogs/person_dlg_widget.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CPersonDlg, CPersonDlgWidget> kRegistered;
}

CPersonDlgWidget::CPersonDlgWidget(CPersonDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    auto* outer = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 1);
    const int chars = fontMetrics().averageCharWidth();

    // Makes a box with the dialog's text and files it in m_edits, where Commit finds it. The width
    // is in average characters plus 12 pixels: at 8 pixels a character, State with 5 is fixed at
    // 52, and Street with 36 gets at least 300.
    auto edit = [&](EPersonBox box, int width) {
        auto* line = new QLineEdit(FromLatin1(dialog.Box(box)), this);
        line->setMaxLength(static_cast<int>(PersonBoxLimit(box)));
        // Short boxes keep their size; the others take what the row leaves.
        if (width <= 6)
            line->setFixedWidth(chars * width + 12);
        else
            line->setMinimumWidth(chars * width + 12);
        m_edits[static_cast<std::size_t>(box)] = line;
        return line;
    };
    // The "&" shortcut works only with a buddy. Without one QLabel shows the "&" itself, which is
    // why the caption of a fixed name is spelled without it.
    auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        if (buddy) l->setBuddy(buddy);
        return l;
    };

    QWidget* name = nullptr;
    if (dialog.NameEditable()) {
        name = edit(EPersonBox::Name, 36);
    } else {
        auto* fixed = new QLabel(FromLatin1(dialog.Box(EPersonBox::Name)), this);
        fixed->setTextFormat(Qt::PlainText);
        name = fixed;
    }
    int row = 0;
    grid->addWidget(label(dialog.NameEditable() ? "&Name" : "Name", dialog.NameEditable() ? name : nullptr), row, 0);
    // row++ stands in the last call of each grid row, so the calls before it still use the same
    // row. The box spans columns 1 to 5, over the city, state and ZIP columns below.
    grid->addWidget(name, row++, 1, 1, 5);
    QLineEdit* street = edit(EPersonBox::Street, 36);
    grid->addWidget(label("S&treet", street), row, 0);
    grid->addWidget(street, row++, 1, 1, 5);
    // Boxes are created in the order they are read, since Qt's default Tab order is the order of
    // creation.
    QLineEdit* city = edit(EPersonBox::City, 18);
    QLineEdit* state = edit(EPersonBox::State, 5);
    QLineEdit* zip = edit(EPersonBox::Zip, 11);
    grid->addWidget(label("&City", city), row, 0);
    grid->addWidget(city, row, 1);
    grid->addWidget(label("St&ate", state), row, 2);
    grid->addWidget(state, row, 3);
    grid->addWidget(label("&ZIP", zip), row, 4);
    grid->addWidget(zip, row++, 5);
    QLineEdit* area = edit(EPersonBox::AreaCode, 5);
    QLineEdit* phone = edit(EPersonBox::Phone, 12);
    // Area code and number share one grid cell, which leaves columns 2 and 3 free for the region.
    auto* phoneRow = new QHBoxLayout;
    phoneRow->addWidget(area);
    phoneRow->addWidget(new QLabel("-", this));
    phoneRow->addWidget(phone, 1);
    grid->addWidget(label("&Phone", area), row, 0);
    grid->addLayout(phoneRow, row, 1);
    QLineEdit* region = edit(EPersonBox::Region, 3);
    grid->addWidget(label("&Region", region), row, 2);
    grid->addWidget(region, row++, 3);
    QLineEdit* email = edit(EPersonBox::Email, 36);
    grid->addWidget(label("E&Mail", email), row, 0);
    grid->addWidget(email, row++, 1, 1, 5);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons, 0, Qt::AlignTop);
    (dialog.NameEditable() ? static_cast<QWidget*>(name) : street)->setFocus();
}

// Null slots are skipped, so SetBox is not called for a name that was only shown.
void CPersonDlgWidget::Commit() {
    for (std::size_t box = 0; box < kPersonBoxes; ++box)
        if (m_edits[box]) m_dialog.SetBox(static_cast<EPersonBox>(box), ToLatin1(m_edits[box]->text()));
}

/*
 * Builds the four pages of the show window and moves their values between the Qt boxes and the
 * dialog object. The Make functions fill the boxes and file them in members and arrays, which
 * Commit reads to write everything back; until then typed text lives only in the boxes. The
 * current page, however, is kept in the dialog object: the tab strip, the Prev and Next buttons
 * and the page keys change it there, and Refresh then brings the page stack, the buttons and the
 * strip into line.
 */
#include "ui/dialogs/show_info_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/fee_schedule.h"
#include "model/ring.h"
#include "ui/dialogs/dialog_widgets.h"
#include "ui/paint/qt_canvas.h"

namespace {
const CDialogWidgetFor<CShowInfoDlg, CShowInfoWidget> kRegistered;

// The message boxes: Enter is the dialog's OK, Ctrl+Enter a new line, Tab
// moves on.
class CMessageEdit : public QPlainTextEdit {
public:
    explicit CMessageEdit(QWidget* parent) : QPlainTextEdit(parent) {
        setTabChangesFocus(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
    }

protected:
    // Ctrl+Enter has to be tested first, since the plain test matches it too. An ignored Enter
    // travels up through the parents to the QDialog, which presses its default button, OK. Both
    // the main Enter key and the one on the keypad count.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
            insertPlainText("\n");
            return;
        }
        if (enter) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

// The pairs go first: with single "\r" replaced first, "a\r\nb" would become "a\n\nb" and gain an
// empty line.
QString FromMessage(const std::string& text) { return FromLatin1(text).replace("\r\n", "\n").replace('\r', '\n'); }
// Every line end goes back as a pair, "a\nb" as "a\r\nb", so a lone "\r" or "\n" in the text that
// was loaded also returns as "\r\n".
std::string ToMessage(const QString& text) { return ToLatin1(QString(text).replace("\n", "\r\n")); }

// The row in the list is the judging type's number, so a judge row's value serves as the index
// unchanged, and the index is stored back the same way.
QComboBox* TypeList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (int item = 0; item < kJudgingItems; ++item) list->addItem(JudgingTypeName(item));
    return list;
}
}  // namespace

// A tab is 30 dialog units wide. The font's average character width makes
// them too narrow for "Confirm." in a face as wide as ours, so the unit
// grows until every title fits with its margins.
int TabBaseUnitX(const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const char* title : kShowInfoPageTitles) widest = std::max(widest, metrics.horizontalAdvance(title));
    // A dialog unit is a quarter of the base unit x, so a tab is 30 * x / 4 pixels and x has to be
    // at least (widest + 6) * 4 / 30; the 29 rounds up. A widest title of 60 gives (264 + 29) / 30
    // = 9, and a tab of 67 pixels for the 66 needed.
    const int needed = ((widest + 6) * 4 + 29) / 30;
    return std::max(metrics.averageCharWidth(), needed);
}

// The tabs as the dialog object draws them; a press goes to its hit test.
class CShowInfoTabStrip : public QWidget {
public:
    CShowInfoTabStrip(CShowInfoDlg& dialog, std::function<void()> changed, QWidget* parent)
        : QWidget(parent), m_dialog(dialog), m_changed(std::move(changed)) {
        setFixedHeight(dialog.Tabs().Bottom() + 3);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette colors = palette();
        CQtCanvas canvas(painter, *this, &colors);
        m_dialog.Tabs().Draw(canvas, m_dialog.Page(), m_dialog.Scale().font, width());
    }
    // The strip does not learn whether the press hit a tab, so the callback runs after each press.
    // The Refresh behind it moves the keyboard only if the page is a different one.
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        m_dialog.MouseDown(at.x(), at.y());
        m_changed();
    }

private:
    CShowInfoDlg& m_dialog;
    std::function<void()> m_changed;
};

CShowInfoWidget::CShowInfoWidget(CShowInfoDlg& dialog, QWidget* parent)
    : CDialogWidget(dialog, parent), m_dialog(dialog) {
    setFont(QFontOf(dialog.Scale().font, *this));
    // The font has to be set before it is measured here, and the units before the strip is made,
    // since the strip fixes its height from Tabs().Bottom() in its constructor.
    dialog.Tabs().SetBaseUnits(TabBaseUnitX(font()), QFontMetrics(font()).height());

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // Refresh uses m_pages and other members that are not set yet. That works because the callback
    // runs only on a mouse press, after the constructor is done.
    m_strip = new CShowInfoTabStrip(
        dialog, [this] { Refresh(); }, this);
    layout->addWidget(m_strip);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* inFrame = new QVBoxLayout(frame);
    m_pages = new QStackedWidget(frame);
    // Refresh uses the dialog's page number as the index into this stack, so the pages have to be
    // added in the order of those numbers.
    m_pages->addWidget(MakeGeneralPage());
    m_pages->addWidget(MakeFeesPage());
    m_pages->addWidget(MakeJudgesPage());
    m_pages->addWidget(MakeConfirmPage());
    inFrame->addWidget(m_pages);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 6, 0, 0);
    m_prev = new QPushButton("< Prev", this);
    m_next = new QPushButton("Next >", this);
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    ok->setDefault(true);
    buttons->addWidget(m_prev);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_prev, &QPushButton::clicked, this, [this] { Turn(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { Turn(1); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // findChildren goes through all levels, so this has to come after the pages and buttons are
    // made. A widget added later would not pass its keys through eventFilter.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    Refresh();
    // With the dialog on page 0 the stack is already there, so Refresh sees no turn and sets no
    // focus; the first box gets it here.
    Edit(EShowInfoBox::ClubName)->setFocus();
}

QWidget* CShowInfoWidget::TabStrip() const { return m_strip; }

// The two multi-line boxes are not in m_edits, so they have this accessor of their own; any other
// box gives nullptr.
QPlainTextEdit* CShowInfoWidget::Message(EShowInfoBox box) const {
    return box == EShowInfoBox::Cover ? m_cover : box == EShowInfoBox::Confirmation ? m_confirmation : nullptr;
}

// Makes a one-line box with the dialog's text and files it under its enum value for Commit. Boxes
// other than the two titles and the mail server are short ones, centred and held to six
// characters.
QLineEdit* CShowInfoWidget::MakeEdit(EShowInfoBox box, int chars, QWidget* parent) {
    auto* edit = new QLineEdit(FromLatin1(m_dialog.Box(box)), parent);
    if (box == EShowInfoBox::ClubName || box == EShowInfoBox::CatalogListing)
        edit->setMaxLength(static_cast<int>(CShowInfoDlg::kMaxTitle));
    else if (box == EShowInfoBox::MailServer)
        edit->setMaxLength(static_cast<int>(CShowInfoDlg::kMaxMailServer));
    else {
        edit->setMaxLength(6);
        edit->setAlignment(Qt::AlignCenter);
    }
    // At 7 pixels a character, a box of 3 is fixed at 3 * 7 + 12 = 33 pixels, while one of 40 gets
    // at least 292 and may grow with the window.
    const int width = edit->fontMetrics().averageCharWidth() * chars + 12;
    if (chars <= 8)
        edit->setFixedWidth(width);
    else
        edit->setMinimumWidth(width);
    m_edits[static_cast<std::size_t>(box)] = edit;
    return edit;
}

QWidget* CShowInfoWidget::MakeGeneralPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    auto label = [page](const char* text, QWidget* buddy) {
        auto* l = new QLabel(text, page);
        l->setBuddy(buddy);
        return l;
    };
    QLineEdit* club = MakeEdit(EShowInfoBox::ClubName, 40, page);
    grid->addWidget(label("Club &Name:", club), 0, 0);
    grid->addWidget(club, 0, 1, 1, 7);
    QLineEdit* listing = MakeEdit(EShowInfoBox::CatalogListing, 40, page);
    grid->addWidget(label("Catalog &Listing:", listing), 1, 0);
    grid->addWidget(listing, 1, 1, 1, 7);
    m_cover = new CMessageEdit(page);
    m_cover->setPlainText(FromMessage(m_dialog.Box(EShowInfoBox::Cover)));
    m_cover->setMinimumHeight(m_cover->fontMetrics().lineSpacing() * 5 + 10);
    grid->addWidget(label("&Cover Message (12 lines max, Ctrl-Enter for new line)", m_cover), 2, 0, 1, 8);
    grid->addWidget(m_cover, 3, 0, 1, 8);

    grid->addWidget(new QLabel("Date of  1st Day  of show", page), 4, 0, 1, 2);
    const struct {
        const char* text;
        EShowInfoBox box;
        int chars;
    } date[] = {
        {"&Month:", EShowInfoBox::Month, 3}, {"&Day:", EShowInfoBox::Day, 3}, {"&Year:", EShowInfoBox::Year, 5}};
    // Each label and box take two columns: i = 0 uses 2 and 3, i = 2 uses 6 and 7.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = MakeEdit(date[i].box, date[i].chars, page);
        grid->addWidget(label(date[i].text, edit), 4, 2 + 2 * i, Qt::AlignRight);
        grid->addWidget(edit, 4, 3 + 2 * i);
    }
    const struct {
        const char* text;
        EShowInfoBox box;
        int row, column;
    } numbers[] = {{"Number of &Rings:", EShowInfoBox::Rings, 5, 0},
                   {"&First Catalog Page:", EShowInfoBox::FirstPage, 5, 2},
                   {"Ring &to Print:", EShowInfoBox::RingToPrint, 6, 0},
                   {"Minimum &BB wins:", EShowInfoBox::MinimumBBWins, 6, 2}};
    // An entry in column 0 has its box in column 1. One in column 2 has a label across columns 2
    // to 4 and its box in column 5, under the box for the day.
    for (const auto& n : numbers) {
        QLineEdit* edit = MakeEdit(n.box, 3, page);
        grid->addWidget(label(n.text, edit), n.row, n.column, 1, n.column == 0 ? 1 : 3, Qt::AlignRight);
        grid->addWidget(edit, n.row, n.column == 0 ? 1 : 5);
    }
    m_clerkButton = new QPushButton("&Entry Clerk", page);
    // With auto-default off, Enter goes on to OK even while this button has the keyboard; Space
    // still presses it.
    m_clerkButton->setAutoDefault(false);
    m_clerkText = new QLabel(page);
    m_clerkText->setTextFormat(Qt::PlainText);
    grid->addWidget(m_clerkButton, 7, 0);
    grid->addWidget(m_clerkText, 7, 1, 1, 7);
    // Refresh is needed afterwards to show the new ClerkText beside the button.
    connect(m_clerkButton, &QPushButton::clicked, this, [this] {
        m_dialog.OnEntryClerk();
        Refresh();
    });
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// The entry fees and the cage and space fees on the left, the rest right.
QWidget* CShowInfoWidget::MakeFeesPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    const int left[] = {kFeeFirstEntry, kFeeSecondEntry, kFeeAdditionalEntry, kFeeHhpEntry, kFeeSpecialEntry,
                        kFeeDoubleCage, kFeeSalesCage,   kFeeGroomingSpace,   kFeeEndOfRow};
    const int right[] = {kFeeClubDiscount, kFeeEarlyBirdDiscount, kFeeEmail, kFeeFax, kFeeSubstitution, kFeeCollection};
    // The box is filed under its fee number, not its place on the page, so the two lists can be
    // reordered freely. Commit reads each slot below kFeeCount without a null test, so every fee
    // has to stand in one of the lists. Columns 0 and 1 serve the left list, 3 and 4 the right,
    // with 2 as the gap.
    auto add = [&](int fee, int row, int column) {
        auto* edit = new QLineEdit(FromLatin1(m_dialog.FeeBox(fee)), page);
        edit->setMaxLength(static_cast<int>(CShowInfoDlg::kMaxFee));
        edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 11 + 12);
        auto* label = new QLabel(FromLatin1(FeeLabel(fee)) + ":", page);
        label->setBuddy(edit);
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
        m_fees[static_cast<std::size_t>(fee)] = edit;
    };
    int row = 0;
    for (int fee : left) add(fee, row++, 0);
    row = 0;
    for (int fee : right) add(fee, row++, 3);
    grid->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 4);
    // The nine fees on the left fill rows 0 to 8, so row 9 is empty and takes the spare height;
    // column 5 does the same for the width.
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(5, 1);
    return page;
}

QWidget* CShowInfoWidget::MakeJudgesPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(1);
    const char* headers[] = {"Ring", "Judge", "Kitten", "Prov.", "Misc.", "Champ.", "Prem.", "HHP", "Spec."};
    for (int column = 0; column < 9; ++column) grid->addWidget(new QLabel(headers[column], page), 0, column);
    const std::vector<std::string> names = m_dialog.JudgeNames();
    for (int r = 0; r < kJudgeRows; ++r) {
        const CJudgeRow& row = m_dialog.Rows()[static_cast<std::size_t>(r)];
        // A reference, so that the widgets made below stay in m_rows for Commit.
        CJudgeRowWidgets& w = m_rows[static_cast<std::size_t>(r)];
        w.ring = new QLineEdit(FromLatin1(row.ring), page);
        w.ring->setMaxLength(2);
        w.ring->setAlignment(Qt::AlignCenter);
        w.ring->setFixedWidth(w.ring->fontMetrics().averageCharWidth() * 3 + 10);
        w.judge = new QComboBox(page);
        // The blank entry takes index 0 and moves the names up by one: row.judge 0 shows no judge,
        // 1 shows names[0]. Commit stores the index with the same shift.
        w.judge->addItem(QString());
        for (const std::string& name : names) w.judge->addItem(FromLatin1(name));
        w.judge->setCurrentIndex(row.judge);
        // Wide enough for the longest judge's name.
        w.judge->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        w.kitten = TypeList(page);
        w.kitten->setCurrentIndex(row.kitten);
        w.provisional = new QCheckBox(page);
        w.provisional->setChecked(row.provisional);
        w.miscellaneous = new QCheckBox(page);
        w.miscellaneous->setChecked(row.miscellaneous);
        w.champion = TypeList(page);
        w.champion->setCurrentIndex(row.champion);
        w.premiership = TypeList(page);
        w.premiership->setCurrentIndex(row.premiership);
        w.householdPets = new QCheckBox(page);
        w.householdPets->setChecked(row.householdPets);
        w.special = new QCheckBox(page);
        w.special->setChecked(row.special);
        // The cells have to follow the order of the headers above. The headers fill grid row 0, so
        // judge row r goes to r + 1.
        QWidget* cells[] = {w.ring,     w.judge,       w.kitten,        w.provisional, w.miscellaneous,
                            w.champion, w.premiership, w.householdPets, w.special};
        for (int column = 0; column < 9; ++column) grid->addWidget(cells[column], r + 1, column);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(kJudgeRows + 1, 1);
    return page;
}

QWidget* CShowInfoWidget::MakeConfirmPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    m_confirmation = new CMessageEdit(page);
    m_confirmation->setPlainText(FromMessage(m_dialog.Box(EShowInfoBox::Confirmation)));
    m_confirmation->setMinimumHeight(m_confirmation->fontMetrics().lineSpacing() * 8 + 10);
    auto* heading = new QLabel("Confirmation &Message (26 lines max, Ctrl-Enter for new line)", page);
    heading->setBuddy(m_confirmation);
    grid->addWidget(heading, 0, 0, 1, 3);
    grid->addWidget(m_confirmation, 1, 0, 1, 3);
    const char* checks[] = {"Co&ver Sheet", "List &Full Fees", "E&ntries on Cover Sheet"};
    // i is both the slot in m_checks and the EShowInfoCheck value, here and in Commit, so the
    // captions have to keep the order of that enum.
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(checks[i], page);
        box->setChecked(m_dialog.Check(static_cast<EShowInfoCheck>(i)));
        grid->addWidget(box, 2, i);
        m_checks[static_cast<std::size_t>(i)] = box;
    }
    QLineEdit* server = MakeEdit(EShowInfoBox::MailServer, 30, page);
    auto* label = new QLabel("&ISP (SMTP) Address:", page);
    label->setBuddy(server);
    grid->addWidget(label, 3, 0);
    grid->addWidget(server, 3, 1, 1, 2);
    grid->setRowStretch(1, 1);
    return page;
}

// The page keys turn the pages whichever box has the keyboard, before a
// list or an edit can take them for its own.
bool CShowInfoWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers().testFlag(Qt::ControlModifier)) {
            // The comma runs Turn and then returns true, which keeps the key from the watched
            // widget. Qt reports Tab with Shift as Key_Backtab, so Ctrl+Shift+Tab turns back.
            if (key->key() == Qt::Key_PageDown || key->key() == Qt::Key_Tab) return Turn(1), true;
            if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_Backtab) return Turn(-1), true;
        }
    }
    return CDialogWidget::eventFilter(watched, event);
}

// The page keys do not ask PrevEnabled or NextEnabled, so the number can lie outside the pages,
// such as -1 from page 0. Refresh shows the page the dialog object then reports, not the one asked
// for.
void CShowInfoWidget::Turn(int by) {
    m_dialog.ShowPage(m_dialog.Page() + by);
    Refresh();
}

void CShowInfoWidget::Refresh() {
    // Has to be read before setCurrentIndex makes the two equal. Without a turn the focus stays
    // put, as after the entry clerk button.
    const bool turned = m_pages->currentIndex() != m_dialog.Page();
    m_pages->setCurrentIndex(m_dialog.Page());
    m_prev->setEnabled(m_dialog.PrevEnabled());
    m_next->setEnabled(m_dialog.NextEnabled());
    m_clerkText->setText(FromLatin1(m_dialog.ClerkText()));
    m_strip->update();
    // The first box of a page that has just come up takes the keyboard.
    if (turned && m_pages->currentWidget()) {
        // Labels do not take Tab focus and are passed over, so on the fees page the first entry's
        // box gets the keyboard.
        for (QWidget* child : m_pages->currentWidget()->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus) {
                child->setFocus();
                break;
            }
    }
}

// Writes all pages back, including those never shown, since the constructor made the boxes of
// each. Slots of m_edits without a one-line box are null and skipped; the two messages follow on
// their own through ToMessage.
void CShowInfoWidget::Commit() {
    for (std::size_t box = 0; box < kShowInfoBoxes; ++box)
        if (m_edits[box]) m_dialog.SetBox(static_cast<EShowInfoBox>(box), ToLatin1(m_edits[box]->text()));
    m_dialog.SetBox(EShowInfoBox::Cover, ToMessage(m_cover->toPlainText()));
    m_dialog.SetBox(EShowInfoBox::Confirmation, ToMessage(m_confirmation->toPlainText()));
    for (int fee = 0; fee < kFeeCount; ++fee)
        m_dialog.SetFeeBox(fee, ToLatin1(m_fees[static_cast<std::size_t>(fee)]->text()));
    for (int r = 0; r < kJudgeRows; ++r) {
        const CJudgeRowWidgets& w = m_rows[static_cast<std::size_t>(r)];
        // Row returns a reference, so the assignments below change the dialog object's row
        // directly, with no Set call as for the other boxes.
        CJudgeRow& row = m_dialog.Row(r);
        row.ring = ToLatin1(w.ring->text());
        row.judge = w.judge->currentIndex();
        row.kitten = w.kitten->currentIndex();
        row.champion = w.champion->currentIndex();
        row.premiership = w.premiership->currentIndex();
        row.provisional = w.provisional->isChecked();
        row.miscellaneous = w.miscellaneous->isChecked();
        row.householdPets = w.householdPets->isChecked();
        row.special = w.special->isChecked();
    }
    for (std::size_t check = 0; check < m_checks.size(); ++check)
        m_dialog.SetCheck(static_cast<EShowInfoCheck>(check), m_checks[check]->isChecked());
}

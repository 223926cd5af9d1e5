// Pay in the exhibitor information window asks for the new total and says
// what is recorded now, so that a cheque is added to it, not typed for it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/document.h"
#include "app_window.h"
#include "dialogs/exhibitor_info_dlg.h"
#include "dialogs/payment.h"
#include "modal_dialogs.h"
#include "model/cat.h"
#include "ui/qt_host.h"

namespace {

using PaymentPromptTest = AppWindowTest;

// Compares captions with the mnemonic '&' taken out, so "&Pay" is found as "Pay". The text is a
// copy, so the button keeps its mnemonic. Without a match the result is null, and the test clicks
// it directly: the caption must exist in the dialog.
QPushButton* ButtonOf(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove('&') == caption) return button;
    return nullptr;
}

TEST_F(PaymentPromptTest, ThePromptShowsTheTotalRecordedNow) {
    CRoskDoc& document = View().Document();
    std::vector<CCat*> entries;
    std::int64_t paid = 0;
    // The same owner and deletion filter is used on the reread file below, so both sums cover the
    // same entries.
    for (CCat* entry : document.Entries())
        if (entry->Owner() == 1 && !entry->Deleted()) {
            entries.push_back(entry);
            paid += CentsOf(entry->Paid());
        }
    ASSERT_FALSE(entries.empty());
    const QString recorded = QString::fromStdString(MoneyText(paid));

    CExhibitorInfoDlg dialog(m_window.Host(), entries, document.People(), document, DialogScaleFor(0));
    QStringList prompts;
    OnNextModal([&prompts](QDialog& info) {
        // Armed before Pay is clicked, because the click returns only when the input dialog has
        // closed. Passing the info dialog as `after` keeps the timer from acting on it while it is
        // still the active modal.
        OnNextModal(
            [&prompts](QDialog& input) {
                for (QLabel* label : input.findChildren<QLabel*>()) prompts << label->text();
                QLineEdit* edit = input.findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                QTest::keyClicks(edit, "220");
                QTest::keyClick(edit, Qt::Key_Return);
            },
            &info);
        ButtonOf(info, "Pay")->click();
        ButtonOf(info, "Done")->click();
    });
    m_window.Host().RunDialog(dialog);
    EXPECT_TRUE(prompts.contains("Enter Total Payment (recorded now: $" + recorded + "):"))
        << prompts.join("|").toStdString();
    // 220 typed as dollars is 22000 cents: the entry is the new total, not an amount added to the
    // one recorded.
    EXPECT_EQ(dialog.TotalPaidCents(), 22000);
    // Kept at once in the show's file.
    CRoskDoc reread(m_window.Host(), m_ui.App());
    // A second document reads the file itself, so a change held only in the first document's
    // memory would not pass.
    ASSERT_TRUE(reread.Open(m_show));
    std::int64_t stored = 0;
    for (const CCat* entry : reread.Entries())
        if (entry->Owner() == 1 && !entry->Deleted()) stored += CentsOf(entry->Paid());
    EXPECT_EQ(stored, 22000);
}

}  // namespace

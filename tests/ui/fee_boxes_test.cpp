// Show Info's OK shows the HHP and Special fee boxes of fees that became
// non-zero and hides those of fees that became 0, without a restart.
#include <QLineEdit>
#include <QStackedWidget>

#include "app/document.h"
#include "app_window.h"
#include "dialogs/show_info_command.h"
#include "modal_dialogs.h"
#include "model/fee_schedule.h"
#include "model/money.h"
#include "ui/dialogs/show_info_widget.h"

namespace {

using FeeBoxesTest = AppWindowTest;

// Show Info with the HHP and Special fees typed over, then OK.
void SetFees(CMainWindowQt& window, const QString& hhp, const QString& special) {
    OnNextModal([hhp, special](QDialog& widget) {
        auto& info = static_cast<CShowInfoWidget&>(widget);
        QTest::keyClick(Focused(info), Qt::Key_PageDown, Qt::ControlModifier);
        for (auto [fee, text] : {std::pair{kFeeHhpEntry, hhp}, std::pair{kFeeSpecialEntry, special}}) {
            info.Fee(fee)->setFocus();
            QTest::keyClick(info.Fee(fee), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(info.Fee(fee), text);
        }
        QTest::keyClick(Focused(info), Qt::Key_Return);
    });
    window.FindCommand(kShowInfoCommand)->trigger();
    // The window takes the keyboard back once the dialog has gone.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(FeeBoxesTest, ShowInfosFeesShowAndHideTheirBoxesAtOnce) {
    CRoskView& view = View();
    ASSERT_FALSE(view.Field(92).Is(kFieldHidden));

    SetFees(m_window, "0", "0");
    EXPECT_TRUE(view.Document().Show().Fee(kFeeHhpEntry).IsZero());
    Form().Picture();
    EXPECT_TRUE(view.Field(92).Is(kFieldHidden));
    EXPECT_TRUE(view.Field(93).Is(kFieldHidden));

    SetFees(m_window, "$20", "$15");
    Form().Picture();
    EXPECT_FALSE(view.Field(92).Is(kFieldHidden));
    EXPECT_FALSE(view.Field(93).Is(kFieldHidden));

    // The box works at once: Sunny Boy becomes an HHP entry at its fee.
    TypeOnForm("0180-012345");
    KeyOnForm(Qt::Key_Tab);
    ASSERT_EQ(view.Field(1).Text(), "Sunny Boy");
    const CMoney paid = view.SavedEntry()->Paid();
    Command("&HHP Entry")->trigger();
    EXPECT_EQ(view.Field(92).Text(), "x");
    KeyOnForm(Qt::Key_F3);
    ASSERT_FALSE(view.IsFormModified());
    EXPECT_EQ(view.SavedEntry()->FeeKind(), EFeeKind::Hhp);
    EXPECT_EQ(view.SavedEntry()->Paid(), paid - view.Document().Show().Fee(kFeeFirstEntry) + CMoney::FromCents(2000));
}

}  // namespace

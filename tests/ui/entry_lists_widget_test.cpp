// The entry list and the exhibitor information through the Qt host: keys
// choose, "&Pay" asks for the amount, Esc closes.
#include <gtest/gtest.h>

#include <QListWidget>

#include "dialogs/entry_list_dlg.h"
#include "modal_dialogs.h"
#include "model/cat.h"
#include "support/show_builder.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

// The keys browse without choosing; Enter chooses the row they are on.
TEST(EntryListsWidgetTest, ArrowKeysMoveAndEnterChooses) {
    CMainWindowQt window;
    auto zed = MakeEntry({.name = "Zed"});
    auto amber = MakeEntry({.name = "amber", .deleted = true});
    auto bob = MakeEntry({.name = "Bob"});
    auto zara = MakeEntry({.name = "Zara"});
    const struct {
        std::vector<int> keys;  // Qt keys pressed before Enter
        const char* typed;      // then typed
        CCat* chosen;
    } cases[] = {
        {{}, "", amber.get()},
        {{Qt::Key_Down}, "", bob.get()},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "", bob.get()},
        {{Qt::Key_PageDown}, "", zed.get()},
        {{Qt::Key_End, Qt::Key_Up}, "", zara.get()},
        {{Qt::Key_End, Qt::Key_PageUp}, "", amber.get()},
        {{}, "ze", zed.get()},
        {{}, "B", bob.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.keys.size());
        CEntryListDlg dialog("Entries in Show", {zed.get(), amber.get(), bob.get(), zara.get()}, DialogScaleFor(2));
        OnNextModal([&c](QDialog& list) {
            EXPECT_EQ(list.windowTitle(), "Entries in Show");
            auto* rows = list.findChild<QListWidget*>();
            ASSERT_NE(rows, nullptr);
            ASSERT_EQ(rows->count(), 4);
            EXPECT_EQ(rows->item(0)->text(), "amber");
            for (int key : c.keys) {
                QTest::keyClick(rows, static_cast<Qt::Key>(key));
                EXPECT_TRUE(list.isVisible()) << "a browsing key chose";
            }
            QTest::keyClicks(rows, c.typed);
            EXPECT_TRUE(list.isVisible());
            QTest::keyClick(rows, Qt::Key_Return);
        });
        EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
        EXPECT_EQ(dialog.Chosen(), c.chosen);
    }

    CEntryListDlg cancelled("Entries in Show", {zed.get()}, DialogScaleFor(2));
    OnNextModal([](QDialog& list) { QTest::keyClick(&list, Qt::Key_Escape); });
    EXPECT_EQ(window.Host().RunDialog(cancelled), EDialogResult::Cancel);
    EXPECT_EQ(cancelled.Chosen(), nullptr);
}

// A click chooses its row at once, as before (so a double click's first
// click has chosen already).
TEST(EntryListsWidgetTest, AClickChoosesItsRow) {
    CMainWindowQt window;
    auto zed = MakeEntry({.name = "Zed"});
    auto bob = MakeEntry({.name = "Bob"});
    CEntryListDlg dialog("Entries in Show", {zed.get(), bob.get()}, DialogScaleFor(2));
    OnNextModal([](QDialog& list) {
        auto* rows = list.findChild<QListWidget*>();
        ASSERT_NE(rows, nullptr);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(dialog.Chosen(), zed.get());
}

}  // namespace

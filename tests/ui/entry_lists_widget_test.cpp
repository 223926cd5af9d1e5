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

TEST(EntryListsWidgetTest, AnArrowKeyChoosesTheEntryAndCloses) {
    CMainWindowQt window;
    auto first = MakeEntry({.name = "Zed"});
    auto second = MakeEntry({.name = "amber", .deleted = true});
    // The dialog gets plain pointers while first and second keep the entries, so Chosen() can be
    // compared with them after it has closed.
    CEntryListDlg dialog("Entries in Show", {first.get(), second.get()}, DialogScaleFor(2));
    // Registered before RunDialog, which returns only once the dialog has closed.
    OnNextModal([](QDialog& list) {
        EXPECT_EQ(list.windowTitle(), "Entries in Show");
        auto* rows = list.findChild<QListWidget*>();
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->count(), 2);
        // The rows are not in the order passed in. Plain byte order would also put Zed first, as
        // 'Z' is 90 and 'a' is 97.
        EXPECT_EQ(rows->item(0)->text(), "amber");
        // One Down moves to Zed and ends the dialog with Ok; no Enter is sent.
        QTest::keyClick(rows, Qt::Key_Down);
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(dialog.Chosen(), first.get());

    CEntryListDlg cancelled("Entries in Show", {first.get()}, DialogScaleFor(2));
    OnNextModal([](QDialog& list) { QTest::keyClick(&list, Qt::Key_Escape); });
    EXPECT_EQ(window.Host().RunDialog(cancelled), EDialogResult::Cancel);
    EXPECT_EQ(cancelled.Chosen(), nullptr);
}

}  // namespace

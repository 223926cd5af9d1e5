// The people dialogs take the keyboard: opened through the Qt host, typed
// into with key events, closed with Enter.
#include <gtest/gtest.h>

#include <QListWidget>

#include "dialogs/people_list_dlg.h"
#include "dialogs/person_dlg.h"
#include "modal_dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

CPerson& Add(CPeople& people, const char* name, const char* street) {
    CPersonFields f;
    f.name = name;
    f.street = street;
    f.dateChanged = "04-01-02";
    return people.Add(CPerson(f));
}

TEST(PeopleDialogsWidgetTest, PersonDialogTabsThroughItsBoxes) {
    CMainWindowQt window;
    CPerson person;
    CPersonDlg dialog(person, EPersonTemplate::Person);
    // Set up before RunDialog, which does not return until the dialog closes; the action runs from
    // the dialog's own event loop.
    OnNextModal([](QDialog& widget) {
        QTest::keyClicks(Focused(widget), "Ann Lee");
        // Tab moves the focus, so the focused widget is looked up anew for each step.
        QTest::keyClick(Focused(widget), Qt::Key_Tab);
        QTest::keyClicks(Focused(widget), "12 Oak St");
        QTest::keyClick(Focused(widget), Qt::Key_Tab);
        QTest::keyClicks(Focused(widget), "Dayton");
        QTest::keyClick(Focused(widget), Qt::Key_Return);
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    // Typed as given name then surname, the name is kept with the surname first.
    EXPECT_EQ(person.Name(), "Lee, Ann");
    EXPECT_EQ(person.Street(), "12 Oak St");
    EXPECT_EQ(person.City(), "Dayton");
    EXPECT_TRUE(dialog.Changed());
}

TEST(PeopleDialogsWidgetTest, PeopleListChoosesWithArrowsAndAddsThroughNew) {
    CMainWindowQt window;
    CPeople people;
    Add(people, "Brown, Ann", "12 Oak St");
    Add(people, "Clark, Cy", "3 Elm Rd");
    CPeopleListDlg dialog(window.Host(), people, EPeopleListMode::People, DialogScaleFor(2));
    // Three actions nest, one for each time a modal dialog comes to the front: the list, the
    // person dialog over it, and the list again. Each is set up before the key that brings its
    // dialog up.
    OnNextModal([](QDialog& list) {
        EXPECT_EQ(list.windowTitle(), "People");
        // Passing the list as the dialog to skip keeps this action from firing on the list, which
        // is still the active modal when the timer starts.
        OnNextModal(
            [](QDialog& person) {
                EXPECT_EQ(person.windowTitle(), "Person");
                QTest::keyClicks(Focused(person), "Bea Baker");
                OnNextModal(
                    [](QDialog& again) {
                        auto* rows = again.findChild<QListWidget*>();
                        ASSERT_NE(rows, nullptr);
                        // Two people were added above and Bea Baker makes three.
                        EXPECT_EQ(rows->count(), 3);
                        rows->setFocus();
                        // Home gives a known start wherever the new entry left the selection. The
                        // rows are in name order, Baker, Brown, Clark, so one Down from the top
                        // reaches Brown.
                        QTest::keyClick(rows, Qt::Key_Home);
                        QTest::keyClick(rows, Qt::Key_Down);
                        QTest::keyClick(rows, Qt::Key_Return);
                    },
                    &person);
                // Return closes the person dialog, and the list, active again, sets off the
                // innermost action.
                QTest::keyClick(Focused(person), Qt::Key_Return);
            },
            &list);
        // Alt+N is "&New"; the person dialog opens over the list.
        QTest::keyClick(Focused(list), Qt::Key_N, Qt::AltModifier);
    });
    EXPECT_EQ(window.Host().RunDialog(dialog), EDialogResult::Ok);
    ASSERT_NE(dialog.Chosen(), nullptr);
    EXPECT_EQ(dialog.Chosen()->Name(), "Brown, Ann");
    EXPECT_EQ(dialog.Chosen()->Street(), "12 Oak Street");
    EXPECT_EQ(people.Size(), 3u);
}

}  // namespace

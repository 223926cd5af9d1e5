// The people lists in the window find a person as the clerk types: the
// search above the list narrows the rows by name, phone or city, and Enter
// chooses the first found.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/people_list_dlg.h"
#include "modal_dialogs.h"
#include "ui/dialogs/people_list_widget.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace {

CPerson& Add(CPeople& people, const char* name, const char* city, int area, const char* phone) {
    CPersonFields f;
    f.name = name;
    f.street = "1 Elm Rd";
    f.city = city;
    f.areaCode = static_cast<std::int16_t>(area);
    f.phone = phone;
    f.dateChanged = "04-01-02";
    return people.Add(CPerson(f));
}

TEST(PeopleSearchTest, TypingNarrowsThePeopleAndEnterChoosesOne) {
    CMainWindowQt window;
    CPeople people;
    Add(people, "Brown, Ann", "Dayton", 937, "555-0100");
    Add(people, "Clark, Cy", "Toledo", 419, "555-0200");
    Add(people, "Foster, Maria", "Dayton", 614, "555-0300");
    struct Case {
        const char* typed;
        int rows;
        const char* chosen;
    };
    const Case cases[] = {
        {"fost", 1, "Foster, Maria"},
        {"toledo", 1, "Clark, Cy"},
        {"614555", 1, "Foster, Maria"},
        {"dayton", 2, "Brown, Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CPeopleListDlg dialog(window.Host(), people, EPeopleListMode::People, DialogScaleFor(2));
        int rows = -1;
        OnNextModal([&rows, &c](QDialog& widget) {
            auto& list = static_cast<CPeopleListWidget&>(widget);
            // Shift+Tab from the list reaches the search.
            QTest::keyClick(list.List(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(Focused(widget), list.Search());
            QTest::keyClicks(list.Search(), c.typed);
            rows = list.List()->count();
            QTest::keyClick(list.Search(), Qt::Key_Return);
        });
        window.Host().RunDialog(dialog);
        EXPECT_EQ(rows, c.rows);
        ASSERT_NE(dialog.Chosen(), nullptr);
        EXPECT_EQ(dialog.Chosen()->Name(), c.chosen);
    }
}

}  // namespace

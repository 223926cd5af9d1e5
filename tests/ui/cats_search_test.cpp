// The Cats window finds a cat as the clerk types: the search narrows the
// rows, Enter chooses the first found (Down goes on to the rows), and the
// cat comes onto the form.
#include <QLineEdit>
#include <QListWidget>

#include "app_window.h"
#include "modal_dialogs.h"
#include "ui/dialogs/entry_list_widget.h"

namespace {

using CatsSearchTest = AppWindowTest;

TEST_F(CatsSearchTest, TypingNarrowsTheCatsAndEnterChoosesOne) {
    struct Case {
        const char* typed;
        int rows;
        const char* chosen;
    };
    const Case cases[] = {
        {"lynx", 1, "Lady Lynx"},       // part of the name
        {"0381-045", 1, "Spayed Sue"},  // the registration number
        {"jones", 3, "Lady Lynx"},      // the owner, Bob Jones: the first of his cats by name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int rows = -1;
        OnNextModal([&rows, &c](QDialog& dialog) {
            auto& cats = static_cast<CEntryListWidget&>(dialog);
            ASSERT_NE(cats.Search(), nullptr);
            EXPECT_EQ(Focused(dialog), cats.Search());
            QTest::keyClicks(cats.Search(), c.typed);
            rows = cats.List()->count();
            QTest::keyClick(cats.Search(), Qt::Key_Return);
        });
        Command("&Cats...")->trigger();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(View().Field(1).Text(), c.chosen);
        View().SetFormModified(false);
        KeyOnForm(Qt::Key_F2);
    }
}

TEST_F(CatsSearchTest, DownGoesFromTheSearchToTheRowsFound) {
    bool inList = false;
    OnNextModal([&inList](QDialog& dialog) {
        auto& cats = static_cast<CEntryListWidget&>(dialog);
        QTest::keyClicks(cats.Search(), "girl");
        QTest::keyClick(cats.Search(), Qt::Key_Down);
        inList = Focused(dialog) == cats.List();
        // Enter in the list chooses the cursor row, the first found.
        QTest::keyClick(cats.List(), Qt::Key_Return);
    });
    Command("&Cats...")->trigger();
    EXPECT_TRUE(inList);
    EXPECT_EQ(View().Field(1).Text(), "Gone Girl");
}

}  // namespace

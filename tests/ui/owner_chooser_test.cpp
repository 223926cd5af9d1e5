// The owners' chooser of a phone look-up in the window lists each person
// once: a master owner the show has taken in is there as the show's person.
#include <QListWidget>

#include "app/document.h"
#include "app_window.h"
#include "modal_dialogs.h"
#include "model/people.h"
#include "support/show_builder.h"
#include "ui/dialogs/people_list_widget.h"

namespace {

class OwnerChooserTest : public AppWindowTest {
protected:
    std::string ShowName() const override { return "older_layout.rsk"; }
    std::string MasterName() const override { return "master.cdm"; }
};

TEST_F(OwnerChooserTest, APhoneLookUpListsEachPersonOnce) {
    CRoskView& view = View();
    CPeople& people = view.Document().People();
    // Bob Brown comes into the show with his cat from the master file.
    TypeOnForm("7722-100594");
    KeyOnForm(Qt::Key_Tab);
    ASSERT_EQ(view.Field(15).Text(), "Bob Brown");
    view.SetFormModified(false);
    KeyOnForm(Qt::Key_F2);
    CPerson& alice = CShowBuilder::AddPerson(people, "Brown, Alice", 0);
    alice.SetAreaCode(617);
    alice.SetPhone("555-0102");

    QStringList rows;
    OnNextModal([&rows](QDialog& dialog) {
        QListWidget* list = static_cast<CPeopleListWidget&>(dialog).List();
        for (int row = 0; row < list->count(); ++row) rows << list->item(row)->text();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
    });
    view.GoToField(16);
    TypeOnForm("617555-0102");
    KeyOnForm(Qt::Key_Tab);
    ASSERT_EQ(rows.size(), 2) << rows.join(" / ").toStdString();
    EXPECT_TRUE(rows[0].contains("Brown, Alice")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("Brown, Bob")) << rows[1].toStdString();
    EXPECT_EQ(view.Field(15).Text(), "Bob Brown");
    ASSERT_NE(view.OwnerRecord(), nullptr);
    EXPECT_EQ(people.FindById(view.OwnerRecord()->Id()), view.OwnerRecord());
}

}  // namespace

// The staging list in the real window: File > Import Entries opens it, a
// field's choice is made in its row of the comparison, Accept and Key on
// Form put the entry on the form for the clerk to save.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "app/document.h"
#include "app_window.h"
#include "import/column_map_dlg.h"
#include "import/import_session.h"
#include "modal_dialogs.h"
#include "ui/dialogs/column_map_widget.h"
#include "ui/dialogs/import_dlg_widget.h"
#include "ui/qt_host.h"

namespace {

class ImportDlgWidgetTest : public AppWindowTest {};

QPushButton* ButtonOf(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption) return button;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
}

TEST_F(ImportDlgWidgetTest, TheClerkTakesTheFormsClassAndKeysTheRowOntoTheForm) {
    CTempDir::WriteFile(m_dir.File("entries.csv"),
                        "Cat Name,Registration,Class,Owner,Email\n"
                        "Lady Lynx,0181-034567,Grand Champion,Bob Jones,\n"
                        "Ren\xC3\xA9"
                        "e,,Open,Ann Ray,ann@example.net\n");
    {
        CImportSession staging(m_ui.App());
        std::string error;
        ASSERT_TRUE(staging.Open(error)) << error;
        ASSERT_TRUE(staging.Stage(m_dir.File("entries.csv"), "", EDateOrder::Unknown).ok);
    }
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "Import Entries");
        auto* dialog = qobject_cast<CImportDlgWidget*>(&widget);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->Rows()->count(), 2);
        EXPECT_TRUE(dialog->Rows()->item(0)->text().contains("same registration number as show entry #3"));
        EXPECT_EQ(dialog->Rows()->item(1)->text(), QString::fromUtf8("2  staged  Renée  new cat"));
        // The comparison of the chosen first row: the class keyed in the show
        // is taken unless the clerk takes the form's.
        QTableWidget* fields = dialog->Fields();
        int classRow = -1;
        for (int row = 0; row < fields->rowCount(); ++row)
            if (fields->item(row, 0)->text() == "* Class") classRow = row;
        ASSERT_GE(classRow, 0);
        EXPECT_EQ(fields->item(classRow, 1)->text(), "Grand Champion");
        EXPECT_EQ(fields->item(classRow, 2)->text(), "Champion");
        auto* choice = qobject_cast<QComboBox*>(fields->cellWidget(classRow, 3));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->currentText(), "Show or master");
        choice->setCurrentIndex(0);
        ButtonOf(widget, "&Accept")->click();
        // Accept went on to the next row; back to the first, and onto the form.
        dialog->Rows()->setCurrentRow(0);
        ButtonOf(widget, "Key on &Form")->click();
    });
    Command("&Import Entries...")->trigger();
    EXPECT_EQ(View().Field(1).Text(), "Lady Lynx");
    EXPECT_EQ(View().ClassField(), 46 + 8);  // the Grand Champion box
    EXPECT_TRUE(View().IsFormModified());
    EXPECT_EQ(m_window.StatusText(), "Imported row 1 of 2: check and Save");
    // Nothing reached the show before Save Entry.
    EXPECT_EQ(m_ui.App().Document().Entries().At(2).CompetitiveClass(), EClass::Champion);
}

TEST_F(ImportDlgWidgetTest, MapColumnsGivesEachColumnOneField) {
    const std::vector<std::string> header = {"Kitty", "Zip", "Favourite food"};
    CColumnMapDlg dialog(header, AutoMap(header));
    OnNextModal([](QDialog& widget) {
        EXPECT_EQ(widget.windowTitle(), "Map Columns");
        auto* map = qobject_cast<CColumnMapWidget*>(&widget);
        ASSERT_NE(map, nullptr);
        const auto field = [map](int row) { return qobject_cast<QComboBox*>(map->Columns()->cellWidget(row, 1)); };
        EXPECT_EQ(field(0)->currentText(), "(not read)");
        EXPECT_EQ(field(1)->currentText(), "Postal code");
        field(0)->setCurrentText("Name of cat");
        // The postal code given to another column leaves the one that held it.
        field(2)->setCurrentText("Postal code");
        EXPECT_EQ(field(1)->currentText(), "(not read)");
        widget.accept();
    });
    EXPECT_EQ(m_window.Host().RunDialog(dialog), EDialogResult::Ok);
    EXPECT_EQ(dialog.Map().ColumnOf(EImportField::CatName), 0);
    EXPECT_EQ(dialog.Map().ColumnOf(EImportField::PostalCode), 2);
}

}  // namespace

// Columns the program does not know by name are mapped by the clerk once,
// in Map Columns, and the map is taken again for the next file with the
// same header row.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document.h"
#include "import/import_session.h"
#include "support/form_keys.h"
#include "support/temp_dir.h"

namespace {

TEST(ImportColumnMapDialog, TheClerkMapsUnknownColumnsOnceForTheHeaderRow) {
    CFormKeys keys;
    const std::filesystem::path folder = std::filesystem::path(keys.ShowPath()).parent_path();
    CTempDir::WriteFile((folder / "odd.csv").string(), "Kitty,Favourite food,Zip\nFelix,fish,43601\n");
    keys.Keys(
        "{file odd.csv}{button Import File}{into Kitty: Name of cat}{into Favourite food: Note}{button OK}{button OK}"
        "{menu File/Import Entries...}");
    CImportSession session(keys.Session().App());
    std::string error;
    ASSERT_TRUE(session.Open(error)) << error;
    ASSERT_EQ(session.Staging().rows.size(), 1u);
    const CStagedRow& row = session.Staging().rows[0];
    EXPECT_EQ(row.Value(EImportField::CatName), "Felix");
    EXPECT_EQ(row.Value(EImportField::Note), "fish");
    EXPECT_EQ(row.Value(EImportField::PostalCode), "43601");

    // The next file with that header row takes the kept map, unasked.
    CTempDir::WriteFile((folder / "odd2.csv").string(), "Kitty,Favourite food,Zip\nTom,mice,43602\n");
    session.SetMapAsker([](const std::vector<std::string>&, CColumnMap&) {
        ADD_FAILURE() << "the kept map was not taken";
        return false;
    });
    const CStageResult again = session.Stage((folder / "odd2.csv").string(), "", EDateOrder::Unknown);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_TRUE(again.unmapped.empty());
    EXPECT_EQ(session.Staging().rows[1].Value(EImportField::Note), "mice");

    // Cancelled, nothing is imported.
    CTempDir::WriteFile((folder / "odd3.csv").string(), "Moggy\nFelix\n");
    session.SetMapAsker([](const std::vector<std::string>&, CColumnMap&) { return false; });
    const CStageResult cancelled = session.Stage((folder / "odd3.csv").string(), "", EDateOrder::Unknown);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_EQ(cancelled.error, "Nothing was imported: the columns were not mapped.");
    EXPECT_EQ(session.Staging().rows.size(), 2u);
}

}  // namespace

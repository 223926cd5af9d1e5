// Entries from a club's online form in the real window, with real keys: the
// template of the guide filled with twenty rows, the three that match the
// show's cats reviewed field by field, and all twenty saved through the
// form with Save All Clean and the clerk's corrections where a row needs
// them.
#include <QListWidget>
#include <QTableWidget>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/document.h"
#include "import/import_session.h"
#include "platform/format.h"
#include "ui/dialogs/import_dlg_widget.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using ImportX11 = WindowX11;

// Runs act once the staging list is open and active.
void OnImportList(std::function<void(CImportDlgWidget&)> act, int tries = 200) {
    QTimer::singleShot(50, [act, tries] {
        auto* list = qobject_cast<CImportDlgWidget*>(QApplication::activeModalWidget());
        if (list && list->isActiveWindow()) {
            act(*list);
        } else if (tries > 0) {
            OnImportList(act, tries - 1);
        } else {
            ADD_FAILURE() << "the staging list did not open";
            if (list) list->reject();
        }
    });
}

// The fields the chosen row's comparison marks as differing.
QStringList Differing(CImportDlgWidget& list) {
    QStringList fields;
    for (int row = 0; row < list.Fields()->rowCount(); ++row) {
        const QString caption = list.Fields()->item(row, 0)->text();
        if (caption.startsWith("* ")) fields << caption.mid(2);
    }
    return fields;
}

std::string TwentyRows() {
    std::ifstream in(std::string(SHOWRITE_SOURCE_DIR) + "/docs/entry_template.csv");
    std::string header;
    std::getline(in, header);
    std::ostringstream csv;
    csv << header << "\n";
    // The show's own cats, as their exhibitors sent them again.
    csv << "2001-04-02 09:00,Sunny Boy,0180-012345,2000-12-01,Male,Birman,Chocolate Point,0180,Kitten,Copper,"
           "GC Sire Name,CH Dam Name,Jane Smith,Jane Smith,12 Oak Street,Springfield,IL,62701,(217) 555-1234,"
           "jane@example.com,,,,Bring a blue cushion,yes,no,no,no,yes,First,$50.00,no,no\n"
           "2001-04-02 09:05,Lady Lynx,0181-034567,1997-02-28,Female,Birman,Seal Lynx Point,0181,Grand Champion,Blue,"
           "CH Tom,GC Tabby,Bob Jones,Bob Jones,4 Elm Road,Dayton,OH,45402,(937) 555-9876,,,,,,no,no,no,no,yes,Second,"
           "$35.00,no,no\n"
           "2001-04-02 09:10,Spayed Sue,0381-045678,1996-07-04,Spay,Maine Coon,,0381,Premier,Gold,PR Abe,PR Eve,"
           "Bob Jones,Bob Jones,4 Elm Road,Dayton,OH,45402,(937) 555-9876,,,,,,no,no,no,no,yes,Second,$30.00,no,no\n";
    for (int n = 1; n <= 17; ++n)
        csv << Format(
            "2001-04-03 10:%02d,Blue Moon %d,0106-%06d,2000-01-05,Male,Solid Color Persian,Blue,0106,Open,"
            "Copper,%s,Blue Dam,,Owner%c Person%d,%d Lake Road,Toledo,OH,43601,(419) 555-%04d,"
            "owner%d@example.net,,,,,no,no,no,no,yes,First,$50.00,no,no\n",
            n, n, 300000 + n, n == 7 ? "" : "GC Blue Sire", 'A' + n, n, n, 1000 + n, n);
    return csv.str();
}

TEST_F(ImportX11, TwentyRowsOfTheTemplateReviewedAndSavedThroughTheForm) {
    CTempDir::WriteFile(m_dir.File("twenty.csv"), TwentyRows());
    {
        CImportSession staging(m_ui->App());
        std::string error;
        ASSERT_TRUE(staging.Open(error)) << error;
        const CStageResult staged = staging.Stage(m_dir.File("twenty.csv"), "", EDateOrder::Unknown);
        ASSERT_TRUE(staged.ok) << staged.error;
        ASSERT_EQ(staged.added, 20);
    }
    CRoskDoc& document = View().Document();

    // Shift+F8: the staging list on the first row. The three matched rows
    // are looked at field by field and accepted; then every new one, and
    // Save All Clean.
    std::vector<QStringList> reviewed;
    auto seen = std::make_shared<QString>();
    OnImportList([&reviewed, seen](CImportDlgWidget& list) {
        for (int row = 0; row < 3; ++row) {
            reviewed.push_back(Differing(list));
            // Accept goes on to the next row once the key has arrived.
            XdoTool({"key", "alt+a"});
            for (int wait = 0; wait < 40 && list.Rows()->currentRow() == row; ++wait) QTest::qWait(50);
        }
        XdoTool({"key", "alt+n"});
        AnswerBox("9 imported entries saved. Row 10 is on the form for you to check and save:\nNo Sire", "Return",
                  seen);
        XdoTool({"key", "alt+c"});
    });
    XdoTool({"key", "shift+F8"});
    for (int wait = 0; wait < 40 && !m_window->isActiveWindow(); ++wait) QTest::qWait(50);
    QTest::qWait(200);
    EXPECT_EQ(reviewed,
              (std::vector<QStringList>{{"Note"}, {"Color", "Class", "Entry type"}, {"Breed", "Entry type"}}));
    EXPECT_EQ(*seen, "9 imported entries saved. Row 10 is on the form for you to check and save:\nNo Sire");
    ASSERT_EQ(document.Entries().Size(), 8u + 6u);

    // Row 10 on the form: Save stops on the sire, the clerk types it.
    ASSERT_EQ(View().Field(1).Text(), "Blue Moon 7");
    EXPECT_EQ(SaveAnswering("No Sire\nType the sire's name in SIRE.", "Return"),
              "No Sire\nType the sire's name in SIRE.");
    ASSERT_EQ(View().CurrentField(), 11);
    Type("gc blue sire");
    XdoTool({"key", "F3"});
    ASSERT_FALSE(View().IsFormModified());
    ASSERT_EQ(document.Entries().Size(), 8u + 7u);

    // Shift+F8 and Save All Clean again for the rest, then File Save.
    OnImportList([](CImportDlgWidget&) { XdoTool({"key", "alt+c"}); });
    XdoTool({"key", "shift+F8"});
    for (int wait = 0; wait < 40 && !m_window->isActiveWindow(); ++wait) QTest::qWait(50);
    QTest::qWait(200);
    EXPECT_EQ(m_window->StatusText(), "10 imported entries saved.");
    XdoTool({"key", "ctrl+s"});
    QTest::qWait(200);

    CCatList entries;
    ReadBack(entries);
    ASSERT_EQ(entries.Size(), 8u + 17u);
    for (int n = 1; n <= 17; ++n) {
        const CCat* cat = entries.FindByRegistration(106, 300000 + n);
        ASSERT_NE(cat, nullptr) << n;
        EXPECT_EQ(std::string(cat->Name()), Format("Blue Moon %d", n));
        EXPECT_EQ(std::string(cat->Sire()), "GC Blue Sire") << n;
        EXPECT_EQ(std::string(cat->DateReceived()), "04-03-01") << n;
    }
    // The matched cats keep what the clerk keyed; what the show lacked came
    // from the form.
    EXPECT_EQ(std::string(entries.At(0).Note()), "Bring a red cushion");
    EXPECT_EQ(entries.At(2).CompetitiveClass(), EClass::Champion);
}

}  // namespace

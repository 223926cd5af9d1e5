// The check-in desk in the real window: the Show Day menu freezes the
// numbers, Check-In takes typed numbers and the desk's keys, and what the
// keys did is in the show's journal.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <sstream>

#include "app_window.h"
#include "modal_dialogs.h"

namespace {

// Runs the check-in desk through the menu commands on the copied show. The numbers are frozen
// first; then a handler set up in advance types into the modal dialog and copies out what its
// labels and list show. Once the dialog has closed, those texts are checked, and the show's
// journal is read back to see which key presses left a line.
class CheckInWidgetTest : public AppWindowTest {};

// Reduces each journal line to its kind, catalog number and old mark, in file order. In "absent 3
// " the two closing spaces are the joining one and an old mark stored as a single space.
std::vector<std::string> JournalKinds(const std::string& path) {
    std::vector<std::string> kinds;
    std::istringstream in(CTempDir::ReadFile(path));
    for (std::string line; std::getline(in, line);) {
        // number|time|clerk|kind|catalog|registration|old|new|...
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
        // Leaves out lines too short to be a journal entry, and keeps the indexes below in range.
        if (fields.size() < 8) continue;
        kinds.push_back(fields[3] + " " + fields[4] + " " + fields[6]);
    }
    return kinds;
}

TEST_F(CheckInWidgetTest, TheDeskMarksByKeyAndCorrectsWithF2) {
    Command("&Freeze Catalog Numbers")->trigger();
    // Filled inside the handler and checked after the dialog has closed.
    QString counts, notSeen, refused;
    OnNextModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Check-In");
        auto* number = dialog.findChild<QLineEdit*>("number");
        ASSERT_NE(number, nullptr);
        ASSERT_EQ(Focused(dialog), number);
        QTest::keyClicks(number, "3");
        EXPECT_FALSE(dialog.findChild<QLabel*>("cat")->text().isEmpty());
        // The letter marks the entry and isn't typed into the field, which is emptied for the next
        // number.
        QTest::keyClick(number, Qt::Key_A);
        EXPECT_EQ(number->text(), "");
        QTest::keyClicks(number, "1");
        // Return marks the entry present, and must not close the dialog as a default button would.
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // A second mark of 3 by mistake is refused; F2 corrects the number
        // typed, or with none the last one marked.
        QTest::keyClicks(number, "3");
        QTest::keyClick(number, Qt::Key_P);
        refused = dialog.findChild<QLabel*>("message")->text();
        QTest::keyClick(number, Qt::Key_F2);
        EXPECT_TRUE(dialog.findChild<QLabel*>("mark")->text().endsWith("(correcting)"));
        // While correcting, the same key that was refused above is accepted.
        QTest::keyClick(number, Qt::Key_P);
        EXPECT_EQ(number->text(), "");
        QTest::keyClick(number, Qt::Key_F2);
        EXPECT_EQ(number->text(), "3");
        QTest::keyClick(number, Qt::Key_W);
        counts = dialog.findChild<QLabel*>("counts")->text();
        auto* list = dialog.findChild<QListWidget*>("notSeen");
        for (int row = 0; row < list->count(); ++row) notSeen += list->item(row)->text() + " ";
        // Closes the dialog, so that the menu command below returns.
        QTest::keyClick(number, Qt::Key_Escape);
    });
    Command("&Check-In...")->trigger();
    EXPECT_EQ(refused, "Entry 3 is marked absent already: press F2 to correct its mark.");
    // Entry 1 is present and entry 3 ended as withdrawn after absent and present, which leaves
    // five of the seven not seen.
    EXPECT_EQ(counts, "Present: 1  Absent: 0  Withdrawn: 1  Not yet seen: 5");
    EXPECT_EQ(notSeen.split(' ', Qt::SkipEmptyParts).size(), 5);
    EXPECT_FALSE(notSeen.startsWith("1 ") || notSeen.contains(" 1 ") || notSeen.contains("3 "));
    // Five lines for the freeze and four marks: the refused one left none, and each correction
    // names the mark it replaced.
    EXPECT_EQ(JournalKinds(m_dir.File("show.day")),
              (std::vector<std::string>{"frozen 0  ", "absent 3  ", "present 1  ", "present 3 absent",
                                        "withdrawn 3 present"}));
}

}  // namespace

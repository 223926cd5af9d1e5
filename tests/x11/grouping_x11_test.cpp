// F6 with other owners' entries waiting asks before it groups them under
// the first owner's exhibitor number; the keys answer No and close the
// exhibitor's window, and nobody was put under another's number.
#include "app/document.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using GroupingX11 = WindowX11;

TEST_F(GroupingX11, F6AsksBeforeGroupingOtherOwners) {
    CRoskView& view = View();
    for (const char* reg : {"0180-012345", "0181-034567"}) {
        Type(reg);
        XdoTool({"key", "Tab", "F4"});
    }
    ASSERT_EQ(view.ConfirmList().Size(), 2u);
    Type("0381-045678");
    XdoTool({"key", "Tab"});
    view.GoToField(22);
    Type("x");

    auto seen = std::make_shared<QStringList>();
    AnswerEach({{"Is Form signed?", "y"},
                {"Group 2 owners under Jane Smith's exhibitor number?", "n"},
                {"Exhibitor Information", "Escape"}},
               seen);
    XdoTool({"key", "F6"});
    for (int wait = 0; wait < 100 && seen->size() < 3; ++wait) QTest::qWait(50);
    EXPECT_EQ(*seen, QStringList({"Is Form signed?", "Group 2 owners under Jane Smith's exhibitor number?",
                                  "Exhibitor Information"}));
    EXPECT_EQ(view.ConfirmList().Size(), 3u);
    // Numbering for the exhibitor's window gives each owner a number of
    // their own: Bob Jones's entries are not under Jane Smith's.
    const int jane = view.ConfirmList().At(0).ExhibitorNumber();
    EXPECT_NE(view.ConfirmList().At(1).ExhibitorNumber(), jane);
    EXPECT_NE(view.ConfirmList().At(2).ExhibitorNumber(), jane);
}

}  // namespace

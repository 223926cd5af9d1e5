// A Save check that puts the clerk on a field selects its text, and the
// message box closing (the window active again) keeps it selected: the
// correction typed replaces the text instead of joining it. Real X keys
// answer the boxes and type the corrections.
#include <string>

#include "app/document.h"
#include "model/money.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;
using CheckCorrectionsX11 = WindowX11;

// A champion keyed without its registration serial, its dam or its fees:
// each check stops on its field, the clerk types the right text at once,
// and the entry saved holds what was typed.
TEST_F(CheckCorrectionsX11, EachCorrectionTypedAfterACheckReplacesTheFieldsText) {
    CRoskView& view = View();
    const size_t entries = view.Document().Entries().Size();
    Type("0101-");
    XdoTool({"key", "Tab"});
    Type("felix");
    XdoTool({"key", "Tab"});
    Type("010200");
    XdoTool({"key", "Tab"});
    Type("gc sire");
    XdoTool({"key", "Tab", "Tab", "Tab"});
    Type("614555-0000");
    XdoTool({"key", "Tab"});
    ASSERT_EQ(view.Field(15).Text(), "Carol Clerk");
    XdoTool({"key", "alt+m", "l", "c"});
    ASSERT_EQ(view.ClassField(), 53);
    XdoTool({"key", "F9"});

    struct Case {
        const char* message;
        const char* answer;
        int field;
        const char* shownBefore;
        const char* typed;
        const char* shownAfter;
    };
    const Case cases[] = {
        {"No Registration #, one is required.", "Return", 2, "0101-", "0101-000555", "0101-000555"},
        {"No Dam\nType the dam's name in DAM.", "Return", 12, "", "ch dam", "ch dam"},
        {"No Fees. Is this OK?", "n", 102, "$0.00", "60", "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SaveAnswering(c.message, c.answer), c.message);
        ASSERT_EQ(view.CurrentField(), c.field);
        EXPECT_EQ(view.Field(c.field).Text(), c.shownBefore);
        Type(c.typed);
        EXPECT_EQ(view.Field(c.field).Text(), c.shownAfter);
    }
    XdoTool({"key", "F3"});
    ASSERT_FALSE(view.IsFormModified());
    ASSERT_EQ(view.Document().Entries().Size(), entries + 1);
    const CCat& saved = view.Document().Entries().At(entries);
    EXPECT_EQ(saved.RegistrationSerial(), 555);
    EXPECT_EQ(std::string(saved.Dam()), "CH Dam");
    EXPECT_EQ(saved.Paid(), CMoney::FromCents(6000));
    EXPECT_EQ(view.Field(2).Text(), "0101-000555");
    EXPECT_EQ(view.Field(102).Text(), "$60.00");

    // File, Save; the file read back holds the entry as corrected.
    XdoTool({"key", "ctrl+s"});
    ASSERT_FALSE(view.Document().IsModified());
    CCatList read;
    ReadBack(read);
    ASSERT_EQ(read.Size(), entries + 1);
    EXPECT_EQ(read.At(entries).RegistrationSerial(), 555);
    EXPECT_EQ(std::string(read.At(entries).Dam()), "CH Dam");
    EXPECT_EQ(read.At(entries).Paid(), CMoney::FromCents(6000));
}

// The check that stops on the field the clerk pressed F3 in selects its
// text too: Paid typed as $0.00 and corrected at once.
TEST_F(CheckCorrectionsX11, TheFieldTheClerkSavedFromIsSelectedToo) {
    CRoskView& view = View();
    Type("0101-000300");
    XdoTool({"key", "Tab"});
    Type("felix");
    XdoTool({"key", "Tab"});
    Type("010200");
    XdoTool({"key", "Tab"});
    Type("gc sire");
    XdoTool({"key", "Tab"});
    Type("ch dam");
    XdoTool({"key", "Tab", "Tab"});
    Type("614555-0000");
    XdoTool({"key", "Tab"});
    XdoTool({"key", "alt+m", "l", "c"});
    XdoTool({"key", "F9"});
    view.GoToField(102);
    QTest::qWait(50);
    Type("0");
    EXPECT_EQ(SaveAnswering("No Fees. Is this OK?", "n"), "No Fees. Is this OK?");
    ASSERT_EQ(view.CurrentField(), 102);
    Type("25");
    EXPECT_EQ(view.Field(102).Text(), "25");
    XdoTool({"key", "F3"});
    ASSERT_FALSE(view.IsFormModified());
    ASSERT_NE(view.SavedEntry(), nullptr);
    EXPECT_EQ(view.SavedEntry()->Paid(), CMoney::FromCents(2500));
}

}  // namespace

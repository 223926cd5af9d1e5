// The keys and clicks every edit box answers to: Ctrl+A, Shift+Home and
// Shift+End select, Home and End drop the selection, Ctrl+Z takes back the
// field's last edit, and a click into a field selects its text as Tab does.
#include <gtest/gtest.h>

#include <string>

#include "form/form_view.h"
#include "model/money.h"
#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// The breeder's field (13) holds "Ann Lee" and has the caret; the script
// follows; what the field shows and what a copy of its selection gives.
struct CEditCase {
    const char* keys;
    const char* text;
    const char* selected;
};

TEST(EditHabits, SelectionKeysAndUndoInOneField) {
    const CEditCase cases[] = {
        // Entering selects; Home and End end the selection.
        {"", "Ann Lee", "Ann Lee"},
        {"{End}", "Ann Lee", ""},
        {"{Home}x", "xAnn Lee", ""},
        // Ctrl+A selects the whole text again; typing replaces it.
        {"{End}{Ctrl+A}Bo", "Bo", ""},
        {"{End}{Ctrl+A}", "Ann Lee", "Ann Lee"},
        // Shift+Home and Shift+End select from the caret.
        {"{End}{Left}{Left}{Left}{Shift+Home}", "Ann Lee", "Ann "},
        {"{Home}{Right}{Right}{Right}{Right}{Shift+End}", "Ann Lee", "Lee"},
        {"{End}{Shift+Left}{Shift+Home}", "Ann Lee", "Ann Lee"},
        // Ctrl+Z: a run of typing is one edit, so is Esc's wipe and a cut.
        {"{End} Jr{Ctrl+Z}", "Ann Lee", ""},
        {"{End} Jr{Backspace}{Ctrl+Z}", "Ann Lee Jr", ""},
        {"{Esc}{Ctrl+Z}", "Ann Lee", "Ann Lee"},
        {"Bob{Ctrl+Z}", "Ann Lee", "Ann Lee"},
        {"{Delete}{Ctrl+Z}", "Ann Lee", "Ann Lee"},
        {"{Home}{Delete}{Ctrl+Z}", "Ann Lee", ""},
        // A second Ctrl+Z brings the edit again.
        {"{Esc}{Ctrl+Z}{Ctrl+Z}", "", ""},
        // Nothing to take back in a field just entered.
        {"{Ctrl+Z}", "Ann Lee", "Ann Lee"},
    };
    for (const CEditCase& c : cases) {
        SCOPED_TRACE(c.keys);
        CFormKeys form;
        form.View().GoToField(13);
        form.Keys("Ann Lee{Tab}{Shift+Tab}");
        ASSERT_EQ(form.Current(), 13);
        form.Keys(c.keys);
        EXPECT_EQ(form.Text(13), c.text);
        form.Host().SetClipboardText("");
        form.Keys("{Ctrl+C}");
        EXPECT_EQ(form.Host().ClipboardText(), c.selected);
        EXPECT_EQ(form.Current(), 13);
    }
}

// Undo goes with the field: after leaving and coming back there is no
// edit to take back, and Ctrl+A types no control character.
TEST(EditHabits, UndoEndsWithTheFieldAndCtrlAIsNoCharacter) {
    CFormKeys form;
    form.View().GoToField(13);
    const std::vector<std::string> log = form.Keys("Ann Lee{Ctrl+A}{Tab}{Shift+Tab}{Ctrl+Z}");
    for (const std::string& line : log) EXPECT_EQ(line.find("unknown char"), std::string::npos) << line;
    EXPECT_EQ(form.Text(13), "Ann Lee");
    EXPECT_FALSE(form.View().IsCommandEnabled(EFormCommand::Undo));
    form.Keys("{Esc}");
    EXPECT_TRUE(form.View().IsCommandEnabled(EFormCommand::Undo));
    // What Ctrl+Z brought back is what the entry keeps.
    form.Keys("{Ctrl+Z}{Tab}");
    EXPECT_EQ(std::string(form.View().WorkingEntry().Breeder()), "Lee, Ann");
}

// A click into Paid selects "$0.00": 30 typed is $30.00, not $300.00.
// A drag from the click still selects from where the button went down.
TEST(EditHabits, AClickIntoAFieldSelectsItsText) {
    CFormKeys form;
    form.Keys("{click 102}30{Tab}");
    EXPECT_EQ(form.Text(102), "$30.00");
    EXPECT_EQ(form.View().WorkingEntry().Paid(), CMoney::FromCents(3000));

    form.View().GoToField(13);
    form.Keys("abcdef{Tab}");
    CRoskView& view = form.View();
    const CRect& r = view.Field(13).TextRect();
    const int y = r.top + 2;
    view.MouseDown(r.left + 1, y, EMouseButton::Left);
    EXPECT_EQ(view.Field(13).Anchor(), 0);
    EXPECT_EQ(view.Field(13).Caret(), 6);
    const int third = r.left + view.Field(13).WidthOf(0, 3);
    view.MouseMove(third, y);
    view.MouseUp(third, y);
    form.Keys("{Ctrl+C}");
    EXPECT_EQ(form.Host().ClipboardText(), "Abc");
}

}  // namespace

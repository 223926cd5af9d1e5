// The mouse on the form, and the form's life around the show it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// SAVE and CONFIRM must both stop on this check when only a cat's name has been typed. The click
// table compares the whole message text, so the heading line and the newline count too.
constexpr const char* kNoColorClass =
    "No Color Class\nType the registration number, or the color class in COLOR CLASS #.";

// At SXGA the recording's field font advances 12 units a character.
constexpr int kCharWidth = 12;

// Both clicks land on the same point. The first one enters field 13, which the Tab had left, and
// the second finds it already current, so only the second places the caret by position.
TEST(FormMouse, ClickPlacesTheCaretAndADragSelects) {
    CFormKeys form(4);
    form.View().GoToField(13);
    form.Keys("abcdef{Tab}");
    CRoskView& view = form.View();
    const CRect& r = view.Field(13).TextRect();
    const int y = r.top + 5;
    // A click into the field selects its text as Tab does; typing replaces it.
    form.Keys(Format("{click %d,%d}", r.left + 2 * kCharWidth + 7, y));
    EXPECT_EQ(form.Current(), 13);
    // Anchor 0 and caret 6 span all of "abcdef": on entering a field the place of the click does
    // not matter.
    EXPECT_EQ(view.Field(13).Anchor(), 0);
    EXPECT_EQ(view.Field(13).Caret(), 6);
    // A click just right of the middle of the third character puts the caret after it.
    form.Keys(Format("{click %d,%d}", r.left + 2 * kCharWidth + 7, y));
    // The click is 2 * 12 + 7 = 31 units into the text. The third character runs from 24 to 36
    // with its middle at 30, so the caret goes to 3 and not 2.
    EXPECT_EQ(view.Field(13).Caret(), 3);
    EXPECT_FALSE(view.Field(13).HasSelection());

    // The drag runs from 1 to 4 * 12 + 1 = 49 units, from before the first character to just past
    // the fourth. The mouse is captured on the press and must be given back on the release.
    view.MouseDown(r.left + 1, y, EMouseButton::Left);
    EXPECT_TRUE(form.Host().MouseCaptured());
    view.MouseMove(r.left + 4 * kCharWidth + 1, y);
    EXPECT_EQ(form.Host().Cursor(), ECursor::IBeam);
    view.MouseUp(r.left + 4 * kCharWidth + 1, y);
    EXPECT_FALSE(form.Host().MouseCaptured());
    // Edit/Copy reads the selection the drag left, so the clipboard text shows exactly which four
    // characters were covered.
    form.Keys("{menu Edit/Copy}");
    EXPECT_EQ(form.Host().ClipboardText(), "Abcd");  // stored capitalised
}

// The pressed look and the button that holds the mouse are separate states. Leaving the frame ends
// only the look, so coming back shows the button pressed again without a new press.
TEST(FormMouse, AButtonIsDrawnPressedOnlyWhileThePointerIsOverIt) {
    CFormKeys form;
    CRoskView& view = form.View();
    const CRect& f = view.Field(64).Frame();
    const int x = (f.left + f.right) / 2, y = (f.top + f.bottom) / 2;
    view.MouseDown(x, y, EMouseButton::Left);
    EXPECT_TRUE(view.Field(64).Pressed());
    // Only y leaves the frame here, by 40 units below its bottom edge, while x stays at the
    // middle.
    view.MouseMove(x, f.bottom + 40);
    EXPECT_FALSE(view.Field(64).Pressed());
    EXPECT_EQ(form.Host().Cursor(), ECursor::Arrow);
    view.MouseMove(x, y);
    EXPECT_TRUE(view.Field(64).Pressed());
    view.MouseUp(x, f.bottom + 40);  // released elsewhere: no action
    EXPECT_FALSE(view.Field(64).Pressed());
    // Zero means that no button holds the mouse. The release must reset it even when it comes
    // outside the frame, or a later move over the button could show it pressed again.
    EXPECT_EQ(view.PressedField(), 0);
}

// The form gets a looked-up number, a name and a third field first, so that CLEAR has typed and
// filled text to remove. It must also lower the modified flag and put the clerk back on field 2.
TEST(FormMouse, ClearButtonEmptiesTheEntryFields) {
    CFormKeys form;
    form.Keys("0101{Tab}felix{click 16}614");
    EXPECT_TRUE(form.View().IsFormModified());
    form.Keys("{click 63}");
    EXPECT_EQ(form.Text(1), "");
    EXPECT_EQ(form.Text(2), "");
    EXPECT_EQ(form.Text(44), "x");  // the send-to mark is not an entry field
    EXPECT_EQ(form.Current(), 2);
    EXPECT_FALSE(form.View().IsFormModified());
}

// The menu depends on the field under the pointer: the current field with a selection offers Copy,
// another field has its clipboard items off, and a display-only field opens help instead.
TEST(FormMouse, RightButtonOpensTheClipboardMenuOrHelp) {
    CFormKeys form;
    // Typing on a new form goes into field 2. Three steps left with Shift select all of "abc",
    // which the field holds as "ABC".
    form.Keys("abc{Shift+Left}{Shift+Left}{Shift+Left}");
    CRoskView& view = form.View();
    const CRect& r = view.Field(2).Frame();
    // The choice counts from zero and must be queued before the press, because the menu is shown
    // and answered inside MouseDown.
    form.Host().QueuePopupChoice(1);  // "&Copy"
    view.MouseDown(r.left + 3, r.top + 3, EMouseButton::Right);
    ASSERT_EQ(form.Host().Popups().size(), 1u);
    const CRecordedPopup& popup = form.Host().Popups()[0];
    EXPECT_EQ(popup.y, r.top + 3 - 20);
    EXPECT_EQ(popup.items[0].text, "Cu&t");
    EXPECT_TRUE(popup.items[1].enabled);
    EXPECT_EQ(form.Host().ClipboardText(), "ABC");
    // On another field the clipboard items are off; on a display-only one, help.
    const CRect& other = view.Field(1).Frame();
    view.MouseDown(other.left + 3, other.top + 3, EMouseButton::Right);
    // Field 2 still has its selection, but the press is on field 1, so Cut stays off.
    EXPECT_FALSE(form.Host().Popups()[1].items[0].enabled);
    EXPECT_FALSE(form.Host().Popups()[1].items[2].enabled);
    const CRect& sex = view.Field(6).Frame();
    view.MouseDown(sex.left + 3, sex.top + 3, EMouseButton::Right);
    // The help topic is 0x22000 plus the field number, 0x22006 for field 6. A list of exactly one
    // topic also shows that the two earlier presses opened no help.
    EXPECT_EQ(form.Host().HelpTopics(), (std::vector<int>{0x22000 + 6}));
}

// The form holds a looked-up entry, an unsaved name and a line in the confirm list before the
// reload. All of them belong to the old show and must be gone afterwards.
TEST(FormLife, AShowChangedOnDiskIsReloadedWhenTheClerkAgrees) {
    CFormKeys form;
    form.Keys("0101{Tab}felix");
    form.View().ConfirmList().Append(form.View().WorkingEntry());
    // Five seconds ahead makes the file's time differ from the one it had when opened, even where
    // file times are coarse.
    std::filesystem::last_write_time(form.ShowPath(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    // Clearing the log leaves only what the activation causes, so it can be compared whole. The
    // answer is queued first because the question is asked during OnActivateView.
    form.Host().ClearLog();
    form.Host().QueueAnswer(EAnswer::Yes);
    form.View().OnActivateView(true);
    EXPECT_EQ(form.Host().Log(), (std::vector<std::string>{"message=Show data file has been changed. Reload?",
                                                           "answer=yes", "status=No entries waiting to be printed."}));
    EXPECT_EQ(form.Text(1), "");
    EXPECT_EQ(form.Current(), 2);
    EXPECT_TRUE(form.View().ConfirmList().IsEmpty());
    EXPECT_FALSE(form.View().IsFormModified());
}

// Every mouse action of the form: a click released on the field, with Shift
// where the action reads it, after a few keys to set the form up.
TEST(FormMouse, EveryFieldDoesItsActionWhenClicked) {
    struct CRow {
        const char* what;
        int field;
        const char* setUp;
        bool shift;
        std::function<void(CFormKeys&)> check;
    };
    // The returned check outlives this call, so it must capture the field and the text by value.
    auto text = [](int field, const char* expected) {
        return [=](CFormKeys& form) { EXPECT_EQ(form.Text(field), expected) << field; };
    };
    // The breed and color lists leave the clerk on the clicked field, so those rows pass 9 and 10;
    // the other dialogs end on the default field. The ASSERT returns from the lambda on failure,
    // which keeps back() off an empty list.
    auto dialog = [](const char* title, int current = kFirstCycleField) {
        return [=](CFormKeys& form) {
            ASSERT_FALSE(form.Host().Dialogs().empty());
            EXPECT_EQ(form.Host().Dialogs().back(), title);
            EXPECT_EQ(form.Current(), current);
        };
    };
    // Checks in the table hold a reference to this list, so it is declared before them and must
    // live as long as they do.
    std::vector<std::string> reports;
    const CRow rows[] = {
        {"sex: male and female swap", 6, "0102-{Tab}", false,
         [](CFormKeys& form) {
             // The swap changes the number along with the sex: 0102- becomes 0103-. With Shift, in
             // the next row, the number stays as it was.
             EXPECT_EQ(form.Text(6), "Female");
             EXPECT_EQ(form.Text(2), "0103-");
         }},
        {"sex with Shift: intact and altered swap", 6, "0102-{Tab}", true,
         [](CFormKeys& form) {
             EXPECT_EQ(form.Text(6), "Neuter");
             EXPECT_EQ(form.Text(2), "0102-");
         }},
        {"sex of a registered champion stays", 6, "0102-000777{Tab}{menu Form/Class/Champion}", false, text(6, "Male")},
        {"breed", 9, "", false, dialog("Breeds", 9)},
        {"color", 10, "", false, dialog("Colors", 10)},
        {"double cage", 30, "", false, text(30, "XXX")},
        {"end of row", 33, "", false, text(33, "XXX")},
        {"signature", 34, "{click 15}ann lee{Tab}", false, text(34, "Ann Lee")},
        {"region", 38, "", false, [](CFormKeys& form) { EXPECT_EQ(form.View().RegionField(), 38); }},
        {"send to agent", 45, "", false,
         [](CFormKeys& form) {
             EXPECT_EQ(form.Text(45), "x");
             EXPECT_EQ(form.Text(44), "");
         }},
        {"kitten", 47, "", false, [](CFormKeys& form) { EXPECT_EQ(form.View().ClassField(), 47); }},
        {"household pet on an empty form", 48, "", false,
         [](CFormKeys& form) {
             // With no color class typed, the click supplies 0892- and a class code with it. The
             // next row shows that a color class already on the form is kept.
             EXPECT_EQ(form.Text(2), "0892-");
             EXPECT_EQ(form.View().ClassField(), 48);
             EXPECT_NE(form.View().WorkingEntry().ClassCode(), 0);
             EXPECT_TRUE(form.View().IsFormModified());
         }},
        {"household pet with a color class", 48, "0102-{Tab}", false,
         [](CFormKeys& form) {
             EXPECT_EQ(form.Text(2), "0102-");
             EXPECT_EQ(form.View().ClassField(), 48);
         }},
        {"novice", 61, "", false, [](CFormKeys& form) { EXPECT_EQ(form.View().ClassField(), 61); }},
        {"first entry", 89, "", false, text(102, "$50.00")},
        {"club", 94, "", false, text(94, "x")},
        {"substitution", 101, "", false, text(101, "x")},
        {"CLEAR", 63, "{click 1}felix", false, text(1, "")},
        {"SAVE", 64, "{click 1}felix", false,
         [](CFormKeys& form) { EXPECT_EQ(form.Host().Messages().back().text, kNoColorClass); }},
        {"CONFIRM", 65, "{click 1}felix", false,
         [](CFormKeys& form) { EXPECT_EQ(form.Host().Messages().back().text, kNoColorClass); }},
        {"CATS", 67, "", false, dialog("Entries in Show")},
        {"OWNERS", 68, "", false, dialog("Owners")},
        {"total entries: the summary", 79, "", false,
         [&](CFormKeys&) { EXPECT_EQ(reports, (std::vector<std::string>{"summary"})); }},
        {"total paid: the funds", 87, "", false,
         [&](CFormKeys&) { EXPECT_EQ(reports, (std::vector<std::string>{"funds"})); }},
        {"a count does nothing", 69, "", false,
         [&](CFormKeys& form) {
             EXPECT_TRUE(reports.empty());
             EXPECT_FALSE(form.View().IsFormModified());
         }},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A new form for each row keeps marks, dialogs and messages of one click out of the next
        // row's check.
        CFormKeys form;
        reports.clear();
        // The panel's reports are caught here as plain words, and the output must be set before
        // the click that asks for one.
        form.View().SetPanelReportOutput([&](CRoskView::EPanelReport report) {
            reports.push_back(report == CRoskView::EPanelReport::Summary ? "summary" : "funds");
        });
        form.Keys(row.setUp);
        // Shift goes down only after the set-up keys and comes up right after the click, so the
        // click alone reads it.
        form.Host().SetShift(row.shift);
        form.Keys(Format("{click %d}", row.field));
        form.Host().SetShift(false);
        row.check(form);
    }
}

}  // namespace

// The mouse on the form, and the form's life around the show it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// At SXGA the recording's field font advances 12 units a character.
constexpr int kCharWidth = 12;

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
    EXPECT_EQ(view.Field(13).Anchor(), 0);
    EXPECT_EQ(view.Field(13).Caret(), 6);
    // A click just right of the middle of the third character puts the caret after it.
    form.Keys(Format("{click %d,%d}", r.left + 2 * kCharWidth + 7, y));
    EXPECT_EQ(view.Field(13).Caret(), 3);
    EXPECT_FALSE(view.Field(13).HasSelection());

    view.MouseDown(r.left + 1, y, EMouseButton::Left);
    EXPECT_TRUE(form.Host().MouseCaptured());
    view.MouseMove(r.left + 4 * kCharWidth + 1, y);
    EXPECT_EQ(form.Host().Cursor(), ECursor::IBeam);
    view.MouseUp(r.left + 4 * kCharWidth + 1, y);
    EXPECT_FALSE(form.Host().MouseCaptured());
    form.Keys("{menu Edit/Copy}");
    EXPECT_EQ(form.Host().ClipboardText(), "Abcd");  // stored capitalised
}

TEST(FormMouse, AButtonIsDrawnPressedOnlyWhileThePointerIsOverIt) {
    CFormKeys form;
    CRoskView& view = form.View();
    const CRect& f = view.Field(64).Frame();
    const int x = (f.left + f.right) / 2, y = (f.top + f.bottom) / 2;
    view.MouseDown(x, y, EMouseButton::Left);
    EXPECT_TRUE(view.Field(64).Pressed());
    view.MouseMove(x, f.bottom + 40);
    EXPECT_FALSE(view.Field(64).Pressed());
    EXPECT_EQ(form.Host().Cursor(), ECursor::Arrow);
    view.MouseMove(x, y);
    EXPECT_TRUE(view.Field(64).Pressed());
    view.MouseUp(x, f.bottom + 40);  // released elsewhere: no action
    EXPECT_FALSE(view.Field(64).Pressed());
    EXPECT_EQ(view.PressedField(), 0);
}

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

TEST(FormMouse, RightButtonOpensTheClipboardMenuOrHelp) {
    CFormKeys form;
    form.Keys("abc{Shift+Left}{Shift+Left}{Shift+Left}");
    CRoskView& view = form.View();
    const CRect& r = view.Field(2).Frame();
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
    EXPECT_FALSE(form.Host().Popups()[1].items[0].enabled);
    EXPECT_FALSE(form.Host().Popups()[1].items[2].enabled);
    const CRect& sex = view.Field(6).Frame();
    view.MouseDown(sex.left + 3, sex.top + 3, EMouseButton::Right);
    EXPECT_EQ(form.Host().HelpTopics(), (std::vector<int>{0x22000 + 6}));
}

TEST(FormLife, AShowChangedOnDiskIsReloadedWhenTheClerkAgrees) {
    CFormKeys form;
    form.Keys("0101{Tab}felix");
    form.View().ConfirmList().Append(form.View().WorkingEntry());
    std::filesystem::last_write_time(form.ShowPath(),
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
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

}  // namespace

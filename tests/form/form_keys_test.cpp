// The form as the clerk types on it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document.h"
#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// Every field the keyboard can reach, and some it cannot, with where Tab,
// Shift+Tab, Up and Down take the clerk from it.
TEST(FormKeyboard, EveryFieldMovesToItsNeighbours) {
    // The numbers after the field are given in the order Tab, Shift+Tab, Up, Down, so {5, 11, 4,
    // 4, 11} means that Tab and Down go from field 5 to 11, while Shift+Tab and Up go to 4.
    struct CRow {
        int field, tab, shiftTab, up, down;
    };
    // Up matches Shift+Tab in each row. Down matches Tab except in the rows for 6, 7, 9, 10, 30,
    // 44 and 89, where Tab goes to field 2 and the other three keys stay put. Going back is not
    // always the reverse of going forward: Tab leads from 14 to 29, but Shift+Tab from 29 leads to
    // 21.
    const CRow rows[] = {
        {1, 3, 2, 2, 3},      {2, 1, 2, 2, 1},         {3, 4, 1, 1, 4},         {4, 5, 3, 3, 5},
        {5, 11, 4, 4, 11},    {6, 2, 6, 6, 6},         {7, 2, 7, 7, 7},         {8, 11, 5, 5, 11},
        {9, 2, 9, 9, 9},      {10, 2, 10, 10, 10},     {11, 12, 8, 8, 12},      {12, 13, 11, 11, 13},
        {13, 16, 12, 12, 16}, {14, 29, 21, 21, 29},    {15, 18, 16, 16, 18},    {16, 17, 13, 13, 17},
        {17, 15, 16, 16, 15}, {18, 19, 17, 17, 19},    {19, 20, 18, 18, 20},    {20, 21, 19, 19, 21},
        {21, 14, 20, 20, 14}, {22, 23, 21, 21, 23},    {23, 24, 22, 22, 24},    {24, 25, 23, 23, 25},
        {25, 26, 24, 24, 26}, {26, 27, 25, 25, 27},    {27, 28, 26, 26, 28},    {28, 2, 27, 27, 2},
        {29, 62, 21, 21, 62}, {30, 2, 30, 30, 30},     {44, 2, 44, 44, 44},     {62, 22, 103, 103, 22},
        {89, 2, 89, 89, 89},  {102, 103, 29, 29, 103}, {103, 62, 102, 102, 62},
    };
    CFormKeys form;
    for (const CRow& row : rows) {
        const char* keys[] = {"{Tab}", "{Shift+Tab}", "{Up}", "{Down}"};
        const int expected[] = {row.tab, row.shiftTab, row.up, row.down};
        for (int k = 0; k < 4; ++k) {
            // Each key moves the clerk away, so the field is set again before the next one. The
            // assertion stops the test if that jump fails, because the moves checked after it
            // would start from the wrong field.
            form.View().GoToField(row.field);
            ASSERT_EQ(form.Current(), row.field);
            form.Keys(keys[k]);
            EXPECT_EQ(form.Current(), expected[k]) << "field " << row.field << " " << keys[k];
        }
    }
}

TEST(FormKeyboard, TabFollowsTheCycleFromTheRegistrationNumber) {
    // The list starts with the field after 2 and ends with 2 itself, so 25 Tabs come full circle.
    // Fields 8, 102 and 103 are absent: Tab leads out of them, but this round never enters them.
    const int cycle[] = {1, 3, 4, 5, 11, 12, 13, 16, 17, 15, 18, 19, 20, 21, 14, 29, 62, 22, 23, 24, 25, 26, 27, 28, 2};
    CFormKeys form;
    ASSERT_EQ(form.Current(), 2);
    for (int field : cycle) {
        form.Keys("{Tab}");
        EXPECT_EQ(form.Current(), field);
    }
    // Enter moves as Tab does; boxes 92 and 93 are never reached.
    form.Keys("{Enter}{Enter}");
    // The loop ended on field 2, so the first Enter goes to 1 and the second to 3.
    EXPECT_EQ(form.Current(), 3);
}

TEST(FormKeyboard, AutoAdvanceAndBackToPrevious) {
    CFormKeys form;
    // Two Tabs lead from field 2 through 1 to the month in field 3, where a single digit is not
    // yet enough to move on.
    form.Keys("{Tab}{Tab}0");
    EXPECT_EQ(form.Current(), 3);
    form.Keys("5");  // the second digit of the month goes straight on
    EXPECT_EQ(form.Current(), 4);
    form.Keys("12");
    EXPECT_EQ(form.Current(), 5);
    form.Keys("{Backspace}");  // empty birth year: back to the day, its last digit goes
    EXPECT_EQ(form.Current(), 4);
    EXPECT_EQ(form.Text(4), "1");
    // Stepping back took a digit from the day only; the month before it is untouched.
    EXPECT_EQ(form.Text(3), "05");

    form.View().GoToField(13);
    form.Keys("{Backspace}");  // an empty breeder stays where it is
    EXPECT_EQ(form.Current(), 13);

    form.View().GoToField(16);
    // The area code moves on at its third digit, so after two the clerk is still in field 16.
    form.Keys("61");
    EXPECT_EQ(form.Current(), 16);
    form.Keys("4");
    EXPECT_EQ(form.Current(), 17);
    EXPECT_EQ(form.Text(16), "614");
}

TEST(FormKeyboard, FieldsRefuseWhatTheyCannotHold) {
    struct CCase {
        int field;
        const char* keys;
        const char* text;
    };
    const CCase cases[] = {
        {20, "ohio", "OHI"},       // upper-case, three at most
        {5, "19x8", "198"},        // digits only
        {102, "$1a2.5", "$12.5"},  // money characters
        {7, "{Esc}", ""},          // Escape empties the field
        {13, "ab{Left}{Delete}", "a"},
        {13, "abc{Home}{Delete}{End}{Backspace}", "b"},
        {13, "ab{Left}{Left}{Left}x", "xab"},  // Left stops at the start
    };
    for (const CCase& c : cases) {
        // A new form for each case keeps the modified flag from being left over from an earlier
        // one.
        CFormKeys form;
        form.View().GoToField(c.field);
        // The leading Escape clears whatever the field holds at the start, so the expected text
        // comes from the case's keys alone. The case for field 7 types nothing but Escape, so
        // Escape by itself has to mark the form as modified.
        form.Keys(std::string("{Esc}") + c.keys);
        EXPECT_EQ(form.Text(c.field), c.text) << c.field << " " << c.keys;
        EXPECT_TRUE(form.View().IsFormModified());
    }
}

TEST(FormKeyboard, DisplayOnlyFieldsTakeOnlyTheMovingKeys) {
    CFormKeys form;
    form.View().GoToField(6);
    // Refused keys must leave no trace: the text stays empty, the clerk stays in the field and the
    // form does not count as modified.
    form.Keys("ab{Backspace}{Esc}{Delete}");
    EXPECT_EQ(form.Text(6), "");
    EXPECT_EQ(form.Current(), 6);
    EXPECT_FALSE(form.View().IsFormModified());
}

TEST(FormKeyboard, ReservedBarIsRefusedWithAMessage) {
    CFormKeys form;
    // Keys returns a log of what the form showed and how it was answered. The script gives no
    // answer here, and the log shows ok. The bar is dropped, but typing goes on after the message,
    // so the b still arrives.
    const auto log = form.Keys("a|b");
    EXPECT_EQ(log, (std::vector<std::string>{"message='|' is reserved and cannot be used in entry information.",
                                             "answer=ok"}));
    EXPECT_EQ(form.Text(2), "AB");
}

TEST(FormKeyboard, ControlCharactersShowTheirCode) {
    CFormKeys form;
    // Ctrl+Enter arrives as character 10, the line feed, and unlike plain Enter it does not move
    // to the next field.
    const auto log = form.Keys("{Ctrl+Enter}");
    EXPECT_EQ(log, (std::vector<std::string>{"status=unknown char, code = 10"}));
    EXPECT_EQ(form.Current(), 2);
}

// Selections made with Shift and the keys, and the clipboard commands.
TEST(FormClipboard, SelectionAndClipboardCases) {
    struct CCase {
        const char* name;
        int field;
        const char* clipboardBefore;
        const char* keys;
        const char* text;
        const char* clipboard;
    };
    // Replacing a selection, by typing or by pasting, puts the old text on the clipboard. In the
    // first case 05 moves on to the day, Shift+Tab comes back with the month selected, and the
    // letter cuts 05 before being refused itself, so the field ends up empty.
    const CCase cases[] = {
        {"entered month replaced by a refused letter", 3, "", "05{Shift+Tab}a", "", "05"},
        {"shift+left twice copies the last two", 13, "", "abcd{Shift+Left}{Shift+Left}{Ctrl+C}", "abcd", "cd"},
        {"left drops the selection after the second", 13, "", "abcd{Shift+Left}{Shift+Left}{Left}x", "abxcd", ""},
        {"shift+right from the start cuts the first", 13, "", "abcd{Home}{Shift+Right}{Ctrl+X}", "bcd", "a"},
        {"typing replaces the selection", 13, "", "abcd{Home}{Shift+Right}{Shift+Right}x", "xcd", "ab"},
        {"paste into upper-case drops the bar", 1, "a|bc", "{Ctrl+V}", "ABC", "a|bc"},
        {"paste into digits keeps the digits", 5, "12-34", "{Shift+Ins}", "1234", "12-34"},
        {"paste keeps the text after the caret", 13, "XY", "abcd{Left}{Left}{Ctrl+V}", "abXYcd", "XY"},
        {"paste over a selection", 13, "Z", "abcd{Shift+Left}{Ctrl+V}", "abcZ", "d"},
        {"shift+delete cuts, ctrl+ins copies", 13, "", "abcd{Shift+Left}{Ctrl+Ins}{Shift+Left}{Shift+Del}", "ab", "cd"},
        {"delete cuts a selection", 13, "", "abcd{Shift+Left}{Delete}", "abc", "d"},
        {"cut without a selection does nothing", 13, "old", "abcd{Ctrl+X}", "abcd", "old"},
        {"paste of nothing", 13, "", "ab{Ctrl+V}", "ab", ""},
    };
    for (const CCase& c : cases) {
        CFormKeys form;
        form.View().GoToField(c.field);
        // The clipboard is set even when the case starts with an empty one, so the final
        // comparison has a known starting point.
        form.Host().SetClipboardText(c.clipboardBefore);
        form.Keys(c.keys);
        EXPECT_EQ(form.Text(c.field), c.text) << c.name;
        EXPECT_EQ(form.Host().ClipboardText(), c.clipboard) << c.name;
    }
}

TEST(FormClipboard, PasteMayGrowATextPastItsTypedLimit) {
    CFormKeys form;
    form.View().GoToField(13);  // the breeder: 40 characters typed at most
    // Ten typed letters and 31 pasted characters would make 41, but the bar is dropped on the way
    // in, which leaves 40.
    form.Host().SetClipboardText(std::string(30, 'b') + "|");
    form.Keys("aaaaaaaaaa{Ctrl+V}");
    EXPECT_EQ(form.Text(13), std::string(10, 'a') + std::string(30, 'b'));
    // The text scrolled so that the caret at its end stays in the box.
    EXPECT_GT(form.View().Field(13).FirstVisible(), 0);
    form.Keys("{Home}");
    EXPECT_EQ(form.View().Field(13).FirstVisible(), 0);
}

TEST(FormClipboard, PasteEntryDataIsNotThereYet) {
    CFormKeys form;
    EXPECT_EQ(form.Keys("{menu Edit/Paste Entry Data...}"),
              (std::vector<std::string>{"message=Paste Entry not supported yet.", "answer=ok"}));
}

// Clear Form keeps each field's text as its previous text; Insert in the
// area code brings back the area code and the phone number.
TEST(FormKeyboard, InsertRecallsThePreviousEntrysPhone) {
    CFormKeys form;
    // The third digit of 614 moves on to field 17, so the rest of the digits land in the phone
    // number without a Tab between them.
    form.Keys("{click 16}614555-1234{Tab}");
    EXPECT_EQ(form.Current(), 15);
    // Clicking 63 clears the form and returns the clerk to field 2.
    form.Keys("{click 63}");
    EXPECT_EQ(form.Current(), 2);
    EXPECT_EQ(form.Text(16), "");
    form.Keys("{click 16}{Insert}");
    EXPECT_EQ(form.Text(16), "614");
    EXPECT_EQ(form.Text(17), "555-1234");
    // No owner was remembered: the clerk goes on to the owner's name.
    EXPECT_EQ(form.Current(), 15);
}

TEST(FormKeyboard, InsertWithoutPreviousTextDoesNothing) {
    CFormKeys form;
    form.Keys("{Tab}{Insert}");
    EXPECT_EQ(form.Current(), 1);
    EXPECT_EQ(form.Text(1), "");
}

TEST(FormScale, ChangingTheScaleKeepsTextsAndTheCurrentField) {
    CFormKeys form(1);
    // The month is left half typed on purpose, so that the scale changes happen in the middle of
    // an entry. Field 2 reads 0101- afterwards, with a hyphen that the script did not type.
    form.Keys("0101{Tab}felix{Tab}0");
    ASSERT_EQ(form.Current(), 3);
    // SXGA comes first and last, so the frame checked below is the one reached after passing
    // through the other scales.
    for (const char* scale : {"SXGA", "SVGA", "XGA", "VGA", "SXGA"}) {
        form.Keys(std::string("{menu Settings/Scaling/") + scale + "}");
        EXPECT_EQ(form.Text(2), "0101-") << scale;
        EXPECT_EQ(form.Text(1), "FELIX") << scale;
        EXPECT_EQ(form.Text(3), "0") << scale;
        EXPECT_EQ(form.Current(), 3) << scale;
    }
    EXPECT_EQ(form.View().Field(1).Frame(), (CRect{16, 24, 768, 50}));
    // The second digit completes the month and moves on to the day, which shows that the field
    // still accepts typing where it left off.
    form.Keys("5");
    EXPECT_EQ(form.Current(), 4);
}

TEST(FormHelp, TopicsByFieldNumber) {
    CFormKeys form;
    // F1 asks about the current field, 2. Shift+F1 asks about whatever is clicked next: field 64
    // gives a topic, while the click at 1200,20 adds none, so only two are recorded.
    form.Keys("{F1}{Shift+F1}{click 64}{Shift+F1}{click 1200,20}");
    EXPECT_EQ(form.Host().HelpTopics(), (std::vector<int>{0x22000 + 2, 0x22000 + 64}));
}

TEST(FormScript, RefusedScriptsSayWhere) {
    CFormKeys form;
    EXPECT_EQ(form.KeysError("ab\nc{Foo}"), "line 2, column 2: unknown key or command {Foo}");
    EXPECT_EQ(form.KeysError("{menu Form/Nothing}"), "line 1, column 1: no menu command Form/Nothing");
    EXPECT_EQ(form.KeysError("a{yes}b"), "line 1, column 2: no message box or dialog asked for this answer");
    EXPECT_EQ(form.KeysError("{pick 2}"), "line 1, column 1: no message box or dialog asked for this answer");
    EXPECT_EQ(form.KeysError("x{tab"), "line 1, column 2: \"{\" without \"}\" (type \"{{\" for a \"{\")");
    EXPECT_EQ(form.KeysError("{click 60}"), "line 1, column 1: there is no field 60");
    EXPECT_EQ(form.KeysError("{pick 2 }"), "line 1, column 1: unknown key or command {pick 2 }");
    EXPECT_EQ(form.KeysError("{button Exhib.}"), "line 1, column 1: no message box or dialog asked for this answer");
    // The people list has no "Exhib." button (the owners list has).
    EXPECT_EQ(form.KeysError("{pick 1 Exhib.}{menu Entries/People...}"),
              "line 1, column 1: the dialog could not take this answer");
}

TEST(FormScript, AnswersComeBeforeTheMessageTheyAnswer) {
    CFormKeys form;
    form.View().GoToField(13);
    EXPECT_EQ(
        form.Keys("{no}|{{"),
        (std::vector<std::string>{"message='|' is reserved and cannot be used in entry information.", "answer=no"}));
    // The answer no does not let the bar in either; the doubled brace types a single one.
    EXPECT_EQ(form.Text(13), "{");
}

}  // namespace

namespace {

TEST(FormScript, MenuCommandsOfTheOtherMenusRun) {
    CFormKeys form;
    // Of the three commands only Show Info is recorded as a dialog, and afterwards the clerk is
    // still in field 2.
    form.Keys("{menu Settings/Show Info...}{menu Settings/Status Bar}{menu Edit/Auto Capitalize}");
    EXPECT_EQ(form.Host().Dialogs(), (std::vector<std::string>{"Show Info"}));
    EXPECT_EQ(form.Current(), 2);
}

}  // namespace

namespace {

// Save Copy As answered by {file}: the copy is written where the script
// says, and the show goes on in its own file; a choice nobody answers is
// cancelled, as a clerk pressing Esc would.
TEST(FormScript, AFileChoiceTakesThePathTheScriptGives) {
    CFormKeys form;
    const std::filesystem::path folder = std::filesystem::path(form.ShowPath()).parent_path();
    // The reference is kept through all the saves below, so each PathName call reads the
    // document's path as it is at that moment.
    const CRoskDoc& document = form.Session().App().Document();
    form.Keys("{file " + (folder / "copy.rsk").string() + "}{menu File/Save Copy As...}");
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.rsk"));
    EXPECT_TRUE(std::filesystem::equivalent(document.PathName(), form.ShowPath()));
    EXPECT_EQ(form.Host().FileFilters(), (std::vector<std::string>{"Showrite Files (*.rsk)"}));

    // With no {file} in the script the choice is cancelled, so the document keeps its path.
    form.Keys("{menu File/Save As...}");
    EXPECT_TRUE(std::filesystem::equivalent(document.PathName(), form.ShowPath()));
    const std::string other = (folder / "other.rsk").string();
    // Two paths are given for one choice, so the second is left over and reported. Its column
    // follows from the first command: "{file " takes 6 characters and "}" one, so a path of 20
    // characters puts the second brace at column 28.
    EXPECT_EQ(form.KeysError("{file " + other + "}{file " + other + "}{menu File/Save As...}"),
              Format("line 1, column %d: no message box or dialog asked for this answer",
                     static_cast<int>(other.size()) + 8));
    // The save had already run with the first path when the leftover answer was reported, and
    // unlike Save Copy As it moves the document to the new file.
    EXPECT_TRUE(std::filesystem::equivalent(document.PathName(), other));
}

}  // namespace

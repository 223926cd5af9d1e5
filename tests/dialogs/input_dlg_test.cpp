/*
 * Checks the text input dialog, run through a scripted host and also driven directly, and AskText,
 * which shows it and returns the answer. OK gives the text as it stands in the field; Cancel gives
 * an empty answer.
 */
#include "dialogs/input_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "headless/scripted_host.h"

namespace {

// Typed text is cut to 126 characters. Each character of a line break becomes a space, so the
// pasted CR LF leaves two spaces between a and b.
TEST(InputDlgTest, AnswersThroughTheHost) {
    const std::string long200(200, 'x');
    struct CCase {
        const char* name;
        CDialogAnswer answer;
        std::string initial;
        std::string expected;
        EDialogResult result;
    } const cases[] = {
        {"typed", CDialogAnswer::Text("Lilac Point"), "", "Lilac Point", EDialogResult::Ok},
        {"typed 200", CDialogAnswer::Text(long200), "", std::string(126, 'x'), EDialogResult::Ok},
        {"OK keeps the initial text", CDialogAnswer::Ok(), "$50", "$50", EDialogResult::Ok},
        {"OK button", CDialogAnswer::Button("OK"), "12", "12", EDialogResult::Ok},
        {"Cancel after an initial text", CDialogAnswer::Cancel(), "$50", "", EDialogResult::Cancel},
        {"a pasted line break", CDialogAnswer::Text("a\r\nb"), "", "a  b", EDialogResult::Ok},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedHost host;
        host.QueueDialogAnswer(c.answer);
        CInputDlg dialog("Enter Total Payment:", "Payment", c.initial);
        EXPECT_EQ(host.RunDialog(dialog), c.result);
        EXPECT_EQ(dialog.Answer(), c.expected);
        EXPECT_FALSE(host.HadRefusedDialogAnswer());
    }
}

TEST(InputDlgTest, CancelAfterTypingGivesTheEmptyAnswer) {
    CInputDlg dialog("Enter custom color:");
    dialog.SetEditText("Cinnamon");
    dialog.OnCancel();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.Answer(), "");
}

TEST(InputDlgTest, TitleAndRefusedAnswers) {
    CScriptedHost host;
    // A row pick does not fit a text dialog: the host marks it as refused but still uses it up,
    // and the answer comes back empty.
    host.QueueDialogAnswer(CDialogAnswer::Pick(1));
    EXPECT_EQ(AskText(host, "Enter custom color:"), "");
    EXPECT_TRUE(host.HadRefusedDialogAnswer());
    EXPECT_EQ(host.PendingDialogAnswers(), 0u);
    host.QueueDialogAnswer(CDialogAnswer::Text("Fawn"));
    EXPECT_EQ(AskText(host, "Enter Total Payment:", "Payment"), "Fawn");
    ASSERT_EQ(host.Dialogs().size(), 2u);
    // Without a title the dialog is called User Input. The run with the refused answer is listed
    // too.
    EXPECT_EQ(host.Dialogs()[0], "User Input");
    EXPECT_EQ(host.Dialogs()[1], "Payment");
    // Nothing queued: cancelled, as Esc would.
    EXPECT_EQ(AskText(host, "Enter custom color:", "", "kept?"), "");
}

}  // namespace

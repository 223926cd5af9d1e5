/*
 * Checks that the mail cover text is handed back only when the clerk sends it, cut to 1999
 * characters if longer.
 */
#include "dialogs/mail_cover_dlg.h"

#include <gtest/gtest.h>

#include "headless/scripted_host.h"

namespace {

TEST(MailCoverDlg, OnlySendGivesTheCoverAndAtMost1999Characters) {
    struct CCase {
        const char* name;
        CDialogAnswer answer;
        bool sent;
        std::string cover;
    };
    const CCase cases[] = {
        {"typed and sent", CDialogAnswer::Text("Dear Bob,\r\nsee below."), true, "Dear Bob,\r\nsee below."},
        {"the notice sent as it stands", CDialogAnswer::Button("Send"), true, "Notice"},
        {"Enter alone closes without sending", CDialogAnswer::Ok(), false, "Notice"},
        {"Cancel", CDialogAnswer::Button("Cancel"), false, "Notice"},
        {"Esc", CDialogAnswer::Cancel(), false, "Notice"},
        {"a long text is cut", CDialogAnswer::Text(std::string(2500, 'x')), true, std::string(1999, 'x')},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedHost host;
        host.QueueDialogAnswer(c.answer);
        // The notice goes in through cover and is overwritten only on sending, so the unsent cases
        // must still read Notice afterwards.
        std::string cover = "Notice";
        EXPECT_EQ(AskMailCover(host, 3, cover), c.sent);
        EXPECT_EQ(cover, c.cover);
    }
    // This dialog is never run: its edit field already holds the notice, but CoverText stays empty
    // because nothing was sent.
    CMailCoverDlg dialog(3, "Notice");
    EXPECT_EQ(dialog.Title(), "E-Mail Conformation");
    EXPECT_EQ(dialog.CountText(), "3 entries to send.");
    EXPECT_EQ(dialog.EditText(), "Notice");
    EXPECT_EQ(dialog.CoverText(), "");
}

}  // namespace

// The Mail Settings dialog's logic: it edits the same "SMTP" setting as Show
// Info, keeps the password out of the settings, and its test mail goes
// through a real server on loopback from the clerk's address to itself.
#include "dialogs/mail_settings_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_settings.h"
#include "app/mail_password.h"
#include "dialogs/password_dlg.h"
#include "headless/scripted_host.h"
#include "mail/smtp_peer.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"

namespace {

// Gives each test its own directory, an in-memory settings store and a password keeper built with
// nullptr. m_store must be declared before m_settings, which is constructed on it.
class MailSettingsDlgTest : public ::testing::Test {
protected:
    // The working directory is changed first, so that what follows runs inside the temporary
    // directory.
    void SetUp() override {
        m_work.WorkIn();
        LogResetName();
        m_settings.Read();
    }

    // Each dialog shares the fixture's settings and passwords, so what one stores can be checked
    // there after it has closed.
    CMailSettingsDlg Dialog(const std::string& clerk = "clerk@club.example") {
        return CMailSettingsDlg(m_settings, m_passwords, clerk);
    }

    CTempDir m_work;
    CMemorySettingsStore m_store;
    CAppSettings m_settings{m_store};
    CMailPassword m_passwords{nullptr};
};

TEST_F(MailSettingsDlgTest, OkKeepsTheFieldsAndNeverThePassword) {
    m_settings.SetMailServer("old.example");
    CScriptedHost host;
    // Each queued answer fills one box by its label and leaves the dialog open; the Ok queued
    // after the loop closes it.
    for (const auto& [box, text] :
         {std::pair{"Server", "smtp.club.example"}, std::pair{"Port", "2587"}, std::pair{"Security", "starttls"},
          std::pair{"User Name", "clerk"}, std::pair{"Password", "Siamese-77"}})
        host.QueueDialogAnswer(CDialogAnswer::TextInto(box, text));
    host.QueueDialogAnswer(CDialogAnswer::Ok());
    CMailSettingsDlg dialog = Dialog();
    EXPECT_EQ(dialog.Server(), "old.example");
    EXPECT_FALSE(dialog.CanRemember());
    ASSERT_EQ(host.RunDialog(dialog), EDialogResult::Ok);
    // The setting Show Info edits, and the settings object's copy of it.
    EXPECT_EQ(m_settings.MailServer(), "smtp.club.example");
    // Read from the store itself, which shows that the values were written and not only held by
    // the dialog.
    CMailSettings stored = ReadMailSettings(m_store);
    EXPECT_EQ(stored.server, "smtp.club.example");
    EXPECT_EQ(stored.port, 2587);
    EXPECT_EQ(stored.security, EMailSecurity::kStartTls);
    EXPECT_EQ(stored.user, "clerk");
    // A part of the password is searched for, so it would be found inside a longer value too. A
    // key that was never written reads as empty text and passes.
    for (const char* key : {"SMTP", "SMTP Port", "SMTP Security", "SMTP User", "SMTP CA File"})
        EXPECT_EQ(m_store.GetText("Settings", key, "").find("Siamese"), std::string::npos) << key;
    // The run keeps the password for the next mail.
    std::string password;
    EXPECT_TRUE(m_passwords.Get("smtp.club.example", "clerk", nullptr, password));
    EXPECT_EQ(password, "Siamese-77");
}

TEST_F(MailSettingsDlgTest, BadPortIsRefusedAndCancelKeepsAll) {
    m_settings.SetMailServer("old.example");
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Server", "new.example"));
    // 99999 is above 65535, so the first Ok is refused and the dialog waits for another answer,
    // which is the Cancel. Had the Ok closed it, the result would differ and an answer would be
    // left over.
    host.QueueDialogAnswer(CDialogAnswer::TextInto("Port", "99999"));
    host.QueueDialogAnswer(CDialogAnswer::Ok());
    host.QueueDialogAnswer(CDialogAnswer::Cancel());
    CMailSettingsDlg dialog = Dialog();
    EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Cancel);
    // OK with the bad port kept the dialog open and said why.
    EXPECT_EQ(dialog.TestOutcome(), "The port must be a number from 1 to 65535.");
    EXPECT_EQ(host.PendingDialogAnswers(), 0u);
    EXPECT_EQ(m_store.GetText("Settings", "SMTP", ""), "old.example");
    // The valid server name typed along with the bad port must not be stored either; no part of
    // the form is kept.
    EXPECT_FALSE(m_store.Has("Settings", "SMTP Port"));
}

TEST_F(MailSettingsDlgTest, TestMailGoesFromTheClerkToItselfAndShowsTheReply) {
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kAiosmtpd);
    CMailSettingsDlg dialog = Dialog();
    dialog.SetServer(peer.Server());
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::Button(CMailSettingsDlg::kSendTestMail));
    host.QueueDialogAnswer(CDialogAnswer::Cancel());
    EXPECT_EQ(host.RunDialog(dialog), EDialogResult::Cancel);
    EXPECT_EQ(dialog.TestOutcome(),
              "The test mail went to clerk@club.example.\nThe server's last reply: 250 OK queued");
    EXPECT_NE(peer.Envelope(1).find("from=clerk@club.example\nrcpt=clerk@club.example\n"), std::string::npos)
        << peer.Envelope(1);
    // A test changes no setting.
    EXPECT_FALSE(m_store.Has("Settings", "SMTP"));

    // A refusal shows the reason and the reply that said it.
    mailtest::CSmtpPeer refusing(mailtest::CSmtpPeer::EKind::kAiosmtpd, {"MAIL=550 5.7.1 Not from here"});
    dialog.SetServer(refusing.Server());
    EXPECT_EQ(dialog.SendTest(),
              "The mail server refused the sender <clerk@club.example>: 550 5.7.1 Not from here. Check the entry "
              "clerk's e-mail address and that the mail server lets this user send from it.\nThe server's last "
              "reply: 550 5.7.1 Not from here");
    // Without the clerk's address or the password nothing is sent.
    EXPECT_EQ(Dialog("").SendTest(), "The entry clerk has no e-mail address: set one in Show Info, then try again.");
    dialog.SetSecurity(EMailSecurity::kStartTls);
    dialog.SetUser("clerk");
    EXPECT_EQ(dialog.SendTest(), "Type the password first.");
    EXPECT_FALSE(refusing.HasMessage(1));
}

TEST(PasswordDlg, TypedTextIsTakenOnceAndCancelLeavesNone) {
    CScriptedHost host;
    host.QueueDialogAnswer(CDialogAnswer::Text("Persian-9"));
    host.QueueDialogAnswer(CDialogAnswer::Cancel());
    CPasswordDlg typed("Password for clerk at smtp.club.example:");
    ASSERT_EQ(host.RunDialog(typed), EDialogResult::Ok);
    // Taking the password also empties the dialog's copy, which is why the second call gives
    // nothing.
    EXPECT_EQ(typed.TakePassword(), "Persian-9");
    EXPECT_EQ(typed.TakePassword(), "");
    CPasswordDlg cancelled("Password:");
    // Text already in the box when the dialog is cancelled must be dropped, not handed out.
    cancelled.SetPassword("half typed");
    EXPECT_EQ(host.RunDialog(cancelled), EDialogResult::Cancel);
    EXPECT_EQ(cancelled.TakePassword(), "");
}

TEST(PasswordDlg, AskedBeforeTheFirstMailOnlyAndNotWithoutAUser) {
    CScriptedHost host;
    CMailPassword passwords(nullptr);
    CMailSettings settings;
    settings.server = "smtp.club.example";
    settings.user = "clerk";
    host.QueueDialogAnswer(CDialogAnswer::Text("Persian-9"));
    std::string password;
    // One answer is queued for three mails. The first asks and the password is kept, so the next
    // two get it without a dialog; asking again would find no answer and fail.
    for (int mail = 0; mail < 3; ++mail) {
        ASSERT_TRUE(MailPasswordFor(host, passwords, settings, password));
        EXPECT_EQ(password, "Persian-9");
    }
    EXPECT_EQ(host.Dialogs(), std::vector<std::string>({"Mail Password"}));
    settings.user.clear();
    EXPECT_FALSE(MailPasswordFor(host, passwords, settings, password));
    // A password is kept for a server and user together, so the one typed for "clerk" is not
    // handed to another user.
    settings.user = "other";
    EXPECT_FALSE(MailPasswordFor(host, passwords, settings, password));  // nothing queued: cancelled
}

// After the server refused the log-in the clerk may type the password anew;
// it takes the place of the keyring's, so the next mail logs in with it.
TEST(PasswordDlg, ARefusedLogInOffersToReplaceTheKeyringsPassword) {
    class CKeyring : public CMemorySecretStore {
    public:
        bool IsAvailable() const override { return true; }
    };
    CMailSettings settings;
    settings.server = "smtp.club.example";
    settings.user = "clerk";
    const std::string account = CMailPassword::Account(settings.server, settings.user);
    struct CCase {
        const char* name;
        EAnswer answer;
        bool typed;  // the password dialog gets a text (else it is cancelled)
        const char* kept;
    };
    const CCase cases[] = {
        {"Yes, then a new password", EAnswer::Yes, true, "Siamese-2"},
        {"Yes, then Cancel", EAnswer::Yes, false, "Wrong-1"},
        {"No", EAnswer::No, false, "Wrong-1"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CKeyring keyring;
        keyring.Store(account, "Wrong-1");
        CMailPassword passwords(&keyring);
        CScriptedHost host;
        host.QueueAnswer(c.answer);
        host.QueueDialogAnswer(c.typed ? CDialogAnswer::Text("Siamese-2") : CDialogAnswer::Cancel());
        EXPECT_EQ(OfferNewMailPassword(host, passwords, settings), c.typed);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text,
                  "The mail server refused the password of clerk. Type a new one? It replaces the one in the keyring.");
        std::string stored;
        ASSERT_TRUE(keyring.Lookup(account, stored));
        EXPECT_EQ(stored, c.kept);
        std::string next;
        ASSERT_TRUE(MailPasswordFor(host, passwords, settings, next));
        EXPECT_EQ(next, c.kept);
    }
    // Without a user there is no log-in to mend: nothing is asked.
    CMailPassword passwords(nullptr);
    CScriptedHost host;
    settings.user.clear();
    EXPECT_FALSE(OfferNewMailPassword(host, passwords, settings));
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace

// showrite-cli keys and form-image as scripts use them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "mail/config_home.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Plays key scripts against a show through showrite-cli and checks what the run prints, saves or
// draws. SetUp gives each test its own copy of the buckeye show, because a run with --save writes
// to it. Keys puts the script beside that copy and passes the folder as -C, which is also where
// the backup is looked for. The tests call RunShowriteCli directly where they need another command
// or a missing file.
class CliKeysTest : public testing::Test {
protected:
    void SetUp() override {
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    }

    // The script file is overwritten at each call, but the show is not renewed: what one call
    // saves, the next call in the same test opens.
    CCliRun Keys(const std::string& script, std::vector<std::string> options = {}) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        std::vector<std::string> args = {"-C", m_dir.Path().string(), "keys", m_show, path};
        args.insert(args.end(), options.begin(), options.end());
        return RunShowriteCli(args);
    }

    CTempDir m_dir;
    std::string m_show;
};

TEST_F(CliKeysTest, PrintsMessagesStatusTextsAndWhereTheFormStands) {
    const CCliRun run = Keys("0101{Tab}fe|lix\n{Ctrl+Enter}{Tab}{Tab}05");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The script holds no answer for the message, so the run answers ok by itself and plays on;
    // current=5 comes from the 05 typed at the end.
    EXPECT_EQ(run.out,
              "message='|' is reserved and cannot be used in entry information.\n"
              "answer=ok\n"
              "status=unknown char, code = 10\n"
              "current=5\n");
}

TEST_F(CliKeysTest, FieldsShowEveryTextOnTheForm) {
    const CCliRun run = Keys("0101{Tab}felix", {"--fields", "--scale", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"current=1\nfield.1=FELIX\nfield.2=0101-\n", "field.44=x\n", "field.63=CLEAR\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    // The same 7 and $245.00 that check prints as live and paid for this show: the FELIX just
    // typed has not changed the totals.
    EXPECT_NE(run.out.find("field.79=7\n"), std::string::npos);  // the show's entries
    EXPECT_NE(run.out.find("field.87=$245.00\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nmarks=44\nclass=108\nregion=0\n"), std::string::npos);
}

TEST_F(CliKeysTest, SaveWritesTheShowAsFileSaveDoes) {
    const std::string before = CTempDir::ReadFile(m_show);
    // Without --save the typed keys must leave the file byte for byte as it was, and make no
    // backup.
    EXPECT_EQ(Keys("abc").exitCode, 0);
    EXPECT_EQ(CTempDir::ReadFile(m_show), before);
    // The backup's slot follows the number of entries: eight here.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("BACKUP08.rsk")));
    EXPECT_EQ(Keys("abc", {"--save"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("BACKUP08.rsk")));
    // The saved file has to be readable again, not merely present.
    EXPECT_EQ(RunShowriteCli({"check", m_show}).exitCode, 0);
}

TEST_F(CliKeysTest, RefusedScriptsAndFiles) {
    struct CCase {
        const char* script;
        const char* error;
    };
    const CCase cases[] = {
        {"ab\n  {Shift+Foo}", "line 2, column 3: unknown key or command {Shift+Foo}"},
        {"{yes}abc", "line 1, column 1: no message box or dialog asked for this answer"},
        {"{text Felix}", "line 1, column 1: no message box or dialog asked for this answer"},
        {"{menu Form/Nowhere}", "line 1, column 1: no menu command Form/Nowhere"},
        {"{menu Reports/Preview}", "line 1, column 1: no menu command Reports/Preview"},
        {"ab{Shift+F6}", "line 1, column 3: no menu command has this key"},
        {"{menu Reports/Benching}",
         "line 1, column 1: there is no printer to print benching on (keys --pdf OUT prints into a PDF)"},
        {"{into Club Name}", "line 1, column 1: unknown key or command {into Club Name}"},
        {"{into Nowhere: 1}{menu Settings/Show Info...}", "line 1, column 1: the dialog could not take this answer"},
        {"{page Nowhere}{menu Settings/Show Info...}", "line 1, column 1: the dialog could not take this answer"},
        {"{page Fees}{menu Settings/Mail Settings...}", "line 1, column 1: the dialog could not take this answer"},
        {"{file}", "line 1, column 1: unknown key or command {file}"},
        // Save saves the open show's own file and asks for none.
        {"{file other.rsk}{menu File/Save}", "line 1, column 1: no message box or dialog asked for this answer"},
    };
    for (const CCase& c : cases) {
        const CCliRun run = Keys(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    EXPECT_EQ(Keys("a", {"--scale", "5"}).exitCode, 2);
    const CCliRun missing = RunShowriteCli({"keys", m_dir.File("none.rsk"), m_dir.File("none.txt")});
    EXPECT_EQ(missing.exitCode, 2);
    CTempDir::WriteFile(m_dir.File("script.txt"), "a");
    const CCliRun refused = RunShowriteCli({"keys", m_dir.File("none.rsk"), m_dir.File("script.txt")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("error="), std::string::npos);
}

// A show from nothing: --new starts as the program does with no show to
// open, Save As takes its name from {file}, and what the script keys after
// it goes into that file. Open takes a file the same way.
TEST_F(CliKeysTest, ANewShowIsSavedUnderTheNameTheScriptGives) {
    const std::string folder = m_dir.File("empty");
    std::filesystem::create_directory(folder);
    CTempDir::WriteFile(m_dir.File("script.txt"),
                        "{menu File/New}{file spring}{menu File/Save As...}"
                        "{into Club Name: Spring Cat Club}{button OK}{menu Settings/Show Info...}");
    const CCliRun run = RunShowriteCli({"-C", folder, "keys", "--new", m_dir.File("script.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    // The file choice's name gets the show's extension, in the work folder.
    const std::string show = folder + "/spring.rsk";
    ASSERT_TRUE(std::filesystem::exists(show));
    EXPECT_EQ(CTempDir::ReadFile(show).rfind("Spring Cat Club|", 0), 0u);
    const CCliRun check = RunShowriteCli({"check", show});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.out.find("entries=0\n"), std::string::npos) << check.out;

    // Without a name the new show cannot be saved, and keys says so.
    CTempDir::WriteFile(m_dir.File("script.txt"), "{into Club Name: Lost}{button OK}{menu Settings/Show Info...}");
    const CCliRun unnamed = RunShowriteCli({"-C", folder, "keys", "--new", m_dir.File("script.txt"), "--save"});
    EXPECT_EQ(unnamed.exitCode, 1) << unnamed.out;
    EXPECT_NE(unnamed.err.find("it has no file"), std::string::npos) << unnamed.err;
    EXPECT_EQ(RunShowriteCli({"-C", folder, "keys", "--new"}).exitCode, 2);

    // File Open answered by {file}: the show opened is the one the script names.
    CTempDir::WriteFile(m_dir.File("script.txt"), "{file " + show +
                                                      "}{menu File/Open...}{into Club Name: Summer Cat Club}{button OK}"
                                                      "{menu Settings/Show Info...}");
    const CCliRun opened = Keys(CTempDir::ReadFile(m_dir.File("script.txt")));
    ASSERT_EQ(opened.exitCode, 0) << opened.err << opened.out;
    EXPECT_EQ(CTempDir::ReadFile(show).rfind("Summer Cat Club|", 0), 0u);
    EXPECT_EQ(CTempDir::ReadFile(m_show).find("Summer Cat Club"), std::string::npos);
}

// Show Info filled by its boxes' labels, a page turned on the way: OK saves
// the show, and the file holds what was typed.
TEST_F(CliKeysTest, ShowInfoIsFilledByItsLabels) {
    const CCliRun run = Keys(
        "{into Club Name: Winter Cat Club}{page Fees}{into HHP Entry: 12.50}{page Judges}{button OK}"
        "{menu Settings/Show Info...}");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string file = CTempDir::ReadFile(m_show);
    EXPECT_EQ(file.rfind("Winter Cat Club|", 0), 0u) << file.substr(0, 80);
    EXPECT_NE(file.find("|$35.00|$12.50|$30.00|"), std::string::npos);
    EXPECT_EQ(RunShowriteCli({"check", m_show}).exitCode, 0);
    // Cancel keeps the show as it was.
    EXPECT_EQ(Keys("{into Club Name: Other Club}{button Cancel}{menu Settings/Show Info...}").exitCode, 0);
    EXPECT_EQ(CTempDir::ReadFile(m_show), file);
}

// The person dialog of the People list, by its labels: the show keeps the change.
TEST_F(CliKeysTest, APersonIsEditedByTheDialogsLabels) {
    const CCliRun run = Keys(
        "{pick 1 Edit}{into City: Columbus}{into Phone: 555-2222}{button OK}{button Cancel}"
        "{menu Entries/People...}",
        {"--save"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const std::string file = CTempDir::ReadFile(m_show);
    EXPECT_NE(file.find("|Columbus|"), std::string::npos);
    EXPECT_NE(file.find("|555-2222|"), std::string::npos);
}

// Reports and confirmations print from a script into PDFs, one a job, and
// their previews print nothing.
TEST_F(CliKeysTest, PrintedReportsGoToPdfFiles) {
    const std::string pdf = m_dir.File("out.pdf");
    const CCliRun run =
        Keys("{menu Reports/Preview/Benching}{menu Reports/Benching}{pick 8}{menu Entries/Cats...}{F4}{Shift+F5}{F5}",
             {"--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"preview=benching pages=", "printed=benching pages=", "pdf=",
                             "preview=confirmation pages=2", "printed=confirmation pages=2", "status=1 Entry Printed."})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    EXPECT_NE(PdfText(pdf).find("Benching List - page 1"), std::string::npos);
    EXPECT_NE(PdfText(m_dir.File("out-2.pdf")).find("Sunny Boy"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("out-3.pdf")));
}

// A text copy from the menu goes into the work folder's "trace.txt", the
// same copy showrite-cli report --text writes; the summary's goes into
// "summary.txt" alone.
TEST_F(CliKeysTest, TextCopiesGoToTraceTxtAndTheSummarysToSummaryTxt) {
    const CCliRun run = Keys("{menu Reports/Text Copy/Exhibitor List}{menu Reports/Text Copy/Summary}",
                             {"--pdf", m_dir.File("out.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    CTempDir other;
    const std::string text = other.File("list.txt");
    const CCliRun report =
        RunShowriteCli({"-C", other.Path().string(), "report", "exhibitor-list", m_show, "--text", text});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const std::string copy = CTempDir::ReadFile(text);
    ASSERT_NE(copy, "");
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("trace.txt")), copy);
    const std::string summary = CTempDir::ReadFile(m_dir.File("summary.txt"));
    EXPECT_EQ(summary.rfind("<!DOCTYPE HTML", 0), 0u) << summary;
    EXPECT_NE(summary.find("Show Totals"), std::string::npos);
}

using mailtest::CConfigHome;

// F11 in a script mails the confirmation through the settings file's server.
TEST_F(CliKeysTest, EmailConfirmedUsesTheSettingsMailServer) {
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kAiosmtpd);
    CTempDir config;
    std::filesystem::create_directories(config.File("Showrite"));
    CTempDir::WriteFile(config.File("Showrite/Showrite.ini"), "[Settings]\nSMTP=" + peer.Server() + "\n");
    CConfigHome home(config.Path().string());
    const CCliRun run = Keys("{pick 8}{menu Entries/Cats...}{F4}{text Hello}{yes}{F11}");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("message=1 Entry Emailed. Clear Confirmed?"), std::string::npos) << run.out;
    ASSERT_TRUE(peer.HasMessage(1));
    EXPECT_NE(peer.Message(1).find("Sunny Boy"), std::string::npos);
    EXPECT_NE(CTempDir::ReadFile(m_dir.File("sent.txt")).find("sending confirmation to: Smith, Jane"),
              std::string::npos);
}

// A confirmation the server never took is the script's failure: the
// clerk's message, then error= and exit 1.
TEST_F(CliKeysTest, AConfirmationThatDidNotGoIsNoSuccess) {
    CTempDir config;
    std::filesystem::create_directories(config.File("Showrite"));
    // Nobody listens on port 1 of this machine.
    CTempDir::WriteFile(config.File("Showrite/Showrite.ini"), "[Settings]\nSMTP=127.0.0.1:1\n");
    CConfigHome home(config.Path().string());
    const CCliRun run = Keys("{pick 8}{menu Entries/Cats...}{F4}{text Hello}{ok}{F11}");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("message=The confirmation was not sent. "), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("error=The confirmation was not sent. "), std::string::npos) << run.err;
}

// The settings' server with STARTTLS and a log-in: the password comes from
// the environment, never from the script or the command line.
TEST_F(CliKeysTest, EmailConfirmedLogsInWithThePasswordFromTheEnvironment) {
    constexpr const char* kPassword = "Tabby-Secret-4711";
    mailtest::CTestCertificates certificates;
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kSecure,
                             {"tls=starttls", "cert=" + certificates.Cert("local"), "key=" + certificates.Key("local"),
                              "user=clerk@club.example", std::string("password=") + kPassword});
    CTempDir config;
    std::filesystem::create_directories(config.File("Showrite"));
    CTempDir::WriteFile(config.File("Showrite/Showrite.ini"),
                        "[Settings]\nSMTP=" + peer.Server() +
                            "\nSMTP%20Security=starttls\nSMTP%20User=clerk@club.example\nSMTP%20CA%20File=" +
                            certificates.CaFile() + "\n");
    CConfigHome home(config.Path().string());
    setenv("SHOWRITE_SMTP_PASSWORD", kPassword, 1);
    const CCliRun run = Keys("{pick 8}{menu Entries/Cats...}{F4}{text Hello}{no}{F11}");
    unsetenv("SHOWRITE_SMTP_PASSWORD");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("message=1 Entry Emailed. Clear Confirmed?"), std::string::npos) << run.out;
    ASSERT_TRUE(peer.HasMessage(1));
    EXPECT_NE(peer.Envelope(1).find("auth=clerk@club.example\n"), std::string::npos);
    EXPECT_EQ(run.out.find(kPassword), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(CTempDir::ReadFile(entry.path().string()).find(kPassword), std::string::npos) << entry.path();
    }
}

// Mail Settings filled by its labels in the script: F11 then mails through it.
TEST_F(CliKeysTest, MailSettingsFilledByTheScriptServeItsMail) {
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kAiosmtpd);
    CTempDir config;
    CConfigHome home(config.Path().string());
    const CCliRun run = Keys("{into Server: 127.0.0.1}{into Port: " + std::to_string(peer.Port()) +
                             "}{into Security: none}{button OK}{menu Settings/Mail Settings...}"
                             "{pick 8}{menu Entries/Cats...}{F4}{text Hello}{no}{F11}");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("message=1 Entry Emailed. Clear Confirmed?"), std::string::npos) << run.out;
    ASSERT_TRUE(peer.HasMessage(1));
    // The run's settings are its own: the settings file is not written.
    EXPECT_FALSE(std::filesystem::exists(config.File("Showrite/Showrite.ini")));
}

// The PNG's size, from its header.
void PngSize(const std::string& bytes, int& width, int& height) {
    // A plain char may be signed; a byte such as 0xD4 would then turn negative and its sign bits
    // would spoil the other bytes.
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The size follows 8 signature bytes, a 4-byte length and "IHDR", high byte first. A width of
    // 1236 is stored as 00 00 04 D4: 4 * 256 + 212.
    width = (at(16) << 24) | (at(17) << 16) | (at(18) << 8) | at(19);
    height = (at(20) << 24) | (at(21) << 16) | (at(22) << 8) | at(23);
}

TEST_F(CliKeysTest, FormImageDrawsTheFormAtItsScale) {
    CTempDir::WriteFile(m_dir.File("script.txt"), "felix");
    const std::string image = m_dir.File("form.png");
    const CCliRun run = RunShowriteCli(
        {"-C", m_dir.Path().string(), "form-image", m_show, image, "--scale", "4", "--keys", m_dir.File("script.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = CTempDir::ReadFile(image);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    int width = 0, height = 0;
    PngSize(bytes, width, height);
    EXPECT_EQ(width, 1236);
    EXPECT_EQ(height, 832);
}

}  // namespace

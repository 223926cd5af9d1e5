// showrite-cli mail-test against aiosmtpd with STARTTLS and a log-in: the
// settings come from the program's settings file, the password from the
// environment or standard input, and no file the program wrote holds it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "mail/config_home.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

using mailtest::CSmtpPeer;

namespace {

// Runs mail-test against a test mail server set up with STARTTLS and one fixed log-in, then
// compares what the command printed, what the server took and what was left in the files. Both
// tests write a settings file naming the server, hand over the password through
// SHOWRITE_SMTP_PASSWORD or standard input, run the command and clear the variable. The first test
// covers accepted and refused passwords, the second a refusal that quotes the log-in back. The
// variable belongs to the whole process, so a value left set would reach later runs.
constexpr const char* kPassword = "Calico-Secret-815";

using mailtest::CConfigHome;

TEST(MailTestCommand, SendsWithTheSettingsFileAndAPasswordNeverOnTheCommandLine) {
    mailtest::CTestCertificates certificates;
    // One server serves all the cases, so its message numbers run on from one case to the next.
    CSmtpPeer peer(CSmtpPeer::EKind::kSecure,
                   {"tls=starttls", "cert=" + certificates.Cert("local"), "key=" + certificates.Key("local"),
                    "user=clerk@club.example", std::string("password=") + kPassword});
    struct CCase {
        const char* name;
        const char* environment;  // nullptr: not set
        std::optional<std::string> input;
        int exitCode;
        const char* expected;  // in the output (0) or the error (1)
    };
    const CCase cases[] = {
        {"password in the environment", kPassword, std::nullopt, 0, "sent=owner@home.example\n"},
        {"password on standard input", nullptr, std::string(kPassword) + "\n", 0, "sent=owner@home.example\n"},
        {"wrong password", "wrong", std::nullopt, 1, "error=The mail server refused the log-in: 535"},
    };
    // Number of the last message the server should hold, counted from 1. The two good cases raise
    // it to 2; the refused one leaves it there.
    int delivered = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each case, so a trace.txt or settings file from an earlier case cannot
        // satisfy or spoil the checks below.
        CTempDir config, work;
        std::filesystem::create_directories(config.Path() / "Showrite");
        CTempDir::WriteFile(config.File("Showrite/Showrite.ini"),
                            "[Settings]\nSMTP=" + peer.Server() +
                                "\nSMTP%20Security=starttls\nSMTP%20User=clerk@club.example\nSMTP%20CA%20File=" +
                                certificates.CaFile() + "\n");
        CConfigHome home(config.Path().string());
        // With no environment value the variable is removed, not set empty, so the password can
        // come only from standard input.
        if (c.environment)
            setenv("SHOWRITE_SMTP_PASSWORD", c.environment, 1);
        else
            unsetenv("SHOWRITE_SMTP_PASSWORD");
        CCliRun run =
            RunShowriteCli({"-C", work.Path().string(), "mail-test", "--to", "owner@home.example"}, {}, c.input);
        unsetenv("SHOWRITE_SMTP_PASSWORD");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
        // The expected exit code picks the stream: success is reported on the output, failure on
        // the error stream.
        EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.expected), std::string::npos) << run.out << run.err;
        if (c.exitCode == 0) {
            ++delivered;
            EXPECT_NE(peer.Envelope(delivered).find("auth=clerk@club.example\n"), std::string::npos);
            EXPECT_NE(peer.Envelope(delivered).find("rcpt=owner@home.example\n"), std::string::npos);
            EXPECT_NE(run.out.find("reply=250 "), std::string::npos) << run.out;
        }
        std::string log = CTempDir::ReadFile(work.File("trace.txt"));
        // Requiring the masked line shows that the log-in was traced at all; without it, an empty
        // log would pass the search for the password below.
        EXPECT_NE(log.find("cmd: 'AUTH PLAIN ***'"), std::string::npos) << log;
        // The settings folder is searched as well as the work folder, since a password written
        // back to the settings would end up there.
        for (const CTempDir* folder : {&config, &work}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder->Path())) {
                if (!entry.is_regular_file()) continue;
                EXPECT_EQ(CTempDir::ReadFile(entry.path().string()).find(kPassword), std::string::npos) << entry.path();
            }
        }
        EXPECT_EQ(run.out.find(kPassword), std::string::npos);
        EXPECT_EQ(run.err.find(kPassword), std::string::npos);
    }
    // After the two deliveries this asks for message 3, so neither the refused log-in nor a
    // repeated send may have left one.
    EXPECT_FALSE(peer.HasMessage(delivered + 1));
}

// A server that repeats the log-in in its refusal: reply= and error= show
// it masked, and no file the program wrote holds it.
TEST(MailTestCommand, CredentialsTheServerEchoesAreMasked) {
    mailtest::CTestCertificates certificates;
    CSmtpPeer peer(CSmtpPeer::EKind::kSecure,
                   {"tls=starttls", "cert=" + certificates.Cert("local"), "key=" + certificates.Key("local"),
                    "user=clerk@club.example", std::string("password=") + kPassword, "echo=yes"});
    CTempDir work;
    const mailtest::CMailSettingsFile settings("SMTP=" + peer.Server() +
                                               "\nSMTP%20Security=starttls\nSMTP%20User=clerk@club.example\n"
                                               "SMTP%20CA%20File=" +
                                               certificates.CaFile() + "\n");
    // Differs from the password the server was given, so the log-in is refused and the echo comes
    // into play.
    setenv("SHOWRITE_SMTP_PASSWORD", "Wrong-Calico-42", 1);
    const CCliRun run = RunShowriteCli({"-C", work.Path().string(), "mail-test", "--to", "owner@home.example"});
    unsetenv("SHOWRITE_SMTP_PASSWORD");
    EXPECT_EQ(run.exitCode, 1);
    // The reply must keep its readable parts, code and wording, with just the credentials
    // replaced; dropping the whole line would fail here.
    EXPECT_NE(run.out.find("reply=535 5.7.8 AUTH PLAIN *** refused, you said: *** (***)\n"), std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("error=The mail server refused the log-in: 535 5.7.8 AUTH PLAIN *** refused"),
              std::string::npos)
        << run.err;
    // The password, its base64 and the AUTH PLAIN token.
    for (const char* secret :
         {"Wrong-Calico-42", "V3JvbmctQ2FsaWNvLTQy", "AGNsZXJrQGNsdWIuZXhhbXBsZQBXcm9uZy1DYWxpY28tNDI="}) {
        // Both encoded forms need their own search. In the token the password starts at byte 20,
        // after a zero byte, 18 bytes of user name and another zero byte; 20 is no multiple of 3,
        // so its base64 there differs from that of the password alone.
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(CTempDir::ReadFile(work.File("trace.txt")).find(secret), std::string::npos) << secret;
    }
    EXPECT_FALSE(peer.HasMessage(1));
}

}  // namespace

// showrite-cli mail-confirmation as the program sends: through the mail
// settings of the program's settings file (STARTTLS, the log-in, the CA
// file, the time limits), only while it holds the work folder's lock, and
// never saying it did what it did not.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "mail/config_home.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

using mailtest::CMailSettingsFile;
using mailtest::CSmtpPeer;

namespace {

constexpr const char* kPassword = "Calico-Secret-815";
const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

class CliMailConfirmationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_copy = m_work.File("buckeye.rsk");
        CTempDir::WriteFile(m_copy, CTempDir::ReadFile(kShow));
        unsetenv("SHOWRITE_SMTP_PASSWORD");
    }
    void TearDown() override { unsetenv("SHOWRITE_SMTP_PASSWORD"); }

    CCliRun Mail(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {
            "-C", m_work.Path().string(), "--answer", "yes", "mail-confirmation", m_copy, "--entries", "3,5,1"};
        args.insert(args.end(), more.begin(), more.end());
        return RunShowriteCli(args, {}, std::string());
    }

    bool ShowChanged() const { return CTempDir::ReadFile(m_copy) != CTempDir::ReadFile(kShow); }

    CTempDir m_work;
    std::string m_copy;
};

// The settings file alone says where and how; --server changes only where.
TEST_F(CliMailConfirmationTest, SendsThroughStartTlsWithTheLogInOfTheSettings) {
    mailtest::CTestCertificates certificates;
    CSmtpPeer peer(CSmtpPeer::EKind::kSecure,
                   {"tls=starttls", "cert=" + certificates.Cert("local"), "key=" + certificates.Key("local"),
                    "user=clerk@club.example", std::string("password=") + kPassword});
    const std::string secure =
        "\nSMTP%20Security=starttls\nSMTP%20User=clerk@club.example\nSMTP%20CA%20File=" + certificates.CaFile() + "\n";
    struct CCase {
        const char* name;
        std::string settings;
        std::vector<std::string> more;
    };
    const CCase cases[] = {
        {"the settings alone", "SMTP=" + peer.Server() + secure, {}},
        {"--server in place of the setting's host and port",
         "SMTP=mail.nowhere.invalid" + secure,
         {"--server", peer.Server()}},
    };
    int delivered = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTempDir::WriteFile(m_copy, CTempDir::ReadFile(kShow));
        const CMailSettingsFile settings(c.settings);
        setenv("SHOWRITE_SMTP_PASSWORD", kPassword, 1);
        const CCliRun run = Mail(c.more);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("entries=3\nsent=yes\n"), std::string::npos) << run.out;
        ASSERT_TRUE(peer.HasMessage(++delivered));
        const std::string envelope = peer.Envelope(delivered);
        EXPECT_NE(envelope.find("tls=yes\n"), std::string::npos) << envelope;
        EXPECT_NE(envelope.find("auth=clerk@club.example\n"), std::string::npos) << envelope;
        EXPECT_NE(peer.Message(delivered).find("Lady Lynx"), std::string::npos);
        EXPECT_TRUE(ShowChanged());  // grouped and saved
        for (const std::string& file : {m_work.File("trace.txt"), m_work.File("sent.txt")})
            EXPECT_EQ(CTempDir::ReadFile(file).find(kPassword), std::string::npos) << file;
        EXPECT_EQ(run.err.find(kPassword), std::string::npos);
    }
}

// Whatever stops the mail or its grouping: exit 1 with the reason, and
// nothing said to have happened that did not.
TEST_F(CliMailConfirmationTest, WhatDidNotHappenIsNeverReportedAsDone) {
    // A server that never confirms the message: the settings' reply limit
    // ends the wait, not a built-in one.
    {
        CSmtpPeer silent(CSmtpPeer::EKind::kFaulty, {".=silent"});
        const CMailSettingsFile settings("SMTP=" + silent.Server() + "\nSMTP%20Reply%20Timeout=1\n");
        const CCliRun run = Mail();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("error=The mail server did not confirm the message (no reply within 1 seconds)"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("sent=yes"), std::string::npos) << run.out;
        EXPECT_FALSE(ShowChanged());
        EXPECT_NE(CTempDir::ReadFile(m_work.File("sent.txt")).find("*** NOT SENT"), std::string::npos);
    }
    // No server anywhere.
    {
        const CMailSettingsFile settings("");
        const CCliRun run = Mail();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("error=No mail server is set"), std::string::npos) << run.err;
    }
    // The program works in the folder: nothing is sent, grouped or saved.
    {
        CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
        const CMailSettingsFile settings("SMTP=" + peer.Server() + "\n");
        const int lock = ::open(m_work.File("srw.run").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        const CCliRun run = Mail();
        ::close(lock);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("message=Warning: There appears to be another copy of Showrite running."),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("error=Another copy of Showrite is working in this folder.\n"), std::string::npos)
            << run.err;
        EXPECT_FALSE(peer.HasMessage(1));
        EXPECT_FALSE(ShowChanged());
    }
    // Sent, but the grouped show cannot be saved (the file system takes no
    // file as large as the show's): the mail is reported, the failed save too.
    {
        CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
        const CMailSettingsFile settings("SMTP=" + peer.Server() + "\n");
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        const rlimit small{1500, old.rlim_max};
        // Ignored, the signal stays ignored in the program: a write past the
        // limit fails instead of ending it.
        const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const CCliRun run = Mail();
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldSignal);
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        EXPECT_TRUE(peer.HasMessage(1));
        EXPECT_NE(run.out.find("sent=yes\n"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("message=Could not save the show data file"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("error=The confirmation was sent, but the show data file could not be saved"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(ShowChanged());
    }
}

}  // namespace

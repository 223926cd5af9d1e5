// The confirmations without the form: the entries named by their positions
// in the show data file, printed to PDF and e-mailed to a real server on
// loopback; both must say the same about each entry.
#include <gtest/gtest.h>

#include "mail/config_home.h"
#include "mail/smtp_peer.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

TEST(CliConfirmationTest, EntriesThatAreNotInTheFileAreUsageErrors) {
    for (const char* entries : {"9", "0", "x", "3,,5", ""}) {
        SCOPED_TRACE(entries);
        const CCliRun run =
            RunShowriteCli({"report", "confirmation", kShow, "--entries", entries, "--record", "/dev/null"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("--entries"), std::string::npos) << run.err;
    }
    // No list: nothing to confirm.
    EXPECT_EQ(RunShowriteCli({"report", "confirmation", kShow}).exitCode, 1);
}

TEST(CliConfirmationTest, ThePrintedAndTheMailedConfirmationSayTheSame) {
    CTempDir dir;
    const std::string pdf = dir.File("confirmation.pdf");
    const CCliRun printed = RunShowriteCli({"report", "confirmation", kShow, "--entries", "3,5,1", "--pdf", pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const std::string text = PdfText(pdf);

    // Yes to the clearing question groups the entries and saves the show: a copy.
    const std::string copy = dir.File("buckeye.rsk");
    CTempDir::WriteFile(copy, CTempDir::ReadFile(kShow));
    mailtest::CSmtpPeer peer(mailtest::CSmtpPeer::EKind::kAiosmtpd);
    const mailtest::CMailSettingsFile settings("");
    const CCliRun mailed = RunShowriteCli({"-C", dir.Path().string(), "--answer", "yes", "mail-confirmation", copy,
                                           "--entries", "3,5,1", "--cover", "Hello", "--server", peer.Server()});
    ASSERT_EQ(mailed.exitCode, 0) << mailed.err;
    EXPECT_NE(mailed.out.find("entries=3\nsent=yes\n"), std::string::npos) << mailed.out;
    ASSERT_TRUE(peer.HasMessage(1));
    const std::string mail = peer.Message(1);
    for (const char* line :
         {"Lady Lynx", "Novice Ned", "Sunny Boy", "2nd entry", "Paid: $50.00, Due: $0.00    Bring a red cushion",
          ">>> 3 entries (listed), total paid: $125.00, total due: $5.00 <<<"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
        EXPECT_NE(mail.find(std::string(line) + "\r\n"), std::string::npos) << line;
    }
    EXPECT_NE(CTempDir::ReadFile(dir.File("sent.txt")).find("sending confirmation to:"), std::string::npos);
    EXPECT_NE(mailed.err.find("message=3 Entries Emailed. Clear Confirmed?"), std::string::npos) << mailed.err;
    EXPECT_NE(CTempDir::ReadFile(copy), CTempDir::ReadFile(kShow));  // grouped and saved
}

}  // namespace

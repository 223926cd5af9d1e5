#include "reports/email_confirmation.h"

#include <gtest/gtest.h>

#include "confirmation_fixture.h"
#include "mail/smtp_peer.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "reports/report_frame.h"
#include "support/temp_dir.h"

namespace {

using mailtest::CSmtpPeer;

class CEmailConfirmationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_work.WorkIn();
        LogResetName();
        CTempDir::WriteFile(m_work.File("email.txt"), "Directions: exit 12.\n");
        m_show.document.Show().SetCoverLine(1, "Bring your own litter.");
        CPerson* smith = m_show.document.People().FindById(2);
        smith->SetEmail("bob@home.example");
        m_show.Confirm({.owner = 1, .paid = 40, .due = 5});
        m_show.Confirm({.owner = 2, .feeKind = EFeeKind::Second, .note = "Bring a cushion", .paid = 35});
    }

    EEmailOutcome Send(const std::string& server, const std::string& cover) {
        return EmailConfirmed(m_show.document, m_show.list, m_show.host, m_frame, server, CMailTimeLimits{},
                              [&](int entries, const std::string& recipient, std::string& text) {
                                  m_dialogEntries = entries;
                                  m_recipient = recipient;
                                  text = cover;
                                  return true;
                              });
    }

    CTempDir m_work;
    CFixedClock m_clock{1018300000};
    CClockOverride m_clockOverride{m_clock};
    CConfirmShow m_show;
    CReportFrame m_frame;
    int m_dialogEntries = 0;
    std::string m_recipient;
};

TEST_F(CEmailConfirmationTest, TheServerReceivesTheConfirmationByteForByte) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    m_show.host.QueueAnswer(EAnswer::No);
    ASSERT_EQ(Send(peer.Server(), "Dear Bob,\r\n.\r\nSee below."), EEmailOutcome::Sent);
    EXPECT_EQ(m_dialogEntries, 2);
    // The cover dialog named the one the mail then went to.
    EXPECT_EQ(m_recipient, "Bob Smith <bob@home.example>");
    ASSERT_TRUE(peer.HasMessage(1));
    const std::string date = peer.Message(1).substr(peer.Message(1).find("Date: "));
    const std::string expected = "Message-ID: <0@Sunny Valley Cat Club>\r\n" + date.substr(0, date.find("\r\n") + 2) +
                                 "Subject: Show Confirmation - Sunny Valley Cat Club\r\n"
                                 "From: clerk@example.com\r\n"
                                 "To: bob@home.example\r\n"
                                 "X-Mailer: Showrite\r\n"
                                 "MIME-Version: 1.0\r\n"
                                 "Content-Type: text/plain; charset=ISO-8859-1\r\n"
                                 "\r\n"
                                 "Dear Bob,\r\n"
                                 ". \r\n"
                                 "See below.\r\n"
                                 "Thank you for entering.\r\n"
                                 "Bring your own litter.\r\n"
                                 ". \r\n"
                                 "\r\n"
                                 "Sunny Valley Cat Club\r\n"
                                 "c/o Carol Clerk\r\n"
                                 "1 Main Street\r\n"
                                 "Columbus, OH   43215\r\n"
                                 "(614) 555-0100\r\n"
                                 "\r\n"
                                 "\t\tAnn Lee\r\n"
                                 "\t\t12 Oak Lane\r\n"
                                 "\t\tSpringfield, IL   62701\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "CLASS 0180 - Chocolate Point (BIRMAN) Male\r\n"
                                 "CAT 1\r\n"
                                 "0181-004567     5-12-24     1/9       OPN\r\n"
                                 "GC Sire x GC Dam\r\n"
                                 "B/O: Ann Lee (6)     \r\n"
                                 "1st entry\r\n"
                                 "Paid: $40.00, Due: $5.00    \r\n"
                                 "\r\n"
                                 "CAT 2\r\n"
                                 "0181-004567     5-12-24     1/9       OPN\r\n"
                                 "GC Sire x GC Dam\r\n"
                                 "B: Ann Lee\r\n"
                                 "O: Bob Smith (6)     \r\n"
                                 "2nd entry\r\n"
                                 "Paid: $35.00, Due: $0.00    Bring a cushion\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Please check every entry.\r\n"
                                 "Call the clerk with any change.\r\n"
                                 "\r\n"
                                 ">>> 2 entries (listed), total paid: $75.00, total due: $5.00 <<<\r\n"
                                 "\r\n"
                                 "Directions: exit 12.\r\n";
    EXPECT_EQ(peer.Message(1), expected);
    EXPECT_EQ(peer.Envelope(1).substr(peer.Envelope(1).find("from=")),
              "from=clerk@example.com\nrcpt=bob@home.example\n");

    // The first owner's number went to every listed entry; No keeps the list.
    EXPECT_NE(m_show.list.At(0).ExhibitorNumber(), 0);
    EXPECT_EQ(m_show.list.At(1).ExhibitorNumber(), m_show.list.At(0).ExhibitorNumber());
    EXPECT_EQ(m_show.list.Size(), 2u);
    EXPECT_EQ(m_show.host.Messages().back().text, "2 Entries Emailed. Clear Confirmed?");
    EXPECT_EQ(m_show.host.LastStatus(), "2 Entries Emailed.");
    EXPECT_EQ(CTempDir::ReadFile(m_work.File("sent.txt")),
              "\n" + TodayText() +
                  " - sending confirmation to: Smith, Bob <bob@home.example>\nDear Bob,\r\n.\r\nSee below.\n   CAT "
                  "1\n   CAT 2\n");
}

TEST_F(CEmailConfirmationTest, ARefusedBodyIsNotEmailedAndKeepsTheList) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd, {"DATA=554 message refused"});
    ASSERT_EQ(Send(peer.Server(), ""), EEmailOutcome::Refused);
    EXPECT_EQ(m_show.list.Size(), 2u);
    for (const auto& message : m_show.host.Messages()) EXPECT_EQ(message.text.find("Emailed"), std::string::npos);
    EXPECT_EQ(m_show.host.Messages().back().text, kNotSent);
    const std::string sent = CTempDir::ReadFile(m_work.File("sent.txt"));
    EXPECT_NE(sent.find("*** NOT SENT: the mail server refused it (reply 554)"), std::string::npos) << sent;
    EXPECT_NE(CTempDir::ReadFile(m_work.File("trace.txt")).find("554 message refused"), std::string::npos);
}

TEST_F(CEmailConfirmationTest, NothingIsSentWithoutAddresses) {
    m_show.document.People().FindById(2)->SetEmail("");
    EXPECT_EQ(Send("127.0.0.1:1", ""), EEmailOutcome::NothingSent);
    EXPECT_EQ(m_show.host.LastStatus(), kNoDestination);
    m_show.document.People().FindById(CConfirmShow::kClerk)->SetEmail("");
    EXPECT_EQ(Send("127.0.0.1:1", ""), EEmailOutcome::NothingSent);
    EXPECT_EQ(m_show.host.LastStatus(), kNoClerkAddress);
    EXPECT_FALSE(std::filesystem::exists(m_work.File("sent.txt")));
}

}  // namespace

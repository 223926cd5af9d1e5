/*
 * Sends confirmations over SMTP to peers started by the tests and checks that each place that
 * records a mail agrees with the others. A fixture fills the show and the confirm list,
 * EmailConfirmed takes the cover text from a callback and talks to the peer, and the tests then
 * compare what the peer holds with the host's messages and status, the confirm list, "sent.txt"
 * and "trace.txt". Answers to the host's questions have to be queued before the send, since the
 * question comes up while it runs.
 */
#include "reports/email_confirmation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include "confirmation_fixture.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "reports/report_frame.h"
#include "support/temp_dir.h"

namespace {

using mailtest::CSmtpPeer;
using namespace std::chrono_literals;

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

    // The callback takes the place of the cover dialog: it notes the entry count and the recipient
    // it is offered, hands back the cover text and returns true to go on with the mail. The
    // defaulted limits are enough where the peer answers promptly; tests with slow or long
    // exchanges pass their own.
    CEmailResult Send(const std::string& server, const std::string& cover, CMailTimeLimits limits = {}) {
        return EmailConfirmed(m_show.document, m_show.list, m_show.host, m_frame, server, limits,
                              [&](int entries, const std::string& recipient, std::string& text) {
                                  m_dialogEntries = entries;
                                  m_recipient = recipient;
                                  text = cover;
                                  return true;
                              });
    }

    std::string SentLog() const { return CTempDir::ReadFile(m_work.File("sent.txt")); }

    CTempDir m_work;
    // 1018300000 seconds are 11785 days and 76000 seconds after the start of 1970, which is April
    // 8, 2002, 21:06:40 UTC. The Message-ID check expects this as 20020408210640. The clock is
    // declared above m_show because the show is constructed with it.
    CFixedClock m_clock{1018300000};
    CConfirmShow m_show{m_clock};
    CReportFrame m_frame;
    int m_dialogEntries = 0;
    std::string m_recipient;
};

TEST_F(CEmailConfirmationTest, TheServerReceivesTheConfirmationByteForByte) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    // Answers the question whether to clear the confirmed entries. With No the list survives the
    // send, which the checks on its size and its exhibitor numbers below rely on.
    m_show.host.QueueAnswer(EAnswer::No);
    // The cover holds a line with nothing but a dot, which in SMTP would mark the end of the
    // message. The expected text shows it arriving as a dot and a blank, as does the show's own
    // cover line that is a single dot.
    ASSERT_EQ(Send(peer.Server(), "Dear Bob,\r\n.\r\nSee below.").outcome, EEmailOutcome::Sent);
    EXPECT_EQ(m_dialogEntries, 2);
    // The cover dialog named the one the mail then went to.
    EXPECT_EQ(m_recipient, "Bob Smith <bob@home.example>");
    ASSERT_TRUE(peer.HasMessage(1));
    const std::string message = peer.Message(1);
    // The Message-ID is the first line of the mail, so everything up to the first line break, plus
    // the two characters of the break, is cut out. It has a random part and cannot be written down
    // in the expected text.
    const std::string id = message.substr(0, message.find("\r\n") + 2);
    const std::string date = message.substr(message.find("Date: "));
    // The exhibitor's number first, the time, a random part, the sender's domain.
    const std::string number = std::to_string(m_show.list.At(1).ExhibitorNumber());
    EXPECT_TRUE(std::regex_match(
        id, std::regex("Message-ID: <" + number + "\\.20020408210640\\.[0-9a-f]{16}@example\\.com>\r\n")))
        << id;
    // The two lines that vary, Message-ID and Date, are taken from the mail itself, and the rest
    // is spelled out. Putting them in front still pins their order: a Date line further down would
    // make the comparison fail. The totals near the end add up both entries, 40 + 35 = 75 paid and
    // 5 + 0 = 5 due.
    const std::string expected = id + date.substr(0, date.find("\r\n") + 2) +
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
    EXPECT_EQ(message, expected);
    // Whatever the envelope notes ahead of "from=" is skipped; from there to its end it must name
    // one sender and one recipient, so a second rcpt line would fail.
    EXPECT_EQ(peer.Envelope(1).substr(peer.Envelope(1).find("from=")),
              "from=clerk@example.com\nrcpt=bob@home.example\n");

    // The first owner's number went to every listed entry; No keeps the list.
    EXPECT_NE(m_show.list.At(0).ExhibitorNumber(), 0);
    EXPECT_EQ(m_show.list.At(1).ExhibitorNumber(), m_show.list.At(0).ExhibitorNumber());
    EXPECT_EQ(m_show.list.Size(), 2u);
    EXPECT_EQ(m_show.host.Messages().back().text, "2 Entries Emailed. Clear Confirmed?");
    EXPECT_EQ(m_show.host.LastStatus(), "2 Entries Emailed.");
    // The log keeps the cover as typed, with the bare dot and no blank after it. The blank belongs
    // to the mail only.
    EXPECT_EQ(SentLog(), "\n" + TodayText(m_clock) +
                             " - sending confirmation to: Smith, Bob <bob@home.example>\nDear Bob,\r\n.\r\nSee "
                             "below.\n   CAT 1\n   CAT 2\n");
}

// Both sends end as NothingSent rather than Refused, so the addresses are checked before the
// server matters. On the second send both addresses are empty and the clerk's is the one reported,
// which fixes the order of the two checks: sender first, then recipient.
TEST_F(CEmailConfirmationTest, NothingIsSentWithoutAddresses) {
    m_show.document.People().FindById(2)->SetEmail("");
    EXPECT_EQ(Send("127.0.0.1:1", "").outcome, EEmailOutcome::NothingSent);
    EXPECT_EQ(m_show.host.LastStatus(), kNoDestination);
    m_show.document.People().FindById(CConfirmShow::kClerk)->SetEmail("");
    EXPECT_EQ(Send("127.0.0.1:1", "").outcome, EEmailOutcome::NothingSent);
    EXPECT_EQ(m_show.host.LastStatus(), kNoClerkAddress);
    // A send that stops at a missing address must leave no trace in the log of sent mail, not even
    // an empty file.
    EXPECT_FALSE(std::filesystem::exists(m_work.File("sent.txt")));
}

// Every way a send can end. What the clerk is told, what "sent.txt" says,
// what becomes of the confirm list and whether the server holds the mail
// must tell the same story: delivered, or not.
TEST_F(CEmailConfirmationTest, WhatTheClerkIsToldAgreesWithWhatTheServerHolds) {
    constexpr const char* kUser = "clerk";
    constexpr const char* kPassword = "Tabby-Secret-4711";
    // The wrong password the clerk typed, and the forms a server may echo it in.
    constexpr const char* kTyped = "Wrong-Tabby-9876";
    const std::vector<std::string> secrets = {kTyped, "V3VblmrdCPBeErskUJg6Rm==", "AGAqHWFgSUfgx89uLXXwQhH0RHb4DpU="};
    mailtest::CTestCertificates certificates;

    enum class EPeer { kAiosmtpd, kFaulty, kSecure, kNobody };
    // One way for a send to end, and what must follow from it. For the secure peer, rules needs at
    // least one element, because rules[0] is read without a check. When delivered is true, told is
    // not looked at, so it stays empty there.
    struct CCase {
        const char* name;
        EPeer peer;
        std::vector<std::string> rules;  // the server's, or the secure server's options
        bool delivered;
        const char* told;       // in the message box (and the status line) when not delivered
        bool block;             // "sent.txt" has the mail's block
        const char* traceLine;  // in trace.txt
    };
    const std::string secure = "cert=" + certificates.Cert("local") + " key=" + certificates.Key("local");
    // The dividing point is the server's 250 after the end of the data. Trouble at QUIT comes
    // later and leaves the mail delivered; a refusal or silence at that point or earlier means not
    // sent. The block flag follows another point, whether the text went out at all: silence after
    // the final dot has a block and yet is not delivered, while a refusal at RCPT has neither.
    const CCase cases[] = {
        {"accepted, then the connection dropped at QUIT",
         EPeer::kFaulty,
         {"QUIT=hangup"},
         true,
         "",
         true,
         "QUIT: it closed the connection; the message was delivered all the same"},
        {"accepted, then 421 to QUIT",
         EPeer::kFaulty,
         {"QUIT=reply:421 4.3.2 shutting down"},
         true,
         "",
         true,
         "QUIT: 421 4.3.2 shutting down; the message was delivered all the same"},
        {"accepted, QUIT never answered",
         EPeer::kFaulty,
         {"QUIT=silent"},
         true,
         "",
         true,
         "QUIT: no reply within 0.5 seconds; the message was delivered all the same"},
        {"250 to DATA",
         EPeer::kFaulty,
         {"DATA=reply:250 go on"},
         false,
         "The mail server answered \"DATA\" with \"250 go on\" instead of taking the message (354), so the message "
         "was not sent.",
         false,
         "rslt: 250 go on"},
        {"silence after DATA",
         EPeer::kFaulty,
         {"DATA=silent"},
         false,
         "The mail server did not answer \"DATA\" (no reply within 0.5 seconds).",
         false,
         "cmd: DATA"},
        {"silence after the end of the data",
         EPeer::kFaulty,
         {".=silent"},
         false,
         "The mail server did not confirm the message (no reply within 0.5 seconds), so it counts as not sent.",
         true,
         "cmd: ."},
        {"5xx at the end of the data",
         EPeer::kAiosmtpd,
         {"DATA=554 5.6.0 Message refused"},
         false,
         "The mail server refused the message: 554 5.6.0 Message refused.",
         true,
         "rslt: 554 5.6.0 Message refused"},
        {"451 at RCPT",
         EPeer::kAiosmtpd,
         {"RCPT=451 4.3.0 Try again later"},
         false,
         "The mail server refused the recipient: 451 4.3.0 Try again later. It asks to try again later.",
         false,
         "rslt: 451 4.3.0 Try again later"},
        {"535 at the log-in, the credentials echoed",
         EPeer::kSecure,
         {"echo=yes"},
         false,
         "The mail server refused the log-in: 535 5.7.8 AUTH PLAIN *** refused, you said: *** (***). Check the user "
         "name and the password.",
         false,
         "rslt: 535 5.7.8 AUTH PLAIN *** refused, you said: *** (***)"},
        {"a certificate for another host",
         EPeer::kSecure,
         {"cert=other"},
         false,
         "The mail server's certificate could not be verified: ",
         false,
         "certificate could not be verified"},
        {"no server there",
         EPeer::kNobody,
         {},
         false,
         "could not be reached: Connection refused. Check the server name",
         false,
         "connect failed"},
    };
    int run = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh show file, list, host and logs for each case.
        CConfirmShow show;
        show.document.People().FindById(2)->SetEmail("bob@home.example");
        show.Confirm({.owner = 1, .paid = 40, .due = 5});
        show.Confirm({.owner = 2, .feeKind = EFeeKind::Second, .paid = 35});
        // Each case saves to a file of its own, show1.rsk, show2.rsk and so on, so that no case
        // meets the show data of the one before.
        const std::string file = m_work.File("show" + std::to_string(++run) + ".rsk");
        ASSERT_TRUE(show.document.Save(file));
        // The checks below search these logs for text that several cases share, such as the block
        // for the same recipient. A log left over from the previous case could satisfy them
        // wrongly.
        std::filesystem::remove(m_work.File("sent.txt"));
        std::filesystem::remove(m_work.File("trace.txt"));
        LogResetName();

        std::unique_ptr<CSmtpPeer> peer;
        CMailSettings settings;
        // The second limit is the wait for a reply, and the source of "no reply within 0.5
        // seconds" in the table. Changing it means changing those texts. It is kept short because
        // the silent peers use up the whole of it.
        settings.limits = {5s, 500ms};
        std::string password;
        if (c.peer == EPeer::kSecure) {
            // "cert=other" is handled here and not passed on: it selects the certificate and key
            // the server presents, while the client keeps the same CA file. A different rule, such
            // as "echo=yes", goes to the server unchanged.
            const bool other = c.rules[0] == "cert=other";
            std::vector<std::string> options = {"tls=starttls", "cert=" + certificates.Cert(other ? "other" : "local"),
                                                "key=" + certificates.Key(other ? "other" : "local"),
                                                std::string("user=") + kUser, std::string("password=") + kPassword};
            if (!other) options.push_back(c.rules[0]);
            peer = std::make_unique<CSmtpPeer>(CSmtpPeer::EKind::kSecure, options);
            settings.security = EMailSecurity::kStartTls;
            settings.user = kUser;
            settings.caFile = certificates.CaFile();
            // No secure case waits for silence, so the longer reply limit costs nothing and leaves
            // time for the TLS handshake.
            settings.limits = {5s, 5s};
            // Differs from the password the server was given, which is what brings about the 535
            // at the log-in.
            password = kTyped;
        } else if (c.peer != EPeer::kNobody) {
            peer = std::make_unique<CSmtpPeer>(
                c.peer == EPeer::kAiosmtpd ? CSmtpPeer::EKind::kAiosmtpd : CSmtpPeer::EKind::kFaulty, c.rules);
        }
        // Without a peer, a port that was just found free is used, so that the connection is
        // refused at once instead of reaching some other server.
        settings.server = peer ? peer->Server() : "127.0.0.1:" + std::to_string(mailtest::FreePort());
        // Used up only when the mail is delivered, since a failed send does not ask whether to
        // clear the list. An unused answer cannot leak into the next case, as each case has its
        // own host.
        show.host.QueueAnswer(EAnswer::Yes);
        CReportFrame frame;
        const CEmailResult result = EmailConfirmed(show.document, show.list, show.host, frame, settings, password,
                                                   [](int, const std::string&, std::string& text) {
                                                       text = "Dear Bob,";
                                                       return true;
                                                   });

        // The server.
        bool holds = false;
        if (c.peer == EPeer::kFaulty) {
            // A silent server never ends its side: what it has noted so far.
            const std::string transcript = peer->TranscriptSoFar();
            // In the transcript, C marks what the client sent and S what the server answered. Only
            // a 250 directly after the client's final dot counts: with "DATA=reply:250 go on"
            // there is a 250 but no dot before it, and with ".=silent" there is a dot but no 250.
            holds = transcript.find("C .\r\nS 250") != std::string::npos;
            // After anything but 354 to DATA the text never goes out as commands.
            if (!c.block) {
                EXPECT_EQ(transcript.find("C Dear Bob,"), std::string::npos) << transcript;
            }
        } else if (peer) {
            holds = peer->HasMessage(1);
        }
        EXPECT_EQ(holds, c.delivered);

        // The clerk.
        EXPECT_EQ(result.outcome == EEmailOutcome::Sent, c.delivered);
        const std::string sent = SentLog();
        if (c.delivered) {
            EXPECT_EQ(show.host.Messages().back().text, "2 Entries Emailed. Clear Confirmed?");
            // Yes to the question goes one step further than the mail itself: the entries are
            // grouped and the show is saved, so the last status speaks of grouping and no longer
            // of e-mailing.
            EXPECT_EQ(show.host.LastStatus(), "2 Entries Grouped.");
            EXPECT_TRUE(result.grouped && result.saved);
        } else {
            EXPECT_EQ(result.outcome, EEmailOutcome::Refused);
            EXPECT_NE(result.failure.find(c.told), std::string::npos) << result.failure;
            ASSERT_FALSE(show.host.Messages().empty());
            EXPECT_EQ(show.host.Messages().back().text, std::string(kNotSent) + " " + result.failure);
            // The count in the status is that of the entries actually mailed, so it is 0 although
            // two were listed.
            EXPECT_EQ(show.host.LastStatus(), "Confirmation not sent, 0 Entries Emailed: " + result.failure);
            // All messages are searched, not just the last, because an earlier one claiming
            // success would contradict the failure shown after it.
            for (const auto& message : show.host.Messages())
                EXPECT_EQ(message.text.find("Emailed."), std::string::npos) << message.text;
        }

        // "sent.txt": the block of a mail that got under way, and its outcome.
        EXPECT_EQ(
            sent.find("sending confirmation to: Smith, Bob <bob@home.example>\nDear Bob,\n   CAT 1\n   CAT 2\n") !=
                std::string::npos,
            c.block)
            << sent;
        // The mark belongs to a block. A send refused before its text went out has no block, and
        // so no mark either.
        EXPECT_EQ(sent.find("*** NOT SENT") != std::string::npos, c.block && !c.delivered) << sent;
        if (c.block && !c.delivered) {
            EXPECT_NE(sent.find("*** NOT SENT (2 entries still waiting): " + result.failure + "\n"), std::string::npos)
                << sent;
        }

        // The list and the show data file: grouped and saved only when delivered.
        EXPECT_EQ(show.list.Size(), c.delivered ? 0u : 2u);
        const std::string trace = CTempDir::ReadFile(m_work.File("trace.txt"));
        EXPECT_NE(trace.find(c.traceLine), std::string::npos) << trace;

        // Nothing the program wrote or showed holds the credentials.
        std::vector<std::string> shown = {trace, sent, result.failure};
        for (const auto& message : show.host.Messages()) shown.push_back(message.text);
        for (const std::string& status : show.host.StatusTexts()) shown.push_back(status);
        for (const std::string& text : shown)
            for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
}

// A cover text of the dialog's whole length in one line: a server that
// offers 8BITMIME still takes no line over 998 octets, so it goes out
// quoted-printable and arrives as typed.
TEST_F(CEmailConfirmationTest, ALongCoverLineArrivesWhole) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    std::string cover;
    // Each round adds a letter above 127 and an equals sign. Both have to be escaped in
    // quoted-printable, where the equals sign itself starts an escape, so a slip in the encoding
    // shows up in the decoded text.
    for (int i = 0; cover.size() < 1999; ++i) cover += "Caf\xE9 " + std::to_string(i) + " = ok; ";
    // The loop stops at or beyond 1999 characters, usually in the middle of a phrase; the cut
    // makes the length exact.
    cover.resize(1999);
    m_show.host.QueueAnswer(EAnswer::No);
    const CEmailResult result = Send(peer.Server(), cover, {5s, 5s});
    ASSERT_EQ(result.outcome, EEmailOutcome::Sent) << result.failure;
    const std::string message = peer.Message(1);
    // The distance between two line breaks is the length without the break, which is how the limit
    // of 998 is meant.
    for (size_t start = 0, end; (end = message.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 998u);
    EXPECT_NE(message.find("\r\nContent-Transfer-Encoding: quoted-printable\r\n"), std::string::npos);
    const std::string body = mailtest::Output(std::string(mailtest::kPython) + " " + mailtest::PeerScriptDir() +
                                              "/decoded_body.py " + peer.Folder() + "/1.eml");
    // The decoded body must begin with the cover as one unbroken line, so the soft line breaks put
    // in for sending have disappeared again. The line break compared after it proves that nothing
    // was added at the end.
    EXPECT_EQ(body.substr(0, cover.size() + 1), cover + "\n");
    EXPECT_NE(body.find("\nDirections: exit 12.\n"), std::string::npos);
}

// Six mails of one show, to two exhibitors, in the same second: every
// Message-ID valid and its own; a club name with a letter above 127 reaches
// a mail reader as it was typed, through either kind of server.
TEST_F(CEmailConfirmationTest, MessageIdsAreValidAndUniqueAndHeadersDecode) {
    m_show.document.Show().SetClubName("Club F\xE9lin");
    CSmtpPeer eightBit(CSmtpPeer::EKind::kAiosmtpd);
    CSmtpPeer sevenBit(CSmtpPeer::EKind::kFaulty);
    std::vector<std::string> files;
    // Odd rounds leave owner 1 without an address, so the mail goes to owner 2; even rounds give
    // owner 1 one. The fixed clock never moves, so the time part of the six Message-IDs cannot
    // tell them apart.
    for (int n = 1; n <= 6; ++n) {
        // The second exhibitor's entry first every other time.
        if (n % 2 == 0)
            m_show.document.People().FindById(1)->SetEmail("ann@home.example");
        else
            m_show.document.People().FindById(1)->SetEmail("");
        // No keeps both entries on the list; after a Yes the next round would find nothing to
        // send.
        m_show.host.QueueAnswer(EAnswer::No);
        CSmtpPeer& peer = n <= 3 ? eightBit : sevenBit;
        ASSERT_EQ(Send(peer.Server(), "").outcome, EEmailOutcome::Sent) << n;
        // The first three mails all go to the same peer, so n is also the number of the file that
        // peer stores the mail under. The other three have to be rebuilt from the transcript
        // below.
        if (n <= 3) files.push_back(peer.Folder() + "/" + std::to_string(n) + ".eml");
    }
    std::vector<std::string> messages;
    for (const std::string& file : files) messages.push_back(CTempDir::ReadFile(file));
    // The old server keeps what it was sent: each message between 354 and ".".
    std::string text;
    bool inData = false;
    const std::string transcript = sevenBit.Transcript();
    for (size_t start = 0, end; (end = transcript.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = transcript.substr(start, end - start);
        // Collecting starts at the 354 reply and ends at the client's lone dot, so commands and
        // replies between two mails are left out. Clearing the text keeps one mail from running
        // into the next.
        if (line.rfind("S 354", 0) == 0) {
            inData = true;
            text.clear();
        } else if (inData && line == "C .") {
            inData = false;
            messages.push_back(text);
            // The mail is added before its name is made, so with three already there the first one
            // here becomes old4.eml. Files and messages stay in the same order.
            files.push_back(m_work.File("old" + std::to_string(messages.size()) + ".eml"));
            CTempDir::WriteFile(files.back(), text);
        } else if (inData) {
            // Drops the "C " mark and, when the line begins with a dot, that dot too: a client
            // doubles a leading dot so that it is not taken for the end of the data. "C ..x" thus
            // becomes ".x" again.
            text += line.substr(line.size() > 3 && line[2] == '.' ? 3 : 2) + "\r\n";
        }
    }
    ASSERT_EQ(messages.size(), 6u);
    // The form a mail address may have left of the @ without quotes: runs of the allowed
    // characters joined by single dots. An empty part, or a dot at either end, does not match.
    const std::regex atom("[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*");
    std::set<std::string> ids;
    for (const std::string& message : messages) {
        const std::string id = message.substr(0, message.find("\r\n"));
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(id, parts, std::regex("Message-ID: <([^@>]*)@([^>]*)>"))) << id;
        EXPECT_TRUE(std::regex_match(parts[1].str(), atom)) << id;
        EXPECT_EQ(parts[2].str(), "example.com");
        // A set keeps equal values once, so a repeated Message-ID shows as a size below six.
        ids.insert(id);
        // No byte above 127 in any header line, 8BITMIME or not.
        for (unsigned char c : message.substr(0, message.find("\r\n\r\n"))) EXPECT_LT(c, 128) << message;
    }
    EXPECT_EQ(ids.size(), 6u);
    std::string command = std::string(mailtest::kPython) + " " + mailtest::PeerScriptDir() + "/decoded_headers.py";
    for (const std::string& file : files) command += " " + file;
    // The script's output has the club name in UTF-8, where the one byte E9 of the show has become
    // the two bytes C3 A9.
    const std::string decoded = mailtest::Output(command);
    size_t subjects = 0;
    for (size_t at = 0;
         (at = decoded.find("Subject: Show Confirmation - Club F\xC3\xA9lin\n", at)) != std::string::npos; ++at)
        ++subjects;
    EXPECT_EQ(subjects, 6u) << decoded;
}

}  // namespace

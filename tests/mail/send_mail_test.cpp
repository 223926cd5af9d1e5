// The mail client against a real SMTP server (aiosmtpd) on loopback: what
// arrives, byte for byte, and what the text log says when the server refuses.
#include "mail/send_mail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "mail/mail_fixture.h"
#include "mail/smtp_peer.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "support/temp_dir.h"

using mailtest::CSmtpPeer;

namespace {

// The process time zone for one test; the old one comes back at the end.
class CZone {
public:
    // The text getenv returns belongs to the environment and setenv may overwrite or release it,
    // so the old value is copied into m_old before TZ changes. tzset then makes the C library read
    // TZ again; without it localtime_r could go on using the former zone.
    explicit CZone(const char* zone) {
        const char* old = std::getenv("TZ");
        m_had = old != nullptr;
        if (old) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // m_had keeps "TZ was not set" apart from "TZ was set to an empty text", which m_old alone
    // could not do. Because each object puts back what it found, zones may nest as long as the
    // inner one is destroyed first, as in DateCarriesTheOffsetInForce.
    ~CZone() {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    std::string m_old;
};

// Sat, 04 Jan 2025 22:07:09 in New York, 03:07:09 universal time.
constexpr std::time_t kWinterTime = 1736046429;
// Fri, 04 Jul 2025 12:30:05 in New York.
constexpr std::time_t kSummerTime = 1751646605;

// Pins the two inputs of the Date header, zone and clock, so that whole messages can be compared
// as fixed text. GoogleTest builds a new fixture for each test, so a clock or zone changed in one
// test does not reach the next.
class SendMailTest : public mailtest::CMailTest {
protected:
    // Hides the function of the same name in CMailTest and calls it first, then adds the name,
    // subject and message id that the expected headers below spell out. A test that wants other
    // values must set them after this call.
    static void Address(CSendMail& mail) {
        CMailTest::Address(mail);
        mail.SetSenderName("Pat Clerk");
        mail.SetSubject("Show Confirmation - Cat Club");
        mail.SetMessageId("7@Cat Club");
    }

    // As a member it holds for the whole test body and is undone when the fixture is destroyed.
    CZone m_zone{"America/New_York"};
    CFixedClock m_clock{kWinterTime};
};

// Cuts at the first empty line, which ends the headers; later empty lines stay part of the body. A
// message without that line gives an empty string, so a caller comparing two bodies has to rule
// out that both are empty.
std::string Body(const std::string& message) {
    size_t end = message.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : message.substr(end + 4);
}

TEST_F(SendMailTest, CleanMessageArrivesAsWritten) {
    struct CCase {
        const char* senderName;
        const char* sender;
        const char* fromLine;
        const char* helo;
    };
    // The name and the "@" are both present or both missing. With them the From line puts the
    // address in angle brackets and the greeting uses the part after "@"; without them the bare
    // sender stands alone.
    const CCase cases[] = {
        {"Pat Clerk", "clerk@club.example", "From: Pat Clerk <clerk@club.example>", "club.example"},
        // Without "@" the greeting names the mail server instead.
        {"", "clerk", "From: clerk", "127.0.0.1"},
    };
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    std::string file = m_work.File("email.txt");
    // A line "." must not end the message and let "QUIT" be read as a command.
    CTempDir::WriteFile(file, "file one\n.\nQUIT\r\n.dot\rlast");
    // Both cases talk to the same server, which numbers its messages from 1, so the count runs on
    // across the loop.
    int n = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.fromLine);
        CSendMail mail(peer.Server());
        mail.SetClock(m_clock);
        Address(mail);
        // Has to follow Address, which has already set a sender name and would otherwise replace
        // the one of the case.
        mail.SetSenderName(c.senderName);
        mail.SetSender(c.sender);
        // This recipient is expected in the envelope only: no header of the message names it.
        mail.SetSecondRecipient("copy@club.example");
        ASSERT_TRUE(mail.Open(false));
        mail.AddLine("Dear %s,", "Ann Owner");
        // SMTP ends a message at a line holding just ".", and a receiver strips one leading dot
        // from other lines. The client is expected to deliver a lone "." as ". ", and to double
        // leading dots on the wire so that ".foo" and "..two dots" arrive unchanged.
        mail.AddLine(".");
        mail.AddLine(".foo");
        mail.AddLine("%s", "..two dots");
        // AddLine takes a printf-style format, so text with a "%" of its own goes in as an
        // argument; as the format, "% e" would be read as a conversion.
        mail.AddLine("%s", "100% entered");
        // AppendText leaves its last line open. The first EndLine below finishes ".cover three"
        // and the second produces the empty line before the file's text.
        mail.AppendText("cover one\r\ncover two\n.cover three");
        mail.EndLine();
        mail.EndLine();
        mail.SendFile(file, false);
        mail.Close();
        EXPECT_TRUE(mail.IsOk());
        ++n;
        ASSERT_TRUE(peer.HasMessage(n));
        // The file mixes LF, CRLF and a lone CR and has no end after "last", yet each line must
        // arrive with CRLF. Comparing the whole message also catches a header that is added, lost
        // or moved.
        EXPECT_EQ(peer.Message(n), std::string("Message-ID: <7@Cat Club>\r\n"
                                               "Date: Sat, 04 Jan 2025 22:07:09 -0500\r\n"
                                               "Subject: Show Confirmation - Cat Club\r\n") +
                                       c.fromLine +
                                       "\r\n"
                                       "To: owner@home.example\r\n"
                                       "X-Mailer: Showrite\r\n"
                                       "MIME-Version: 1.0\r\n"
                                       "Content-Type: text/plain; charset=ISO-8859-1\r\n"
                                       "\r\n"
                                       "Dear Ann Owner,\r\n"
                                       ". \r\n"
                                       ".foo\r\n"
                                       "..two dots\r\n"
                                       "100% entered\r\n"
                                       "cover one\r\n"
                                       "cover two\r\n"
                                       ".cover three\r\n"
                                       "\r\n"
                                       "file one\r\n"
                                       ". \r\n"
                                       "QUIT\r\n"
                                       ".dot\r\n"
                                       "last\r\n");
        EXPECT_EQ(peer.Envelope(n), std::string("helo=") + c.helo + "\nfrom=" + c.sender +
                                        "\nrcpt=owner@home.example\nrcpt=copy@club.example\n");
    }
    // No trace was asked for and nothing was refused, so two complete deliveries must leave the
    // log empty.
    EXPECT_EQ(LogText(), "");
}

// Passing true to both Open and SendFile gives a multipart message: the typed lines form the first
// part, the file the second.
TEST_F(SendMailTest, AttachmentModeSendsTwoParts) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    std::string file = m_work.File("notes.txt");
    CTempDir::WriteFile(file, "first\n.\nend");
    CSendMail mail(peer.Server());
    mail.SetClock(m_clock);
    Address(mail);
    ASSERT_TRUE(mail.Open(true));
    mail.AddLine("See the attached file.");
    mail.SendFile(file, true);
    mail.Close();
    EXPECT_TRUE(mail.IsOk());
    // A delimiter line is "--" plus the boundary, so "---1997-----" appears as "-----1997-----",
    // and the closing one adds two more dashes at the end. MIME counts the line end before a
    // delimiter as part of it; the empty line after "end" therefore leaves the attachment with its
    // own final CRLF. The file name is given without its folder.
    EXPECT_EQ(peer.Message(1),
              "Message-ID: <7@Cat Club>\r\n"
              "Date: Sat, 04 Jan 2025 22:07:09 -0500\r\n"
              "Subject: Show Confirmation - Cat Club\r\n"
              "From: Pat Clerk <clerk@club.example>\r\n"
              "To: owner@home.example\r\n"
              "X-Mailer: Showrite\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: multipart/mixed; boundary=\"---1997-----\"\r\n"
              "\r\n"
              "This is a multi-part message in MIME format.\r\n"
              "-----1997-----\r\n"
              "Content-Type: text/plain; charset=ISO-8859-1\r\n"
              "\r\n"
              "See the attached file.\r\n"
              "-----1997-----\r\n"
              "Content-Type: text/plain; charset=ISO-8859-1\r\n"
              "Content-Disposition: attachment; filename=\"notes.txt\"\r\n"
              "\r\n"
              "first\r\n"
              ". \r\n"
              "end\r\n"
              "\r\n"
              "-----1997-------\r\n");
}

// A line break inside a header value would start a new header, here a Bcc line made from the
// subject. CR and LF each have to turn into one blank, so "\r\n" leaves two blanks and "\n" one.
TEST_F(SendMailTest, HeaderValuesStayOnTheirLines) {
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    CSendMail mail(peer.Server());
    mail.SetClock(m_clock);
    Address(mail);
    mail.SetSenderName("Pat\nClerk");
    mail.SetSubject("Cat Club\r\nBcc: someone@else.example");
    ASSERT_TRUE(mail.Open(false));
    mail.Close();
    std::string message = peer.Message(1);
    // The line ends in the searched text prove that the value fills exactly one line; finding the
    // words alone would also succeed if something followed them.
    EXPECT_NE(message.find("\r\nSubject: Cat Club  Bcc: someone@else.example\r\n"), std::string::npos) << message;
    EXPECT_NE(message.find("\r\nFrom: Pat Clerk <clerk@club.example>\r\n"), std::string::npos) << message;
}

TEST_F(SendMailTest, RefusalClearsOkAndLogsCommandAndReply) {
    struct CCase {
        const char* name;
        const char* rule;
        bool opens;
        int code;
        const char* logEnd;
    };
    // The first two refusals come while Open is still running, so it returns false. The third
    // answers the final "." that Close sends, which is why Open succeeds there and the failure
    // shows only afterwards.
    const CCase cases[] = {
        {"sender refused", "MAIL=550 5.1.0 Sender refused", false, 550,
         "cmd: MAIL FROM:<clerk@club.example> BODY=8BITMIME\nrslt: 550 5.1.0 Sender refused\r\n\n"},
        // 4xx asks to try later: the message did not go, so it is a failure.
        {"recipient deferred", "RCPT=451 4.3.0 Try again later", false, 451,
         "cmd: RCPT TO:<owner@home.example>\nrslt: 451 4.3.0 Try again later\r\n\n"},
        {"message refused at its end", "DATA=554 5.6.0 Message refused", true, 554,
         "cmd: .\nrslt: 554 5.6.0 Message refused\r\n\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogStart("trace.txt");
        CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd, {c.rule});
        CSendMail mail(peer.Server());
        mail.SetClock(m_clock);
        Address(mail);
        mail.SetTrace(true);
        // EXPECT and not ASSERT, because the calls after a failed Open are part of the test:
        // AddLine and Close must then send nothing.
        EXPECT_EQ(mail.Open(false), c.opens);
        mail.AddLine("Dear Ann,");
        mail.Close();
        EXPECT_FALSE(mail.IsOk());
        // The code must still be that of the refusing reply once Close has returned.
        EXPECT_EQ(mail.ReplyCode(), c.code);
        std::string log = LogText();
        // Without this check a log shorter than logEnd would make the unsigned subtraction below
        // wrap round, and substr would throw instead of the test failing with a message.
        ASSERT_GE(log.size(), std::string(c.logEnd).size());
        EXPECT_EQ(log.substr(log.size() - std::string(c.logEnd).size()), c.logEnd) << log;
        // After the refusing reply nothing more went out.
        size_t refused = log.rfind("recv ");
        // The last "recv " is the refusing reply if the client fell silent after it. The searches
        // include the opening quote because trace lines put the command in quotes, while the
        // failure record, such as "cmd: MAIL FROM:", does not and may rightly follow.
        ASSERT_NE(refused, std::string::npos);
        EXPECT_EQ(log.find("cmd: '", refused), std::string::npos) << log;
        EXPECT_EQ(log.find("send: '", refused), std::string::npos) << log;
        if (!c.opens) {
            EXPECT_FALSE(peer.HasMessage(1));
        }
    }
}

TEST_F(SendMailTest, DateCarriesTheOffsetInForce) {
    struct CCase {
        const char* zone;
        std::time_t time;
        const char* date;
    };
    // The offset must follow the date as well as the zone, hence New York in summer and winter.
    // St. John's is 210 minutes behind: 03:07:09 becomes 23:37:09 on the day before, written
    // -0330, so hours and minutes share the sign. Kolkata stays on 5 January.
    const CCase cases[] = {
        {"America/New_York", kSummerTime, "Date: Fri, 04 Jul 2025 12:30:05 -0400"},
        {"America/New_York", kWinterTime, "Date: Sat, 04 Jan 2025 22:07:09 -0500"},
        {"America/St_Johns", kWinterTime, "Date: Sat, 04 Jan 2025 23:37:09 -0330"},
        {"Asia/Kolkata", kWinterTime, "Date: Sun, 05 Jan 2025 08:37:09 +0530"},
        {"UTC", kWinterTime, "Date: Sun, 05 Jan 2025 03:07:09 +0000"},
    };
    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    int n = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.date);
        // Lives for one pass, so the fixture's zone is back before the next case sets its own.
        CZone zone(c.zone);
        m_clock.Set(c.time);
        CSendMail mail(peer.Server());
        mail.SetClock(m_clock);
        ASSERT_TRUE(mail.Open(false));
        mail.Close();
        std::string message = peer.Message(++n);
        size_t start = message.find("Date: ");
        ASSERT_NE(start, std::string::npos);
        EXPECT_EQ(message.substr(start, message.find("\r\n", start) - start), c.date);
    }
}

// The same text through Python's smtplib arrives with the same body, whether
// it went as one appended text or as a file.
TEST_F(SendMailTest, BodyMatchesWhatSmtplibDelivers) {
    // Mixes the three kinds of line end with leading dots, trailing blanks and a byte above 127. A
    // line of just "." is left out, since the client delivers it as ". " and the bodies could not
    // be expected to match.
    std::string text = "Dear Ann,\n.hidden line\n..\n. x\n\ntab\there  trailing  \nold\rmac\r\ncaf\xe9 au lait\n";
    // A CRLF across the first 512-byte block of the file, and a lone CR
    // ending the second block right before a line that starts with ".".
    text += std::string(511 - text.size(), 'y') + "\r\n";
    // The text is 513 bytes long here, so 510 letters bring it to 1023. The CR is then the last
    // byte of the second block and the "." the first of the third: the reader must remember across
    // blocks that a line has just begun.
    text += std::string(1023 - text.size(), 'z') + "\r.after the block\n";
    // The 700 letters start at byte 1041 and run past the block edge at 1536, so a block without
    // any line end inside this line must not break it.
    text += std::string(700, 'w') + "\nlast line without an end";
    ASSERT_EQ(text.substr(511, 2), "\r\n");
    ASSERT_EQ(text.substr(1023, 2), "\r.");
    std::string file = m_work.File("body.txt");
    CTempDir::WriteFile(file, text);

    CSmtpPeer peer(CSmtpPeer::EKind::kAiosmtpd);
    {
        CSendMail mail(peer.Server());
        mail.SetClock(m_clock);
        Address(mail);
        ASSERT_TRUE(mail.Open(false));
        mail.AppendText(text);
        mail.EndLine();
        mail.Close();
        ASSERT_TRUE(mail.IsOk());
    }
    {
        CSendMail mail(peer.Server());
        mail.SetClock(m_clock);
        Address(mail);
        ASSERT_TRUE(mail.Open(false));
        // Needs no EndLine after it, unlike the appended text above: SendFile ends the last line
        // itself.
        mail.SendFile(file, false);
        mail.Close();
        ASSERT_TRUE(mail.IsOk());
    }
    ASSERT_EQ(mailtest::Run({mailtest::kPython, mailtest::PeerScriptDir() + "/smtplib_send.py",
                             std::to_string(peer.Port()), "clerk@club.example", "owner@home.example", file},
                            m_work.File("smtplib.log")),
              0)
        << CTempDir::ReadFile(m_work.File("smtplib.log"));
    // Messages are numbered in the order sent: 1 the appended text, 2 the file, 3 the one from
    // smtplib. Only bodies are compared, as the headers may differ.
    std::string trusted = Body(peer.Message(3));
    // Three empty bodies would be equal too, so the reference must hold text before it is used.
    ASSERT_NE(trusted, "");
    EXPECT_NE(trusted.find("\r\n.hidden line\r\n"), std::string::npos);
    EXPECT_EQ(Body(peer.Message(1)), trusted);
    EXPECT_EQ(Body(peer.Message(2)), trusted);
}

}  // namespace

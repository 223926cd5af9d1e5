// The mail client against servers that misbehave on purpose: replies in
// several lines or in single bytes, silence, hang-ups, no server at all.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "mail/mail_fixture.h"
#include "mail/send_mail.h"
#include "mail/smtp_peer.h"
#include "mail/test_mail.h"
#include "persistence/text_log.h"
#include "platform/format.h"
#include "support/temp_dir.h"

using mailtest::CSmtpPeer;

namespace {

using SendMailFaultTest = mailtest::CMailTest;
using namespace std::chrono_literals;

// How long a test waits for a server that stays silent: short, yet long
// enough for a loaded machine's peer to answer every other step.
constexpr std::chrono::milliseconds kSilence = 300ms;

// "{server}" in an expected text stands for the server's "host:port".
std::string WithServer(std::string text, const std::string& server) {
    // 8 is the length of "{server}". Each search starts again from the front, so the loop ends
    // only because a server's name does not contain the mark itself.
    for (size_t at; (at = text.find("{server}")) != std::string::npos;) text.replace(at, 8, server);
    return text;
}

// The number is the reply's length in bytes with its line end, so "250 queued\r\n" is logged as
// "recv 12". The reply brings its own line end and none is added.
std::string Traced(const std::string& command, const std::string& reply) {
    return Format("cmd: '%s'\nrecv %d %s", command.c_str(), static_cast<int>(reply.size()), reply.c_str());
}

TEST_F(SendMailFaultTest, WholeRepliesAreReadWhateverTheirShape) {
    struct CCase {
        const char* name;
        // Each rule names a step of the dialogue and how the peer behaves there; "." is the end of
        // the message.
        std::vector<std::string> rules;
        const char* greeting;
        const char* heloReply;
    };
    const CCase cases[] = {
        {"multi-line greeting",
         {"greeting=multiline"},
         "220-greeting first line\r\n220-second line\r\n220 peer.test ready\r\n",
         "250 peer.test hello\r\n"},
        {"replies in one-byte pieces",
         {"greeting=pieces", "HELO=multiline,pieces", ".=pieces"},
         "220 peer.test ready\r\n",
         "250-HELO first line\r\n250-second line\r\n250 peer.test hello\r\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the log afresh, so that a case does not find the lines of the one before it.
        LogStart("trace.txt");
        // The peer must exist before the client, which needs its address. Being declared first, it
        // is also destroyed last and can still answer while the client is going away.
        CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, c.rules);
        CSendMail mail(peer.Server(), {5s, 5s});
        Address(mail);
        // Without tracing the log holds failures only, and none of the commands and replies looked
        // for below would be in it.
        mail.SetTrace(true);
        ASSERT_TRUE(mail.Open(false)) << LogText();
        // A lone dot would end the message early if it went out as it is, and the lines after it
        // would be taken for commands.
        mail.AddLine(".");
        mail.AddLine(".foo");
        mail.Close();
        EXPECT_TRUE(mail.IsOk()) << LogText();
        // Read after Close, since the final dot and QUIT are part of the dialogue checked.
        std::string log = LogText();
        // Each command is paired with its own reply: the dialogue stays in step.
        for (const std::string& expected :
             {"recv " + std::to_string(std::string(c.greeting).size()) + " " + c.greeting + "cmd: 'EHLO",
              // The server knows no EHLO: the plain dialogue follows.
              Traced("EHLO club.example", "500 unknown command\r\n"), Traced("HELO club.example", c.heloReply),
              Traced("MAIL FROM:<clerk@club.example>", "250 sender ok\r\n"),
              Traced("RCPT TO:<owner@home.example>", "250 recipient ok\r\n"),
              Traced("DATA", "354 end with a line holding only a dot\r\n"), Traced(".", "250 queued\r\n"),
              Traced("QUIT", "221 bye\r\n")})
            EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n---\n" << log;
        // On the wire, body lines that start with "." carry one more.
        EXPECT_NE(peer.Transcript().find("C .. \r\nC ..foo\r\nC .\r\nS 250 queued\r\n"), std::string::npos)
            << peer.Transcript();
    }
}

TEST_F(SendMailFaultTest, SilenceAndHangUpsClearOkAndAreLogged) {
    struct CCase {
        const char* name;
        std::vector<std::string> rules;
        // Tells on which side of Open the failure falls. A server silent at the final dot has
        // accepted everything before it, so Open succeeds and only Close can notice.
        bool opens;
        // The 0.3 seconds in these texts is kSilence as the log prints it; changing the constant
        // means changing them too.
        const char* logEnd;
    };
    const CCase cases[] = {
        {"never greets",
         {"greeting=silent"},
         false,
         "timeout: no reply from '{server}' within 0.3 seconds\ncmd: \nrslt: \n"},
        {"hangs up at RCPT",
         {"RCPT=hangup"},
         false,
         "connection closed by '{server}'\ncmd: RCPT TO:<owner@home.example>\nrslt: \n"},
        {"never answers the end of the message",
         {".=silent"},
         true,
         "timeout: no reply from '{server}' within 0.3 seconds\ncmd: .\nrslt: \n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogStart("trace.txt");
        CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, c.rules);
        // Only the wait for a reply is short. Connecting keeps its 5 seconds, so a slow machine
        // does not fail at the wrong step.
        CSendMail mail(peer.Server(), {5s, kSilence});
        Address(mail);
        EXPECT_EQ(mail.Open(false), c.opens);
        // After a failed Open these calls still have to be harmless: the log must end with the
        // first failure and not with one of their own.
        mail.AddLine("Dear Ann,");
        mail.Close();
        EXPECT_FALSE(mail.IsOk());
        std::string logEnd = WithServer(c.logEnd, peer.Server());
        std::string log = LogText();
        // Has to stop the test here: with a shorter log the subtraction below would wrap around to
        // a huge position and substr would throw.
        ASSERT_GE(log.size(), logEnd.size()) << log;
        EXPECT_EQ(log.substr(log.size() - logEnd.size()), logEnd) << log;
    }
}

// Once the server answered the end of the message with 2xx it has the
// mail; a QUIT that fails after that is a line in the log, no failure, for
// a confirmation and for the test mail alike.
TEST_F(SendMailFaultTest, AnAcceptedMessageIsDeliveredWhateverQuitBrings) {
    // Every reply but QUIT's comes at once; the limit is long enough that a
    // loaded machine's slow server still answers them, and only the silent
    // QUIT meets it.
    constexpr std::chrono::milliseconds kPatience = 2s;
    struct CCase {
        const char* name;
        const char* rule;
        const char* logEnd;
    };
    const CCase cases[] = {
        {"dropped at QUIT", "QUIT=hangup",
         "connection closed by '{server}'\nQUIT: it closed the connection; the message was delivered all the same\n"},
        {"421 to QUIT", "QUIT=reply:421 4.3.2 closing",
         "QUIT: 421 4.3.2 closing; the message was delivered all the same\n"},
        {"QUIT unanswered", "QUIT=silent",
         "timeout: no reply from '{server}' within 2 seconds\nQUIT: no reply within 2 seconds; the message was "
         "delivered all the same\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool testMail : {false, true}) {
            LogStart("trace.txt");
            CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, {c.rule});
            if (testMail) {
                CMailSettings settings;
                settings.server = peer.Server();
                settings.limits = {5s, kPatience};
                const CTestMailResult result = SendTestMail(settings, "", "clerk@club.example", "clerk@club.example");
                EXPECT_TRUE(result.ok) << result.failure;
                EXPECT_EQ(result.failure, "");
                EXPECT_EQ(result.lastReply, "250 queued");
            } else {
                CSendMail mail(peer.Server(), {5s, kPatience});
                Address(mail);
                ASSERT_TRUE(mail.Open(false));
                mail.AddLine("Dear Ann,");
                mail.Close();
                EXPECT_TRUE(mail.IsOk());
                EXPECT_TRUE(mail.IsDelivered());
                EXPECT_EQ(mail.Failure(), "");
                EXPECT_EQ(mail.MessageReply(), "250 queued\r\n");
            }
            EXPECT_NE(peer.TranscriptSoFar().find("C .\r\nS 250 queued\r\nC QUIT\r\n"), std::string::npos);
            const std::string logEnd = WithServer(c.logEnd, peer.Server());
            const std::string log = LogText();
            ASSERT_GE(log.size(), logEnd.size()) << log;
            EXPECT_EQ(log.substr(log.size() - logEnd.size()), logEnd) << log;
        }
    }
}

// A reply that is not the one its command allows ends the dialogue there,
// whatever its class: 250 to DATA would have the text read as commands.
TEST_F(SendMailFaultTest, EachReplyMustBeTheOneItsCommandAllows) {
    struct CCase {
        const char* rule;
        bool opens;
        const char* lastLines;  // of the transcript
        const char* failure;
    };
    const CCase cases[] = {
        {"greeting=reply:250 hello", false, "S 250 hello\r\nend\r\n",
         "The mail server '{server}' did not greet as a mail server does: 250 hello."},
        {"MAIL=reply:354 go on", false, "C MAIL FROM:<clerk@club.example>\r\nS 354 go on\r\nend\r\n",
         "The mail server refused the sender <clerk@club.example>: 354 go on."},
        {"RCPT=reply:334 what", false, "C RCPT TO:<owner@home.example>\r\nS 334 what\r\nend\r\n",
         "The mail server refused the recipient: 334 what."},
        {"DATA=reply:250 fine", false, "C DATA\r\nS 250 fine\r\nend\r\n",
         "The mail server answered \"DATA\" with \"250 fine\" instead of taking the message (354), so the message was "
         "not sent."},
        {".=reply:354 more", true, "C .\r\nS 354 more\r\nend\r\n", "The mail server refused the message: 354 more."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.rule);
        LogStart("trace.txt");
        CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, {c.rule});
        CSendMail mail(peer.Server(), {5s, 5s});
        Address(mail);
        EXPECT_EQ(mail.Open(false), c.opens);
        mail.AddLine("Dear Ann,");
        mail.Close();
        EXPECT_FALSE(mail.IsOk());
        EXPECT_FALSE(mail.IsDelivered());
        EXPECT_EQ(mail.Failure().rfind(WithServer(c.failure, peer.Server()), 0), 0u) << mail.Failure();
        const std::string transcript = peer.Transcript();
        const std::string last = c.lastLines;
        ASSERT_GE(transcript.size(), last.size()) << transcript;
        EXPECT_EQ(transcript.substr(transcript.size() - last.size()), last) << transcript;
        if (!c.opens) {
            EXPECT_EQ(transcript.find("C Dear Ann,"), std::string::npos) << transcript;
        }
    }
}

// SIGPIPE with its usual effect (ending the process) for one test.
class CUsualSigpipe {
public:
    CUsualSigpipe() {
        // Zeroed, so no flags are set and no further signals are blocked.
        struct sigaction usual = {};
        // Under the default action a write that raises the signal kills the whole test program, so
        // a mistake here shows as a crash and not as a failed check.
        usual.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &usual, &m_old);
    }
    // Signal handling belongs to the whole process; what was set before must come back for the
    // tests that follow.
    ~CUsualSigpipe() { sigaction(SIGPIPE, &m_old, nullptr); }

private:
    struct sigaction m_old = {};
};

// Writing to a connection the server has closed must not end the program.
TEST_F(SendMailFaultTest, HangUpDuringTheMessageIsNoSignal) {
    CUsualSigpipe sigpipe;
    CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, {"DATA=reply-then-hangup"});
    CSendMail mail(peer.Server(), {5s, 5s});
    Address(mail);
    mail.Open(false);
    // Once the server has closed its end, every further write hits a closed connection.
    ASSERT_NE(peer.Transcript().find("end\r\n"), std::string::npos);
    for (int line = 0; line < 20; ++line) mail.AddLine("line %d", line);
    mail.Close();
    EXPECT_FALSE(mail.IsOk());
    EXPECT_NE(LogText().find(WithServer("send failed: '{server}': ", peer.Server())), std::string::npos) << LogText();
    // The clerk hears of the broken connection, not of the reply to DATA.
    EXPECT_EQ(mail.Failure().rfind("The connection to the mail server broke while sending (", 0), 0u) << mail.Failure();
}

TEST_F(SendMailFaultTest, NothingIsSentAfterAFailure) {
    struct CCase {
        const char* name;
        const char* rule;
        const char* recipient;
        // The whole dialogue as the peer saw it. It closes with "end" straight after the failed
        // step, so not even a QUIT goes out.
        const char* transcript;
        // In this test it is compared with the complete log, so a second message from one of the
        // later calls would fail the test.
        const char* logEnd;
    };
    const CCase cases[] = {
        {"sender refused", "MAIL=reply:550 5.7.1 relaying denied", "owner@home.example",
         "S 220 peer.test ready\r\nC EHLO club.example\r\nS 500 unknown command\r\n"
         "C HELO club.example\r\nS 250 peer.test hello\r\n"
         "C MAIL FROM:<clerk@club.example>\r\nS 550 5.7.1 relaying denied\r\nend\r\n",
         "cmd: MAIL FROM:<clerk@club.example>\nrslt: 550 5.7.1 relaying denied\r\n\n"},
        // An address from a file must not smuggle in a command of its own.
        {"line break in an address", "", "owner@home.example>\r\nRCPT TO:<other@home.example",
         "S 220 peer.test ready\r\nC EHLO club.example\r\nS 500 unknown command\r\n"
         "C HELO club.example\r\nS 250 peer.test hello\r\n"
         "C MAIL FROM:<clerk@club.example>\r\nS 250 sender ok\r\nend\r\n",
         "cmd: refused, it holds a line break\n"
         "cmd: RCPT TO:<owner@home.example>\r\nRCPT TO:<other@home.example>\nrslt: 250 sender ok\r\n\n"},
    };
    std::string file = m_work.File("email.txt");
    // Sent outside a message, the lines of this file would reach the server as commands, and NOOP
    // would show up in the transcript.
    CTempDir::WriteFile(file, "from the file\n.\nNOOP\n");
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogStart("trace.txt");
        std::vector<std::string> rules;
        if (*c.rule) rules.push_back(c.rule);
        CSmtpPeer peer(CSmtpPeer::EKind::kFaulty, rules);
        CSendMail mail(peer.Server(), {5s, 5s});
        Address(mail);
        // Replaces the address set by the fixture. In the second case the client refuses it by
        // itself, after MAIL FROM was accepted, so the reply logged is still "250 sender ok".
        mail.SetRecipient(c.recipient);
        EXPECT_FALSE(mail.Open(false));
        mail.AddLine("Dear Ann,");
        mail.SendFile(file, true);
        mail.Close();
        EXPECT_FALSE(mail.IsOk());
        EXPECT_EQ(peer.Transcript(), c.transcript);
        EXPECT_EQ(LogText(), c.logEnd);
    }
}

// A listening socket whose queue of connections is full: the next connection
// is never accepted, as with a server that is down behind a silent network.
class CFullListener {
public:
    CFullListener() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, which lets the system pick a free one; getsockname then writes the
        // real port into the same address, and the fillers connect to that.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Nothing here calls accept, so connections that get in stay in this shortest of queues
        // and hold their places.
        listen(m_listener, 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (int& filler : m_fillers) {
            // Must not block: a filler that finds no room would otherwise hold up the constructor
            // until its connect gave up.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        // The fillers' connects return at once, so the queue needs a moment to fill before a test
        // relies on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ~CFullListener() {
        // The fillers have to stay open until now, as they are what keeps the queue full.
        for (int filler : m_fillers) close(filler);
        close(m_listener);
    }
    int Port() const { return m_port; }

private:
    int m_listener;
    int m_fillers[2];
    int m_port;
};

TEST_F(SendMailFaultTest, NoServerToTalkTo) {
    std::string refused = "127.0.0.1:" + std::to_string(mailtest::FreePort());
    CFullListener full;
    std::string unanswered = "127.0.0.1:" + std::to_string(full.Port());
    struct CCase {
        std::string server;
        std::string log;
        // Only the unanswered connection is to meet its limit; the name
        // look-up of a loaded machine may take longer than that.
        std::chrono::milliseconds connectLimit = 5s;
    };
    const CCase cases[] = {
        {"", "no mail server: the \"SMTP\" setting is empty\n"},
        {"no-such-host.invalid", "no host for: 'no-such-host.invalid'\n"},
        {refused, "connect failed: '" + refused + "': Connection refused\ncmd: \nrslt: \n"},
        {unanswered, "timeout: no connection to '" + unanswered + "' within 0.3 seconds\ncmd: \nrslt: \n", kSilence},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.server);
        LogStart("trace.txt");
        CSendMail mail(c.server, {c.connectLimit, kSilence});
        EXPECT_FALSE(mail.Open(false));
        mail.AddLine("Dear Ann,");
        mail.Close();
        EXPECT_FALSE(mail.IsOk());
        EXPECT_EQ(LogText(), c.log);
    }
}

}  // namespace

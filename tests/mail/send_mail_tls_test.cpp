// The mail client with TLS and a log-in, against aiosmtpd on loopback with a
// certificate of a test CA: what arrives, what is refused, and that the
// password lands in no file of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mail/mail_fixture.h"
#include "mail/send_mail.h"
#include "mail/smtp_peer.h"
#include "mail/test_certificates.h"
#include "persistence/text_log.h"

using mailtest::CSmtpPeer;

namespace {

constexpr const char* kUser = "clerk";
// The two tokens below depend on this value, and the PLAIN one on kUser as well. Change them
// together: with stale tokens TearDown would search for text that is never sent and would find
// nothing whatever the client wrote.
constexpr const char* kPassword = "Tabby-Secret-4711";
// The same in the forms AUTH PLAIN and AUTH LOGIN send it.
constexpr const char* kPlainToken = "AGNsZXJrAFRhYmJ5LVNlY3JldC00NzEx";
constexpr const char* kLoginToken = "VGFiYnktU2VjcmV0LTQ3MTE=";

// Runs each test with the log started and, through SendOne, the dialogue traced, so that TearDown
// searches the files where a password would most likely show up.
class SendMailTlsTest : public mailtest::CMailTest {
protected:
    // The certificates are made once and shared by all tests of the suite through a static
    // pointer; the tests only read them.
    static void SetUpTestSuite() { s_certificates = std::make_unique<mailtest::CTestCertificates>(); }
    static void TearDownTestSuite() { s_certificates.reset(); }

    void SetUp() override {
        CMailTest::SetUp();
        LogStart("trace.txt");
    }

    // Whatever the test did, no file in the work folder holds the password.
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed ASSERT and before the fixture's members
        // are destroyed, so the folder is still there to be searched. Both encoded forms are
        // looked for as well, because a log of the raw commands would hold those and not the plain
        // password.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_work.Path())) {
            if (!entry.is_regular_file()) continue;
            std::string bytes = CTempDir::ReadFile(entry.path().string());
            for (const char* secret : {kPassword, kPlainToken, kLoginToken})
                EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path() << " holds " << secret;
        }
    }

    // A server with TLS as tls says ("starttls", "implicit"), the log-in of
    // kUser and the certificate named.
    static std::unique_ptr<CSmtpPeer> Server(const std::string& tls, const std::string& cert = "local",
                                             std::vector<std::string> more = {}) {
        std::vector<std::string> options = {"tls=" + tls, "cert=" + s_certificates->Cert(cert),
                                            "key=" + s_certificates->Key(cert), std::string("user=") + kUser,
                                            std::string("password=") + kPassword};
        // Options of the single test go last, after the common ones.
        options.insert(options.end(), more.begin(), more.end());
        return std::make_unique<CSmtpPeer>(CSmtpPeer::EKind::kSecure, options);
    }

    // The password is not among the settings; it is handed to the client separately through
    // SetPassword.
    static CMailSettings Settings(const CSmtpPeer& peer, EMailSecurity security, bool withCa = true) {
        CMailSettings settings;
        settings.server = peer.Server();
        settings.security = security;
        settings.user = kUser;
        // Without the CA file the client has no reason to accept a certificate signed by the test
        // CA, which is what the unknown-CA case needs.
        if (withCa) settings.caFile = s_certificates->CaFile();
        settings.limits = {std::chrono::seconds(5), std::chrono::seconds(5)};
        return settings;
    }

    // Sends a short message; gives whether it all went through.
    static bool SendOne(CSendMail& mail, const std::string& password = kPassword) {
        // The password and the trace must be set before Open, since the log-in takes place there.
        // Close is called even if Open failed, and IsOk is read only after it, because the
        // server's verdict on the message comes at its end.
        Address(mail);
        mail.SetPassword(password);
        mail.SetTrace(true);
        if (mail.Open(false)) mail.AddLine("Dear Ann,");
        mail.Close();
        return mail.IsOk();
    }

    static std::unique_ptr<mailtest::CTestCertificates> s_certificates;
};

std::unique_ptr<mailtest::CTestCertificates> SendMailTlsTest::s_certificates;

TEST_F(SendMailTlsTest, EncryptedLogInDeliversTheMessage) {
    struct CCase {
        const char* name;
        const char* tls;
        EMailSecurity security;
        std::vector<std::string> more;
        const char* authLine;
    };
    // The server offers PLAIN unless told otherwise, and the first and third case expect the
    // client to use it. PLAIN carries the credentials in the command itself, so the trace shows
    // "***" in their place. LOGIN sends them in later lines, so its command has nothing to mask.
    const CCase cases[] = {
        {"STARTTLS, AUTH PLAIN", "starttls", EMailSecurity::kStartTls, {}, "cmd: 'AUTH PLAIN ***'\n"},
        {"STARTTLS, AUTH LOGIN", "starttls", EMailSecurity::kStartTls, {"auth=LOGIN"}, "cmd: 'AUTH LOGIN'\n"},
        {"TLS from the start", "implicit", EMailSecurity::kImplicitTls, {}, "cmd: 'AUTH PLAIN ***'\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto peer = Server(c.tls, "local", c.more);
        CSendMail mail(Settings(*peer, c.security));
        ASSERT_TRUE(SendOne(mail)) << mail.Failure() << "\n" << LogText();
        EXPECT_TRUE(mail.IsExtended());
        std::string envelope = peer->Envelope(1);
        // The envelope is the server's own record, so encryption and log-in are confirmed from the
        // other side and not just by what the client reports.
        EXPECT_NE(envelope.find("tls=yes\n"), std::string::npos) << envelope;
        EXPECT_NE(envelope.find("auth=clerk\n"), std::string::npos) << envelope;
        EXPECT_NE(peer->Message(1).find("\r\n\r\nDear Ann,\r\n"), std::string::npos) << peer->Message(1);
        EXPECT_NE(LogText().find(c.authLine), std::string::npos) << LogText();
    }
}

TEST_F(SendMailTlsTest, RefusalsSendNothing) {
    struct CCase {
        const char* name;
        const char* tls;  // empty: a plain aiosmtpd without TLS
        const char* cert;
        EMailSecurity security;
        bool withCa;
        const char* password;
        const char* failureStart;
    };
    // Each certificate case breaks one condition only: "other" comes from the known CA but names
    // another host, while the unknown-CA case uses the right host without the CA file. The last
    // two show that the client gives up rather than carry on, or log in, without encryption.
    const CCase cases[] = {
        {"wrong password", "starttls", "local", EMailSecurity::kStartTls, true, "wrong",
         "The mail server refused the log-in: 535"},
        {"certificate for another host", "starttls", "other", EMailSecurity::kStartTls, true, kPassword,
         "The mail server's certificate could not be verified: "},
        {"certificate for another host, TLS from the start", "implicit", "other", EMailSecurity::kImplicitTls, true,
         kPassword, "The mail server's certificate could not be verified: "},
        {"certificate of an unknown CA", "implicit", "local", EMailSecurity::kImplicitTls, false, kPassword,
         "The mail server's certificate could not be verified: "},
        {"no STARTTLS offered", "", "", EMailSecurity::kStartTls, true, kPassword,
         "The mail server does not offer STARTTLS"},
        {"log-in asked on a plain connection", "", "", EMailSecurity::kNone, true, kPassword,
         "The mail settings ask for a log-in on a connection without encryption"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty tls text begins with the terminating zero, so *c.tls is false and the plain
        // server is started.
        std::unique_ptr<CSmtpPeer> peer =
            *c.tls ? Server(c.tls, c.cert) : std::make_unique<CSmtpPeer>(CSmtpPeer::EKind::kAiosmtpd);
        CSendMail mail(Settings(*peer, c.security, c.withCa));
        EXPECT_FALSE(SendOne(mail, c.password));
        // rfind with position 0 can match only at the start, so this tests a prefix. What follows
        // it is wording from the server or the TLS library and is left open.
        EXPECT_EQ(mail.Failure().rfind(c.failureStart, 0), 0u) << mail.Failure();
        // The reason is in the log too.
        EXPECT_NE(LogText().find(mail.Failure()), std::string::npos) << LogText();
        EXPECT_FALSE(peer->HasMessage(1));
    }
}

// The masking of echoed credentials is for what is shown: a password that
// is also a reply code or an offer keeps the dialogue going all the same.
TEST_F(SendMailTlsTest, APasswordThatLooksLikeAReplyHidesNothingFromTheClient) {
    // "250" is the code of a positive reply and "AUTH" the keyword with which a server offers the
    // log-in. If the client masked a reply before reading it, "250 OK" would no longer count as
    // success and the offer would go unseen.
    for (const char* password : {"250", "AUTH"}) {
        SCOPED_TRACE(password);
        // Built directly because Server always sets kPassword.
        CSmtpPeer peer(CSmtpPeer::EKind::kSecure,
                       {"tls=starttls", "cert=" + s_certificates->Cert("local"), "key=" + s_certificates->Key("local"),
                        std::string("user=") + kUser, std::string("password=") + password});
        CSendMail mail(Settings(peer, EMailSecurity::kStartTls));
        ASSERT_TRUE(SendOne(mail, password)) << mail.Failure() << "\n" << LogText();
        EXPECT_NE(peer.Envelope(1).find("auth=clerk\n"), std::string::npos);
        // The reply as shown is masked even where the match is only chance, such as the reply's
        // own code when the password is "250".
        EXPECT_EQ(mail.MessageReply().find(password), std::string::npos) << mail.MessageReply();
    }
}

// The same lines go to two servers, one with 8BITMIME and one without. The first delivery serves
// as the reference for what the encoded one must decode to.
TEST_F(SendMailTlsTest, WithoutEightBitMimeTheTextGoesOutQuotedPrintable) {
    // Latin-1 names, a long line, "=", a trailing blank and the dot lines.
    const std::vector<std::string> lines = {
        "Dear J\xF6rg M\xFCller,",
        "Fees = $42.50, paid in full.   ",
        ".",
        ".hidden",
        std::string(100, 'x') + "\xE9" + std::string(80, 'y'),
        "",
        "Kind regards, Ren\xE9",
    };
    // An ASSERT in a lambda leaves only the lambda, not the test. After a failed send the test
    // runs on until the check for an empty message stops it.
    auto send = [&](CSmtpPeer& peer) {
        CMailSettings settings = Settings(peer, EMailSecurity::kStartTls);
        CSendMail mail(settings);
        Address(mail);
        mail.SetPassword(kPassword);
        mail.SetSenderName("Cat Club M\xFCnchen");
        ASSERT_TRUE(mail.Open(false)) << mail.Failure();
        for (const std::string& line : lines) {
            mail.AppendText(line);
            mail.EndLine();
        }
        mail.Close();
        ASSERT_TRUE(mail.IsOk()) << mail.Failure();
    };
    auto eightBit = Server("starttls");
    auto sevenBit = Server("starttls", "local", {"8bitmime=no"});
    send(*eightBit);
    send(*sevenBit);
    std::string message = sevenBit->Message(1);
    ASSERT_FALSE(message.empty());
    // The unsigned type matters: as a signed char, 0xE9 would be negative and pass the comparison.
    // The headers are checked too, so the sender's name may not go out raw.
    for (unsigned char c : message) ASSERT_LT(c, 128) << message;
    EXPECT_NE(message.find("Content-Transfer-Encoding: quoted-printable\r\n"), std::string::npos) << message;
    // Measures each line without its CRLF against the quoted-printable limit of 76. The line of x
    // and y has 181 bytes, and 183 once 0xE9 is written as "=E9", so it must be split by soft
    // breaks.
    for (size_t start = 0, end; (end = message.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 76u) << message.substr(start, end - start);
    // A reader decodes the bytes the 8-bit path delivers (its line ends its own).
    auto decoded = [](const CSmtpPeer& peer) {
        return mailtest::Output(std::string(mailtest::kPython) + " " + mailtest::PeerScriptDir() + "/decoded_body.py " +
                                peer.Folder() + "/1.eml");
    };
    std::string eightBitBody = eightBit->Message(1).substr(eightBit->Message(1).find("\r\n\r\n") + 4);
    // Each pass removes the CR of one CRLF and leaves the LF, which gives the line ends the
    // decoding script prints; the loop stops when no pair is left.
    for (size_t at; (at = eightBitBody.find("\r\n")) != std::string::npos;) eightBitBody.erase(at, 1);
    EXPECT_EQ(decoded(*sevenBit), eightBitBody);
    // Decoding the 8-bit message must change nothing. This shows that the script itself keeps the
    // text as it is, so the comparison before it really tests the client's encoding.
    EXPECT_EQ(decoded(*eightBit), eightBitBody);
    // A header has its own encoding: the encoded word names the character set, writes a blank as
    // "_" and 0xFC as "=FC". The address stays outside it, readable as it is.
    EXPECT_NE(message.find("From: =?ISO-8859-1?Q?Cat_Club_M=FCnchen?= <clerk@club.example>"), std::string::npos)
        << message;
}

}  // namespace

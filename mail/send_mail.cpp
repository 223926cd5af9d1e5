#include "mail/send_mail.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "mail/body_encoder.h"
#include "mail/mail_date.h"
#include "mail/mail_server.h"
#include "mail/quoted_printable.h"
#include "mail/smtp_reply.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/regular_file.h"

namespace {

// The most of one file a mail takes, far above the show's own files.
constexpr std::uint64_t kLargestSentFile = std::uint64_t{64} << 20;

// A header value stays on its header line, whatever the text holds.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string Base64(const std::string& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void Wipe(std::string& secret) {
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

// A reply as one line of a message: without its last line end.
std::string ReplyText(std::string reply) {
    while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r')) reply.pop_back();
    return reply;
}

// A limit as the log gives it: whole seconds as before ("60"), a test's
// shorter limit as a fraction ("0.3").
double Seconds(std::chrono::milliseconds limit) { return static_cast<double>(limit.count()) / 1000.0; }

}  // namespace

CSendMail::CSendMail(std::string server, CMailTimeLimits limits) : m_server(std::move(server)) {
    SetTimeLimits(limits);
}

CSendMail::CSendMail(const CMailSettings& settings)
    : m_server(settings.server),
      m_port(settings.port),
      m_security(settings.security),
      m_user(settings.user),
      m_caFile(settings.caFile) {
    SetTimeLimits(settings.limits);
}

CSendMail::~CSendMail() { Wipe(m_password); }

void CSendMail::SetTimeLimits(CMailTimeLimits limits) {
    m_limits.connect = WaitOrDefault(limits.connect, kDefaultConnectSeconds);
    m_limits.reply = WaitOrDefault(limits.reply, kDefaultReplySeconds);
}

void CSendMail::AddLine(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    m_line = FormatV(format, args);
    va_end(args);
    EndLine();
}

void CSendMail::SendLine(const std::string& text) {
    m_line = text;
    SendBodyLine(false);
}

void CSendMail::EndLine() { SendBodyLine(m_quotedPrintable && m_inBody); }

void CSendMail::SendBodyLine(bool encode) {
    if (m_ok) {
        if (m_trace) Log("send: '%s'\n", m_line.c_str());
        CBodyEncoder encoder(encode);
        std::string wire;
        encoder.Add(m_line, wire);
        encoder.EndLine(wire);
        SendRaw(wire);
    }
    m_line.clear();
}

void CSendMail::SendFile(const std::string& path, bool withPartHeader) {
    if (!m_ok) return;
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (withPartHeader) {
        SendLine("-----1997-----");
        SendLine("Content-Type: text/plain; charset=ISO-8859-1");
        if (m_quotedPrintable) SendLine("Content-Transfer-Encoding: quoted-printable");
        SendLine(Format("Content-Disposition: attachment; filename=\"%s\"", HeaderText(OneLine(name)).c_str()));
        SendLine("");
    }
    // Only a regular file of a size a show's files have: a pipe would hold
    // the mail for good, a device send without end.
    CReadOnlyFile opened;
    std::FILE* file = opened.Open(path, kLargestSentFile) == EFileOpen::Opened ? opened.Stream() : nullptr;
    if (!file) {
        if (m_trace) Log("SendFile: could not open '%s'\n", path.c_str());
        return;
    }
    CBodyEncoder encoder(m_quotedPrintable);
    std::string wire;
    char block[512];
    size_t count;
    while (m_ok && (count = std::fread(block, 1, sizeof block, file)) > 0) {
        wire.clear();
        encoder.Add(std::string_view(block, count), wire);
        SendRaw(wire);
    }
    wire.clear();
    encoder.Finish(wire);
    SendRaw(wire);
}

void CSendMail::SendRaw(std::string_view bytes) {
    if (!m_ok || bytes.empty()) return;
    switch (m_socket.Send(bytes, m_limits.reply)) {
        case ENetResult::kOk: return;
        case ENetResult::kTimedOut:
            Log("timeout: '%s' took nothing within %g seconds\n", m_server.c_str(), Seconds(m_limits.reply));
            break;
        case ENetResult::kClosed: Log("send: no connection to '%s'\n", m_server.c_str()); break;
        case ENetResult::kFailed: Log("send failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str()); break;
    }
    m_ok = false;
}

bool CSendMail::ReadReply() {
    if (!m_ok) return false;
    m_line.clear();
    m_lastReply.clear();
    CSmtpSocket::CDeadline deadline = std::chrono::steady_clock::now() + m_limits.reply;
    size_t length;
    while ((length = SmtpReplyLength(m_received)) == 0) {
        if (m_received.size() > kMaxReplySize) {
            Log("reply too long from '%s'\n", m_server.c_str());
            break;
        }
        ENetResult result = m_socket.Receive(m_received, deadline);
        if (result == ENetResult::kOk) continue;
        if (result == ENetResult::kTimedOut)
            Log("timeout: no reply from '%s' within %g seconds\n", m_server.c_str(), Seconds(m_limits.reply));
        else if (result == ENetResult::kClosed)
            Log("connection closed by '%s'\n", m_server.c_str());
        else
            Log("recv failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
        break;
    }
    if (length == 0) {
        // What did arrive stays in the line buffer for the log.
        m_line = std::move(m_received);
        m_received.clear();
        m_replyCode = SmtpReplyCode(m_line);
        m_ok = false;
        return false;
    }
    m_line = m_received.substr(0, length);
    m_received.erase(0, length);
    m_lastReply = m_line;
    if (m_trace) Log("recv %d %s", static_cast<int>(length), m_line.c_str());
    m_replyCode = SmtpReplyCode(m_line);
    m_ok = SmtpReplyIsSuccess(m_replyCode);
    return m_ok;
}

bool CSendMail::Command(const char* format, ...) {
    // Once ok is clear nothing is formatted either, so that the command
    // logged at a failure is the one whose reply failed.
    if (!m_ok) return false;
    std::va_list args;
    va_start(args, format);
    m_command = FormatV(format, args);
    va_end(args);
    if (m_command.size() > kCommandSize - 1) m_command.resize(kCommandSize - 1);
    if (m_trace) Log("cmd: '%s'\n", m_command.c_str());
    // An address from a file must not be able to add commands of its own.
    if (m_command.find_first_of("\r\n") != std::string::npos) {
        Log("cmd: refused, it holds a line break\n");
        m_ok = false;
        return false;
    }
    SendRaw(m_command + "\r\n");
    return ReadReply();
}

bool CSendMail::Open(bool attachmentMode) {
    if (m_trace) Log("********** Send Header ***********\n");
    if (m_server.empty()) {
        Log("no mail server: the \"SMTP\" setting is empty\n");
        m_failure = "No mail server is set.";
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    m_attachment = attachmentMode;
    if (!m_user.empty() && m_security == EMailSecurity::kNone) {
        Fail(
            "The mail settings ask for a log-in on a connection without encryption: choose STARTTLS or TLS, "
            "so that the password is not sent in the clear.");
        return false;
    }
    CMailServer server = ParseMailServer(m_server);
    std::string port = m_port > 0         ? std::to_string(m_port)
                       : server.portGiven ? server.port
                                          : std::to_string(DefaultMailPort(m_security));
    const ENetResult found = m_socket.Resolve(server.host, port, m_limits.connect);
    if (found != ENetResult::kOk) {
        if (found == ENetResult::kTimedOut)
            Log("timeout: no answer to the look-up of '%s' within %g seconds\n", m_server.c_str(),
                Seconds(m_limits.connect));
        Log("no host for: '%s'\n", m_server.c_str());
        m_failure = found == ENetResult::kTimedOut
                        ? "The name of the mail server '" + m_server + "' could not be looked up in time."
                        : "The mail server '" + m_server + "' is not known.";
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    if (m_trace) Log("connect: '%s'\n", m_server.c_str());
    switch (m_socket.Connect(m_limits.connect)) {
        case ENetResult::kOk: break;
        case ENetResult::kTimedOut:
            Log("timeout: no connection to '%s' within %g seconds\n", m_server.c_str(), Seconds(m_limits.connect));
            m_failure = "The mail server '" + m_server + "' did not answer.";
            m_ok = false;
            break;
        default:
            Log("connect failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
            m_failure = "The mail server '" + m_server + "' could not be reached: " + m_socket.Error();
            m_ok = false;
            break;
    }
    if (m_security == EMailSecurity::kImplicitTls) StartTls(server.host);
    ReadReply();
    size_t at = m_sender.rfind('@');
    std::string domain = at == std::string::npos ? server.host : m_sender.substr(at + 1);
    Greet(domain);
    if (m_security == EMailSecurity::kStartTls && m_ok) {
        if (!m_extensions.startTls) {
            Fail("The mail server does not offer STARTTLS, so the connection cannot be encrypted; nothing was sent.");
        } else if (Command("STARTTLS")) {
            // Nothing said before the handshake may count after it.
            m_received.clear();
            StartTls(server.host);
            m_extensions = {};
            Greet(domain);
        }
    }
    if (!m_user.empty()) LogIn();
    Command("MAIL FROM:<%s>%s", m_sender.c_str(), m_extensions.eightBitMime ? " BODY=8BITMIME" : "");
    Command("RCPT TO:<%s>", m_recipient.c_str());
    if (!m_secondRecipient.empty()) Command("RCPT TO:<%s>", m_secondRecipient.c_str());
    Command("DATA");
    // A server that speaks EHLO but not 8BITMIME gets only 7-bit bytes.
    m_quotedPrintable = m_extended && !m_extensions.eightBitMime;
    if (m_ok) {
        AddLine("Message-ID: <%s>", OneLine(m_messageId).c_str());
        AddLine("Date: %s", MailDateText(Clock().Local(Clock().Now())).c_str());
        AddLine("Subject: %s", HeaderText(OneLine(m_subject)).c_str());
        if (m_senderName.empty())
            AddLine("From: %s", m_sender.c_str());
        else
            AddLine("From: %s <%s>", HeaderText(OneLine(m_senderName)).c_str(), m_sender.c_str());
        AddLine("To: %s", m_recipient.c_str());
        AddLine("X-Mailer: %s", kMailProgramName);
        SendLine("MIME-Version: 1.0");
        if (m_attachment) {
            SendLine("Content-Type: multipart/mixed; boundary=\"---1997-----\"");
            SendLine("");
            SendLine("This is a multi-part message in MIME format.");
            SendLine("-----1997-----");
        }
        // Names and addresses are Latin-1 bytes, as the show data file keeps them.
        SendLine("Content-Type: text/plain; charset=ISO-8859-1");
        if (m_quotedPrintable) SendLine("Content-Transfer-Encoding: quoted-printable");
        SendLine("");
        m_inBody = true;
    }
    if (!m_ok) LogFailure();
    return m_ok;
}

void CSendMail::Greet(const std::string& domain) {
    if (!m_ok) return;
    if (Command("EHLO %s", domain.c_str())) {
        m_extended = true;
        m_extensions = ParseEhloReply(m_lastReply);
        return;
    }
    // An old server that does not know EHLO: the plain dialogue, unless
    // the settings need what only EHLO can offer.
    bool refused = !m_lastReply.empty() && m_replyCode >= 500;
    if (!refused || m_security != EMailSecurity::kNone || !m_user.empty()) return;
    m_ok = true;
    Command("HELO %s", domain.c_str());
}

void CSendMail::StartTls(const std::string& host) {
    if (!m_ok) return;
    CSmtpSocket::CDeadline deadline = std::chrono::steady_clock::now() + m_limits.reply;
    switch (m_socket.StartTls(host, m_caFile, deadline)) {
        case ETlsResult::kOk:
            if (m_trace) Log("tls: encrypted, certificate verified for '%s'\n", host.c_str());
            return;
        case ETlsResult::kUnverified:
            Fail("The mail server's certificate could not be verified: " + m_socket.Error());
            return;
        case ETlsResult::kTimedOut:
            Fail(Format("The mail server '%s' did not complete the encryption within %g seconds.", m_server.c_str(),
                        Seconds(m_limits.reply)));
            return;
        case ETlsResult::kFailed:
            Fail("The encrypted connection to the mail server failed: " + m_socket.Error());
            return;
    }
}

void CSendMail::LogIn() {
    if (!m_ok) return;
    if (!m_socket.IsEncrypted()) {
        Fail("The mail server is not encrypted, so the password is not sent.");
        return;
    }
    if (m_extensions.authPlain) {
        std::string credentials = std::string(1, '\0') + m_user + '\0' + m_password;
        std::string token = Base64(credentials);
        SecretCommand("AUTH PLAIN " + token, "AUTH PLAIN ***");
        Wipe(credentials);
        Wipe(token);
    } else if (m_extensions.authLogin) {
        if (SecretCommand("AUTH LOGIN", "AUTH LOGIN") && SecretCommand(Base64(m_user), "***")) {
            std::string token = Base64(m_password);
            SecretCommand(token, "***");
            Wipe(token);
        }
    } else {
        Fail("The mail server offers no log-in this program knows (AUTH PLAIN or AUTH LOGIN).");
        return;
    }
    if (!m_ok && !m_failureLogged) {
        LogFailure();
        m_failure = m_lastReply.empty() ? "The mail server did not answer the log-in."
                                        : "The mail server refused the log-in: " + ReplyText(m_lastReply);
        Log("%s\n", m_failure.c_str());
    }
}

bool CSendMail::SecretCommand(const std::string& wire, const char* shown) {
    if (!m_ok) return false;
    m_command = shown;
    if (m_trace) Log("cmd: '%s'\n", shown);
    if (wire.find_first_of("\r\n") != std::string::npos) {
        Fail("The user name holds a line break.");
        return false;
    }
    std::string line = wire + "\r\n";
    SendRaw(line);
    Wipe(line);
    return ReadReply();
}

std::string CSendMail::HeaderText(const std::string& text) const {
    return m_quotedPrintable ? EncodedWords(text) : text;
}

void CSendMail::Fail(const std::string& text) {
    Log("%s\n", text.c_str());
    if (m_failure.empty()) m_failure = text;
    m_failureLogged = true;
    m_ok = false;
}

bool CSendMail::Send(const char* sender, const char* recipient, const char* subject, const char* messageId) {
    if (sender) m_sender = sender;
    if (recipient) m_recipient = recipient;
    if (subject) m_subject = subject;
    if (messageId) m_messageId = messageId;
    return Open(false);
}

void CSendMail::Close() {
    if (m_attachment) {
        EndLine();
        SendLine("-----1997-------");
    }
    Command(".");
    m_messageReply = m_lastReply;
    // A message refused at its end is logged as a refused envelope is.
    if (!m_ok) LogFailure();
    Command("QUIT");
    m_socket.Close();
}

void CSendMail::LogFailure() {
    if (m_failureLogged) return;
    m_failureLogged = true;
    Log("cmd: %s\n", m_command.c_str());
    Log("rslt: %s\n", m_line.c_str());
    if (m_failure.empty())
        m_failure = m_lastReply.empty()
                        ? "The mail server did not answer \"" + m_command + "\"."
                        : "The mail server answered \"" + m_command + "\" with: " + ReplyText(m_lastReply);
}

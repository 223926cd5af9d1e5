/*
 * Holds one SMTP conversation: Open connects, sends the envelope and writes the headers, the line
 * and file methods add the body, and Close ends the message and the connection. All of them share
 * m_ok: once a send, a reply or a command fails, later ones do nothing, so callers need not check
 * each step. m_line serves both as the line being built and as the last reply, and m_command keeps
 * the last command for the failure log.
 */
#include "mail/send_mail.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "mail/body_encoder.h"
#include "mail/mail_date.h"
#include "mail/mail_server.h"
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

// A limit as the log gives it: whole seconds as before ("60"), a test's
// shorter limit as a fraction ("0.3").
double Seconds(std::chrono::milliseconds limit) { return static_cast<double>(limit.count()) / 1000.0; }

}  // namespace

CSendMail::CSendMail(std::string server, CMailTimeLimits limits) : m_server(std::move(server)) {
    // Goes through the setter so that limits given here get the same range check.
    SetTimeLimits(limits);
}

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
    EndLine();
}

void CSendMail::EndLine() {
    if (m_ok) {
        if (m_trace) Log("send: '%s'\n", m_line.c_str());
        // A new encoder for each call, as the text is complete. Line breaks inside it make several
        // wire lines, each with its own dot rule.
        CBodyEncoder encoder;
        std::string wire;
        encoder.Add(m_line, wire);
        encoder.EndLine(wire);
        SendRaw(wire);
    }
    // Cleared even when nothing was sent, so that a dropped line cannot turn up in a later
    // EndLine.
    m_line.clear();
}

void CSendMail::SendFile(const std::string& path, bool withPartHeader) {
    if (!m_ok) return;
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (withPartHeader) {
        SendLine("-----1997-----");
        SendLine("Content-Type: text/plain; charset=ISO-8859-1");
        AddLine("Content-Disposition: attachment; filename=\"%s\"", OneLine(name).c_str());
        SendLine("");
    }
    // Only a regular file of a size a show's files have: a pipe would hold
    // the mail for good, a device send without end.
    CReadOnlyFile opened;
    std::FILE* file = opened.Open(path, kLargestSentFile) == EFileOpen::Opened ? opened.Stream() : nullptr;
    if (!file) {
        if (m_trace) Log("SendFile: could not open '%s'\n", path.c_str());
        // m_ok stays as it is: the mail goes on without the contents of this file.
        return;
    }
    // One encoder for the whole file, so that a line or a CRLF cut by the 512-byte blocks is
    // joined again.
    CBodyEncoder encoder;
    std::string wire;
    char block[512];
    size_t count;
    // m_ok is tested first, so a failed send ends the reading too.
    while (m_ok && (count = std::fread(block, 1, sizeof block, file)) > 0) {
        wire.clear();
        encoder.Add(std::string_view(block, count), wire);
        SendRaw(wire);
    }
    wire.clear();
    // A last line without a line end gets one here, as the boundary or the final "." must start a
    // line of its own.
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
    // Reached by every result but kOk, so a single failed send ends the conversation.
    m_ok = false;
}

bool CSendMail::ReadReply() {
    if (!m_ok) return false;
    m_line.clear();
    // One deadline for the whole reply, not for each Receive, so a server that sends byte by byte
    // cannot stretch the wait.
    CSmtpSocket::CDeadline deadline = std::chrono::steady_clock::now() + m_limits.reply;
    size_t length;
    // A length of 0 means that no complete reply is there yet. One left over from an earlier
    // Receive is taken without waiting.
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
        // A moved-from string may still hold something, so it is emptied by hand.
        m_received.clear();
        m_replyCode = SmtpReplyCode(m_line);
        m_ok = false;
        return false;
    }
    m_line = m_received.substr(0, length);
    // Bytes behind this reply stay for the next call.
    m_received.erase(0, length);
    if (m_trace) Log("recv %d %s", static_cast<int>(length), m_line.c_str());
    m_replyCode = SmtpReplyCode(m_line);
    // A refusal by the server stops the conversation just as a lost connection does.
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
    // Cut before the line end is added, so even a shortened command goes out with its CRLF.
    if (m_command.size() > kCommandSize - 1) m_command.resize(kCommandSize - 1);
    if (m_trace) Log("cmd: '%s'\n", m_command.c_str());
    // An address from a file must not be able to add commands of its own.
    if (m_command.find_first_of("\r\n") != std::string::npos) {
        Log("cmd: refused, it holds a line break\n");
        m_ok = false;
        return false;
    }
    // Commands go around the body encoder, which would turn the "." from Close into ".. " and
    // leave the message open.
    SendRaw(m_command + "\r\n");
    return ReadReply();
}

bool CSendMail::Open(bool attachmentMode) {
    if (m_trace) Log("********** Send Header ***********\n");
    if (m_server.empty()) {
        Log("no mail server: the \"SMTP\" setting is empty\n");
        // The reason is already in the log, so LogFailure in Close adds nothing.
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    m_attachment = attachmentMode;
    CMailServer server = ParseMailServer(m_server);
    const ENetResult found = m_socket.Resolve(server.host, server.port, m_limits.connect);
    if (found != ENetResult::kOk) {
        if (found == ENetResult::kTimedOut)
            Log("timeout: no answer to the look-up of '%s' within %g seconds\n", m_server.c_str(),
                Seconds(m_limits.connect));
        Log("no host for: '%s'\n", m_server.c_str());
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    if (m_trace) Log("connect: '%s'\n", m_server.c_str());
    switch (m_socket.Connect(m_limits.connect)) {
        case ENetResult::kOk: break;
        case ENetResult::kTimedOut:
            Log("timeout: no connection to '%s' within %g seconds\n", m_server.c_str(), Seconds(m_limits.connect));
            // No return here: with m_ok clear the steps below do nothing, and LogFailure is still
            // reached at the end.
            m_ok = false;
            break;
        default:
            Log("connect failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
            m_ok = false;
            break;
    }
    // The server speaks first, so its greeting is read before HELO.
    ReadReply();
    size_t at = m_sender.rfind('@');
    // HELO names what follows the last "@" of the sender, or the server's own host when there is
    // none.
    Command("HELO %s", at == std::string::npos ? server.host.c_str() : m_sender.c_str() + at + 1);
    Command("MAIL FROM:<%s>", m_sender.c_str());
    Command("RCPT TO:<%s>", m_recipient.c_str());
    if (!m_secondRecipient.empty()) Command("RCPT TO:<%s>", m_secondRecipient.c_str());
    Command("DATA");
    // Header lines may go out only once DATA is accepted. From here to the final "." no replies
    // are read.
    if (m_ok) {
        AddLine("Message-ID: <%s>", OneLine(m_messageId).c_str());
        AddLine("Date: %s", MailDateText(Clock().Local(Clock().Now())).c_str());
        AddLine("Subject: %s", OneLine(m_subject).c_str());
        if (m_senderName.empty())
            AddLine("From: %s", m_sender.c_str());
        else
            AddLine("From: %s <%s>", OneLine(m_senderName).c_str(), m_sender.c_str());
        AddLine("To: %s", m_recipient.c_str());
        AddLine("X-Mailer: %s", kMailProgramName);
        SendLine("MIME-Version: 1.0");
        if (m_attachment) {
            // A delimiter line is two hyphens and the boundary, so "---1997-----" appears as
            // "-----1997-----" between parts. These texts must change together, also in SendFile
            // and Close.
            SendLine("Content-Type: multipart/mixed; boundary=\"---1997-----\"");
            SendLine("");
            SendLine("This is a multi-part message in MIME format.");
            SendLine("-----1997-----");
        }
        // Names and addresses are Latin-1 bytes, as the show data file keeps them.
        SendLine("Content-Type: text/plain; charset=ISO-8859-1");
        // The empty line ends the headers; what is sent next is message text.
        SendLine("");
    }
    if (!m_ok) LogFailure();
    return m_ok;
}

bool CSendMail::Send(const char* sender, const char* recipient, const char* subject, const char* messageId) {
    // A null argument keeps the value set before, while an empty string replaces it.
    if (sender) m_sender = sender;
    if (recipient) m_recipient = recipient;
    if (subject) m_subject = subject;
    if (messageId) m_messageId = messageId;
    return Open(false);
}

void CSendMail::Close() {
    if (m_attachment) {
        // m_line was cleared by the last line sent, so this puts an empty line before the closing
        // delimiter, which has two more hyphens at its end.
        EndLine();
        SendLine("-----1997-------");
    }
    // After an earlier failure this sends nothing, so the server does not take a broken-off
    // message for a complete one.
    Command(".");
    // A message refused at its end is logged as a refused envelope is.
    if (!m_ok) LogFailure();
    Command("QUIT");
    m_socket.Close();
}

void CSendMail::LogFailure() {
    // Open and Close can both get here for the same failure; only the first call writes it.
    if (m_failureLogged) return;
    m_failureLogged = true;
    Log("cmd: %s\n", m_command.c_str());
    Log("rslt: %s\n", m_line.c_str());
}

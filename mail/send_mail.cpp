/*
 * Composes one mail and carries it through the SMTP dialogue. Open connects, encrypts and logs in
 * as the settings ask, and sends the envelope up to DATA; the text and files added after that are
 * kept as pieces, and Close renders them, sends them and reads the server's verdict. m_ok ties the
 * steps together: once a step clears it, later commands send nothing, so the command and reply of
 * the first failure remain for RefusalText and LogFailure. The password travels through
 * SecretCommand, and replies are masked before they reach the log or a message.
 */
#include "mail/send_mail.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "mail/body_encoder.h"
#include "mail/mail_date.h"
#include "mail/mail_server.h"
#include "mail/message_id.h"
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
    // Each break character becomes one blank, so "A\r\nB" turns into "A", two blanks and "B", and
    // cannot start a header of its own.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string Base64(const std::string& bytes) {
    // Four characters for every three bytes begun, plus one for the zero that EVP_EncodeBlock
    // writes at the end. Five bytes give 4 * 2 + 1 = 9; the call returns 8, and the resize drops
    // the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                 reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void Wipe(std::string& secret) {
    // clear() alone would leave the bytes in memory, and a plain memset before it could be
    // optimized away; OPENSSL_cleanse is made not to be.
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

// A reply as one line of a message: without its last line end.
std::string ReplyText(std::string reply) {
    while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r')) reply.pop_back();
    return reply;
}

// The longest line the mail standard allows on the wire, without its line end.
constexpr size_t kMaxWireLine = 998;
// The message goes out in blocks, each with the reply limit to be taken.
constexpr size_t kSendBlock = 64 * 1024;
// Header lines are folded at a blank to stay near this length.
constexpr size_t kHeaderLine = 78;

size_t LongestLine(const std::string& wire) {
    size_t longest = 0;
    // Counts the lines that CRLF closes, with any dot the encoder put in front; Render ends its
    // lines that way, so none is missed.
    for (size_t start = 0, end; (end = wire.find("\r\n", start)) != std::string::npos; start = end + 2)
        longest = std::max(longest, end - start);
    return longest;
}

// A long header line broken before a blank, as the standard folds it; a
// word longer than a line stays whole.
std::string Folded(std::string line) {
    std::string result;
    while (line.size() > kHeaderLine) {
        size_t blank = line.rfind(' ', kHeaderLine);
        // Never right after the header's name, never leaving a line of blanks.
        while (blank != std::string::npos && blank > 0 && line[blank - 1] == ' ') blank = line.rfind(' ', blank - 1);
        if (blank == std::string::npos || blank == 0 || line.find(':') >= blank ||
            line.find_first_not_of(' ', blank) == std::string::npos)
            break;
        result += line.substr(0, blank) + "\r\n";
        // The blank stays at the front of the rest, where it marks a continuation line. The rest
        // can therefore have its last blank at 0, and the loop has to stop there, since erasing
        // nothing would repeat forever.
        line.erase(0, blank);
    }
    return result + line;
}

void Replace(std::string& text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement is not searched again. what
    // must not be empty: it would match at every position and the loop would never end, which is
    // why Masked skips empty secrets.
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
}

// A limit as the log gives it: whole seconds as before ("60"), a test's
// shorter limit as a fraction ("0.3").
double Seconds(std::chrono::milliseconds limit) { return static_cast<double>(limit.count()) / 1000.0; }

}  // namespace

CSendMail::CSendMail(std::string server, CMailTimeLimits limits) : m_server(std::move(server)) {
    // Goes through the setter so that limits out of range are replaced by the defaults here too.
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

CSendMail::~CSendMail() {
    Wipe(m_password);
    // The unmasked reply is wiped as well, because a server may have echoed the log-in in it.
    Wipe(m_rawReply);
    for (std::string& secret : m_secrets) Wipe(secret);
}

void CSendMail::SetTimeLimits(CMailTimeLimits limits) {
    // Each limit is checked by itself: a connect limit of 0 or of two hours becomes 30 seconds,
    // while a valid reply limit beside it stays.
    m_limits.connect = WaitOrDefault(limits.connect, kDefaultConnectSeconds);
    m_limits.reply = WaitOrDefault(limits.reply, kDefaultReplySeconds);
}

void CSendMail::AddLine(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // Replaces whatever the line buffer held; EndLine then keeps or sends it and leaves the buffer
    // empty.
    m_line = FormatV(format, args);
    va_end(args);
    EndLine();
}

void CSendMail::Keep(CPiece::EKind kind, std::string text) { m_pieces.push_back({kind, std::move(text)}); }

void CSendMail::SendLine(const std::string& text) {
    // After DATA was accepted nothing goes out at once. The line is kept as a header piece, which
    // Render never encodes as quoted-printable, so this is the way for part headers and
    // delimiters, not for message text.
    if (m_inData) {
        Keep(CPiece::EKind::kHeader, text);
        return;
    }
    if (!m_ok) return;
    CBodyEncoder encoder(false);
    std::string wire;
    encoder.Add(text, wire);
    encoder.EndLine(wire);
    SendRaw(wire);
}

void CSendMail::EndLine() {
    if (m_inData && m_ok)
        Keep(CPiece::EKind::kBody, std::move(m_line));
    else if (m_ok)
        SendLine(m_line);
    // Also needed after the move above, which leaves the string in an unspecified state. With m_ok
    // clear the line is dropped here.
    m_line.clear();
}

void CSendMail::SendFile(const std::string& path, bool withPartHeader) {
    if (!m_ok || !m_inData) return;
    // Both kinds of slash end the folder part, so "shows\\a/list.txt" gives "list.txt"; a path
    // without any slash is taken whole.
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (withPartHeader) {
        SendLine("-----1997-----");
        SendLine("Content-Type: text/plain; charset=ISO-8859-1");
        // A marker without text: whether the mail needs quoted-printable is decided in
        // SendMessage, once all pieces are there, and Render then writes the header or leaves it
        // out.
        Keep(CPiece::EKind::kEncodingHeader, std::string());
        SendLine(Format("Content-Disposition: attachment; filename=\"%s\"", EncodedWords(OneLine(name)).c_str()));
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
    // The whole file is read now, so later changes to it do not reach the mail. Its line ends stay
    // as they are until Render.
    std::string bytes;
    char block[512];
    size_t count;
    while ((count = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, count);
    Keep(CPiece::EKind::kFile, std::move(bytes));
}

// Builds the message from the header fields and the kept pieces without changing them, so
// SendMessage can call it again with another encoding. With trace set it logs the lines unencoded
// and returns an empty string.
std::string CSendMail::Render(bool quotedPrintable, bool trace) const {
    std::string wire;
    auto line = [&](const std::string& text, bool encode) {
        if (trace) {
            Log("send: '%s'\n", text.c_str());
            return;
        }
        // A new encoder for each line keeps no state from the line before. EndLine writes even an
        // empty line, which the blank line between headers and body depends on.
        CBodyEncoder encoder(encode);
        encoder.Add(text, wire);
        encoder.EndLine(wire);
    };
    auto header = [&](const std::string& text) { line(Folded(text), false); };
    const std::string encoding = "Content-Transfer-Encoding: quoted-printable";
    header("Message-ID: <" + OneLine(m_messageId) + ">");
    header("Date: " + MailDateText(m_clock->Local(m_clock->Now())));
    // OneLine has to come first: EncodedWords leaves pure ASCII text as it is, line breaks
    // included.
    header("Subject: " + EncodedWords(OneLine(m_subject)));
    if (m_senderName.empty())
        header("From: " + OneLine(m_sender));
    else
        header("From: " + EncodedWords(OneLine(m_senderName)) + " <" + OneLine(m_sender) + ">");
    header("To: " + OneLine(m_recipient));
    header(std::string("X-Mailer: ") + kMailProgramName);
    header("MIME-Version: 1.0");
    if (m_attachment) {
        // A delimiter line is two dashes plus this boundary, so "---1997-----" appears as
        // "-----1997-----" here and in SendFile, and with two more dashes at the end in Close. The
        // three places must change together.
        header("Content-Type: multipart/mixed; boundary=\"---1997-----\"");
        header("");
        header("This is a multi-part message in MIME format.");
        header("-----1997-----");
    }
    // Names and addresses are Latin-1 bytes, as the show data file keeps them.
    header("Content-Type: text/plain; charset=ISO-8859-1");
    // With an attachment this header follows the first delimiter and so describes the first text
    // part; without one it describes the whole message.
    if (quotedPrintable) header(encoding);
    header("");
    for (const CPiece& piece : m_pieces) {
        switch (piece.kind) {
            case CPiece::EKind::kHeader: line(piece.text, false); break;
            case CPiece::EKind::kEncodingHeader:
                if (quotedPrintable) line(encoding, false);
                break;
            case CPiece::EKind::kBody: line(piece.text, quotedPrintable); break;
            case CPiece::EKind::kFile: {
                if (trace) break;
                // One encoder takes the whole file, so a CRLF counts as one line end. Finish,
                // unlike EndLine, adds no empty line when the file already ends with a line break.
                CBodyEncoder encoder(quotedPrintable);
                encoder.Add(piece.text, wire);
                encoder.Finish(wire);
                break;
            }
        }
    }
    return wire;
}

void CSendMail::SendMessage() {
    // Set before the first rendering, so that a second rendering and the trace carry the same id.
    if (m_messageId.empty()) m_messageId = MakeMessageId("showrite", m_sender, m_clock->Now());
    // A server that speaks EHLO but not 8BITMIME gets only 7-bit bytes, and
    // no server a line longer than a mail line may be.
    bool quotedPrintable = m_extended && !m_extensions.eightBitMime;
    std::string wire = Render(quotedPrintable, false);
    // The length is measured on the rendered text. One line of 999 characters is enough to render
    // everything again as quoted-printable, whose soft breaks keep the lines short.
    if (!quotedPrintable && LongestLine(wire) > kMaxWireLine) {
        quotedPrintable = true;
        wire = Render(true, false);
    }
    // Traced after the encoding is settled, so that the log shows the encoding headers that are
    // really sent.
    if (m_trace) Render(quotedPrintable, true);
    m_pieces.clear();
    // A text of 150000 bytes goes out as 65536, 65536 and 18928 bytes, each with its own time
    // limit; a large mail on a slow line thus needs no longer limit. A failed block clears m_ok
    // and ends the loop.
    for (size_t at = 0; at < wire.size() && m_ok; at += kSendBlock)
        SendRaw(std::string_view(wire).substr(at, kSendBlock));
}

// Commands and message text both leave through here. On failure the log gets the technical reason,
// m_noReply keeps a phrase that RefusalText puts in brackets, and m_ok stops the steps that
// follow.
void CSendMail::SendRaw(std::string_view bytes) {
    if (!m_ok || bytes.empty()) return;
    switch (m_socket.Send(bytes, m_limits.reply)) {
        case ENetResult::kOk: return;
        case ENetResult::kTimedOut:
            Log("timeout: '%s' took nothing within %g seconds\n", m_server.c_str(), Seconds(m_limits.reply));
            m_noReply = Format("it took nothing within %g seconds", Seconds(m_limits.reply));
            break;
        case ENetResult::kClosed:
            Log("send: no connection to '%s'\n", m_server.c_str());
            m_noReply = "the connection was closed";
            break;
        case ENetResult::kFailed:
            Log("send failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
            m_noReply = "the connection failed: " + m_socket.Error();
            break;
    }
    // Tells RefusalText that m_lastReply still belongs to the command before; without it, that
    // command's "250" could be quoted as a refusal.
    m_sendFailed = true;
    m_ok = false;
}

std::string CSendMail::Masked(std::string text) const {
    // Replaced in the order of m_secrets, the encoded forms before the bare password. A one-letter
    // password replaced first would cut the encoded forms apart, and they would no longer be
    // found.
    for (const std::string& secret : m_secrets)
        if (!secret.empty()) Replace(text, secret, "***");
    return text;
}

bool CSendMail::ReadReply() {
    const ESmtpExpect expect = m_expect;
    // An expectation holds for one reply and is used up even when m_ok is clear, so it cannot leak
    // into a later command.
    m_expect = ESmtpExpect::kPositive;
    // Returns before the buffers are cleared, so the reply of the command that failed stays there
    // for the failure text.
    if (!m_ok) return false;
    m_line.clear();
    m_lastReply.clear();
    Wipe(m_rawReply);
    m_noReply.clear();
    // One deadline for the whole reply: a server that sends a byte now and then cannot stretch the
    // wait.
    CSmtpSocket::CDeadline deadline = std::chrono::steady_clock::now() + m_limits.reply;
    size_t length;
    // Tested before the first Receive, because the bytes read for the last reply may already hold
    // this one. A length of 0 means that the reply is not complete.
    while ((length = SmtpReplyLength(m_received)) == 0) {
        if (m_received.size() > kMaxReplySize) {
            Log("reply too long from '%s'\n", m_server.c_str());
            m_noReply = "its reply had no end";
            break;
        }
        ENetResult result = m_socket.Receive(m_received, deadline);
        if (result == ENetResult::kOk) continue;
        if (result == ENetResult::kTimedOut) {
            Log("timeout: no reply from '%s' within %g seconds\n", m_server.c_str(), Seconds(m_limits.reply));
            m_noReply = Format("no reply within %g seconds", Seconds(m_limits.reply));
        } else if (result == ENetResult::kClosed) {
            Log("connection closed by '%s'\n", m_server.c_str());
            m_noReply = "it closed the connection";
        } else {
            Log("recv failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
            m_noReply = "the connection failed: " + m_socket.Error();
        }
        break;
    }
    if (length == 0) {
        // What did arrive stays in the line buffer for the log.
        m_replyCode = SmtpReplyCode(m_received);
        // m_lastReply stays empty here, and by that RefusalText and Greet know that no complete
        // reply came. The fragment is masked too, since it may hold part of an echo.
        m_line = Masked(std::move(m_received));
        m_received.clear();
        m_ok = false;
        return false;
    }
    // A server may repeat what it was sent: the log-in never gets further.
    // The code and the offers are read from the reply as it came, so that a
    // password that happens to be "250" or "AUTH" hides nothing from them.
    m_rawReply = m_received.substr(0, length);
    // Takes off just this reply; bytes behind it wait for the next call.
    m_received.erase(0, length);
    m_replyCode = SmtpReplyCode(m_rawReply);
    m_line = Masked(m_rawReply);
    m_lastReply = m_line;
    if (m_trace) Log("recv %d %s", static_cast<int>(m_line.size()), m_line.c_str());
    // The reply decides whether the dialogue goes on. A complete reply with the wrong code clears
    // m_ok but leaves m_lastReply filled, unlike a missing one.
    m_ok = SmtpReplyFits(expect, m_replyCode);
    return m_ok;
}

bool CSendMail::Command(const char* format, ...) {
    // Once ok is clear nothing is formatted either, so that the command
    // logged at a failure is the one whose reply failed.
    if (!m_ok) return false;
    std::va_list args;
    va_start(args, format);
    std::string command = FormatV(format, args);
    va_end(args);
    return Ask(ESmtpExpect::kPositive, std::move(command));
}

bool CSendMail::Ask(ESmtpExpect expect, std::string command) {
    if (!m_ok) return false;
    m_command = std::move(command);
    if (m_command.size() > kCommandSize - 1) m_command.resize(kCommandSize - 1);
    if (m_trace) Log("cmd: '%s'\n", m_command.c_str());
    // An address from a file must not be able to add commands of its own.
    if (m_command.find_first_of("\r\n") != std::string::npos) {
        Log("cmd: refused, it holds a line break\n");
        // m_failureLogged is left clear, so LogFailure still logs the command at the end of Open,
        // but it keeps this text because m_failure is no longer empty.
        m_failure = "An address of the mail holds a line break, so it was not sent; correct the address.";
        m_failureKind = EMailFailure::kSettings;
        m_ok = false;
        return false;
    }
    SendRaw(m_command + "\r\n");
    // Set right before the reply is read. If the send failed, ReadReply still resets it and
    // returns false.
    m_expect = expect;
    return ReadReply();
}

// Runs the dialogue up to DATA. True means that the text may follow, not that anything is
// delivered. After a failed connection the remaining steps run through without effect, down to
// LogFailure at the end.
bool CSendMail::Open(bool attachmentMode) {
    if (m_trace) Log("********** Send Header ***********\n");
    if (m_server.empty()) {
        Log("no mail server: the \"SMTP\" setting is empty\n");
        m_failure = "No mail server is set: name it in Mail Settings.";
        m_failureKind = EMailFailure::kSettings;
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    m_attachment = attachmentMode;
    // Checked before the look-up, so with these settings no connection is made at all.
    if (!m_user.empty() && m_security == EMailSecurity::kNone) {
        Fail(EMailFailure::kSettings,
             "The mail settings ask for a log-in on a connection without encryption: choose STARTTLS or TLS, "
             "so that the password is not sent in the clear.");
        return false;
    }
    CMailServer server = ParseMailServer(m_server);
    // A port of its own in the settings wins, then the one in the server text, then the default of
    // the security. With "mail:2525", m_port 587 gives 587 and m_port 0 gives 2525.
    std::string port = m_port > 0         ? std::to_string(m_port)
                       : server.portGiven ? server.port
                                          : std::to_string(DefaultMailPort(m_security));
    const std::string check = " Check the server name and port in Mail Settings, and the network connection.";
    // The look-up and the connection each get the full connect limit, so together they may take
    // twice that long.
    const ENetResult found = m_socket.Resolve(server.host, port, m_limits.connect);
    if (found != ENetResult::kOk) {
        if (found == ENetResult::kTimedOut)
            Log("timeout: no answer to the look-up of '%s' within %g seconds\n", m_server.c_str(),
                Seconds(m_limits.connect));
        Log("no host for: '%s'\n", m_server.c_str());
        m_failure = (found == ENetResult::kTimedOut
                         ? "The name of the mail server '" + m_server + "' could not be looked up in time."
                         : "The mail server '" + m_server + "' is not known.") +
                    check;
        m_failureKind = EMailFailure::kUnreachable;
        m_failureLogged = true;
        m_ok = false;
        return false;
    }
    if (m_trace) Log("connect: '%s'\n", m_server.c_str());
    // A failure does not return here: with m_ok clear the steps below send nothing, and LogFailure
    // keeps the text set in this switch.
    switch (m_socket.Connect(m_limits.connect)) {
        case ENetResult::kOk: break;
        case ENetResult::kTimedOut:
            Log("timeout: no connection to '%s' within %g seconds\n", m_server.c_str(), Seconds(m_limits.connect));
            m_failure = Format("The mail server '%s' could not be reached: it did not answer within %g seconds.",
                               m_server.c_str(), Seconds(m_limits.connect)) +
                        check;
            m_failureKind = EMailFailure::kUnreachable;
            m_ok = false;
            break;
        default:
            Log("connect failed: '%s': %s\n", m_server.c_str(), m_socket.Error().c_str());
            m_failure = "The mail server '" + m_server + "' could not be reached: " + m_socket.Error() + "." + check;
            m_failureKind = EMailFailure::kUnreachable;
            m_ok = false;
            break;
    }
    // With TLS from the first byte the handshake has to come before the greeting is read, since
    // the greeting already arrives encrypted.
    if (m_security == EMailSecurity::kImplicitTls) StartTls(server.host);
    Step(EMailFailure::kGreeting);
    // The greeting answers no command, so the expectation is set by hand. m_command is still
    // empty, which is how RefusalText recognizes this stage.
    m_expect = ESmtpExpect::kReady;
    ReadReply();
    size_t at = m_sender.rfind('@');
    std::string domain = at == std::string::npos ? server.host : m_sender.substr(at + 1);
    Greet(domain);
    if (m_security == EMailSecurity::kStartTls && m_ok) {
        Step(EMailFailure::kEncryption);
        if (!m_extensions.startTls) {
            Fail(EMailFailure::kEncryption,
                 "The mail server does not offer STARTTLS, so the connection cannot be encrypted; nothing was sent. "
                 "Check the security and the port in Mail Settings.");
        } else if (Ask(ESmtpExpect::kReady, "STARTTLS")) {
            // Nothing said before the handshake may count after it.
            m_received.clear();
            StartTls(server.host);
            // What was offered in plain text does not count after the handshake; the second
            // greeting reads the offers again, and the log-in methods may differ.
            m_extensions = {};
            Greet(domain);
        }
    }
    if (!m_user.empty()) LogIn();
    Step(EMailFailure::kSender);
    // The same flag decides about quoted-printable in SendMessage, so 8-bit text is announced to a
    // server that offers it, and a server that speaks EHLO without offering it gets 7-bit text.
    Command("MAIL FROM:<%s>%s", m_sender.c_str(), m_extensions.eightBitMime ? " BODY=8BITMIME" : "");
    Step(EMailFailure::kRecipient);
    Command("RCPT TO:<%s>", m_recipient.c_str());
    // Both recipients must be accepted: a refusal of either clears m_ok, and DATA is not sent.
    if (!m_secondRecipient.empty()) Command("RCPT TO:<%s>", m_secondRecipient.c_str());
    Step(EMailFailure::kMessage);
    // Only 354 lets the text through as a message; after anything else the
    // text would be read as commands.
    Ask(ESmtpExpect::kData, "DATA");
    // From here SendLine and EndLine keep pieces instead of sending, and Close knows that there is
    // a message to end.
    m_inData = m_ok;
    // The line buffer held the reply; the caller's first line starts empty.
    if (m_ok) m_line.clear();
    if (!m_ok) LogFailure();
    return m_ok;
}

void CSendMail::Greet(const std::string& domain) {
    if (!m_ok) return;
    Step(EMailFailure::kGreeting);
    if (Command("EHLO %s", domain.c_str())) {
        // SendMessage needs this: without EHLO nothing is known about 8-bit text, and a missing
        // offer alone does not lead to quoted-printable.
        m_extended = true;
        m_extensions = ParseEhloReply(m_rawReply);
        return;
    }
    // An old server that does not know EHLO: the plain dialogue, unless
    // the settings need what only EHLO can offer.
    bool refused = !m_lastReply.empty() && m_replyCode >= 500;
    // A 502 leads on to HELO, while a 421 or a lost connection stays a failure.
    if (!refused || m_security != EMailSecurity::kNone || !m_user.empty()) return;
    // The refused EHLO cleared m_ok, and Command would not send HELO without this.
    m_ok = true;
    Command("HELO %s", domain.c_str());
}

void CSendMail::StartTls(const std::string& host) {
    if (!m_ok) return;
    // The limit covers the handshake as a whole, not each of its messages.
    CSmtpSocket::CDeadline deadline = std::chrono::steady_clock::now() + m_limits.reply;
    switch (m_socket.StartTls(host, m_caFile, deadline)) {
        case ETlsResult::kOk:
            if (m_trace) Log("tls: encrypted, certificate verified for '%s'\n", host.c_str());
            return;
        case ETlsResult::kUnverified:
            Fail(EMailFailure::kCertificate,
                 "The mail server's certificate could not be verified: " + m_socket.Error() +
                     ". Check the server name in Mail Settings; for a club's own server, its CA file.");
            return;
        case ETlsResult::kTimedOut:
            Fail(EMailFailure::kEncryption,
                 Format("The mail server '%s' did not complete the encryption within %g seconds.", m_server.c_str(),
                        Seconds(m_limits.reply)));
            return;
        case ETlsResult::kFailed:
            Fail(EMailFailure::kEncryption, "The encrypted connection to the mail server failed: " + m_socket.Error() +
                                                ". Check the security and the port in Mail Settings.");
            return;
    }
}

void CSendMail::LogIn() {
    if (!m_ok) return;
    Step(EMailFailure::kLogIn);
    // Asks the socket itself, whatever the settings say, before the password is put into any
    // command.
    if (!m_socket.IsEncrypted()) {
        Fail(EMailFailure::kSettings, "The mail server is not encrypted, so the password is not sent.");
        return;
    }
    // Whatever the server says back is masked before anyone sees it.
    m_secrets.push_back(Base64(std::string(1, '\0') + m_user + '\0' + m_password));
    // The commands below use these by position: 0 is the PLAIN answer, 1 the encoded password, 2
    // the encoded user name. A new entry must not shift them.
    m_secrets.push_back(Base64(m_password));
    m_secrets.push_back(Base64(m_user));
    m_secrets.push_back(m_password);
    if (m_extensions.authPlain) {
        SecretCommand(ESmtpExpect::kLoggedIn, "AUTH PLAIN " + m_secrets[0], "AUTH PLAIN ***");
    } else if (m_extensions.authLogin) {
        // The server asks for the user name and then for the password, and each is sent only after
        // its challenge came; a refusal ends the chain.
        if (SecretCommand(ESmtpExpect::kChallenge, "AUTH LOGIN", "AUTH LOGIN") &&
            SecretCommand(ESmtpExpect::kChallenge, m_secrets[2], "***"))
            SecretCommand(ESmtpExpect::kLoggedIn, m_secrets[1], "***");
    } else {
        Fail(EMailFailure::kLogIn, "The mail server offers no log-in this program knows (AUTH PLAIN or AUTH LOGIN).");
        return;
    }
    // What Fail reported is in the log already. A refusal by the server is logged here, and
    // LogFailure then does nothing at the end of Open.
    if (!m_ok && !m_failureLogged) {
        LogFailure();
        Log("%s\n", m_failure.c_str());
    }
}

bool CSendMail::SecretCommand(ESmtpExpect expect, const std::string& wire, const char* shown) {
    if (!m_ok) return false;
    // The shown text takes the place of the real command, since m_command later goes into the log
    // and the failure message.
    m_command = shown;
    if (m_trace) Log("cmd: '%s'\n", shown);
    if (wire.find_first_of("\r\n") != std::string::npos) {
        Fail(EMailFailure::kSettings, "The user name holds a line break.");
        return false;
    }
    std::string line = wire + "\r\n";
    SendRaw(line);
    Wipe(line);
    m_expect = expect;
    return ReadReply();
}

void CSendMail::Fail(EMailFailure kind, const std::string& text) {
    Log("%s\n", text.c_str());
    // The first failure is the one the user reads; later ones just reach the log.
    if (m_failure.empty()) {
        m_failure = text;
        m_failureKind = kind;
    }
    m_failureLogged = true;
    m_ok = false;
}

bool CSendMail::Send(const char* sender, const char* recipient, const char* subject, const char* messageId) {
    // A null argument leaves the value set before. An id still empty at the end is made in
    // SendMessage.
    if (sender) m_sender = sender;
    if (recipient) m_recipient = recipient;
    if (subject) m_subject = subject;
    if (messageId) m_messageId = messageId;
    return Open(false);
}

void CSendMail::Close() {
    if (m_inData) {
        if (m_ok && m_attachment) {
            Keep(CPiece::EKind::kBody, std::string());
            // The closing delimiter, with its two extra dashes, ends the last part; it is left out
            // when the dialogue has already failed.
            Keep(CPiece::EKind::kHeader, "-----1997-------");
        }
        m_inData = false;
        SendMessage();
        Step(EMailFailure::kMessage);
        // Goes out without dot-stuffing, right after the line end that closes the text, and so
        // ends the message. If a block failed, Ask sends nothing and the connection closes without
        // the dot, so the server has no complete message to accept.
        Ask(ESmtpExpect::kPositive, ".");
        // Saved before Quit, whose reply replaces m_lastReply.
        m_messageReply = m_lastReply;
        m_delivered = m_ok;
        // A message refused at its end is logged as a refused envelope is.
        if (!m_ok) LogFailure();
    }
    m_pieces.clear();
    if (m_delivered) Quit();
    m_socket.Close();
}

void CSendMail::Quit() {
    if (Command("QUIT")) return;
    // The server has the message: how it says goodbye changes nothing.
    Log("QUIT: %s; the message was delivered all the same\n",
        m_lastReply.empty() ? m_noReply.c_str() : ReplyText(m_lastReply).c_str());
    // Undoes what a failed QUIT did to m_ok, so that the mail still counts as a success.
    m_ok = true;
}

// Goes from the broken connection over the greeting and the missing reply to a real refusal. The
// order matters, since each later case relies on the earlier ones being ruled out.
std::string CSendMail::RefusalText() const {
    // The last reply read answered an earlier command: it says nothing here.
    if (m_sendFailed)
        return "The connection to the mail server broke while sending (" + m_noReply +
               "), so the message was not sent. Check the network connection and try again.";
    const std::string reply = ReplyText(m_lastReply);
    if (m_command.empty()) {
        // The greeting.
        if (reply.empty())
            return "The mail server '" + m_server + "' did not greet (" + (m_noReply.empty() ? "no reply" : m_noReply) +
                   "). Check the server name and port in Mail Settings.";
        return "The mail server '" + m_server + "' did not greet as a mail server does: " + reply + ".";
    }
    if (reply.empty()) {
        const std::string why = m_noReply.empty() ? std::string("no reply") : m_noReply;
        // The text was sent in full, so the server may have taken it although its answer was lost;
        // hence a wording of its own.
        if (m_step == EMailFailure::kMessage && m_command == ".")
            return "The mail server did not confirm the message (" + why +
                   "), so it counts as not sent. Check the network connection and send it again.";
        return "The mail server did not answer \"" + m_command + "\" (" + why +
               "). Check the network connection and the time limits of the mail settings, then try again.";
    }
    // 4xx: nothing is wrong with what was sent; later it may go.
    const bool transient = m_replyCode >= 400 && m_replyCode <= 499;
    // A 451 adds the hint to try later; a 550 does not, and for sender and recipient it brings the
    // advice to check the address.
    const std::string later = transient ? " It asks to try again later." : "";
    switch (m_step) {
        case EMailFailure::kLogIn:
            return "The mail server refused the log-in: " + reply + ". Check the user name and the password.";
        case EMailFailure::kSender:
            return "The mail server refused the sender <" + m_sender + ">: " + reply + "." +
                   (transient ? later
                              : " Check the entry clerk's e-mail address and that the mail server lets this user "
                                "send from it.");
        case EMailFailure::kRecipient:
            return "The mail server refused the recipient: " + reply + "." +
                   (transient ? later : " Check the e-mail address it was sent to.");
        case EMailFailure::kMessage:
            // A "250" would be a good answer elsewhere, but here it is no leave to send the text,
            // so calling it a refusal would mislead.
            if (m_command == "DATA" && m_replyCode != 354 && m_replyCode < 400)
                return "The mail server answered \"DATA\" with \"" + reply +
                       "\" instead of taking the message (354), so the message was not sent.";
            return "The mail server refused the message: " + reply + "." + later;
        case EMailFailure::kEncryption: return "The mail server refused to start encryption: " + reply + ".";
        default: break;
    }
    return "The mail server answered \"" + m_command + "\" with: " + reply + "." + later;
}

void CSendMail::LogFailure() {
    // A failure is logged once, though Open, LogIn and Close may each come here.
    if (m_failureLogged) return;
    m_failureLogged = true;
    Log("cmd: %s\n", m_command.c_str());
    Log("rslt: %s\n", m_line.c_str());
    if (m_failure.empty()) {
        m_failure = RefusalText();
        // Without a text from an earlier place, the kind of failure is the step the dialogue had
        // reached.
        m_failureKind = m_step;
    }
}

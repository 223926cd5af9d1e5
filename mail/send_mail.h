#pragma once
// One plain-text e-mail message to the mail server, over SMTP (EHLO, or
// HELO for a server that refuses it; MAIL FROM, RCPT TO, DATA, QUIT) with
// the message's header lines written here. Optionally a file goes along as
// a second MIME part.
//
// Security as the settings say: none, STARTTLS or TLS from the start, the
// certificate always verified; a failed check or a missing STARTTLS ends
// the dialogue, never a fall back to plain text. A log-in (AUTH PLAIN or
// LOGIN) happens only over TLS, and the credentials appear in nothing the
// client logs or gives back, even where the server echoes them.
//
// Every reply is checked against what that command may be answered with
// (354 after DATA, 2xx at the end of the data, ...). The message is
// delivered once the server answered its end with 2xx; a QUIT that fails
// after that is a line in the log, not a failure.
//
// The message goes to the server whole at Close: its header and body are
// kept until then, so that the transfer encoding can follow the text.
// Without 8BITMIME from the server, or with a line longer than a mail line
// may be (998 octets), the text goes out quoted-printable; header words
// above 127 always go as encoded words.
//
// Use for one message: setters; Open; any number of AddLine, AppendText,
// EndLine and SendFile; Close (the message id may still be set before
// Close). The first failure clears ok; from then on nothing more is sent
// or read, so a failed dialogue runs through to Close without waiting for
// the server.
#include <string>
#include <string_view>
#include <vector>

#include "mail/mail_settings.h"
#include "mail/mail_time_limits.h"
#include "mail/smtp_extensions.h"
#include "mail/smtp_reply.h"
#include "mail/smtp_socket.h"
#include "platform/clock.h"

inline constexpr const char* kMailProgramName = "Showrite";
inline constexpr const char* kDefaultMailSender = "showrite@localhost.invalid";
inline constexpr const char* kDefaultMailRecipient = "recipient@localhost.invalid";

// What stopped a message, so that a caller can tell the clerk what to do.
enum class EMailFailure {
    kNone,
    kSettings,     // no server, or settings that cannot work (a log-in without encryption)
    kUnreachable,  // unknown name, refused or unanswered connection
    kCertificate,  // the server's certificate could not be verified
    kEncryption,   // STARTTLS missing or refused, a failed handshake
    kGreeting,     // the server's greeting or its answer to EHLO/HELO
    kLogIn,        // the log-in was refused
    kSender,       // MAIL FROM refused
    kRecipient,    // RCPT TO refused
    kMessage,      // DATA or the end of the message refused or unanswered
};

class CSendMail {
public:
    // server: the "SMTP" setting, a name on port 25 or "name:port".
    explicit CSendMail(std::string server, CMailTimeLimits limits = {});
    explicit CSendMail(const CMailSettings& settings);
    virtual ~CSendMail();
    CSendMail(const CSendMail&) = delete;
    CSendMail& operator=(const CSendMail&) = delete;

    // The clock of the Date header and of a message id made here; the
    // machine's unless another is given.
    void SetClock(const CClock& clock) { m_clock = &clock; }
    virtual void SetSenderName(const std::string& name) { m_senderName = name; }
    virtual void SetSender(const std::string& address) { m_sender = address; }
    virtual void SetRecipient(const std::string& address) { m_recipient = address; }
    virtual void SetSecondRecipient(const std::string& address) { m_secondRecipient = address; }
    virtual void SetSubject(const std::string& subject) { m_subject = subject; }
    virtual void SetMessageId(const std::string& id) { m_messageId = id; }
    virtual void SetTrace(bool trace) { m_trace = trace; }

    // Formats a whole body line (replacing the line being built) and sends it.
    virtual void AddLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void AppendText(const std::string& text) { m_line += text; }
    // Sends the line being built as one line; line ends inside it make more lines.
    virtual void EndLine();
    // Sends a file's lines, optionally after the header of a second part.
    virtual void SendFile(const std::string& path, bool withPartHeader);
    // Sends bytes exactly as they are, while ok is set (not between Open
    // and Close: the message itself goes at Close).
    virtual void SendRaw(std::string_view bytes);
    // Reads one whole reply; gives ok.
    virtual bool ReadReply();
    // Sends one command and reads its reply; gives ok.
    virtual bool Command(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Connects, hands over the envelope and writes the header lines; gives ok.
    virtual bool Open(bool attachmentMode);
    // Sets each of the four that is given (not null) and opens without attachment.
    virtual bool Send(const char* sender, const char* recipient, const char* subject, const char* messageId);
    // Sends the message, ends it and the connection.
    virtual void Close();
    // After Close: the server took the message.
    virtual bool IsOk() const { return m_ok; }
    // The server answered the end of the message with 2xx.
    bool IsDelivered() const { return m_delivered; }

    void SetTimeLimits(CMailTimeLimits limits);
    // The code of the last reply read (0 before any, or when it had none), so
    // that a caller can tell "try again later" (4xx) from a refusal (5xx).
    int ReplyCode() const { return m_replyCode; }

    // The password for the settings' user; held in memory only, wiped at the end.
    void SetPassword(const std::string& password) { m_password = password; }
    // After a failure: what happened and what to do, for the clerk.
    const std::string& Failure() const { return m_failure; }
    EMailFailure FailureKind() const { return m_failureKind; }
    // The last whole reply the server gave.
    const std::string& LastReply() const { return m_lastReply; }
    // The reply to the end of the message ("250 queued as ..."), once closed.
    const std::string& MessageReply() const { return m_messageReply; }
    // What the server offered to EHLO (nothing after HELO).
    const CSmtpExtensions& Extensions() const { return m_extensions; }
    bool IsExtended() const { return m_extended; }
    bool IsEncrypted() const { return m_socket.IsEncrypted(); }

private:
    // One part of the message as it was given: a header line (never
    // encoded), the place of the part's transfer encoding line, a body
    // line, or a file's bytes.
    struct CPiece {
        enum class EKind { kHeader, kEncodingHeader, kBody, kFile } kind;
        std::string text;
    };

    void SendLine(const std::string& text);
    void Keep(CPiece::EKind kind, std::string text);
    // The message on the wire; with trace, each line goes to the log too.
    std::string Render(bool quotedPrintable, bool trace) const;
    void SendMessage();
    void Quit();
    // Sends one command and reads its reply, which must be as expected.
    bool Ask(ESmtpExpect expect, std::string command);
    // What a refusal from now on means; kept once something failed.
    void Step(EMailFailure step) {
        if (m_ok) m_step = step;
    }
    void LogFailure();
    // The failure for the clerk, from the step that failed and its reply.
    std::string RefusalText() const;
    // Logs text as the reason, tells it the clerk and clears ok.
    void Fail(EMailFailure kind, const std::string& text);
    // The secrets of the log-in, wherever a reply repeats them, as "***".
    std::string Masked(std::string text) const;
    void Greet(const std::string& domain);
    void StartTls(const std::string& host);
    void LogIn();
    // A command holding a secret: shown is what the log says instead.
    bool SecretCommand(ESmtpExpect expect, const std::string& wire, const char* shown);

    static constexpr size_t kCommandSize = 256;
    // A server that never ends its reply must not fill the memory.
    static constexpr size_t kMaxReplySize = 65536;

    bool m_ok = true;
    bool m_attachment = false;
    bool m_trace = false;
    std::string m_command;
    std::string m_line;  // the body line being built; also the last reply read
    CSmtpSocket m_socket;
    std::string m_senderName;
    std::string m_sender = kDefaultMailSender;
    std::string m_recipient = kDefaultMailRecipient;
    std::string m_secondRecipient;
    std::string m_subject = "no subject";
    std::string m_messageId;  // empty: one is made at Close

    const CClock* m_clock = &SystemClock();
    std::string m_server;
    int m_port = 0;
    EMailSecurity m_security = EMailSecurity::kNone;
    std::string m_user;
    std::string m_password;
    std::string m_caFile;
    CMailTimeLimits m_limits;
    CSmtpExtensions m_extensions;
    bool m_extended = false;
    bool m_inData = false;  // DATA was answered with 354: the message is being kept
    bool m_delivered = false;
    std::vector<CPiece> m_pieces;
    std::vector<std::string> m_secrets;
    ESmtpExpect m_expect = ESmtpExpect::kPositive;
    EMailFailure m_step = EMailFailure::kGreeting;  // what a refusal now means
    std::string m_noReply;                          // why the last reply did not come
    std::string m_failure;
    EMailFailure m_failureKind = EMailFailure::kNone;
    std::string m_lastReply;  // masked
    std::string m_rawReply;   // as it came; never shown
    std::string m_messageReply;
    std::string m_received;  // bytes read beyond the last reply
    int m_replyCode = 0;
    bool m_failureLogged = false;
    bool m_sendFailed = false;  // the failure was a send, not a reply
};

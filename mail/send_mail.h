#pragma once
// One plain-text e-mail message to the mail server, over SMTP (EHLO, or
// HELO for a server that refuses it; MAIL FROM, RCPT TO, DATA, QUIT) with
// the message's header lines written here. Optionally a file goes along as
// a second MIME part.
//
// Security as the settings say: none, STARTTLS or TLS from the start, the
// certificate always verified; a failed check or a missing STARTTLS ends
// the dialogue, never a fall back to plain text. A log-in (AUTH PLAIN or
// LOGIN) happens only over TLS, and the password appears in no log line.
// Without 8BITMIME from the server the text goes out quoted-printable.
//
// Use for one message: setters; Open; any number of AddLine, AppendText,
// EndLine and SendFile; Close. The first failure clears ok; from then on
// nothing more is sent or read, so a failed dialogue runs through to Close
// without waiting for the server.
#include <string>
#include <string_view>

#include "mail/mail_settings.h"
#include "mail/mail_time_limits.h"
#include "mail/smtp_extensions.h"
#include "mail/smtp_socket.h"

inline constexpr const char* kMailProgramName = "Showrite";
inline constexpr const char* kDefaultMailSender = "showrite@localhost.invalid";
inline constexpr const char* kDefaultMailRecipient = "recipient@localhost.invalid";

class CSendMail {
public:
    // server: the "SMTP" setting, a name on port 25 or "name:port".
    explicit CSendMail(std::string server, CMailTimeLimits limits = {});
    explicit CSendMail(const CMailSettings& settings);
    virtual ~CSendMail();
    CSendMail(const CSendMail&) = delete;
    CSendMail& operator=(const CSendMail&) = delete;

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
    // Sends bytes exactly as they are, while ok is set.
    virtual void SendRaw(std::string_view bytes);
    // Reads one whole reply; gives ok.
    virtual bool ReadReply();
    // Sends one command and reads its reply; gives ok.
    virtual bool Command(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Connects, hands over the envelope and writes the header lines; gives ok.
    virtual bool Open(bool attachmentMode);
    // Sets each of the four that is given (not null) and opens without attachment.
    virtual bool Send(const char* sender, const char* recipient, const char* subject, const char* messageId);
    // Ends the message and the connection.
    virtual void Close();
    virtual bool IsOk() const { return m_ok; }

    void SetTimeLimits(CMailTimeLimits limits);
    // The code of the last reply read (0 before any, or when it had none), so
    // that a caller can tell "try again later" (4xx) from a refusal (5xx).
    int ReplyCode() const { return m_replyCode; }

    // The password for the settings' user; held in memory only, wiped at the end.
    void SetPassword(const std::string& password) { m_password = password; }
    // After a failure: one sentence for the clerk (also in the log).
    const std::string& Failure() const { return m_failure; }
    // The last whole reply the server gave.
    const std::string& LastReply() const { return m_lastReply; }
    // The reply to the end of the message ("250 queued as ..."), once closed.
    const std::string& MessageReply() const { return m_messageReply; }
    // What the server offered to EHLO (nothing after HELO).
    const CSmtpExtensions& Extensions() const { return m_extensions; }
    bool IsExtended() const { return m_extended; }
    bool IsEncrypted() const { return m_socket.IsEncrypted(); }

private:
    void SendLine(const std::string& text);
    void SendBodyLine(bool encode);
    void LogFailure();
    // Logs text as the reason, tells it the clerk and clears ok.
    void Fail(const std::string& text);
    void Greet(const std::string& domain);
    void StartTls(const std::string& host);
    void LogIn();
    // A command holding a secret: shown is what the log says instead.
    bool SecretCommand(const std::string& wire, const char* shown);
    // A header value the 7-bit path can carry.
    std::string HeaderText(const std::string& text) const;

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
    std::string m_messageId = std::string("123@") + kMailProgramName;

    std::string m_server;
    int m_port = 0;
    EMailSecurity m_security = EMailSecurity::kNone;
    std::string m_user;
    std::string m_password;
    std::string m_caFile;
    CMailTimeLimits m_limits;
    CSmtpExtensions m_extensions;
    bool m_extended = false;
    bool m_quotedPrintable = false;
    bool m_inBody = false;
    std::string m_failure;
    std::string m_lastReply;
    std::string m_messageReply;
    std::string m_received;  // bytes read beyond the last reply
    int m_replyCode = 0;
    bool m_failureLogged = false;
};

#pragma once
// One plain-text e-mail message to the mail server, over SMTP (HELO, MAIL
// FROM, RCPT TO, DATA, QUIT) with the message's header lines written here.
// Optionally a file goes along as a second MIME part. No authentication,
// no encryption, no extended SMTP.
//
// Use for one message: setters; Open; any number of AddLine, AppendText,
// EndLine and SendFile; Close. The first failure clears ok; from then on
// nothing more is sent or read, so a failed dialogue runs through to Close
// without waiting for the server.
#include <string>
#include <string_view>

#include "mail/mail_time_limits.h"
#include "mail/smtp_socket.h"

inline constexpr const char* kMailProgramName = "Showrite";
inline constexpr const char* kDefaultMailSender = "showrite@localhost.invalid";
inline constexpr const char* kDefaultMailRecipient = "recipient@localhost.invalid";

class CSendMail {
public:
    // server: the "SMTP" setting, a name on port 25 or "name:port".
    explicit CSendMail(std::string server, CMailTimeLimits limits = {});
    virtual ~CSendMail() = default;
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

private:
    void SendLine(const std::string& text);
    void LogFailure();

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
    CMailTimeLimits m_limits;
    std::string m_received;  // bytes read beyond the last reply
    int m_replyCode = 0;
    bool m_failureLogged = false;
};

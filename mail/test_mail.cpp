/*
 * Runs one complete mail dialogue with a CSendMail of its own and copies the outcome into a
 * CTestMailResult, which outlives it.
 */
#include "mail/test_mail.h"

#include "mail/send_mail.h"

CTestMailResult SendTestMail(const CMailSettings& settings, const std::string& password, const std::string& from,
                             const std::string& to, bool trace) {
    CSendMail mail(settings);
    mail.SetTrace(trace);
    mail.SetPassword(password);
    mail.SetSender(from);
    mail.SetRecipient(to);
    mail.SetSubject(kTestMailSubject);
    if (mail.Open(false)) {
        mail.AddLine("This message checks the mail settings of %s.", kMailProgramName);
        mail.AddLine("It needs no answer.");
    }
    // Runs after a failed Open too, and before the results are read: MessageReply is there only
    // once the message is closed, and a failure at that point still clears ok.
    mail.Close();
    CTestMailResult result;
    result.ok = mail.IsOk();
    result.failure = mail.Failure();
    // The reply to QUIT says nothing about the message: the one to its end does.
    result.lastReply = result.ok ? mail.MessageReply() : mail.LastReply();
    while (!result.lastReply.empty() && (result.lastReply.back() == '\n' || result.lastReply.back() == '\r'))
        result.lastReply.pop_back();
    return result;
}

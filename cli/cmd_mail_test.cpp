// showrite-cli mail-test [--to ADDRESS]: sends a short test message with the
// program's mail settings and prints the server's last reply. The password
// comes from SHOWRITE_SMTP_PASSWORD or the first line of standard input,
// never from the command line.
#include <ostream>
#include <string>

#include "cli/cli_mail_settings.h"
#include "cli/command.h"
#include "mail/mail_settings.h"
#include "mail/test_mail.h"
#include "platform/secret_store.h"

namespace {

class CMailTestCommand : public CCliCommand {
public:
    const char* Name() const override { return "mail-test"; }
    const char* Usage() const override { return "[--to ADDRESS]"; }
    const char* Summary() const override { return "send a test mail with the mail settings"; }
    // The mail settings are the window program's settings file's.
    EQtNeed QtNeed(const std::vector<std::string>&) const override { return EQtNeed::SettingsFile; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::string to;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--to" && i + 1 < args.size())
                to = args[++i];
            else
                return UsageError(context, "mail-test takes only --to ADDRESS");
        }
        CMailSettings settings = ReadCliMailSettings(context);
        if (settings.server.empty()) return Refuse(context, "no mail server: the \"SMTP\" setting is empty");
        // The user name is the sender when it is an address, as providers want.
        std::string from = settings.user.find('@') != std::string::npos ? settings.user : to;
        if (to.empty()) to = from;
        if (from.empty()) return UsageError(context, "mail-test needs --to ADDRESS");
        std::string password;
        if (!settings.user.empty()) password = ReadCliMailPassword();
        CTestMailResult result = SendTestMail(settings, password, from, to, true);
        WipeSecret(password);
        PrintValue(context.out, "reply", result.lastReply);
        if (!result.ok) return Refuse(context, result.failure);
        PrintValue(context.out, "sent", to);
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliMailTestCommand() {
    static CMailTestCommand command;
    return command;
}

// The run of showrite-cli mail-test (cli/cmd_mail_test.cpp gives its name, usage
// and need): linked into showrite-cli-draw alone.
#include <ostream>
#include <string>

#include "cli/cli_mail_settings.h"
#include "cli/command.h"
#include "mail/mail_settings.h"
#include "mail/test_mail.h"
#include "platform/secret_store.h"

CCliCommand& CliMailTestCommand();

namespace {

int Run(const std::vector<std::string>& args, CCliContext& context) {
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

const CCliDrawingToolRun kRun(&CliMailTestCommand, &Run);

}  // namespace

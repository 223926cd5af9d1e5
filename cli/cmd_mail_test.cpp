// showrite-cli mail-test [--to ADDRESS]: sends a short test message with the
// program's mail settings and prints the server's last reply. The password
// comes from SHOWRITE_SMTP_PASSWORD or the first line of standard input,
// never from the command line.
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <string>

#include "cli/command.h"
#include "mail/mail_settings.h"
#include "mail/test_mail.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#if SHOWRITE_CLI_DRAWS
#include "ui/qt_settings_store.h"
#endif

namespace {

constexpr const char* kPasswordVariable = "SHOWRITE_SMTP_PASSWORD";

std::string ReadPassword() {
    std::string password;
    if (const char* given = std::getenv(kPasswordVariable)) {
        password = given;
        // Programs started from here need not see it.
        unsetenv(kPasswordVariable);
        return password;
    }
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return password;
}

class CMailTestCommand : public CCliCommand {
public:
    const char* Name() const override { return "mail-test"; }
    const char* Usage() const override { return "[--to ADDRESS]"; }
    const char* Summary() const override { return "send a test mail with the mail settings"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::string to;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--to" && i + 1 < args.size())
                to = args[++i];
            else
                return UsageError(context, "mail-test takes only --to ADDRESS");
        }
#if SHOWRITE_CLI_DRAWS
        CQtSettingsStore store;
#else
        // main hands mail-test to the tool with Qt, which reads the
        // program's settings file; this store is never read.
        CMemorySettingsStore store;
#endif
        CMailSettings settings = ReadMailSettings(store);
        if (settings.server.empty()) return Refuse(context, "no mail server: the \"SMTP\" setting is empty");
        // The user name is the sender when it is an address, as providers want.
        std::string from = settings.user.find('@') != std::string::npos ? settings.user : to;
        if (to.empty()) to = from;
        if (from.empty()) return UsageError(context, "mail-test needs --to ADDRESS");
        std::string password;
        if (!settings.user.empty()) password = ReadPassword();
        CTestMailResult result = SendTestMail(settings, password, from, to, true);
        WipeSecret(password);
        PrintValue(context.out, "reply", result.lastReply);
        if (!result.ok) return Refuse(context, result.failure);
        PrintValue(context.out, "sent", to);
        return kExitOk;
    }
};

CMailTestCommand command;
CCliRegistration registration(command);

}  // namespace

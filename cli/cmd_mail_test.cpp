// showrite-cli mail-test [--to ADDRESS]: sends a short test message with the
// program's mail settings and prints the server's last reply. The password
// comes from SHOWRITE_SMTP_PASSWORD or the first line of standard input,
// never from the command line.
#include "cli/command.h"

namespace {

class CMailTestCommand : public CCliCommand {
public:
    const char* Name() const override { return "mail-test"; }
    const char* Usage() const override { return "[--to ADDRESS]"; }
    const char* Summary() const override { return "send a test mail with the mail settings"; }
    // The mail settings are the window program's settings file's.
    EQtNeed QtNeed(const std::vector<std::string>&) const override { return EQtNeed::SettingsFile; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        return RunInDrawingTool(*this, args, context);
    }
};

}  // namespace

CCliCommand& CliMailTestCommand() {
    static CMailTestCommand command;
    return command;
}

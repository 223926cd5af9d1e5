// showrite-cli mail-confirmation FILE.rsk --entries 3,5,9 [--cover TEXT]
// [--server HOST:PORT]: e-mails the confirmation of the entries named as
// Email Confirmed does, with TEXT as the clerk's cover text, through the
// program's mail settings (server, security, log-in, CA file, time
// limits); --server puts another host and port in place of the setting's.
// The password for the settings' user comes from SHOWRITE_SMTP_PASSWORD or
// the first line of standard input. Yes to the clearing question (the
// default answer, or --answer yes) groups the entries and saves the show
// data file; --answer no leaves it as it was. Like the program it works
// only while it holds the work folder's lock.
#include "cli/command.h"

namespace {

class CMailConfirmationCommand : public CCliCommand {
public:
    const char* Name() const override { return "mail-confirmation"; }
    const char* Usage() const override { return "FILE.rsk --entries N,N,... [--cover TEXT] [--server HOST:PORT]"; }
    const char* Summary() const override { return "e-mail the confirmation of the entries named"; }
    // The mail settings are the window program's settings file's.
    EQtNeed QtNeed(const std::vector<std::string>&) const override { return EQtNeed::SettingsFile; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        return RunInDrawingTool(*this, args, context);
    }
};

}  // namespace

CCliCommand& CliMailConfirmationCommand() {
    static CMailConfirmationCommand command;
    return command;
}

// showrite-cli mail-confirmation FILE.rsk --entries 3,5,9 [--cover TEXT]
// [--server HOST:PORT]: e-mails the confirmation of the entries named as
// Email Confirmed does, with TEXT as the clerk's cover text. Yes to the
// clearing question (the default answer, or --answer yes) groups the
// entries and saves the show data file; --answer no leaves it as it was.
#include <ostream>

#include "app/confirm_list.h"
#include "cli/cli_confirm_list.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "reports/email_confirmation.h"
#include "reports/report_frame.h"

namespace {

class CMailConfirmationCommand : public CCliCommand {
public:
    const char* Name() const override { return "mail-confirmation"; }
    const char* Usage() const override { return "FILE.rsk --entries N,N,... [--cover TEXT] [--server HOST:PORT]"; }
    const char* Summary() const override { return "e-mail the confirmation of the entries named"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::string file, entries, cover, server;
        bool haveEntries = false;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
                if (!file.empty()) return UsageError(context, "mail-confirmation takes one show data file");
                file = arg;
                continue;
            }
            if (i + 1 >= args.size()) return UsageError(context, "mail-confirmation: " + arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--entries") {
                entries = value;
                haveEntries = true;
            } else if (arg == "--cover") {
                cover = value;
            } else if (arg == "--server") {
                server = value;
            } else {
                return UsageError(context, "mail-confirmation: unknown option " + arg);
            }
        }
        if (file.empty() || !haveEntries)
            return UsageError(context, "mail-confirmation needs a show data file and --entries");
        if (server.empty()) return UsageError(context, "mail-confirmation: no mail server; name one with --server");

        CCliShow show(context);
        if (const int status = show.Open(file); status != kExitOk) return status;
        CConfirmList list;
        std::string error;
        if (!FillConfirmList(entries, show.Document(), list, error))
            return UsageError(context, "mail-confirmation: " + error);

        CReportFrame frame;
        const EEmailOutcome outcome =
            EmailConfirmed(show.Document(), list, context.host, frame, server, CMailTimeLimits{},
                           [&](int, const std::string&, std::string& text) {
                               if (!cover.empty()) text = cover;
                               return true;
                           });
        PrintValue(context.out, "entries", static_cast<long>(frame.Totals().entries));
        switch (outcome) {
            case EEmailOutcome::Sent: PrintValue(context.out, "sent", "yes"); return kExitOk;
            case EEmailOutcome::Refused: return Refuse(context, kNotSent);
            case EEmailOutcome::NothingSent: break;
        }
        return Refuse(context, "nothing was sent");
    }
};

CMailConfirmationCommand g_command;
CCliRegistration g_registration(g_command);

}  // namespace

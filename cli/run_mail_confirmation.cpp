// The run of showrite-cli mail-confirmation (cli/cmd_mail_confirmation.cpp gives its name, usage
// and need): linked into showrite-cli-draw alone.
#include <ostream>

#include "app/confirm_list.h"
#include "cli/cli_confirm_list.h"
#include "cli/cli_mail_settings.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "mail/mail_server.h"
#include "platform/host.h"
#include "platform/instance_lock.h"
#include "platform/secret_store.h"
#include "platform/work_folder.h"
#include "reports/email_confirmation.h"
#include "reports/report_frame.h"

CCliCommand& CliMailConfirmationCommand();

namespace {

constexpr const char* kAnotherCopyWorking = "Another copy of Showrite is working in this folder.";

// Whatever can fail without the mail server is tried first: arguments, settings, the lock, the
// show and the entries. The password is read only after these, just before sending.
int Run(const std::vector<std::string>& args, CCliContext& context) {
    std::string file, entries, cover, server;
    bool haveEntries = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash does not make an option here: "-x" is taken as the show data file.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!file.empty()) return UsageError(context, "mail-confirmation takes one show data file");
            file = arg;
            continue;
        }
        if (i + 1 >= args.size()) return UsageError(context, "mail-confirmation: " + arg + " needs a value");
        // The next argument is the value whatever it looks like: "--entries --cover" makes
        // "--cover" the entries.
        const std::string& value = args[++i];
        if (arg == "--entries") {
            entries = value;
            // Kept apart from the text, so that an empty --entries still counts as given and is
            // left to FillConfirmList to judge.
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

    CMailSettings settings = ReadCliMailSettings(context);
    if (!server.empty()) {
        // Only where to: the security, the log-in and the limits stay the settings'.
        settings.server = server;
        // With "host:2525" the settings' own port is cleared so that it does not compete with the
        // one in the text; with "host" alone the settings' port stays.
        if (ParseMailServer(server).portGiven) settings.port = 0;
    }
    if (settings.server.empty())
        return Refuse(context, "No mail server is set: name it in Mail Settings, or give --server HOST:PORT.");

    // The show is grouped and saved here: not while the program works on it.
    CInstanceLock lock;
    // The lock is declared before the show and so outlives it: it covers opening, grouping,
    // sending and saving.
    if (!lock.Take(WorkFolderPath(kLockFileName))) {
        context.host.MessageBox(kAnotherCopyWarning, EButtons::Ok, EIcon::Exclamation);
        return Refuse(context, kAnotherCopyWorking);
    }

    CCliShow show(context);
    if (const int status = show.Open(file); status != kExitOk) return status;
    CConfirmList list;
    std::string error;
    if (!FillConfirmList(entries, show.Document(), list, error))
        return UsageError(context, "mail-confirmation: " + error);

    std::string password;
    // Without a user name there is no log-in, and the password stays empty.
    if (!settings.user.empty()) password = ReadCliMailPassword();
    CReportFrame frame;
    const CEmailResult result = EmailConfirmed(show.Document(), list, context.host, frame, settings, password,
                                               [&](int, const std::string&, std::string& text) {
                                                   // The text passed in stands unless --cover gave
                                                   // another; the same cover serves every call.
                                                   if (!cover.empty()) text = cover;
                                                   return true;
                                               });
    // Wiped before the outcome is looked at, so that no return below can skip it.
    WipeSecret(password);
    PrintValue(context.out, "entries", static_cast<long>(frame.Totals().entries));
    switch (result.outcome) {
        case EEmailOutcome::Sent:
            PrintValue(context.out, "sent", "yes");
            // The mail has gone, so "sent" is already printed, yet the run does not end as a
            // success: the grouping is not in the file. With nothing grouped there is nothing to
            // save, and the run ends well.
            if (result.grouped && !result.saved)
                return Refuse(context,
                              "The confirmation was sent, but the show data file could not be saved with the "
                              "entries grouped: group them again once the file can be written.");
            return kExitOk;
        case EEmailOutcome::Refused: return Refuse(context, result.failure);
        // Leaves the switch for the refusal below it, so a run that sent nothing never returns
        // kExitOk.
        case EEmailOutcome::NothingSent: break;
    }
    return Refuse(context, "nothing was sent");
}

// Run is local to this file; this object, built at start-up, is what ties it to its command.
const CCliDrawingToolRun kRun(&CliMailConfirmationCommand, &Run);

}  // namespace

// showrite-cli export FILE.rsk DIR: the association export of a show data
// file, "showrite.txt" and "OSR.txt" both written into DIR.
#include <filesystem>
#include <ostream>

#include "app/implementer_texts.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "model/cat.h"
#include "platform/settings_store.h"
#include "reports/association_export.h"
#include "results/results_file.h"

namespace {

// Writes the association's two files for one show into an existing folder and, once the catalog
// numbers are frozen, the results too. Run checks its arguments and the folder, opens the show
// through CCliShow, then passes the document to WriteAssociationFiles and the show day to
// WriteResultsFiles. Each step ends the run when it fails, so a refusal over the results comes
// after the association files are written and their paths printed.
class CExportCommand : public CCliCommand {
public:
    const char* Name() const override { return "export"; }
    const char* Usage() const override { return "FILE.rsk DIR"; }
    const char* Summary() const override {
        return "write showrite.txt and OSR.txt for the association into DIR; once the catalog numbers are frozen "
               "also every ring's results, results.txt and results.csv";
    }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        if (args.size() != 2) return UsageError(context, "export needs a show data file and a folder");
        const std::string& folder = args[1];
        std::error_code error;
        // With an error_code the test does not throw: a path that is missing or cannot be examined
        // simply counts as no folder.
        if (!std::filesystem::is_directory(folder, error)) return UsageError(context, "no folder " + folder);
        CCliShow show(context);
        if (const int status = show.Open(args[0]); status != kExitOk) return status;
        // A fresh store in memory, so the forwarding note does not depend on the window program's
        // settings file.
        CMemorySettingsStore settings;
        std::string reason;
        if (!WriteAssociationFiles(show.Document(), folder, folder, ImplementerText(settings, kForwardingNote), reason))
            return Refuse(context, "the association files were not written: " + reason);
        long records = 0;
        for (const CCat* entry : show.Document().Entries())
            if (!entry->Deleted()) ++records;
        // The paths are printed only after both files were written, so a script can take them as
        // finished.
        PrintValue(context.out, "showrite", (std::filesystem::path(folder) / kShowriteTxtName).string());
        PrintValue(context.out, "osr", (std::filesystem::path(folder) / kOsrTxtName).string());
        PrintValue(context.out, "records", records);
        // After the show day the results go with the entries.
        if (show.Day().IsFrozen()) {
            std::vector<std::string> paths;
            int rows = 0;
            std::string message;
            if (!WriteResultsFiles(show.Day(), folder, paths, rows, message))
                return Refuse(context, "the results were not written: " + message);
            PrintValue(context.out, "results", static_cast<long>(rows));
        }
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliExportCommand() {
    static CExportCommand command;
    return command;
}

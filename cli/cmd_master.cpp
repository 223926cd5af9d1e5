// showrite-cli master FILE.cdm [--plain]: reads a master data file as
// start-up does (plain text with --plain, as with Shift held) and prints
// what it holds; a damaged file gives the text log's message, which also
// goes to the text log of the work folder, and the message box text.
#include <memory>
#include <ostream>

#include "app/master_data.h"
#include "cli/command.h"
#include "cli/process_end.h"
#include "persistence/master_file.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"

namespace {

// Held by pointer, so that a large file's lists can be left to the end of
// the process.
struct CMasterLists {
    CPeople people;
    CCatList cats;
};

class CMasterCommand : public CCliCommand {
public:
    const char* Name() const override { return "master"; }
    const char* Usage() const override { return "FILE.cdm [--plain]"; }
    const char* Summary() const override { return "read a master data file and print its counts"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::string path;
        bool plain = false;
        for (const std::string& arg : args) {
            if (arg == "--plain") {
                plain = true;
            } else if (path.empty()) {
                path = arg;
            } else {
                return UsageError(context, "master needs one master data file");
            }
        }
        if (path.empty()) return UsageError(context, "master needs one master data file");

        CMemorySettingsStore settings;
        auto lists = std::make_unique<CMasterLists>();
        CPeople& people = lists->people;
        CCatList& cats = lists->cats;
        const auto load = ReadMasterDataFile(path, settings, plain, people, cats);
        LeaveToProcessEnd(lists);
        if (!load) {
            context.host.MessageBox(kMasterOpenFailed, EButtons::Ok, EIcon::Stop);
            return kExitUsage;
        }
        PrintValue(context.out, "people", static_cast<long>(people.Size()));
        PrintValue(context.out, "entries", static_cast<long>(cats.Size()));
        if (load->error == EMasterError::None) return kExitOk;
        // As at start-up, the detail goes to the text log ("trace.txt" in the
        // work folder), which the message names; it is also printed here.
        PrintValue(context.err, "log", load->logText);
        ReportMasterLoad(*load, context.host);
        // A file that was not read at all is an I/O error, not refused data.
        return load->error == EMasterError::Unreadable ? kExitUsage : kExitRefused;
    }
};

}  // namespace

CCliCommand& CliMasterCommand() {
    static CMasterCommand command;
    return command;
}

// showrite-cli check FILE.rsk: opens a show data file as the program does
// and prints what it holds and the show counters.
#include <ostream>

#include "app/show_counters.h"
#include "cli/cli_show.h"
#include "cli/command.h"
#include "model/cat.h"
#include "platform/format.h"

namespace {

// Prints what one show data file holds: people, entries, counters and the paid and due sums. Run
// takes the single path, opens it through CCliShow and reads everything from the document that
// object owns. A wrong argument count ends before a file is touched, and a failed Open has already
// printed its message, so its status is just passed on.
class CCheckCommand : public CCliCommand {
public:
    const char* Name() const override { return "check"; }
    const char* Usage() const override { return "FILE.rsk"; }
    const char* Summary() const override { return "open a show data file and print its counts and counters"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        if (args.size() != 1) return UsageError(context, "check needs one show data file");
        CCliShow show(context);
        if (const int status = show.Open(args[0]); status != kExitOk) return status;
        CRoskDoc& document = show.Document();
        long live = 0;
        for (const CCat* entry : document.Entries()) {
            // Deleted entries stay in the list, so live has to be counted: 10 entries with 2
            // deleted give 8.
            if (!entry->Deleted()) ++live;
        }
        PrintValue(context.out, "people", static_cast<long>(document.People().Size()));
        PrintValue(context.out, "entries", static_cast<long>(document.Entries().Size()));
        PrintValue(context.out, "live", live);
        for (int counter = 0; counter < kShowCounterCount; ++counter) {
            PrintValue(context.out, Format("counter%d", counter).c_str(), static_cast<long>(document.Counter(counter)));
        }
        PrintMoney(context.out, "paid", document.PaidSum().Dollars());
        PrintMoney(context.out, "due", document.DueSum().Dollars());
        // Has to follow the last use of document, which refers into the show given up here.
        show.LeaveToProcessEnd();
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliCheckCommand() {
    static CCheckCommand command;
    return command;
}

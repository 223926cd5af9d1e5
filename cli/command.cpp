/*
 * Builds the table of commands, finds one by name, and prints values and errors in a uniform way.
 * The command list is included twice under different macros, first to declare the functions and
 * then to call them. Runs registered during static initialization are kept apart, and
 * RunInDrawingTool looks them up by the command object's address.
 */
#include "cli/command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

#define SHOWRITE_CLI_COMMAND(give) CCliCommand& give();
#include "cli/command_list.h"
#undef SHOWRITE_CLI_COMMAND

const std::vector<CCliCommand*>& CliCommands() {
    // Built and sorted once, on first use; later calls return the same table.
    static const std::vector<CCliCommand*> commands = [] {
        std::vector<CCliCommand*> table = {
#define SHOWRITE_CLI_COMMAND(give) &give(),
#include "cli/command_list.h"
#undef SHOWRITE_CLI_COMMAND
        };
        std::sort(table.begin(), table.end(),
                  [](CCliCommand* a, CCliCommand* b) { return std::strcmp(a->Name(), b->Name()) < 0; });
        return table;
    }();
    return commands;
}

CCliCommand* FindCliCommand(const std::string& name) {
    for (CCliCommand* command : CliCommands())
        if (name == command->Name()) return command;
    return nullptr;
}

namespace {
struct CRegisteredRun {
    CCliCommand& (*give)();
    CCliRun run;
};
// Filled while the drawing tool's statics are made, before main.
std::vector<CRegisteredRun>& RegisteredRuns() {
    // A local static exists as soon as it is first asked for, so registrations from other source
    // files do not depend on initialization order.
    static std::vector<CRegisteredRun> runs;
    return runs;
}
}  // namespace

CCliDrawingToolRun::CCliDrawingToolRun(CCliCommand& (*give)(), CCliRun run) { RegisteredRuns().push_back({give, run}); }

int RunInDrawingTool(const CCliCommand& command, const std::vector<std::string>& args, CCliContext& context) {
    // Matching by address requires give to return the same object each time.
    for (const CRegisteredRun& registered : RegisteredRuns())
        if (&registered.give() == &command) return registered.run(args, context);
    return UsageError(context, std::string(command.Name()) + " is run by showrite-cli-draw");
}

void PrintValue(std::ostream& out, const char* key, const std::string& value) { out << key << '=' << value << '\n'; }

void PrintValue(std::ostream& out, const char* key, long value) { out << key << '=' << value << '\n'; }

void PrintMoney(std::ostream& out, const char* key, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    PrintValue(out, key, std::string(text));
}

int Refuse(CCliContext& context, const std::string& message) {
    PrintValue(context.err, "error", message);
    return kExitRefused;
}

int UsageError(CCliContext& context, const std::string& message) {
    context.err << "showrite-cli: " << message << "\n";
    return kExitUsage;
}

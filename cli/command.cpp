/*
 * Holds the subcommands in one list sorted by name, filled by the static registration objects of
 * the command files, and gives the commands their shared output lines and exit codes.
 */
#include "cli/command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace {
std::vector<CCliCommand*>& Registry() {
    // Built on the first call, so a registration works whichever file's statics are initialised
    // first.
    static std::vector<CCliCommand*> commands;
    return commands;
}
}  // namespace

CCliRegistration::CCliRegistration(CCliCommand& command) {
    auto& commands = Registry();
    // Finds the first name not less than the new one: "order" goes in between "master" and
    // "report", whatever order they register in.
    auto at = std::lower_bound(commands.begin(), commands.end(), &command,
                               [](CCliCommand* a, CCliCommand* b) { return std::strcmp(a->Name(), b->Name()) < 0; });
    commands.insert(at, &command);
}

const std::vector<CCliCommand*>& CliCommands() { return Registry(); }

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

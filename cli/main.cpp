// showrite-cli: the program's printing, checking and exporting from a shell.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "cli/command.h"

namespace {
void PrintHelp(std::ostream& out) {
    out << "usage: showrite-cli [-C DIR] [--answer yes|no] COMMAND ARGS...\n\n"
           "  -C DIR          work in DIR, as the program works in its current directory\n"
           "  --answer yes|no answer every question so instead of with its default\n\n"
           "commands:\n";
    for (CCliCommand* command : CliCommands()) {
        std::string line = std::string("  ") + command->Name() + " " + command->Usage();
        if (line.size() < 40) line.resize(40, ' ');
        out << line << " " << command->Summary() << "\n";
    }
    out << "\nexit status: 0 success, 1 data refused (error=... on standard error), 2 usage or I/O error\n";
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<bool> answer;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp(std::cout);
            return kExitOk;
        }
        if (arg == "-C") {
            if (i + 1 >= args.size()) {
                std::cerr << "showrite-cli: -C needs a folder\n";
                return kExitUsage;
            }
            const std::string& dir = args[++i];
            if (chdir(dir.c_str()) != 0) {
                std::cerr << "showrite-cli: cannot work in " << dir << ": " << std::strerror(errno) << "\n";
                return kExitUsage;
            }
            continue;
        }
        if (arg == "--answer") {
            if (i + 1 >= args.size() || (args[i + 1] != "yes" && args[i + 1] != "no")) {
                std::cerr << "showrite-cli: --answer needs yes or no\n";
                return kExitUsage;
            }
            answer = args[++i] == "yes";
            continue;
        }
        break;
    }
    if (i >= args.size()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    const std::string name = args[i];
    std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
    for (CCliCommand* command : CliCommands()) {
        if (name != command->Name()) continue;
        CCliHost host(std::cerr, answer);
        CCliContext context{std::cout, std::cerr, host};
        // The readers catch what they expect; anything else still ends as
        // an I/O error with a message rather than an abort.
        try {
            return command->Run(rest, context);
        } catch (const std::bad_alloc&) {
            std::cerr << "showrite-cli: not enough memory for " << name << "\n";
        } catch (const std::exception& error) {
            std::cerr << "showrite-cli: " << name << ": " << error.what() << "\n";
        }
        return kExitUsage;
    }
    std::cerr << "showrite-cli: unknown command '" << name << "' (see --help)\n";
    return kExitUsage;
}

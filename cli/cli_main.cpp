// showrite-cli: the program's printing, checking and exporting from a shell.
// Both programs of the tool run their commands through here.
#include "cli/cli_main.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "cli/command.h"
#include "cli/help_text.h"
#include "cli/runtime_dir.h"
#include "cli/signal_cleanup.h"

namespace {
void PrintHelp(std::ostream& out) {
    out << "usage: showrite-cli [-C DIR] [--answer yes|no] COMMAND ARGS...\n"
           "       showrite-cli --help | --version\n\n"
           "  -C DIR           work in DIR, as the program works in its current directory\n"
           "  --answer yes|no  answer every question yes or no instead of taking its\n"
           "                   default answer\n"
           "  The options may also follow the command.\n"
           "  --help           this text\n"
           "  --version        the version (and the commit it was built from)\n\n"
           "commands:\n";
    for (CCliCommand* command : CliCommands()) {
        out << WrapHelp(std::string(command->Name()) + " " + command->Usage(), 2, 4);
        out << WrapHelp(command->Summary(), 6, 6);
    }
    out << "\nexit status: 0 success, 1 data refused (error=... on standard error),\n"
           "2 usage or I/O error\n"
           "\nshowrite-cli(1) also describes the script language of keys and the files.\n";
}

struct CGlobalOptions {
    std::optional<bool> answer;
    bool help = false;
    bool version = false;
};

// Takes -C DIR and --answer yes|no out of args wherever they stand, so that
// they may come before or after the command name. Gives kExitOk, or the
// usage error's status after saying what is wrong.
int TakeGlobalOptions(std::vector<std::string>& args, CGlobalOptions& options) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (rest.empty() && (arg == "--help" || arg == "-h")) {
            options.help = true;
            return kExitOk;
        }
        if (rest.empty() && arg == "--version") {
            options.version = true;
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
            options.answer = args[++i] == "yes";
            continue;
        }
        rest.push_back(arg);
    }
    args = std::move(rest);
    return kExitOk;
}
// A command that needs Qt (to draw a PDF or the form as an image, or to
// read the window program's settings file) runs in showrite-cli-draw; the
// others should not pay for loading Qt. The tool without Qt loads none, and
// hands such a run, arguments untouched, to showrite-cli-draw beside it.
bool NeedsQt(const std::vector<std::string>& args) {
    std::string name;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "-C" || args[i] == "--answer") && name.empty()) {
            ++i;
            continue;
        }
        if (name.empty())
            name = args[i];
        else
            rest.push_back(args[i]);
    }
    const CCliCommand* command = FindCliCommand(name);
    return command && command->QtNeed(rest) != EQtNeed::None;
}

std::string DrawingToolPath() {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return "showrite-cli-draw";
    std::string path(self, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/') + 1) + "showrite-cli-draw";
}

int HandOverToDrawingTool(char** argv) {
    const std::string tool = DrawingToolPath();
    argv[0] = const_cast<char*>(tool.c_str());
    execv(tool.c_str(), argv);
    std::cerr << "showrite-cli: cannot start " << tool << ": " << std::strerror(errno) << "\n";
    return kExitUsage;
}
}  // namespace

int RunCli(int argc, char** argv, CCliQt* qt, const char* versionText) {
    // Under a file size limit (ulimit -f) a write past it would kill the
    // tool half-way; ignored, the write fails with EFBIG and the command
    // says so, leaving the old file in place.
    std::signal(SIGXFSZ, SIG_IGN);
    InstallSignalCleanup();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!qt && NeedsQt(args)) return HandOverToDrawingTool(argv);
    CGlobalOptions options;
    if (const int status = TakeGlobalOptions(args, options); status != kExitOk) return status;
    if (options.help) {
        PrintHelp(std::cout);
        return kExitOk;
    }
    if (options.version) {
        std::cout << "showrite-cli " << versionText << "\n";
        return kExitOk;
    }
    if (args.empty()) {
        PrintHelp(std::cerr);
        return kExitUsage;
    }
    const std::string name = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (CCliCommand* command = FindCliCommand(name)) {
        const CPrivateRuntimeDir runtimeDir;
        CCliHost host(std::cerr, options.answer);
        CCliContext context{std::cout, std::cerr, host, qt};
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

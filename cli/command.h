#pragma once
// The subcommand framework of showrite-cli. Each subcommand is a small
// object in its own file (cli/cmd_<name>.cpp), listed in cli/command_list.h;
// it writes to the streams it is given so tests can capture them.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

class CCliQt;

// The commands are built once, without Qt: what a run needs of Qt is said
// by QtNeed and given through the context, never chosen when compiling.
#pragma GCC poison SHOWRITE_CLI_DRAWS

enum EExit { kExitOk = 0, kExitRefused = 1, kExitUsage = 2 };

struct CCliContext {
    std::ostream& out;
    std::ostream& err;
    CHost& host;  // message boxes go to err as "message=<text>"
    // What the tool with Qt gives the commands; nullptr in the tool without
    // it, which hands every run that needs Qt over before it starts.
    CCliQt* qt = nullptr;
};

// What one run of a command needs of Qt: nothing, its drawing (a PDF, an
// image, the embedded fonts), or only the window program's settings file,
// which Qt reads. A run that needs Qt is showrite-cli-draw's.
enum class EQtNeed { None, Drawing, SettingsFile };

class CCliCommand {
public:
    virtual ~CCliCommand() = default;
    virtual const char* Name() const = 0;
    virtual const char* Usage() const = 0;    // arguments after the name
    virtual const char* Summary() const = 0;  // one line for --help
    // Asked with the arguments after the name, before the run.
    virtual EQtNeed QtNeed(const std::vector<std::string>& /*args*/) const { return EQtNeed::None; }
    virtual int Run(const std::vector<std::string>& args, CCliContext& context) = 0;
};

// A command whose every run needs Qt (keys, form-image, the mail commands)
// is showrite-cli-draw's alone: its file (cli/cmd_<name>.cpp) gives the
// name, usage, summary and need that --help and the hand-over ask for, and
// its run lives in cli/run_<name>.cpp, which only showrite-cli-draw links,
// registered there by a CCliDrawingToolRun. So showrite-cli, which hands
// such a run over unstarted, neither links nor loads what it would need
// (the form's session, the mail and its TLS libraries).
using CCliRun = int (*)(const std::vector<std::string>& args, CCliContext& context);
struct CCliDrawingToolRun {
    CCliDrawingToolRun(CCliCommand& (*give)(), CCliRun run);
};
// The run registered for command; in a tool without it, a usage error.
int RunInDrawingTool(const CCliCommand& command, const std::vector<std::string>& args, CCliContext& context);

// Every command of the tool, by name.
const std::vector<CCliCommand*>& CliCommands();
// The command of that name, or nullptr.
CCliCommand* FindCliCommand(const std::string& name);

// Output helpers: stable key=value lines.
void PrintValue(std::ostream& out, const char* key, const std::string& value);
void PrintValue(std::ostream& out, const char* key, long value);
void PrintMoney(std::ostream& out, const char* key, double value);  // two decimals
// Prints "error=<message>" on err and gives kExitRefused.
int Refuse(CCliContext& context, const std::string& message);
// Prints the usage error on err and gives kExitUsage.
int UsageError(CCliContext& context, const std::string& message);

#pragma once
// The subcommand framework of showrite-cli. Each subcommand is a small
// object in its own file that registers itself; it writes to the streams
// it is given so tests can capture them.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

enum EExit { kExitOk = 0, kExitRefused = 1, kExitUsage = 2 };

struct CCliContext {
    std::ostream& out;
    std::ostream& err;
    CHost& host;  // message boxes go to err as "message=<text>"
};

class CCliCommand {
public:
    virtual ~CCliCommand() = default;
    virtual const char* Name() const = 0;
    virtual const char* Usage() const = 0;    // arguments after the name
    virtual const char* Summary() const = 0;  // one line for --help
    virtual int Run(const std::vector<std::string>& args, CCliContext& context) = 0;
};

// Registers a command for the lifetime of the program.
class CCliRegistration {
public:
    explicit CCliRegistration(CCliCommand& command);
};

const std::vector<CCliCommand*>& CliCommands();

// Output helpers: stable key=value lines.
void PrintValue(std::ostream& out, const char* key, const std::string& value);
void PrintValue(std::ostream& out, const char* key, long value);
void PrintMoney(std::ostream& out, const char* key, double value);  // two decimals
// Prints "error=<message>" on err and gives kExitRefused.
int Refuse(CCliContext& context, const std::string& message);
// Prints the usage error on err and gives kExitUsage.
int UsageError(CCliContext& context, const std::string& message);

// showrite-cli keys FILE.rsk SCRIPT: opens the show as the program does,
// replays the clerk's keystrokes on the form and prints what the clerk saw.
// Every command of the window's menus runs by its path and its key; what
// the script prints goes to PDF files with --pdf (else nowhere), and mail
// goes out through the settings file's mail server.
#include "cli/command.h"

namespace {

class CKeysCommand : public CCliCommand {
public:
    const char* Name() const override { return "keys"; }
    const char* Usage() const override {
        return "FILE.rsk SCRIPT | --new SCRIPT [--fields] [--scale N] [--save] [--pdf OUT]";
    }
    const char* Summary() const override { return "replay keystrokes on the form (SCRIPT a file or -)"; }
    // Mail goes out through the window program's settings file, and a
    // print job may draw a PDF.
    EQtNeed QtNeed(const std::vector<std::string>&) const override { return EQtNeed::Drawing; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        return RunInDrawingTool(*this, args, context);
    }
};

}  // namespace

CCliCommand& CliKeysCommand() {
    static CKeysCommand command;
    return command;
}

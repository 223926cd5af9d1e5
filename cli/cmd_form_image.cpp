// showrite-cli form-image FILE.rsk OUT.png: the form as the window shows
// it, drawn offscreen through the Qt canvas, after an optional script of
// keystrokes.
#include "cli/command.h"

namespace {

class CFormImageCommand : public CCliCommand {
public:
    const char* Name() const override { return "form-image"; }
    const char* Usage() const override { return "FILE.rsk OUT.png [--scale N] [--keys SCRIPT]"; }
    const char* Summary() const override { return "draw the form into a PNG image, offscreen"; }
    EQtNeed QtNeed(const std::vector<std::string>&) const override { return EQtNeed::Drawing; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        return RunInDrawingTool(*this, args, context);
    }
};

}  // namespace

CCliCommand& CliFormImageCommand() {
    static CFormImageCommand command;
    return command;
}

// showrite-cli class CODE: where the catalog order places a color class code.
#include <cctype>
#include <ostream>

#include "cli/command.h"
#include "model/breeds.h"
#include "model/class_code.h"

namespace {

// Four digits and at most one letter M, T or S; anything else is refused
// rather than read as far as it goes.
bool IsClassCodeText(const std::string& text) {
    // The length is settled first, so the reads of text[0] to text[4] below stay inside the
    // string.
    if (text.size() != 4 && text.size() != 5) return false;
    for (int i = 0; i < 4; ++i) {
        // The cast matters: isdigit is undefined for a negative char, which a byte above 127 can
        // be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    if (text.size() == 4) return true;
    // The letter is compared in upper case, so 1737m passes as well as 1737M, while 1737X is
    // refused.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[4])));
    return letter == 'M' || letter == 'T' || letter == 'S';
}

class CClassCommand : public CCliCommand {
public:
    const char* Name() const override { return "class"; }
    const char* Usage() const override { return "CODE"; }
    const char* Summary() const override { return "place a color class code (such as 0180 or 1737M) in catalog order"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        if (args.size() != 1) return UsageError(context, "class needs one color class code, such as 0180 or 1737M");
        if (!IsClassCodeText(args[0])) {
            return UsageError(
                context,
                "class: '" + args[0] + "' is not a color class code (four digits and an optional letter M, T or S)");
        }
        // ParseClassCode sees only text that passed the check above, so a mistyped code ends as a
        // usage error and not as some other class.
        const std::uint16_t code = ParseClassCode(args[0]);
        const CBreeds& breeds = Breeds();
        const CClassPlace place = breeds.CatalogPosition(code, true);
        PrintValue(context.out, "row", static_cast<long>(place.row));
        // Read back from the row that was found, not echoed from the argument, so the output shows
        // which code the catalog order has at that place.
        PrintValue(context.out, "code", ClassCodeText(breeds.RowCode(place.row)));
        PrintValue(context.out, "breed", static_cast<long>(place.breed));
        PrintValue(context.out, "color", static_cast<long>(place.color));
        PrintValue(context.out, "default", static_cast<long>(breeds.DefaultColorOf(code)));
        return kExitOk;
    }
};

}  // namespace

// The command is built on the first call and lives until the program ends, so the reference stays
// valid.
CCliCommand& CliClassCommand() {
    static CClassCommand command;
    return command;
}

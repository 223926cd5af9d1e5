// showrite-cli order FILE.rsk: the catalog order of a show data file, one
// live entry a line with the values the order was built from.
#include <ostream>

#include "cli/cli_show.h"
#include "cli/command.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"
#include "platform/format.h"

namespace {

class COrderCommand : public CCliCommand {
public:
    const char* Name() const override { return "order"; }
    const char* Usage() const override { return "FILE.rsk"; }
    const char* Summary() const override { return "number the catalog and print it in catalog order"; }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        if (args.size() != 1) return UsageError(context, "order needs one show data file");
        CCliShow show(context);
        if (const int status = show.Open(args[0]); status != kExitOk) return status;
        CRoskDoc& document = show.Document();
        // This list only refers to the entries, which stay with the document; show is declared
        // earlier and so outlives it.
        CCatList catalog(EOwnership::Referring);
        // Fills catalog in catalog order and numbers the entries, so it must run before the loop
        // reads CatalogNumber(). The command never saves, so the show data file keeps its
        // contents.
        document.Entries().NumberCatalog(catalog, document.ShowDate());
        for (CCat* entry : catalog) {
            // Seven fields a line: catalog number, registration number, name, section, key, class
            // code as text and effective class as a number, cast because %d needs an int.
            context.out << Format("%d|%s|%s|%d|%d|%s|%d", entry->CatalogNumber(),
                                  entry->RegistrationNumberText().c_str(), entry->Name().c_str(), entry->Section(),
                                  entry->Key(), ClassCodeText(entry->ClassCode()).c_str(),
                                  static_cast<int>(entry->EffectiveClass()))
                        << '\n';
        }
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliOrderCommand() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static COrderCommand command;
    return command;
}

// showrite-cli import FILE.rsk SOURCE: stages a CSV or JSON Lines file of
// entries from an online form beside the show (FILE.import) and prints the
// staging table; --save-clean keys every accepted row through the form's
// Save Entry, as the window's Save All Clean does, and saves the show.
#include <ostream>
#include <sstream>

#include "app/document.h"
#include "cli/command.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "import/import_session.h"
#include "platform/format.h"
#include "platform/settings_store.h"

namespace {
// The host of a run: questions take their default answer, and what the
// program would show in a box goes to standard error.
class CImportHost : public CReplayHost {
public:
    // A run has no window to draw a caret in, so the three caret calls do nothing; questions and
    // messages are left to CReplayHost.
    void CreateCaret(int, int) override {}
    void ShowCaret(int, int) override {}
    void HideCaret() override {}
};

// The separator goes in only once out holds text, so {"a", "b"} with "," gives "a,b" and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
    return out;
}

// "all", "new" (rows that match no cat), or row numbers "3,5,8".
bool ParseRowList(const std::string& text, std::vector<int>& rows, bool& all, bool& fresh) {
    // The assignment is also the result: the flag is set and true returned, with rows left as it
    // was. No flag or row is ever cleared here, so several --accept options add up.
    if (text == "all") return all = true;
    if (text == "new") return fresh = true;
    std::stringstream parts(text);
    // "3,5,8" adds 3, 5 and 8. An empty part, as in "3,,8", trailing text, as in "5x", or a number
    // below 1 fails the whole list; rows may then hold the parts before it, which is harmless
    // because the caller stops with a usage error.
    for (std::string part; std::getline(parts, part, ',');) {
        char* end = nullptr;
        const long row = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0' || row < 1) return false;
        rows.push_back(static_cast<int>(row));
    }
    return !rows.empty();
}

// Every line has five fields: row number, state, match, differing fields, problems. Refused rows
// come first, with their message in the match field and the last two left empty, so one reader can
// split both kinds.
void PrintTable(CImportSession& session, std::ostream& out) {
    for (const CRowProblem& bad : session.Staging().refused)
        out << Format("%d|refused|%s (line %d)||", bad.row, bad.message.c_str(), bad.line) << '\n';
    for (const CStagedRow& row : session.Staging().rows) {
        std::vector<std::string> differs;
        // A new cat has nothing in the show to compare with. For the others a field is named only
        // where the show already holds a different value; one that is blank in the show is not
        // listed.
        if (row.match != EMatchKind::NewCat)
            for (const CFieldComparison& field : session.Compare(row))
                if (field.differs && !field.existing.empty()) differs.push_back(ImportFieldInfo(field.field).name);
        out << row.number << '|' << RowStateName(row.state) << '|' << MatchText(row) << '|' << Joined(differs, ",")
            << '|' << Joined(row.problems, "; ") << '\n';
    }
}

class CImportCommand : public CCliCommand {
public:
    const char* Name() const override { return "import"; }
    const char* Usage() const override {
        return "FILE.rsk SOURCE [--map MAP] [--date-order mdy|dmy] [--dry-run] [--accept all|new|ROWS] "
               "[--reject ROW=REASON] [--save-clean]";
    }
    const char* Summary() const override {
        return "stage a CSV or JSON Lines file of entries beside the show and print the staging table; with "
               "--save-clean save every accepted row through the form's checks";
    }

    // All options are read and checked before the session starts, so a usage error leaves no
    // staging behind. Then the order is fixed: start the form, stage the source, match, reject,
    // accept, print the table, and save last if asked.
    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::vector<std::string> files;
        std::string mapPath;
        EDateOrder order = EDateOrder::Unknown;
        bool dryRun = false, saveClean = false, acceptAll = false, acceptNew = false;
        std::vector<int> acceptRows;
        std::vector<std::pair<int, std::string>> rejects;
        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            const bool hasValue = i + 1 < args.size();
            if (arg == "--map") {
                if (!hasValue) return UsageError(context, "--map needs a map file");
                mapPath = args[++i];
            } else if (arg == "--date-order") {
                if (!hasValue || (args[i + 1] != "mdy" && args[i + 1] != "dmy"))
                    return UsageError(context, "--date-order needs mdy or dmy");
                order = args[++i] == "mdy" ? EDateOrder::MonthDay : EDateOrder::DayMonth;
            } else if (arg == "--dry-run") {
                dryRun = true;
            } else if (arg == "--save-clean") {
                saveClean = true;
            } else if (arg == "--accept") {
                if (!hasValue || !ParseRowList(args[i + 1], acceptRows, acceptAll, acceptNew))
                    return UsageError(context, "--accept needs all, new or row numbers such as 3,5,8");
                ++i;
            } else if (arg == "--reject") {
                // Splits at the first '=', so "7=late=again" rejects row 7 with the reason
                // "late=again". A missing value, row or reason is a usage error; whether the row
                // exists is known only after staging.
                const std::size_t eq = hasValue ? args[i + 1].find('=') : std::string::npos;
                if (eq == std::string::npos || eq == 0 || eq + 1 == args[i + 1].size())
                    return UsageError(context, "--reject needs ROW=REASON");
                rejects.emplace_back(std::atoi(args[i + 1].substr(0, eq).c_str()), args[i + 1].substr(eq + 1));
                ++i;
            } else if (arg.size() > 1 && arg[0] == '-') {
                // A lone "-" is not taken for an option and counts as a file name.
                return UsageError(context, "import: unknown option " + arg);
            } else {
                files.push_back(arg);
            }
        }
        if (files.size() != 2) return UsageError(context, "import needs a show data file and a source file");
        // Tested after the loop, so the conflict is found whichever option came first.
        if (dryRun && (saveClean || acceptAll || acceptNew || !acceptRows.empty() || !rejects.empty()))
            return UsageError(context, "--dry-run changes nothing: it cannot accept, reject or save");

        // Host and store are declared before the session that is given them, so they are destroyed
        // after it.
        CImportHost host;
        CMemorySettingsStore store;
        CFormSession session(host, store);
        std::string message;
        if (!session.Start(files[0], 0, message)) return Refuse(context, message);
        // Drops what start-up logged; only what the import itself tells reaches standard error
        // later.
        host.ClearLog();
        CRoskDoc& document = session.App().Document();
        CImportSession import(session.App());
        import.SetDryRun(dryRun);
        if (!import.Open(message)) return Refuse(context, message);
        const CStageResult staged = import.Stage(files[1], mapPath, order);
        if (!staged.ok) {
            if (staged.needsDateOrder)
                return Refuse(context, staged.error + " Give --date-order mdy (month/day) or dmy (day/month).");
            return Refuse(context, staged.error);
        }
        import.Rematch();
        // Rejections are made before the acceptance loop, which then goes by the state they leave.
        // A number without a row ends the run.
        for (const auto& [number, reason] : rejects) {
            CStagedRow* row = import.Staging().FindRow(number);
            if (!row) return Refuse(context, Format("there is no staged row %d to reject", number));
            import.Reject(*row, reason);
        }
        for (CStagedRow& row : import.Staging().rows) {
            // Rows in any other state are passed over, even when --accept names them.
            if (row.state != ERowState::Staged && row.state != ERowState::Skipped) continue;
            // The ways of accepting add up: "new" takes rows whose cat is new, also where the
            // owner is known, and a row number takes its row whatever its match.
            bool take =
                acceptAll || (acceptNew && (row.match == EMatchKind::NewCat || row.match == EMatchKind::OwnerKnown));
            for (const int number : acceptRows) take = take || number == row.number;
            if (take) import.Accept(row, import.Compare(row));
        }
        PrintValue(context.out, "staged", static_cast<long>(staged.added));
        PrintValue(context.out, "already", static_cast<long>(staged.already));
        PrintValue(context.out, "refused", static_cast<long>(staged.refused));
        if (!dryRun) PrintValue(context.out, "staging", import.StagingPath());
        for (const std::string& column : staged.unmapped) PrintValue(context.out, "unmapped", column);
        PrintTable(import, context.out);
        if (!saveClean) {
            for (const std::string& line : host.Log()) context.err << line << '\n';
            return kExitOk;
        }

        const std::vector<CRowOutcome> outcomes = import.SaveAllClean(session.View());
        bool needsClerk = false;
        int saved = 0;
        for (const CRowOutcome& outcome : outcomes) {
            context.out << Format("saved.%d=%s", outcome.row, outcome.text.c_str()) << '\n';
            needsClerk = needsClerk || !outcome.saved;
            // A bool adds 1 or 0, so this counts the saved rows.
            saved += outcome.saved;
        }
        // rfind from position 0 can match only at the start, so just the lines beginning with
        // "status=" are left out.
        for (const std::string& line : host.Log())
            if (line.rfind("status=", 0) != 0) context.err << line << '\n';
        // The file is written only if a row was saved, and before any refusal below, so rows
        // already keyed are kept when another needs the clerk. Save's failure is read from
        // SaveFailure().
        if (saved > 0) {
            document.Save(document.PathName());
            if (!document.SaveFailure().empty()) return Refuse(context, document.SaveFailure());
        }
        PrintValue(context.out, "saved", static_cast<long>(saved));
        if (needsClerk) {
            // needsClerk is set only inside the loop over outcomes, so the list has a last element
            // here. An outcome with row 0 is reported by its text alone.
            const CRowOutcome& last = outcomes.back();
            return Refuse(context, last.row ? Format("row %d %s; key it on the form (File/Import Entries...)", last.row,
                                                     last.text.c_str())
                                            : last.text);
        }
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliImportCommand() {
    static CImportCommand command;
    return command;
}

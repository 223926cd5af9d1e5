// showrite-cli results FILE.rsk --ring N --set AWARD=NUMBERS ...: a ring's
// results keyed from its judge's book into the show-day journal, each
// checked by the mechanics rules as it is typed; --list shows the book's
// boxes, --check the ring's problems; --export DIR writes every ring's
// results for the association.
#include <filesystem>
#include <ostream>

#include "cli/cli_show.h"
#include "cli/command.h"
#include "day/day_of_show.h"
#include "platform/format.h"
#include "platform/instance_lock.h"
#include "results/results_file.h"
#include "results/ring_results_dlg.h"
#include "results/show_results.h"

namespace {

// Everything up to and including the last slash is kept, so "shows/spring.rsk" gives "shows/"
// followed by kLockFileName. A path without a slash gives the bare name, which is then relative to
// the working directory. Shows in one folder therefore share one lock.
std::string LockPathFor(const std::string& showPath) {
    const std::size_t slash = showPath.rfind('/');
    return slash == std::string::npos ? std::string(kLockFileName) : showPath.substr(0, slash + 1) + kLockFileName;
}

// A catalog number as typed: digits only; "0" or "-" empties the box.
bool ParseEntry(const std::string& text, int& number) {
    // Handled before ReadCatalogNumber, so a dash becomes the same 0 that empties a box. --ring is
    // read here too, which is why Run must test for a ring below 1 itself.
    if (text == "-") {
        number = 0;
        return true;
    }
    return ReadCatalogNumber(text, number);
}

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final part is pushed as well; the size
    // test comes first and keeps text[at] in range. "12,,15" gives "12", "" and "15", and an empty
    // text gives one empty part, so the result has at least one element.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ',') continue;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

const char* SeverityText(const CResultProblem& problem) { return problem.IsError() ? "error" : "warning"; }

// Run reads the options, then either hands over to Export or opens one ring on a results desk.
// Each --set goes through Set, which turns its key into boxes, and then through SetBox for each
// number that can be read.
class CResultsCommand : public CCliCommand {
public:
    const char* Name() const override { return "results"; }
    const char* Usage() const override {
        return "FILE.rsk --ring N [--set AWARD=NUMBERS]... [--list] [--check] [--clerk NAME] | FILE.rsk --export DIR";
    }
    const char* Summary() const override {
        return "a ring's results from its judge's book, into the show-day journal, each checked by the mechanics "
               "rules. AWARD: SECTION.CODE.CLASS.SEX.PLACE (ch.0180.op.m.1), SECTION.CODE.boc|2boc|bob|2bob|bch|bpr, "
               "final.FINAL.PLACE (final.ch.3, final.hhp.hs); SECTION k, ch, pr, prov, misc, hhp; FINAL k, lhk, shk, "
               "ch, lhch, shch, pr, lhpr, shpr, hhp; without its place a group takes NUMBERS 12,14,15 in order; 0 or - "
               "empties a box. --list prints the book's boxes, --check the ring's problems; a warning is kept unless "
               "--answer no; an error refuses the result (exit 1). --export DIR writes results.txt and results.csv";
    }

    // The sets are applied before --list and --check are answered, so both show the ring as this
    // run leaves it. Wrong options end in kExitUsage before the lock is taken or the show opened.
    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::string file, clerk, exportDir;
        int ring = 0;
        bool list = false, check = false;
        std::vector<std::string> sets;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            const bool takesValue = arg == "--ring" || arg == "--set" || arg == "--clerk" || arg == "--export";
            // Tested before the branches below step i forward, so args[++i] stays within the list.
            if (takesValue && i + 1 >= args.size()) return UsageError(context, "results: " + arg + " needs a value");
            if (arg == "--ring") {
                // Refusing 0 here leaves ring == 0 free to mean "not given" in the tests further
                // down.
                if (!ParseEntry(args[++i], ring) || ring < 1)
                    return UsageError(context, "results: --ring needs a ring number (1 to 8)");
            } else if (arg == "--set") {
                sets.push_back(args[++i]);
            } else if (arg == "--clerk") {
                clerk = args[++i];
            } else if (arg == "--export") {
                exportDir = args[++i];
            } else if (arg == "--list") {
                list = true;
            } else if (arg == "--check") {
                check = true;
            } else if (arg.size() > 1 && arg[0] == '-') {
                // A lone "-" is too short to count as an option and is taken as the file name.
                return UsageError(context, "results: unknown option " + arg);
            } else if (file.empty()) {
                file = arg;
            } else {
                return UsageError(context, "results: one show data file only");
            }
        }
        if (file.empty()) return UsageError(context, "results needs a show data file");
        if (!exportDir.empty()) {
            if (ring != 0 || !sets.empty() || list || check)
                return UsageError(context, "results: --export writes every ring, alone");
            return Export(file, exportDir, context);
        }
        if (ring == 0) return UsageError(context, "results needs --ring N (or --export DIR)");

        // Only the copy that holds the show's lock writes its journal.
        CInstanceLock lock;
        // A run with only --list or --check takes no lock and opens the show with writes false.
        // The lock is declared ahead of show, so it is destroyed after it and outlives the journal
        // work.
        const bool writes = !sets.empty();
        if (writes && !lock.Take(LockPathFor(file))) {
            const std::string refusal = LockRefusalMessage(lock, LockPathFor(file));
            return Refuse(context, refusal.empty()
                                       ? "Another copy of Showrite is working on this show: nothing was written."
                                       : refusal);
        }
        CCliShow show(context);
        if (const int status = show.Open(file, writes); status != kExitOk) return status;
        CDayOfShow& day = show.Day();
        day.SetClerkName(clerk);
        CShowResultsDesk desk(day);
        std::string message;
        if (!desk.OpenRing(ring, message)) return Refuse(context, message);
        // Asked only when there is something to set, so a read-only show can still be listed and
        // checked.
        if (writes && !day.ReadOnlyReason().empty()) return Refuse(context, day.ReadOnlyReason());

        // A refused set does not stop the ones after it, and those already written stay. The
        // refusal is remembered for the exit code.
        bool refused = false;
        for (const std::string& set : sets)
            if (!Set(desk, set, context)) refused = true;
        if (list) {
            // Each line holds key, label, number and contenders, parted by bars. An empty box
            // prints nothing between its bars rather than 0, and the contenders are separated by
            // spaces.
            for (const CAwardRef& box : desk.Index().Boxes()) {
                const int number = desk.Sheet().NumberAt(box);
                std::string contenders;
                for (int entry : desk.Index().ContendersOf(box))
                    contenders += (contenders.empty() ? "" : " ") + std::to_string(entry);
                context.out << "box=" << desk.Index().KeyOf(box) << '|' << desk.Index().LabelOf(box) << '|'
                            << (number > 0 ? std::to_string(number) : std::string()) << '|' << contenders << '\n';
            }
        }
        if (check) {
            // Problems found here are only printed; the exit code depends on the sets alone.
            const std::vector<CResultProblem> problems = CheckRing(desk.Sheet());
            for (const CResultProblem& problem : problems)
                context.out << "problem=" << RuleOf(problem.rule).id << '|' << SeverityText(problem) << '|'
                            << problem.key << '|' << problem.message << '\n';
            PrintValue(context.out, "problems", static_cast<long>(problems.size()));
        }
        // The number of the journal's last event, printed even if this run added none.
        if (!day.Events().empty()) PrintValue(context.out, "event", static_cast<long>(day.Events().back().number));
        return refused ? kExitRefused : kExitOk;
    }

private:
    // One --set: a box and its number, or a group and its numbers in order.
    static bool Set(CShowResultsDesk& desk, const std::string& set, CCliContext& context) {
        // Only the first equals sign divides: "ch.0180.op.m=12,14" gives the key "ch.0180.op.m"
        // and the numbers 12 and 14.
        const std::size_t equals = set.find('=');
        if (equals == std::string::npos || equals == 0) {
            context.err << "error=" << Format("\"%s\" is not AWARD=NUMBERS.", set.c_str()) << '\n';
            return false;
        }
        const std::string key = set.substr(0, equals);
        const std::vector<std::string> numbers = SplitCommas(set.substr(equals + 1));
        CAwardRef ref;
        std::string why;
        const EKeyStatus status = desk.Index().Find(key, ref, why);
        std::vector<CAwardRef> boxes;
        if (status == EKeyStatus::Found) {
            boxes.push_back(ref);
        } else if (status == EKeyStatus::Group) {
            // PlacesOf fixes the order in which the typed numbers are paired with boxes.
            boxes = desk.Index().PlacesOf(ref);
        } else if (status == EKeyStatus::Malformed) {
            context.err << "error=" << why << '\n';
            return false;
        } else {
            context.err << "error=" << KeyProblem(desk.Index(), key, status, why).message << '\n';
            return false;
        }
        // Tested before anything is set, so a list that is too long changes no box, and boxes[i]
        // below stays in range. A shorter list is accepted and leaves the remaining boxes as they
        // were.
        if (numbers.size() > boxes.size()) {
            context.err << "error="
                        << Format("%s takes %d numbers at most, not %d.", key.c_str(), static_cast<int>(boxes.size()),
                                  static_cast<int>(numbers.size()))
                        << '\n';
            return false;
        }
        bool good = true;
        // An unreadable number skips its own box without shifting the others: "12,x,15" still puts
        // 15 in the third box, and the set as a whole counts as refused.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            int number = 0;
            if (!ParseEntry(numbers[i], number)) {
                context.err << "error=" << Format("\"%s\" is not a catalog number.", numbers[i].c_str()) << '\n';
                good = false;
                continue;
            }
            if (!SetBox(desk, boxes[i], number, context)) good = false;
        }
        return good;
    }

    static bool SetBox(CShowResultsDesk& desk, const CAwardRef& box, int number, CCliContext& context) {
        // A warning is the clerk's to keep: asked as the window asks it.
        bool keep = true;
        // Try gives the problems first, so the question can be put before SetBox is called with
        // the answer.
        const std::vector<CResultProblem> problems = desk.Try(box, number);
        bool error = false;
        for (const CResultProblem& problem : problems) error = error || problem.IsError();
        // With an error among the problems no question is asked, since keeping is not the clerk's
        // choice then. The call to desk.SetBox still follows and its outcome supplies the
        // messages.
        if (!error && !problems.empty()) {
            std::string text;
            for (const CResultProblem& problem : problems) text += problem.message + " ";
            keep = context.host.MessageBox(text + "Keep the result?", EButtons::YesNo, EIcon::Question) == EAnswer::Yes;
        }
        const CResultOutcome outcome = desk.SetBox(box, number, keep);
        // Warnings are printed even when the result was written, so text on err does not by itself
        // mean a refusal; outcome.written decides.
        for (const CResultProblem& problem : outcome.problems)
            context.err << SeverityText(problem) << '=' << problem.message << '\n';
        if (!outcome.message.empty()) context.err << "error=" << outcome.message << '\n';
        if (!outcome.written) return false;
        context.out << "set=" << outcome.key << '=' << number << (outcome.unchanged ? " unchanged" : "") << '\n';
        return true;
    }

    static int Export(const std::string& file, const std::string& folder, CCliContext& context) {
        CCliShow show(context);
        if (const int status = show.Open(file); status != kExitOk) return status;
        std::error_code made;
        // The error_code form does not throw on failure, and an existing folder is no error. Only
        // the last level of the path is created. Whether the run succeeds is decided by
        // WriteResultsFiles.
        if (!folder.empty()) std::filesystem::create_directory(folder, made);
        std::vector<std::string> paths;
        int rows = 0;
        std::string message;
        if (!WriteResultsFiles(show.Day(), folder, paths, rows, message)) return Refuse(context, message);
        for (const std::string& path : paths) PrintValue(context.out, "file", path);
        PrintValue(context.out, "results", static_cast<long>(rows));
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliResultsCommand() {
    // Built on the first call and the same object on every later one, so its address can stand for
    // the command.
    static CResultsCommand command;
    return command;
}

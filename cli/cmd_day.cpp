// showrite-cli day FILE.rsk freeze|unfreeze|log|present N|absent N|
// withdrawn N: the show day's commands from a shell, written to the show's
// journal FILE.day as the window writes them, and its journal printed.
#include <sys/stat.h>

#include <ostream>

#include "cli/cli_show.h"
#include "cli/command.h"
#include "day/day_commands.h"
#include "day/day_event.h"
#include "day/day_of_show.h"
#include "day/day_replay.h"
#include "platform/format.h"
#include "platform/instance_lock.h"

namespace {

// Carries out one show-day action per run. The arguments are sorted into words and options and
// checked in full before a file is touched; then log prints the journal, while the other actions
// change the show. A change keeps a fixed order: the file must exist, the show's lock is taken,
// the show is opened as lock holder, and only then does CDayOfShow freeze, unfreeze or mark. A
// refusal at one of these steps returns at once.
constexpr const char* kNotTheLockHolder =
    "Another copy of Showrite is working on this show, and only the copy that holds its lock writes the show-day "
    "journal: nothing was written. Make the change in that copy, or close it and run the command again.";

// The folder of the show, whose lock file says who works on it.
std::string LockPathFor(const std::string& showPath) {
    // The slash is kept by the + 1: shows/a.rsk gives shows/ plus the lock file's name. A path
    // without a slash gives the bare name, so the lock is looked for in the current directory.
    const std::size_t slash = showPath.rfind('/');
    return slash == std::string::npos ? std::string(kLockFileName) : showPath.substr(0, slash + 1) + kLockFileName;
}

bool ParseNumber(const std::string& text, int& number) {
    // At most six digits, so the value cannot pass 999999 and the sum below cannot overflow an
    // int.
    if (text.empty() || text.size() > 6) return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    // Zero is refused, since catalog numbers start at 1; 007 is taken as 7. number may have been
    // overwritten even when the result is false.
    return number > 0;
}

void PrintEvent(std::ostream& out, const CDayEvent& event, const CClock& clock) {
    out << event.number << '|' << DayTimeText(event.time, clock) << '|' << event.clerk << '|'
        << DayEventKindText(event.kind) << '|' << event.catalogNumber << '|' << event.registration << '|'
        << event.oldValue << '|' << event.newValue << '|' << event.reason << '\n';
}

class CDayCommand : public CCliCommand {
public:
    const char* Name() const override { return "day"; }
    const char* Usage() const override {
        return "FILE.rsk freeze|unfreeze|log|present N|absent N|withdrawn N [--reason TEXT] [--clerk NAME]";
    }
    const char* Summary() const override {
        return "the show day: freeze the catalog numbers, mark entries at check-in, print the journal FILE.day";
    }

    int Run(const std::vector<std::string>& args, CCliContext& context) override {
        std::vector<std::string> words;
        std::string reason, clerk;
        for (size_t i = 0; i < args.size(); ++i) {
            // Options may stand anywhere among the words. The argument after one is taken as its
            // text even if it begins with a dash, and a repeated option keeps the last text.
            if (args[i] == "--reason" || args[i] == "--clerk") {
                if (i + 1 >= args.size()) return UsageError(context, "day: " + args[i] + " needs a text");
                (args[i] == "--reason" ? reason : clerk) = args[i + 1];
                ++i;
            } else if (args[i].size() > 1 && args[i][0] == '-') {
                return UsageError(context, "day: unknown option " + args[i]);
            } else {
                words.push_back(args[i]);
            }
        }
        if (words.size() < 2) return UsageError(context, "day needs a show data file and what to do");
        const std::string& file = words[0];
        const std::string& what = words[1];
        // kNotSeen doubles as the sign that the word is not a marking command; the branches below
        // rely on it.
        EDayMark mark = EDayMark::kNotSeen;
        if (what == "present") mark = EDayMark::kPresent;
        if (what == "absent") mark = EDayMark::kAbsent;
        if (what == "withdrawn") mark = EDayMark::kWithdrawn;
        int number = 0;
        if (mark != EDayMark::kNotSeen) {
            // The count is tested first, so words[2] is read only when it exists.
            if (words.size() != 3 || !ParseNumber(words[2], number))
                return UsageError(context, "day " + what + " needs one catalog number (1 and up)");
        } else if (what == "freeze" || what == "unfreeze" || what == "log") {
            if (words.size() != 2) return UsageError(context, "day " + what + " takes no more arguments");
        } else {
            return UsageError(
                context, "day: unknown command " + what + " (freeze, unfreeze, log, present, absent or withdrawn)");
        }

        // Printing needs no lock, so log leaves before the lock is taken and also works while
        // another copy has the show.
        if (what == "log") return PrintLog(file, context);

        // A show that is not there is told as such, not as a lock refused.
        if (struct stat info{}; ::stat(file.c_str(), &info) != 0) {
            // Open is called for its error message and exit status.
            CCliShow missing(context);
            return missing.Open(file);
        }
        // Only the copy that holds the show's lock writes its journal.
        CInstanceLock lock;
        // lock is declared before show, so it is destroyed after it and outlasts all work on the
        // show.
        if (!lock.Take(LockPathFor(file))) {
            const std::string refusal = LockRefusalMessage(lock, LockPathFor(file));
            return Refuse(context, refusal.empty() ? kNotTheLockHolder : refusal);
        }
        CCliShow show(context);
        if (const int status = show.Open(file, true); status != kExitOk) return status;
        CDayOfShow& day = show.Day();
        day.SetClerkName(clerk);
        std::string message;
        if (what == "freeze") {
            if (!day.Freeze(message)) return Refuse(context, message);
            PrintValue(context.out, "frozen", "yes");
            // The next number to be given less one: if 121 comes next, 120 is printed.
            PrintValue(context.out, "highest", static_cast<long>(day.Document().Entries().NextFrozenNumber() - 1));
        } else if (what == "unfreeze") {
            // The question is put only when there is something to unfreeze and the journal may be
            // written; otherwise Unfreeze is called directly and gives its own reason for
            // refusing. Without --answer the host takes the question's default answer.
            if (day.IsFrozen() && day.ReadOnlyReason().empty() &&
                context.host.MessageBox(kUnfreezeQuestion, EButtons::YesNo, EIcon::Stop) != EAnswer::Yes)
                return Refuse(context, "The catalog numbers stay frozen: the question was answered no.");
            if (!day.Unfreeze(reason, message)) return Refuse(context, message);
            PrintValue(context.out, "frozen", "no");
        } else {
            bool unchanged = false;
            // Mark also succeeds when the entry already has this mark; unchanged then tells that
            // no event was added.
            if (!day.Mark(number, mark, reason, message, &unchanged)) return Refuse(context, message);
            PrintValue(context.out, "catalog", static_cast<long>(number));
            PrintValue(context.out, "mark", DayMarkText(mark));
            if (unchanged) {
                context.host.MessageBox(message, EButtons::Ok, EIcon::Information);
                PrintValue(context.out, "event", "none");
                // Returns before the last line of Run, which would report an older event as if
                // this run had written it.
                return kExitOk;
            }
        }
        PrintValue(context.out, "event", static_cast<long>(day.Events().back().number));
        return kExitOk;
    }

private:
    static int PrintLog(const std::string& file, CCliContext& context) {
        CCliShow show(context);
        if (const int status = show.Open(file); status != kExitOk) return status;
        CDayOfShow& day = show.Day();
        for (const CDayEvent& event : day.Events()) PrintEvent(context.out, event, day.Document().Clock());
        PrintValue(context.out, "events", static_cast<long>(day.Events().size()));
        PrintValue(context.out, "frozen", day.IsFrozen() ? "yes" : "no");
        // The journal file is read again for its status: Open only shows a message about a journal
        // problem and still returns success. The events that could be read are already printed by
        // then, and the exit status tells a script that the list may not be whole.
        const CJournalContents contents = ReadDayJournal(day.JournalPath());
        if (contents.status == EJournalRead::Damaged || contents.status == EJournalRead::Unreadable)
            return Refuse(context, JournalProblemMessage(day.JournalPath(), contents));
        return kExitOk;
    }
};

}  // namespace

CCliCommand& CliDayCommand() {
    static CDayCommand command;
    return command;
}

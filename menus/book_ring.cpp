/*
 * Asks which ring a by-ring report is to print and checks the typed answer in stages: trimmed,
 * lowered, compared with the word for every ring, then read as a number and held to the show's
 * range and to rings that have a judge. The ring leaves 0 only after the last check.
 */
#include "menus/book_ring.h"

#include <cctype>
#include <string>

#include "dialogs/input_dlg.h"
#include "model/judges_book.h"
#include "model/show.h"
#include "platform/format.h"
#include "platform/host.h"

bool AskBookRing(CHost& host, const CShow& show, EReportCommand command, int& ring) {
    ring = 0;
    const EReportKind kind = ReportCommandInfo(command).kind;
    if (kind != EReportKind::JudgesBook && kind != EReportKind::AbsenteeList) return true;
    const int rings = show.NumberOfRings();
    // One ring is every ring: nothing to choose.
    if (rings <= 1) return true;
    std::string answer =
        AskText(host, Format("Ring to print (1 to %d, or all):", rings), kBookRingTitle, kEveryRingAnswer);
    // For an answer of blanks only, npos as the count erases it all; on the next line npos + 1 is
    // 0, which is harmless.
    answer.erase(0, answer.find_first_not_of(' '));
    answer.erase(answer.find_last_not_of(' ') + 1);
    if (answer.empty()) return false;
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (answer == kEveryRingAnswer) return true;
    int number = 0;
    // Two characters at most keep number at 99 or below; "12" goes 1, then 1 * 10 + 2 = 12.
    bool digits = answer.size() <= 2;
    for (char c : answer) {
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) number = number * 10 + (c - '0');
    }
    if (!digits || number < 1 || number > rings) {
        host.MessageBox(
            Format("'%s' is not a ring of the show: type a ring number from 1 to %d, or all.", answer.c_str(), rings),
            EButtons::Ok, EIcon::Stop);
        return false;
    }
    if (!RingIsJudged(show, number)) {
        host.MessageBox(Format("Ring %d has no judge: set its judges in Show Info.", number), EButtons::Ok,
                        EIcon::Stop);
        return false;
    }
    ring = number;
    return true;
}

/*
 * Builds one list per judged ring by walking the whole catalog, finding each entry's day record by
 * catalog number and turning the records that concern the ring into blocks of text lines. The
 * blocks go to a paginator, which fills the pages that are returned. Totals gathered while the
 * lines are made choose the ring's closing line, so the entries must be laid out before it. The
 * same entry can appear on the lists of several rings.
 */
#include "reports/absentee_list.h"

#include <algorithm>

#include "app/document.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/judges_book.h"
#include "model/ring.h"
#include "model/show.h"
#include "platform/format.h"
#include "reports/report_registry.h"

namespace {
constexpr const char* kTitle = "ABSENTEES, WITHDRAWALS, TRANSFERS AND LATE ENTRIES";
// The text after the number and the kind of change.
constexpr int kTextColumn = 19;

// "0180 Open Male, Seal Point (BIRMAN)".
std::string EntryClassText(EClass competitiveClass, std::uint16_t code, const std::string& color) {
    // The breed comes from the class code's own row, so a former code names the former breed.
    const int breed = Breeds().ClassRowOf(code).breed;
    return Format("%4.4u%s %s, %s (%s)", ClassNumber(code), ClassLetterText(code),
                  ClassAndSexName(competitiveClass, code).c_str(), color.c_str(), Breeds().UpperBreedName(breed));
}

// The ring's judges, each named once, in slot order.
std::string JudgesOf(const CShow& show, const CPeople& people, int ring) {
    // Judges are compared by number, so one who sits in several slots of the ring is named at the
    // first of them only.
    std::vector<std::int32_t> seen;
    std::string names;
    for (int slot = 0; slot < kSlotSpecial; ++slot) {
        if (!SlotIsJudged(show, ring, slot)) continue;
        const std::int32_t judge = show.Ring(ring)->Judge(slot);
        if (std::find(seen.begin(), seen.end(), judge) != seen.end()) continue;
        seen.push_back(judge);
        if (!names.empty()) names += ", ";
        names += BookJudgeName(people, judge);
    }
    return names;
}

// The format fills 5 + 2 + 10 + 2 = 19 characters, which is kTextColumn; change both together.
// "LATE ENTRY" takes all ten places of the kind, so a longer word would push the text out of line.
CBookLine Line(int number, const char* what, const std::string& text) {
    CBookLine line;
    line.text = Format("%5d  %-10s  ", number, what);
    line.text += text;
    return line;
}

// Blanks stand in for the number and the kind, so the text starts under the text of the line
// above.
CBookLine Continued(const std::string& text) {
    CBookLine line;
    line.text.assign(kTextColumn, ' ');
    line.text += text;
    return line;
}

// One ring's totals, started afresh for each ring.
struct CCounts {
    int absent = 0;
    int withdrawn = 0;
    int transfers = 0;
    int late = 0;
};

// The clerk's own words under a line, cut to the width.
void AddReason(CBookLines& lines, const std::string& reason, int width) {
    if (reason.empty()) return;
    std::string text = "Reason: " + reason;
    // At a width of 80, 61 characters are left, "Reason: " included. The floor of 0 keeps a narrow
    // width from becoming a huge size when it is converted to unsigned.
    if (static_cast<int>(text.size()) > width - kTextColumn) text.resize(std::max(width - kTextColumn, 0));
    lines.push_back(Continued(text));
}

// The lines of one entry the day has changed; none when it changed nothing
// that a ring clerk needs to know.
CBookLines EntryLines(const CCat& entry, const CEntryDay& day, CCounts& counts, int width) {
    // The mark, the transfer and the late entry are tested one after another, so an entry both
    // transferred and late gets lines for each and is counted under each.
    CBookLines lines;
    const int number = entry.CatalogNumber();
    const EClass now = entry.EffectiveClass();
    const std::string nowText = EntryClassText(now, entry.ClassCode(), entry.ColorName());
    if (day.mark == EDayMark::kAbsent || day.mark == EDayMark::kWithdrawn) {
        const bool absent = day.mark == EDayMark::kAbsent;
        lines.push_back(Line(number, absent ? "ABSENT" : "WITHDRAWN", nowText));
        AddReason(lines, day.markReason, width);
        ++(absent ? counts.absent : counts.withdrawn);
    }
    if (day.transferred) {
        // A zero in a "from" field means that part did not change, and the present value stands
        // in. After a change of color alone, the "from" line shows the old color with the present
        // class and number.
        const EClass before = day.fromClass != 0 ? static_cast<EClass>(day.fromClass) : now;
        const std::uint16_t code = day.fromClassCode != 0 ? day.fromClassCode : entry.ClassCode();
        const std::string color = day.fromColor != 0 ? Colors().GetColorName(day.fromColor) : entry.ColorName();
        // "from " and "to   " are both five characters long, so the two classes stand one under
        // the other.
        lines.push_back(Line(number, "TRANSFER", "from " + EntryClassText(before, code, color)));
        lines.push_back(Continued("to   " + nowText));
        AddReason(lines, day.reason, width);
        ++counts.transfers;
    }
    if (day.late) {
        lines.push_back(Line(number, "LATE ENTRY", nowText));
        ++counts.late;
    }
    return lines;
}

// The ring clerk's entries: those the ring judges now, and those it judged
// before a transfer took them away.
bool InRing(const CShow& show, int ring, const CCat& entry, const CEntryDay& day) {
    if (SlotIsJudged(show, ring, JudgingSlotOf(entry))) return true;
    // Only a transfer gives an entry a second, former slot to test. An entry moved out of this
    // ring's slots into another ring's is thus listed for both clerks.
    if (!day.transferred) return false;
    const EClass before = day.fromClass != 0 ? static_cast<EClass>(day.fromClass) : entry.EffectiveClass();
    const std::uint16_t code = day.fromClassCode != 0 ? day.fromClassCode : entry.ClassCode();
    return SlotIsJudged(show, ring, JudgingSlotFor(before, code));
}
}  // namespace

std::vector<CBookPage> LayOutAbsenteeLists(const CShow& show, const CCatList& catalog, const CPeople& people,
                                           const CDayState& day, int ring, int linesPerPage, int width) {
    std::vector<CBookPage> pages;
    CBookPaginator paginator(pages, linesPerPage);
    for (int number = 1; number <= show.NumberOfRings(); ++number) {
        if (ring != 0 && number != ring) continue;
        // A ring asked for by number is skipped too when it is not judged, so the result can be
        // empty.
        if (!RingIsJudged(show, number)) continue;
        paginator.StartRing(number);
        paginator.StartSection(JudgesOf(show, people, number), kTitle);
        paginator.AddBlock({BoldLine("  No.  Day         Entry")});
        CCounts counts;
        for (const CCat* entry : catalog) {
            // An entry without a day record gives null and is passed over before the record is
            // read.
            const CEntryDay* marks = day.Find(entry->CatalogNumber());
            if (!marks || !InRing(show, number, *entry, *marks)) continue;
            paginator.AddBlock(EntryLines(*entry, *marks, counts, width));
        }
        // The totals decide, not whether records were found: a record that produced no lines still
        // leaves the ring with the "No absentees" line.
        if (counts.absent + counts.withdrawn + counts.transfers + counts.late == 0) {
            CBookLine none;
            none.text = "No absentees, withdrawals, transfers or late entries.";
            paginator.AddBlock({none});
        } else {
            paginator.AddBlock({BoldLine(Format("Absent: %d   Withdrawn: %d   Transfers: %d   Late entries: %d",
                                                counts.absent, counts.withdrawn, counts.transfers, counts.late))});
        }
        paginator.FinishRing();
    }
    return pages;
}

// The layout is handed over as a function, because the lines per page and the width it needs are
// not known here.
std::unique_ptr<CReportPage> MakeAbsenteeListPage(CReportData& data) {
    CRoskDoc& document = data.Document();
    return std::make_unique<CRingPagesReport>(data.Catalog(), document.Show(), document.People(), document.DayState(),
                                              data.BookRing(), &LayOutAbsenteeLists);
}

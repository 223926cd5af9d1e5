/*
 * Turns a ring's results into journal events and back. OpenRing must succeed first: it builds the
 * catalog, book, index and sheet that Set, SetBox and Try work on. Set finds the box behind a
 * typed key and hands it to SetBox, which checks the number against the sheet, records an event
 * and then updates the sheet. Results takes the other way and replays the journal, so the sheet of
 * a newly opened ring starts from what was recorded.
 */
#include "results/show_results.h"

#include "app/document.h"
#include "day/day_event.h"
#include "day/day_of_show.h"
#include "model/cat.h"
#include "model/show.h"
#include "platform/format.h"

// The events are taken in journal order, so the last one for a ring and box wins: 12, then 15,
// leaves 15, and a further 0 removes the box. An event whose value does not parse is passed over
// and the rest still count.
CShowResults ReplayResults(const std::vector<CDayEvent>& events) {
    CShowResults results;
    for (const CDayEvent& event : events) {
        if (event.kind == EDayEventKind::Unfrozen) results.rings.clear();
        if (event.kind != EDayEventKind::Result) continue;
        int ring = 0;
        std::string key;
        if (!ParseResultEventValue(event.newValue, ring, key)) continue;
        std::map<std::string, int>& boxes = results.rings[ring].boxes;
        if (event.catalogNumber > 0)
            boxes[key] = event.catalogNumber;
        else
            boxes.erase(key);
    }
    return results;
}

std::string ResultEventValue(int ring, const std::string& key) { return Format("%d %s", ring, key.c_str()); }

// The ring must be exactly one digit before the first blank, and the key must not be empty. "3
// ch.0180.op.m.1" gives ring 3 and the rest as key; "12 x" fails because its blank is at 2, and "3
// " because nothing follows. On false, ring and key are left as they were.
bool ParseResultEventValue(const std::string& value, int& ring, std::string& key) {
    const std::size_t blank = value.find(' ');
    if (blank == std::string::npos || blank == 0 || blank > 1 || blank + 1 >= value.size()) return false;
    if (value[0] < '1' || value[0] > '8') return false;
    ring = value[0] - '0';
    key = value.substr(blank + 1);
    return true;
}

CShowResultsDesk::CShowResultsDesk(CDayOfShow& day) : m_day(day) {}

// The three refusals come before any member changes, so a refused ring leaves the one taken up
// earlier in place.
bool CShowResultsDesk::OpenRing(int ring, std::string& message) {
    CRoskDoc& document = m_day.Document();
    const CShow& show = document.Show();
    if (!m_day.IsFrozen()) {
        message = kResultsBeforeFreeze;
        return false;
    }
    if (ring < 1 || ring > show.NumberOfRings()) {
        message = Format("The show has rings 1 to %d: there is no ring %d.", show.NumberOfRings(), ring);
        return false;
    }
    if (!RingIsJudged(show, ring)) {
        message = Format(
            "Ring %d has no judge for any class, so it has no judge's book and no results: set its judges in Show "
            "Info first.",
            ring);
        return false;
    }
    // The order matters from here: the book is made from the numbered catalog, the index from the
    // book and the sheet from the index.
    document.Entries().NumberCatalog(m_catalog, document.ShowDate());
    m_ring = ring;
    m_book = std::make_unique<CJudgesBook>(JudgesBookOf(show, m_catalog, document.DayState(), ring));
    m_index = std::make_unique<CBookIndex>(*m_book, show);
    const CShowResults results = Results();
    const CRingResults* mine = results.Ring(ring);
    m_sheet = mine ? std::make_unique<CResultSheet>(*m_index, *mine) : std::make_unique<CResultSheet>(*m_index);
    return true;
}

const CShow& CShowResultsDesk::Show() const { return m_day.Document().Show(); }

CShowResults CShowResultsDesk::Results() const { return ReplayResults(m_day.Events()); }

// Emptying a box is not checked, so no rule can stand in the way of taking a result out.
std::vector<CResultProblem> CShowResultsDesk::Try(const CAwardRef& ref, int number) const {
    if (number <= 0) return {};
    return CheckResult(*m_sheet, ref, number);
}

// A malformed key or a group is answered in words; any other key not found comes back as a
// problem. In each case nothing is written, whatever keepWarnings says.
CResultOutcome CShowResultsDesk::Set(const std::string& key, int number, bool keepWarnings) {
    CResultOutcome outcome;
    outcome.key = key;
    CAwardRef ref;
    std::string why;
    const EKeyStatus status = m_index->Find(key, ref, why);
    if (status == EKeyStatus::Malformed) {
        outcome.message = why;
        return outcome;
    }
    if (status == EKeyStatus::Group) {
        outcome.message = Format("\"%s\" names a group of boxes: give one box (add its place).", key.c_str());
        return outcome;
    }
    if (status != EKeyStatus::Found) {
        outcome.problems.push_back(KeyProblem(*m_index, key, status, why));
        return outcome;
    }
    return SetBox(ref, number, keepWarnings);
}

CResultOutcome CShowResultsDesk::SetBox(const CAwardRef& ref, int number, bool keepWarnings) {
    CResultOutcome outcome;
    outcome.key = m_index->KeyOf(ref);
    const int before = m_sheet->NumberAt(ref);
    // Keying the number the box already holds counts as written but adds no event, so pressing
    // Enter over old boxes does not fill the journal.
    if (before == number) {
        outcome.written = true;
        outcome.unchanged = true;
        return outcome;
    }
    outcome.problems = Try(ref, number);
    bool refused = false;
    std::string kept;
    // An error refuses whatever keepWarnings says. The ids of the warnings are gathered for the
    // event's reason: two warnings A and B give "kept A,B".
    for (const CResultProblem& problem : outcome.problems) {
        if (problem.IsError() || !keepWarnings) refused = true;
        if (!problem.IsError()) kept += (kept.empty() ? "kept " : ",") + std::string(RuleOf(problem.rule).id);
    }
    if (refused) return outcome;

    CDayEvent event;
    event.kind = EDayEventKind::Result;
    event.catalogNumber = number;
    if (number > 0)
        if (const CBookEntry* entry = m_index->EntryOf(number))
            event.registration = entry->entry->RegistrationNumberText();
    // A correction carries the number it replaces: 12 changed to 15 records old value "12" and
    // catalog number 15.
    if (before > 0) event.oldValue = std::to_string(before);
    event.newValue = ResultEventValue(m_ring, outcome.key);
    event.reason = kept;
    // The journal comes first: if the event cannot be recorded, the sheet keeps its old number and
    // still agrees with the journal.
    if (!m_day.Record(event, outcome.message)) return outcome;
    m_sheet->Set(ref, number);
    outcome.written = true;
    return outcome;
}

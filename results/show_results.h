#pragma once
// A ring's results as the clerk keys them from the judge's book: each
// result is an event of the show-day journal (who, when, the ring, the
// award box and the entry), so a correction is a new event and never
// overwrites an earlier result without trace; replaying the journal gives
// the results as they stand. Every result is checked first: an error
// refuses it, a warning lets the clerk keep it.
#include <memory>
#include <string>
#include <vector>

#include "model/cat_list.h"
#include "model/judges_book.h"
#include "results/award_key.h"
#include "results/result_rules.h"
#include "results/result_sheet.h"

struct CDayEvent;
class CShow;
class CDayOfShow;

inline constexpr const char* kResultsBeforeFreeze =
    "Results are keyed by catalog number, and the catalog numbers are not frozen yet: freeze them first (Show Day, "
    "Freeze Catalog Numbers).";

// The results that the journal's events make, by ring. An unfreeze drops
// them with the numbers they name.
CShowResults ReplayResults(const std::vector<CDayEvent>& events);

// The ring and box of a result event: "3 ch.0180.op.m.1".
std::string ResultEventValue(int ring, const std::string& key);
bool ParseResultEventValue(const std::string& value, int& ring, std::string& key);

struct CResultOutcome {
    bool written = false;  // in the journal (or the box held that number already)
    bool unchanged = false;
    std::string key;  // the box's own key
    std::vector<CResultProblem> problems;
    std::string message;  // a refusal that is no rule's (read-only show, journal not written)
};

class CShowResultsDesk {
public:
    // day outlives the desk; its document is the open show.
    explicit CShowResultsDesk(CDayOfShow& day);

    // Takes up a ring: its book as the show day stands, its results as the
    // journal has them. False, with the clerk's words, for a show not
    // frozen, a ring the show does not have or one without a judge.
    bool OpenRing(int ring, std::string& message);
    int Ring() const { return m_ring; }
    const CShow& Show() const;
    const CJudgesBook& Book() const { return *m_book; }
    const CBookIndex& Index() const { return *m_index; }
    const CResultSheet& Sheet() const { return *m_sheet; }

    // Keys number into the box named key (0 empties it). An error refuses
    // the result and writes nothing; with keepWarnings false a warning
    // does too (the clerk said no).
    CResultOutcome Set(const std::string& key, int number, bool keepWarnings = true);
    CResultOutcome SetBox(const CAwardRef& ref, int number, bool keepWarnings = true);
    // What typing number into the box would give, nothing written.
    std::vector<CResultProblem> Try(const CAwardRef& ref, int number) const;

    // Every ring's results as the journal has them now.
    CShowResults Results() const;
    // The live entries in catalog order, frozen numbers kept.
    const CCatList& Catalog() const { return m_catalog; }

private:
    CDayOfShow& m_day;
    CCatList m_catalog{EOwnership::Referring};
    int m_ring = 0;
    std::unique_ptr<CJudgesBook> m_book;
    std::unique_ptr<CBookIndex> m_index;
    std::unique_ptr<CResultSheet> m_sheet;
};

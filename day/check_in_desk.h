#pragma once
// The check-in desk: the clerk types a catalog number, sees the cat, its
// owner and its benching, and marks it present (P or Enter), absent (A) or
// withdrawn (W); the number is then cleared for the next cat. A number
// marked already is not marked again by mistake: the correction key (F2)
// takes the last number marked, or the one typed, and the next mark is a
// new event that keeps the old mark in the journal. The counts and the
// cats not yet seen, in the order of the check-in sheets, follow each mark.
#include <string>
#include <vector>

#include "model/day_state.h"

class CCat;
class CDayOfShow;

class CCheckInDesk {
public:
    explicit CCheckInDesk(CDayOfShow& day);

    // The number as typed; only digits are kept.
    const std::string& Number() const { return m_number; }
    void SetNumber(const std::string& text);
    // The entry the number names, nullptr when none does.
    const CCat* Entry() const { return m_entry; }
    // What the desk shows of it: empty lines while no entry is named.
    std::string CatText() const;
    std::string OwnerText() const;
    std::string BenchingText() const;
    // The entry's mark so far, "" when none named.
    std::string MarkText() const;

    // P, A, W and Enter: marks the entry named. True when marked (or it had
    // the mark already); the outcome is in Message().
    bool Mark(EDayMark mark);
    // The correction key: the next mark may change an earlier one.
    void StartCorrection();
    bool IsCorrecting() const { return m_correcting; }
    const std::string& Message() const { return m_message; }

    int PresentCount() const { return m_present; }
    int AbsentCount() const { return m_absent; }
    int WithdrawnCount() const { return m_withdrawn; }
    int NotSeenCount() const { return m_notSeen; }
    // "Present: 12  Absent: 2  Withdrawn: 0  Not yet seen: 26"
    std::string CountsText() const;
    // The catalog numbers not yet seen, in check-in sheet order: by
    // exhibitor in name order, each exhibitor's entries by number.
    std::vector<int> NotSeen() const;

private:
    void Count();

    CDayOfShow& m_day;
    std::string m_number;
    const CCat* m_entry = nullptr;
    int m_lastMarked = 0;
    bool m_correcting = false;
    std::string m_message;
    // Every live entry's number in check-in sheet order, made once.
    std::vector<int> m_sheetOrder;
    int m_present = 0, m_absent = 0, m_withdrawn = 0, m_notSeen = 0;
};

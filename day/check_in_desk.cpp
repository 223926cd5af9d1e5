/*
 * Keeps the state of one check-in desk: the number typed, the entry it names, the last number
 * marked and the counts. SetNumber looks the entry up as soon as the number changes; Mark checks
 * the two, hands the mark to m_day and, once it is accepted, clears the number and recounts. The
 * marks are not held here: MarkText, Mark, Count and NotSeen look them up in the document's day
 * state. Count and NotSeen go over m_sheetOrder, which is gathered once when the desk is made.
 */
#include "day/check_in_desk.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "app/document.h"
#include "day/day_of_show.h"
#include "day/day_replay.h"
#include "model/cat.h"
#include "platform/format.h"

namespace {
// Each exhibitor's live entries, as the check-in sheets list them: the
// people in name order, each with the entries under the exhibitor number
// of the first of their entries that has one (else their own entries), a
// person whose entries came under another's number not again.
std::vector<int> SheetOrder(const CRoskDoc& document) {
    std::unordered_map<std::int32_t, std::vector<const CCat*>> byOwner;
    std::map<int, std::vector<const CCat*>> byExhibitor;
    for (const CCat* entry : document.Entries()) {
        if (entry->Deleted() || entry->CatalogNumber() <= 0) continue;
        byOwner[entry->Owner()].push_back(entry);
        // An entry with exhibitor number 0 has none, so it can be reached only through its owner.
        if (entry->ExhibitorNumber() != 0) byExhibitor[entry->ExhibitorNumber()].push_back(entry);
    }
    auto byNumber = [](const CCat* a, const CCat* b) { return a->CatalogNumber() < b->CatalogNumber(); };
    std::vector<int> order;
    std::unordered_set<const CCat*> listed;
    // Takes the entries by value, so that sorting leaves the lists in the maps as they are. The
    // set drops what was listed before: when two people's entries share exhibitor number 14, the
    // first person brings them all and the second does not repeat them.
    auto list = [&](std::vector<const CCat*> entries) {
        std::sort(entries.begin(), entries.end(), byNumber);
        for (const CCat* entry : entries)
            if (listed.insert(entry).second) order.push_back(entry->CatalogNumber());
    };
    for (const CPerson* person : document.People()) {
        auto owned = byOwner.find(person->Id());
        if (owned == byOwner.end()) continue;
        int exhibitor = 0;
        // The first nonzero number in the order of Entries() decides, as the lists are sorted by
        // catalog number only later, in list.
        for (const CCat* entry : owned->second) {
            if (entry->ExhibitorNumber() != 0) {
                exhibitor = entry->ExhibitorNumber();
                break;
            }
        }
        list(exhibitor != 0 ? byExhibitor[exhibitor] : owned->second);
        // What is left in byOwner after the loop then belongs to owners who are not among the
        // people.
        byOwner.erase(owned);
    }
    // Entries of an owner the show does not know, last.
    std::vector<const CCat*> rest;
    // The map has no fixed order, but list sorts the joined entries by catalog number, so the
    // result does not depend on it.
    for (const auto& [owner, entries] : byOwner) rest.insert(rest.end(), entries.begin(), entries.end());
    list(rest);
    return order;
}
}  // namespace

// Count goes over m_sheetOrder, so it runs in the body, once the members are set. The desk keeps a
// reference to day, which must outlive it.
CCheckInDesk::CCheckInDesk(CDayOfShow& day) : m_day(day), m_sheetOrder(SheetOrder(day.Document())) { Count(); }

// At most six digits are kept, so std::stoi cannot overflow: "12a3" gives 123, and text without a
// digit clears both number and entry. A correction that was started stays on, so F2 may be pressed
// before the number is typed.
void CCheckInDesk::SetNumber(const std::string& text) {
    m_number.clear();
    for (char c : text)
        if (c >= '0' && c <= '9' && m_number.size() < 6) m_number += c;
    m_entry = m_number.empty() ? nullptr : m_day.EntryNumbered(std::stoi(m_number));
}

std::string CCheckInDesk::CatText() const {
    if (!m_entry) return {};
    return Format("%d  %s  %s %s  %s", m_entry->CatalogNumber(), m_entry->Name().c_str(), m_entry->ColorName().c_str(),
                  m_entry->SexName(), CCat::ClassAbbreviation(m_entry->EffectiveClass()));
}

std::string CCheckInDesk::OwnerText() const {
    if (!m_entry) return {};
    const CPerson* owner = m_day.Document().People().FindById(m_entry->Owner());
    if (!owner) return "Owner unknown";
    std::string text(owner->Name());
    if (!owner->City().empty()) text += Format(", %s %s", owner->City().c_str(), owner->State().c_str());
    if (!m_entry->AgentName().empty()) text += Format("  (agent %s)", m_entry->AgentName().c_str());
    return text;
}

std::string CCheckInDesk::BenchingText() const {
    if (!m_entry) return {};
    std::string text = Format("Exhibitor %d", m_entry->ExhibitorNumber());
    if (!m_entry->BenchWith().empty()) text += Format(", bench with %s", m_entry->BenchWith().c_str());
    if (m_entry->DoubleCage()) text += ", double cage";
    if (m_entry->SalesCage()) text += ", sales cage";
    if (m_entry->GroomingSpace()) text += ", grooming space";
    if (m_entry->EndOfRow()) text += ", end of row";
    if (m_entry->SecurityCage()) text += ", security cage";
    return text;
}

std::string CCheckInDesk::MarkText() const {
    if (!m_entry) return {};
    // An entry without a record in the day state counts as not seen; Mark, Count and NotSeen read
    // it the same way.
    const CEntryDay* day = m_day.Document().DayState().Find(m_entry->CatalogNumber());
    return DayMarkText(day ? day->mark : EDayMark::kNotSeen);
}

void CCheckInDesk::StartCorrection() {
    // A number already typed wins over the last one marked.
    if (m_number.empty() && m_lastMarked > 0) SetNumber(std::to_string(m_lastMarked));
    m_correcting = true;
    m_message = m_number.empty() ? "Type the number whose mark is to be corrected, then its mark."
                                 : Format("Correcting entry %s: press its mark.", m_number.c_str());
}

bool CCheckInDesk::Mark(EDayMark mark) {
    if (m_number.empty()) {
        m_message = "Type a catalog number first.";
        return false;
    }
    const int number = std::stoi(m_number);
    const CEntryDay* day = m_day.Document().DayState().Find(number);
    const EDayMark before = day ? day->mark : EDayMark::kNotSeen;
    // Only a different mark on an entry already marked needs F2. With entry 12 present, A is
    // refused here, while P again goes on to m_day.Mark, as does a number that names no entry.
    if (m_entry && before != EDayMark::kNotSeen && before != mark && !m_correcting) {
        m_message = Format("Entry %d is marked %s already: press F2 to correct its mark.", number, DayMarkText(before));
        return false;
    }
    // On a refusal the number and the correction state stay, so the clerk can try again;
    // m_day.Mark is given m_message for the outcome.
    if (!m_day.Mark(number, mark, std::string(), m_message)) return false;
    m_lastMarked = number;
    m_correcting = false;
    SetNumber(std::string());
    Count();
    return true;
}

void CCheckInDesk::Count() {
    // Counted afresh from the day state rather than adjusted by one, so a corrected mark moves
    // from its old count to its new one.
    m_present = m_absent = m_withdrawn = m_notSeen = 0;
    const CDayState& state = m_day.Document().DayState();
    for (int number : m_sheetOrder) {
        const CEntryDay* day = state.Find(number);
        switch (day ? day->mark : EDayMark::kNotSeen) {
            case EDayMark::kPresent: ++m_present; break;
            case EDayMark::kAbsent: ++m_absent; break;
            case EDayMark::kWithdrawn: ++m_withdrawn; break;
            case EDayMark::kNotSeen: ++m_notSeen; break;
        }
    }
}

std::string CCheckInDesk::CountsText() const {
    return Format("Present: %d  Absent: %d  Withdrawn: %d  Not yet seen: %d", m_present, m_absent, m_withdrawn,
                  m_notSeen);
}

std::vector<int> CCheckInDesk::NotSeen() const {
    std::vector<int> numbers;
    const CDayState& state = m_day.Document().DayState();
    for (int number : m_sheetOrder) {
        const CEntryDay* day = state.Find(number);
        if (!day || day->mark == EDayMark::kNotSeen) numbers.push_back(number);
    }
    return numbers;
}

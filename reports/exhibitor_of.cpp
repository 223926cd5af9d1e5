/*
 * Gathers entries into groups by exhibitor number and picks the person under whom each group is
 * listed. StartLayout comes first: it clears the report marks and fills one map from person id to
 * number and another from number to entries. ExhibitorOf then joins both maps with the fee kinds,
 * and NextExhibitor repeats that test along the people list. A person it returns is not marked, so
 * whoever lists a group must set the marks that keep it from coming up again.
 */
#include "reports/exhibitor_of.h"

#include "model/cat.h"
#include "model/cat_list.h"
#include "model/name_order.h"
#include "model/people.h"
#include "platform/format.h"
#include "platform/host.h"
#include "reports/report_frame.h"

CExhibitorGroups::CExhibitorGroups(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host)
    : m_entries(entries), m_people(people), m_catalog(catalog), m_host(host) {}

void CExhibitorGroups::StartLayout() {
    // Each owner's live entries in the show's own order, where the number
    // of the first numbered one is the owner's.
    std::unordered_map<std::int32_t, std::vector<CCat*>> byOwner;
    for (CCat* entry : m_entries)
        if (!entry->Deleted()) byOwner[entry->Owner()].push_back(entry);

    m_numbers.clear();
    for (const auto& person : m_people) {
        // Cleared before the duplicate test, so a second person with the same id starts unmarked
        // too.
        person->SetReportMark(0);
        const std::int32_t id = person->Id();
        if (m_numbers.count(id) != 0) continue;
        auto owned = byOwner.find(id);
        if (owned == byOwner.end()) {
            m_numbers[id] = 0;
            continue;
        }
        const int number = owned->second.front()->ExhibitorNumber();
        // Entries numbered 12 and 12 settle on 12; 12 and 0, or 0 alone, go to ExhibitorNumberOf
        // with assigning on.
        bool settled = number != 0;
        for (const CCat* entry : owned->second)
            if (entry->ExhibitorNumber() != number) settled = false;
        // Owners whose entries already share one number change nothing.
        m_numbers[id] = settled ? number : m_entries.ExhibitorNumberOf(owned->second, true);
    }

    // Must follow the numbering above, because entries are filed here under the numbers it may
    // just have given out.
    m_groups.clear();
    for (const CCat* entry : m_catalog)
        if (!entry->Deleted() && entry->ExhibitorNumber() != 0) m_groups[entry->ExhibitorNumber()].push_back(entry);
}

int CExhibitorGroups::NumberOf(const CPerson& person) {
    auto known = m_numbers.find(person.Id());
    if (known != m_numbers.end()) return known->second;
    // Somebody the layout did not start with.
    const int number = m_entries.ExhibitorNumberOf(person.Id(), true);
    m_numbers[person.Id()] = number;
    return number;
}

const std::vector<const CCat*>& CExhibitorGroups::EntriesOf(int number) const {
    // Lets an unknown number return a reference too. References into m_groups last only until the
    // next StartLayout.
    static const std::vector<const CCat*> kNone;
    if (number == 0) return kNone;
    auto group = m_groups.find(number);
    return group == m_groups.end() ? kNone : group->second;
}

CPerson* CExhibitorGroups::OwnerOf(const CCat& entry) const {
    return entry.Owner() == 0 ? nullptr : m_people.FindById(entry.Owner());
}

void CExhibitorGroups::MarkOwner(const CCat& entry) const {
    if (CPerson* owner = OwnerOf(entry)) owner->SetReportMark(1);
}

CPerson* CExhibitorGroups::NextExhibitor(CReportFrame& frame, std::size_t& cursor) {
    while (cursor < m_people.Size()) {
        CPerson& person = m_people.At(cursor++);
        if (ExhibitorOf(frame, person, false)) return &person;
    }
    return nullptr;
}

CPerson* CExhibitorGroups::ExhibitorOf(CReportFrame& frame, CPerson& person, bool warn) {
    if (person.ReportMark() != 0) return nullptr;
    const int number = NumberOf(person);
    if (number == 0) {
        // Marked so that later tests of this person end at the first check.
        person.SetReportMark(1);
        return nullptr;
    }
    CPerson* answer = nullptr;
    bool otherEntries = false;
    for (const CCat* entry : EntriesOf(number)) {
        const EFeeKind feeKind = entry->FeeKind();
        const bool owned = entry->Owner() == person.Id();
        // A First entry overrules an answer already found: someone whose Special entry comes
        // before another owner's First entry still gets nullptr.
        if (feeKind == EFeeKind::First) return owned ? &person : nullptr;
        if ((feeKind == EFeeKind::Hhp || feeKind == EFeeKind::Special) && owned)
            answer = &person;
        else
            otherEntries = true;
    }
    // A number without catalog entries leaves both unset and gives nullptr.
    if (answer || !otherEntries) return answer;
    // The count lives in the frame; once it is used up the person is still returned, just without
    // a message.
    if (warn && frame.WarningCount() < kMaxFirstEntryWarnings) {
        m_host.MessageBox(Format("Warning: no 1st entry found for '%s'.", ToFirstLast(person.Name()).c_str()),
                          EButtons::Ok, EIcon::Exclamation);
        frame.SetWarningCount(frame.WarningCount() + 1);
    }
    return &person;
}

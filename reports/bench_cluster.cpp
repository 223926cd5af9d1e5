/*
 * Grows a bench cluster by following shared name parts from entry to entry. StartLayout builds two
 * indexes from a name part to people positions, and they last for the whole layout. Collect passes
 * an entry's names to AddName, which queues the people they relate, and NextRelated takes the
 * lowest queued position that still counts as an exhibitor. Clear empties the collected names and
 * the queue but leaves the indexes.
 */
#include "reports/bench_cluster.h"

#include "model/cat.h"
#include "model/name_text.h"
#include "model/people.h"
#include "reports/exhibitor_of.h"

// The loop runs one step past the end so that the last part is closed like the others: "Lee//Ann"
// gives "lee" and "ann".
std::vector<std::string> LowerNameParts(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += ToLowerAscii(name[i]);
        }
    }
    return parts;
}

void CBenchCluster::StartLayout() {
    m_byNamePart.clear();
    m_byEntryName.clear();
    CPeople& people = m_groups.People();
    for (std::size_t i = 0; i < people.Size(); ++i) {
        CPerson& person = people.At(i);
        const int position = static_cast<int>(i);
        // A repeated name puts the same position in twice, which merely lengthens the queue.
        for (const std::string& part : LowerNameParts(person.Name())) m_byNamePart[part].push_back(position);
        for (const CCat* entry : m_groups.EntriesOf(m_groups.NumberOf(person))) {
            for (const std::string& part : LowerNameParts(entry->BenchWith())) m_byEntryName[part].push_back(position);
            for (const std::string& part : LowerNameParts(entry->AgentName())) m_byEntryName[part].push_back(position);
        }
    }
    Clear();
}

void CBenchCluster::Clear() {
    m_new = true;
    m_owners.clear();
    m_agents.clear();
    m_benchWith.clear();
    m_related = {};
}

void CBenchCluster::Collect(const CCat& entry) {
    m_new = false;
    if (const CPerson* owner = m_groups.OwnerOf(entry))
        for (const std::string& part : LowerNameParts(owner->Name())) AddName(m_owners, part, true);
    for (const std::string& part : LowerNameParts(entry.BenchWith())) AddName(m_benchWith, part, false);
    for (const std::string& part : LowerNameParts(entry.AgentName())) AddName(m_agents, part, false);
}

void CBenchCluster::AddName(std::unordered_set<std::string>& list, const std::string& name, bool owners) {
    // A name already in this list has queued its people. The lists are separate, so an agent's
    // name still goes through when it later comes as an owner.
    if (!list.insert(name).second) return;
    Relate(name, m_byNamePart);
    // Only the owners are looked for among the exhibitors' agents and
    // bench-with names.
    if (owners) Relate(name, m_byEntryName);
}

void CBenchCluster::Relate(const std::string& name, const std::unordered_map<std::string, std::vector<int>>& index) {
    auto found = index.find(name);
    if (found == index.end()) return;
    for (int position : found->second) m_related.push(position);
}

CPerson* CBenchCluster::NextRelated(CReportFrame& frame) {
    CPeople& people = m_groups.People();
    while (!m_related.empty()) {
        // The person stays on top of the queue when returned and is dropped by a later call, once
        // listed.
        CPerson& person = people.At(static_cast<std::size_t>(m_related.top()));
        // Listed people stay listed, and whether a person is an exhibitor
        // does not change otherwise: whoever fails now can be dropped.
        if (m_groups.ExhibitorOf(frame, person, false)) return &person;
        m_related.pop();
    }
    return nullptr;
}

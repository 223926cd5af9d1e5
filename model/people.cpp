/*
 * Keeps people sorted by name, ignoring case, and finds them by id, phone or name. Add appends
 * whoever fits at the end of the list and makes the others wait in a second one, which Settle
 * merges in before a look-up walks the list. The id index points at the people themselves, so it
 * holds while the lists move their owning pointers about. NameChanged and IdChanged must run after
 * the person's own field has changed, since they read the new value from it.
 */
#include "model/people.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <new>
#include <string_view>
#include <utility>

#include "model/name_text.h"

namespace {

template <class Refs>
bool Contains(const Refs& refs, const CPerson* person) {
    return std::find(refs.begin(), refs.end(), person) != refs.end();
}

// A number as a clerk may type it: "555-0101", "5550101", "555 0101" and
// "555.0101" are one number. Letters count, ignoring case.
std::string PhoneKey(std::string_view phone) {
    std::string key;
    // tolower takes only unsigned char values and EOF, so a Latin-1 letter, negative where char is
    // signed, is cast first.
    for (const char c : phone)
        if (c != '-' && c != ' ' && c != '.' && c != '(' && c != ')')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool HasNamePart(std::string_view name, std::string_view wanted) {
    while (true) {
        std::size_t slash = name.find('/');
        if (EqualsNoCase(name.substr(0, slash), wanted)) return true;
        if (slash == std::string_view::npos) return false;
        name.remove_prefix(slash + 1);
    }
}

bool NameBefore(const std::unique_ptr<CPerson>& a, const std::unique_ptr<CPerson>& b) {
    return CompareNoCase(a->Name(), b->Name()) < 0;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the people go before m_arena, which
// holds those added as read.
CPeople::~CPeople() = default;

CPerson& CPeople::AddAsRead(const CPersonFields& fields) {
    void* room = m_arena.Allocate(sizeof(CPerson), alignof(CPerson));
    return Add(std::unique_ptr<CPerson>(new (room) CPerson(fields, m_arena)));
}

// The person joins no list or index until Add takes it in, where a missing id or clock is filled
// in.
std::unique_ptr<CPerson> CPeople::BuildAsRead(const CPersonFields& fields, CRecordArena& room) {
    return std::unique_ptr<CPerson>(new (room.Allocate(sizeof(CPerson), alignof(CPerson))) CPerson(fields, room));
}

void CPeople::Settle() const {
    if (m_pending.empty()) return;
    std::stable_sort(m_pending.begin(), m_pending.end(), NameBefore);
    // Kept as an offset, since the insert may move the vector and invalidate iterators into it.
    auto settled = static_cast<std::ptrdiff_t>(m_people.size());
    m_people.insert(m_people.end(), std::make_move_iterator(m_pending.begin()),
                    std::make_move_iterator(m_pending.end()));
    m_pending.clear();
    // Stable: of equal names, those already in the list stay first.
    std::inplace_merge(m_people.begin(), m_people.begin() + settled, m_people.end(), NameBefore);
}

// The place after any equal names, so a renamed person follows those who already bear the name.
// The list must be settled.
std::size_t CPeople::InsertPosition(std::string_view name) const {
    auto place = std::upper_bound(m_people.begin(), m_people.end(), name,
                                  [](std::string_view wanted, const std::unique_ptr<CPerson>& person) {
                                      return CompareNoCase(wanted, person->Name()) < 0;
                                  });
    return static_cast<std::size_t>(place - m_people.begin());
}

// Looks in both lists, as a person may still be waiting when renamed. The id index is left alone:
// NameChanged puts the same object back, so its pointer still holds.
std::unique_ptr<CPerson> CPeople::TakeOut(const CPerson& person) {
    for (auto* list : {&m_people, &m_pending}) {
        auto found = std::find_if(list->begin(), list->end(), [&](const std::unique_ptr<CPerson>& candidate) {
            return candidate.get() == &person;
        });
        if (found == list->end()) continue;
        std::unique_ptr<CPerson> taken = std::move(*found);
        list->erase(found);
        return taken;
    }
    return nullptr;
}

// The index keeps whom it already holds; a second person with the id only marks it as shared,
// which sends FindById to the walk. The mark stays until DeleteAll, even when one carrier is left.
void CPeople::IndexId(CPerson& person) {
    if (!m_byId.emplace(person.Id(), &person).second) m_sharedIds.insert(person.Id());
}

CPerson& CPeople::Add(std::unique_ptr<CPerson> person) {
    // Taken before the pointer is moved away. Once somebody waits, all who follow wait too, until
    // the next Settle.
    CPerson& added = *person;
    // The master data file comes in name order, so most people go at the end.
    bool inOrder = m_pending.empty() && (m_people.empty() || CompareNoCase(m_people.back()->Name(), added.Name()) <= 0);
    (inOrder ? m_people : m_pending).push_back(std::move(person));
    added.m_list = this;
    if (!added.m_clock) added.m_clock = m_clock;
    // A file may hold the largest id there is: the next id then stays there
    // rather than wrapping round to the judges' negative ids.
    constexpr std::int32_t kLastId = std::numeric_limits<std::int32_t>::max();
    // With a next id of 5, a person read with id 9 keeps it and the next id becomes 10, which the
    // next person with id 0 gets. Other ids below the next id, negative ones included, leave it
    // alone.
    if (added.m_id == 0) {
        added.m_id = m_nextId;
        if (m_nextId < kLastId) ++m_nextId;
    } else if (added.m_id >= m_nextId) {
        m_nextId = added.m_id < kLastId ? added.m_id + 1 : kLastId;
    }
    IndexId(added);
    return added;
}

void CPeople::NameChanged(CPerson& person) {
    // Out first: the rest of the list is still in order, the renamed person no longer.
    std::unique_ptr<CPerson> moving = TakeOut(person);
    // InsertPosition searches only m_people, so those still waiting must be merged in first.
    Settle();
    m_people.insert(m_people.begin() + static_cast<std::ptrdiff_t>(InsertPosition(person.Name())), std::move(moving));
}

void CPeople::IdChanged(CPerson& person, std::int32_t oldId) {
    // Another person may carry a shared id, so its index entry stays; FindById asks m_sharedIds
    // first and does not read that entry.
    if (!m_sharedIds.contains(oldId)) m_byId.erase(oldId);
    IndexId(person);
}

const CPerson* CPeople::FindById(std::int32_t id) const {
    if (m_sharedIds.contains(id)) {
        Settle();
        for (const auto& person : m_people)
            if (person->Id() == id) return person.get();
        return nullptr;
    }
    auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

CPerson* CPeople::FindById(std::int32_t id) { return const_cast<CPerson*>(std::as_const(*this).FindById(id)); }

// One body serves both kinds of result: even a const list holds its people as CPerson, which fits
// vectors of either pointer type.
template <class Refs>
Refs& CPeople::CollectByPhone(int areaCode, const std::string& number, Refs& into) const {
    Settle();
    const std::string wanted = PhoneKey(number);
    for (const auto& person : m_people)
        if (person->AreaCode() == areaCode && PhoneKey(person->Phone()) == wanted && !Contains(into, person.get()))
            into.push_back(person.get());
    return into;
}

// Results follow the order of the names asked for, and list order within each. Somebody who
// matches both names of "Lee, Ann/Lee, Bob" is added once, with the first.
template <class Refs>
Refs& CPeople::CollectByNames(const std::string& names, int region, Refs& into) const {
    Settle();
    std::string_view rest = names;
    while (true) {
        std::size_t slash = rest.find('/');
        std::string_view wanted = rest.substr(0, slash);
        for (const auto& person : m_people) {
            if (region != 0 && person->Region() != region) continue;
            if (HasNamePart(person->Name(), wanted) && !Contains(into, person.get())) into.push_back(person.get());
        }
        if (slash == std::string_view::npos) return into;
        rest.remove_prefix(slash + 1);
    }
}

CPersonRefs CPeople::FindByPhone(int areaCode, const std::string& number) {
    CPersonRefs found;
    return CollectByPhone(areaCode, number, found);
}

CPersonRefs& CPeople::FindByPhone(int areaCode, const std::string& number, CPersonRefs& into) {
    return CollectByPhone(areaCode, number, into);
}

CConstPersonRefs CPeople::FindByPhone(int areaCode, const std::string& number) const {
    CConstPersonRefs found;
    return CollectByPhone(areaCode, number, found);
}

CConstPersonRefs& CPeople::FindByPhone(int areaCode, const std::string& number, CConstPersonRefs& into) const {
    return CollectByPhone(areaCode, number, into);
}

CPersonRefs CPeople::FindByNames(const std::string& names, int region) {
    CPersonRefs found;
    return CollectByNames(names, region, found);
}

CPersonRefs& CPeople::FindByNames(const std::string& names, int region, CPersonRefs& into) {
    return CollectByNames(names, region, into);
}

CConstPersonRefs CPeople::FindByNames(const std::string& names, int region) const {
    CConstPersonRefs found;
    return CollectByNames(names, region, found);
}

CConstPersonRefs& CPeople::FindByNames(const std::string& names, int region, CConstPersonRefs& into) const {
    return CollectByNames(names, region, into);
}

// People go before the arena is released, since those added as read live in it. The next id is not
// reset, so numbering goes on from where it was.
void CPeople::DeleteAll() {
    m_people.clear();
    m_pending.clear();
    m_byId.clear();
    m_sharedIds.clear();
    m_arena.Release();
}

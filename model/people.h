#pragma once
// A list of people in name order: the show's people, or the master list
// read from the master data file. The list owns its people.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/element_iterator.h"
#include "model/person.h"
#include "model/record_arena.h"

// Look-up results refer to people that some list owns; a const list gives
// const people.
using CPersonRefs = std::vector<CPerson*>;
using CConstPersonRefs = std::vector<const CPerson*>;

class CClock;

class CPeople {
public:
    CPeople() = default;
    ~CPeople();
    CPeople(const CPeople&) = delete;
    CPeople& operator=(const CPeople&) = delete;

    // In name order.
    std::size_t Size() const { return m_people.size() + m_pending.size(); }
    bool IsEmpty() const { return Size() == 0; }
    // A const list gives const people.
    CPerson& At(std::size_t index) {
        Settle();
        return *m_people[index];
    }
    const CPerson& At(std::size_t index) const {
        Settle();
        return *m_people[index];
    }
    using iterator = CElementIterator<CPerson, std::vector<std::unique_ptr<CPerson>>::const_iterator>;
    using const_iterator = CElementIterator<const CPerson, std::vector<std::unique_ptr<CPerson>>::const_iterator>;
    iterator begin() {
        Settle();
        return iterator(m_people.cbegin());
    }
    iterator end() {
        Settle();
        return iterator(m_people.cend());
    }
    const_iterator begin() const {
        Settle();
        return const_iterator(m_people.cbegin());
    }
    const_iterator end() const {
        Settle();
        return const_iterator(m_people.cend());
    }

    // Inserts before the first person whose name compares greater ignoring
    // case, so equal names keep the order they were added in. A person with
    // id 0 gets the next id; an id at or above the next id moves the next id
    // past it. Returns the person added.
    CPerson& Add(std::unique_ptr<CPerson> person);
    // Adds a copy of person (a copy starts unmarked and unmodified).
    CPerson& Add(const CPerson& person) { return Add(std::make_unique<CPerson>(person)); }
    // Adds a person as a file reader has read it (see CPerson::AsRead),
    // kept in the list's own room.
    CPerson& AddAsRead(const CPersonFields& fields);
    // For a reader that builds its people on other threads, in room it
    // borrows from the list's (see CRecordArena), for Add: a person as
    // AddAsRead keeps it, texts and all in room.
    CRecordArena& Room() { return m_arena; }
    static std::unique_ptr<CPerson> BuildAsRead(const CPersonFields& fields, CRecordArena& room);

    // The first person with the id; nullptr when none.
    CPerson* FindById(std::int32_t id);
    const CPerson* FindById(std::int32_t id) const;

    // Everybody with the area code and the number (ignoring case, and the
    // dashes, blanks, dots and brackets a number may be typed with). The second
    // form adds to the caller's list whoever is not in it yet.
    CPersonRefs FindByPhone(int areaCode, const std::string& number);
    CPersonRefs& FindByPhone(int areaCode, const std::string& number, CPersonRefs& into);
    CConstPersonRefs FindByPhone(int areaCode, const std::string& number) const;
    CConstPersonRefs& FindByPhone(int areaCode, const std::string& number, CConstPersonRefs& into) const;

    // names may hold several names separated by "/": everybody (of the
    // region, unless it is 0) one of whose "/" name parts equals one of them,
    // ignoring case. The second form adds to the caller's list whoever is not
    // in it yet, and gives it back even when it stays empty.
    CPersonRefs FindByNames(const std::string& names, int region);
    CPersonRefs& FindByNames(const std::string& names, int region, CPersonRefs& into);
    CConstPersonRefs FindByNames(const std::string& names, int region) const;
    CConstPersonRefs& FindByNames(const std::string& names, int region, CConstPersonRefs& into) const;

    void DeleteAll();
    // Room for count people in all, so that a large load neither moves the
    // list nor rehashes the id index as it grows.
    void Reserve(std::size_t count) {
        m_people.reserve(count);
        m_byId.reserve(count);
    }

    std::int32_t NextId() const { return m_nextId; }
    void SetNextId(std::int32_t id) { m_nextId = id; }

    // The clock that dates the changes of the people added from now on who
    // bring none of their own (people read from a file, copies made
    // without one); nullptr for none.
    const CClock* DatingClock() const { return m_clock; }
    void SetDatingClock(const CClock* clock) { m_clock = clock; }

    // File checks of the last load or store of the people section.
    std::uint32_t ComputedCheck() const { return m_computedCheck; }
    std::uint32_t StoredCheck() const { return m_storedCheck; }
    void SetFileChecks(std::uint32_t computed, std::uint32_t stored) {
        m_computedCheck = computed;
        m_storedCheck = stored;
    }

private:
    friend class CPerson;

    // A rename moves the person to its place in name order.
    void NameChanged(CPerson& person);
    void IdChanged(CPerson& person, std::int32_t oldId);

    // People added out of name order wait in m_pending, in the order they
    // came, until the list is next read. One stable sort and merge then puts
    // them where adding them one by one would have, at a fraction of the cost
    // of moving the tail of the list for each of them.
    void Settle() const;
    std::size_t InsertPosition(std::string_view name) const;
    template <class Refs>
    Refs& CollectByPhone(int areaCode, const std::string& number, Refs& into) const;
    template <class Refs>
    Refs& CollectByNames(const std::string& names, int region, Refs& into) const;
    std::unique_ptr<CPerson> TakeOut(const CPerson& person);
    void IndexId(CPerson& person);

    // Room of the people added as read; it goes after them.
    CRecordArena m_arena;
    mutable std::vector<std::unique_ptr<CPerson>> m_people;
    mutable std::vector<std::unique_ptr<CPerson>> m_pending;
    // Id look-up without a walk of the list. An id that more than one person
    // carries is answered by a walk, which finds the first of them in order.
    std::unordered_map<std::int32_t, CPerson*> m_byId;
    std::unordered_set<std::int32_t> m_sharedIds;
    std::int32_t m_nextId = 1;
    const CClock* m_clock = nullptr;
    std::uint32_t m_computedCheck = 0;
    std::uint32_t m_storedCheck = 0;
};

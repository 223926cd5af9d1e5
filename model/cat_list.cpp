/*
 * Keeps an ordered list of entry pointers and does the work that needs the whole list: lookup by
 * registration, exhibitor numbers per owner, and catalog numbering. Owning lists destroy their
 * entries, while referring lists only forget the pointers, so the owner must outlive them. Lookups
 * walk the list until an index is built, and changing the list's contents drops that index.
 * Catalog numbering fills a second, referring list and runs in one of two modes: fresh numbers
 * from 1, or, once frozen, kept numbers with new ones added past the highest given.
 */
#include "model/cat_list.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

#include "model/cat.h"
#include "model/name_text.h"

namespace {
// Serials above this are unique across all prefixes.
constexpr std::int32_t kSerialUniqueAbove = 50000;
}  // namespace

CCatList::CCatList(EOwnership ownership) : m_ownership(ownership) {}

CCatList::~CCatList() { DeleteAll(); }

CCat& CCatList::Append(std::unique_ptr<CCat> entry) {
    assert(IsOwning());
    DropIndex();
    m_entries.push_back(entry.release());
    return *m_entries.back();
}

CCat& CCatList::AppendCopy(const CCat& entry) {
    assert(IsOwning());
    CCat* copy = new (m_arena.Allocate(sizeof(CCat), alignof(CCat))) CCat(entry);
    copy->KeepTextsIn(m_arena);
    DropIndex();
    m_entries.push_back(copy);
    return *copy;
}

void CCatList::Append(CCat& entry) {
    assert(!IsOwning());
    DropIndex();
    m_entries.push_back(&entry);
}

void CCatList::AddInNameOrder(CCat& entry) {
    assert(!IsOwning());
    auto at = m_entries.begin();
    while (at != m_entries.end() && CompareNoCase((*at)->Name(), entry.Name()) <= 0) ++at;
    // Clearing the index leaves m_entries alone, so the position found above is still valid for
    // the insert.
    DropIndex();
    m_entries.insert(at, &entry);
}

void CCatList::IndexRegistrations() {
    DropIndex();
    m_bySerial.reserve(m_entries.size());
    // Filling in list order keeps each serial's entries in that order, so an indexed lookup
    // returns the same entry as the plain walk.
    for (CCat* entry : m_entries) m_bySerial[entry->RegistrationSerial()].push_back(entry);
    m_indexed = true;
}

const CCat* CCatList::FindByRegistration(std::uint16_t prefix, std::int32_t serial) const {
    if (m_indexed) {
        const auto found = m_bySerial.find(serial);
        if (found == m_bySerial.end()) return nullptr;
        // Serial 50000 still needs a matching prefix; from 50001 on, the first entry with the
        // serial is returned whatever its prefix.
        for (const CCat* entry : found->second)
            if (serial > kSerialUniqueAbove || entry->RegistrationPrefix() == prefix) return entry;
        return nullptr;
    }
    for (const CCat* entry : m_entries) {
        if (entry->RegistrationSerial() != serial) continue;
        if (serial > kSerialUniqueAbove || entry->RegistrationPrefix() == prefix) return entry;
    }
    return nullptr;
}

CCat* CCatList::FindByRegistration(std::uint16_t prefix, std::int32_t serial) {
    return const_cast<CCat*>(std::as_const(*this).FindByRegistration(prefix, serial));
}

namespace {
std::vector<CCat*> LiveEntriesOf(const std::vector<CCat*>& entries, std::int32_t owner) {
    std::vector<CCat*> owned;
    for (CCat* entry : entries)
        if (!entry->Deleted() && entry->Owner() == owner) owned.push_back(entry);
    return owned;
}
}  // namespace

int CCatList::AssignExhibitorNumber(std::int32_t owner, int number) {
    return GiveExhibitorNumber(LiveEntriesOf(m_entries, owner), number);
}

// A new number is taken inside the loop, so an owner without live entries uses none up. With the
// highest at 41 and three entries, the first raises it to 42 and the other two get 42 as well,
// because number is no longer 0.
int CCatList::GiveExhibitorNumber(const std::vector<CCat*>& ownerLiveEntries, int number) {
    for (CCat* entry : ownerLiveEntries) {
        if (number == 0) {
            // Past the last number the file holds none is given, never a wrapped one.
            if (m_highestExhibitorNumber >= kMaxExhibitorNumber) return 0;
            ++m_highestExhibitorNumber;
            number = m_highestExhibitorNumber;
        }
        if (entry->ExhibitorNumber() != number) entry->SetExhibitorNumber(number);
    }
    return number;
}

int CCatList::ExhibitorNumberOf(std::int32_t owner, bool assign) {
    return ExhibitorNumberOf(LiveEntriesOf(m_entries, owner), assign);
}

// The first nonzero number in list order wins: entries carrying 0, 12 and 15 give 12, and with
// assign all three end up with 12.
int CCatList::ExhibitorNumberOf(const std::vector<CCat*>& ownerLiveEntries, bool assign) {
    int number = 0;
    for (const CCat* entry : ownerLiveEntries) {
        if (entry->ExhibitorNumber() != 0) {
            number = entry->ExhibitorNumber();
            break;
        }
    }
    return assign ? GiveExhibitorNumber(ownerLiveEntries, number) : number;
}

void CCatList::DeleteAll() {
    DropIndex();
    // Another show's entries come next: its numbers are not this one's.
    if (IsOwning()) UnfreezeNumbers();
    if (IsOwning()) {
        // Entries inside the arena only have their destructor run, since their memory goes back
        // with the arena; the others came from unique_ptr and are deleted singly. The arena must
        // be released after this loop, while no entry in it is still needed.
        for (CCat* entry : m_entries) {
            if (m_arena.Holds(entry))
                entry->~CCat();
            else
                delete entry;
        }
        m_arena.Release();
    }
    m_entries.clear();
}

// The catalog must be a different list from this one, as it is emptied before the entries are
// read.
void CCatList::NumberCatalog(CCatList& catalog, const CShowDate& showDate) {
    catalog.DeleteAll();
    std::vector<CCat*> live;
    live.reserve(m_entries.size());
    for (CCat* entry : m_entries) {
        if (entry->Deleted()) continue;
        entry->NormaliseClass();
        live.push_back(entry);
    }
    if (m_numbersFrozen) {
        // New numbers are given before sorting, so they follow list order. With 1 to 3 taken, two
        // new entries get 4 and 5 wherever they then sort.
        for (CCat* entry : live) {
            if (entry->CatalogNumber() > 0) continue;
            const int next = NextFrozenNumber();
            entry->SetCatalogNumber(next);
            NoteNumberGiven(next);
        }
        SortIntoCatalogOrder(live, showDate);
        for (CCat* entry : live) catalog.Append(*entry);
        return;
    }
    SortIntoCatalogOrder(live, showDate);
    int number = 0;
    for (CCat* entry : live) {
        // Past the last number the file holds an entry stays unnumbered (0).
        entry->SetCatalogNumber(number < kMaxLiveEntries ? ++number : 0);
        catalog.Append(*entry);
    }
}

void CCatList::FreezeNumbers(int highestGiven) {
    m_numbersFrozen = true;
    m_highestGiven = std::max(0, highestGiven);
}

void CCatList::UnfreezeNumbers() {
    m_numbersFrozen = false;
    m_highestGiven = 0;
}

// If 12 was given out and its entry deleted, leaving 10 as the highest live number, the next is
// still 13.
int CCatList::NextFrozenNumber() const {
    int highest = m_highestGiven;
    for (const CCat* entry : m_entries)
        if (!entry->Deleted()) highest = std::max(highest, static_cast<int>(entry->CatalogNumber()));
    return highest < kMaxLiveEntries ? highest + 1 : 0;
}

void CCatList::NoteNumberGiven(int number) { m_highestGiven = std::max(m_highestGiven, number); }

#pragma once
// A list of entries. The show's entries and the master entry list own their
// entries; the short-lived lists built for pick lists and the catalog only
// refer to entries that one of those owns, and never delete them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/catalog_order.h"
#include "model/element_iterator.h"
#include "model/record_arena.h"

class CCat;

// How the entry section is written and read: the show data file uses the
// show format, the master data file and the association export the master
// format.
enum class ECatFormat { Master = 0, Show = 1 };

enum class EOwnership { Owning, Referring };

// The show data file holds catalog and exhibitor numbers in 16 bits: a show
// holds at most this many live entries, and gives out exhibitor numbers up
// to this one.
inline constexpr int kMaxLiveEntries = 32767;
inline constexpr int kMaxExhibitorNumber = 32767;

class CCatList {
public:
    explicit CCatList(EOwnership ownership = EOwnership::Owning);
    ~CCatList();
    CCatList(const CCatList&) = delete;
    CCatList& operator=(const CCatList&) = delete;

    bool IsOwning() const { return m_ownership == EOwnership::Owning; }

    // The entries in list order.
    std::size_t Size() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    // A const list gives const entries.
    CCat& At(std::size_t index) { return *m_entries[index]; }
    const CCat& At(std::size_t index) const { return *m_entries[index]; }
    CCat* Last() { return m_entries.empty() ? nullptr : m_entries.back(); }
    const CCat* Last() const { return m_entries.empty() ? nullptr : m_entries.back(); }
    using iterator = CElementIterator<CCat, std::vector<CCat*>::const_iterator>;
    using const_iterator = CElementIterator<const CCat, std::vector<CCat*>::const_iterator>;
    iterator begin() { return iterator(m_entries.cbegin()); }
    iterator end() { return iterator(m_entries.cend()); }
    const_iterator begin() const { return const_iterator(m_entries.cbegin()); }
    const_iterator end() const { return const_iterator(m_entries.cend()); }

    // Adds at the end. An owning list takes the entry over; the reference
    // form is for lists that only refer to entries.
    CCat& Append(std::unique_ptr<CCat> entry);
    // An owning list adds a copy of the entry kept in the list's own room:
    // what a file reader does with each entry it has read.
    CCat& AppendCopy(const CCat& entry);
    // For a reader that builds its entries on other threads, in room it
    // borrows from the list's (see CRecordArena): AppendInRoom adds such
    // an entry as it stands.
    CRecordArena& Room() { return m_arena; }
    void AppendInRoom(CCat& entry) {
        DropIndex();
        m_entries.push_back(&entry);
    }
    void Append(CCat& entry);
    // Inserts before the first entry whose name compares greater, ignoring
    // case; appends when none does (the sorted pick list).
    void AddInNameOrder(CCat& entry);
    // The first entry with this serial and, for serials up to 50000, this
    // prefix too; nullptr when none.
    CCat* FindByRegistration(std::uint16_t prefix, std::int32_t serial);
    const CCat* FindByRegistration(std::uint16_t prefix, std::int32_t serial) const;
    // Indexes the entries by registration serial, for a list that then
    // stays as it is (the master entry list): FindByRegistration no longer
    // walks the list. Adding or removing entries drops the index; changing
    // an entry's serial afterwards is not seen, so lists whose entries the
    // clerk edits are not indexed.
    void IndexRegistrations();
    // Gives every live entry of the owner the number; number 0 takes the
    // next free one. Returns the number given.
    int AssignExhibitorNumber(std::int32_t owner, int number);
    // The number the owner's live entries carry, 0 when none; with assign,
    // makes every live entry of the owner carry it (taking a new one if needed).
    int ExhibitorNumberOf(std::int32_t owner, bool assign);
    // The same for a caller that has the owner's live entries at hand, in
    // list order (all of them, nothing else), so numbering every owner of a
    // large show stays linear.
    int ExhibitorNumberOf(const std::vector<CCat*>& ownerLiveEntries, bool assign);
    // Room for count entries in all, for a large load.
    void Reserve(std::size_t count) { m_entries.reserve(count); }
    // Empties the list, deleting the entries when it owns them.
    void DeleteAll();

    // Fills catalog (a referring list) with the live entries in catalog
    // order and gives them catalog numbers 1, 2, 3 ...
    void NumberCatalog(CCatList& catalog, const CShowDate& showDate);

    // Once the catalog is printed for the show day its numbers are frozen:
    // numbering keeps every live entry's number, and gives a live entry
    // without one the next number past all given out, in list order (the
    // order the entries were keyed). highestGiven counts numbers given out
    // that no live entry holds any more (a late entry deleted since).
    void FreezeNumbers(int highestGiven);
    void UnfreezeNumbers();
    bool NumbersFrozen() const { return m_numbersFrozen; }
    // The number the next entry gets while frozen; 0 past the file's limit.
    int NextFrozenNumber() const;
    // A number given out while frozen, never to be given again.
    void NoteNumberGiven(int number);

    ECatFormat Format() const { return m_format; }
    bool IsShowFormat() const { return m_format == ECatFormat::Show; }
    void SetFormat(ECatFormat format) { m_format = format; }
    // Master format only: entries without a registration serial are not written.
    bool MasterSkip() const { return m_masterSkip; }
    void SetMasterSkip(bool skip) { m_masterSkip = skip; }

    int HighestExhibitorNumber() const { return m_highestExhibitorNumber; }
    void SetHighestExhibitorNumber(int number) { m_highestExhibitorNumber = static_cast<std::uint16_t>(number); }

    // File checks of the last load or store of the entry section.
    std::uint32_t ComputedCheck() const { return m_computedCheck; }
    std::uint32_t StoredCheck() const { return m_storedCheck; }
    void SetFileChecks(std::uint32_t computed, std::uint32_t stored) {
        m_computedCheck = computed;
        m_storedCheck = stored;
    }

private:
    // Gives every entry of the list the number; 0 takes the next free one.
    int GiveExhibitorNumber(const std::vector<CCat*>& ownerLiveEntries, int number);

    void DropIndex() {
        m_bySerial.clear();
        m_indexed = false;
    }

    EOwnership m_ownership;
    // Serial -> the entries carrying it, in list order.
    std::unordered_map<std::int32_t, std::vector<CCat*>> m_bySerial;
    bool m_indexed = false;
    std::vector<CCat*> m_entries;
    // Room of the entries added as copies, and of their texts.
    CRecordArena m_arena;
    ECatFormat m_format = ECatFormat::Show;
    bool m_masterSkip = true;
    std::uint16_t m_highestExhibitorNumber = 0;
    bool m_numbersFrozen = false;
    int m_highestGiven = 0;
    std::uint32_t m_computedCheck = 0;
    std::uint32_t m_storedCheck = 0;
};

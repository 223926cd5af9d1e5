#pragma once
// The exhibitors as the benching, check-in and list reports walk them: each
// person's exhibitor number, the live entries of each number in catalog
// order, and the exhibitor test that lists every group of entries once,
// under the person who owns its first entry.
//
// A report makes one for its job and calls StartLayout whenever its layout
// starts again; the report marks it clears and sets are the people's own
// scratch marks, so two reports must not lay out at the same time.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CCat;
class CCatList;
class CHost;
class CPeople;
class CPerson;
class CReportFrame;

// How many "no 1st entry" warnings one job shows at most.
inline constexpr int kMaxFirstEntryWarnings = 3;

class CExhibitorGroups {
public:
    // entries: the show's own list (exhibitor numbers are given out there);
    // catalog: its live entries in catalog order, numbered.
    CExhibitorGroups(CCatList& entries, CPeople& people, const CCatList& catalog, CHost& host);

    // Starting a layout: every person's report mark cleared, every owner of
    // a live entry given an exhibitor number (in name order, which is the
    // order the reports ask in), the catalog indexed by number.
    void StartLayout();

    CPeople& People() const { return m_people; }
    const CCatList& Catalog() const { return m_catalog; }

    // ExhibitorNumberOf(person, assign set): 0 for a person without a live entry.
    int NumberOf(const CPerson& person);
    // The live entries carrying the number, in catalog order; none for 0.
    const std::vector<const CCat*>& EntriesOf(int number) const;
    // The owner of an entry; nullptr when the id is nobody's.
    CPerson* OwnerOf(const CCat& entry) const;
    // Sets the report mark of the entry's owner, when the owner is known.
    void MarkOwner(const CCat& entry) const;

    // The exhibitor test: the person, when the person is the exhibitor of a
    // group of entries that no earlier output of this layout has listed;
    // otherwise nullptr. The group's first entry (fee kind 1) decides; a
    // group without one goes to an owner of its HHP or special entry, else
    // to the person asked about, with a warning when `warn` is set and the
    // job has shown fewer than three.
    CPerson* ExhibitorOf(CReportFrame& frame, CPerson& person, bool warn);
    // The first exhibitor in name order from people list position `cursor`
    // on, without warnings; the cursor moves past that person (to the end
    // when there is none).
    CPerson* NextExhibitor(CReportFrame& frame, std::size_t& cursor);

private:
    CCatList& m_entries;
    CPeople& m_people;
    const CCatList& m_catalog;
    CHost& m_host;
    std::unordered_map<std::int32_t, int> m_numbers;
    std::unordered_map<int, std::vector<const CCat*>> m_groups;
};

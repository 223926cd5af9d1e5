#pragma once
// A ring's results: which catalog number each award box holds. Kept by the
// box's key, so that a result outlives a reprint of the book; laid over
// the ring's book (a sheet) for the checks, the marked catalog and the
// results file.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "results/award_key.h"

// The results of one ring, by award key; a box cleared is not here.
struct CRingResults {
    std::map<std::string, int> boxes;
};

// The results of the show by ring number.
struct CShowResults {
    std::map<int, CRingResults> rings;
    const CRingResults* Ring(int ring) const {
        auto it = rings.find(ring);
        return it == rings.end() ? nullptr : &it->second;
    }
};

// One filled box.
struct CFilledBox {
    CAwardRef ref;
    int number = 0;
};

class CResultSheet {
public:
    // results laid over the index's book; a key the book no longer holds
    // is kept aside (Orphans).
    CResultSheet(const CBookIndex& index, const CRingResults& results);
    explicit CResultSheet(const CBookIndex& index) : m_index(index) {}

    const CBookIndex& Index() const { return m_index; }
    // 0 when the box is empty.
    int NumberAt(const CAwardRef& ref) const;
    void Set(const CAwardRef& ref, int number);  // 0 empties it
    // The filled boxes in the book's order.
    std::vector<CFilledBox> Filled() const;
    // Keys with a result that the book holds no box for, and their numbers.
    const std::vector<std::pair<std::string, int>>& Orphans() const { return m_orphans; }

private:
    static std::uint64_t Pack(const CAwardRef& ref);
    static CAwardRef Unpack(std::uint64_t packed);

    const CBookIndex& m_index;
    std::map<std::uint64_t, int> m_boxes;
    std::vector<std::pair<std::string, int>> m_orphans;
};

#pragma once
// The entries waiting for a confirmation, in the order they were confirmed.
// The list refers to the document's entries without owning them; the same
// entry may stand in it more than once. It lives in memory only and is
// emptied whenever a show is opened or reloaded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/money.h"

class CCat;

// The list's count and sums, in whole cents, so that a sum matches the
// printed lines above it.
struct CConfirmTotals {
    int entries = 0;
    CMoney paid;
    CMoney due;
};

class CConfirmList {
public:
    std::size_t Size() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    CCat& At(std::size_t index) const { return *m_entries[index]; }
    std::vector<CCat*>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<CCat*>::const_iterator end() const { return m_entries.end(); }

    void Append(CCat& entry) { m_entries.push_back(&entry); }
    void Clear() { m_entries.clear(); }

    CConfirmTotals Totals() const;

private:
    std::vector<CCat*> m_entries;
};

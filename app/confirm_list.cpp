/*
 * Rounds each amount before adding, so two entries of 10.004 total 2000 cents, not the 2001 that
 * rounding their sum would give.
 */
#include "app/confirm_list.h"

#include <cmath>

#include "model/cat.h"

std::int64_t PrintedCents(float amount) { return std::llround(static_cast<double>(amount) * 100.0); }

CConfirmTotals CConfirmList::Totals() const {
    CConfirmTotals totals;
    for (const CCat* entry : m_entries) {
        ++totals.entries;
        totals.paidCents += PrintedCents(entry->Paid());
        totals.dueCents += PrintedCents(entry->Due());
    }
    return totals;
}

/*
 * Sums paid and due over the list; an entry listed twice counts twice.
 */
#include "app/confirm_list.h"

#include "model/cat.h"

CConfirmTotals CConfirmList::Totals() const {
    CConfirmTotals totals;
    for (const CCat* entry : m_entries) {
        ++totals.entries;
        totals.paid += entry->Paid();
        totals.due += entry->Due();
    }
    return totals;
}

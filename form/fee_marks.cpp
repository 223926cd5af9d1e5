/*
 * Works out how a fee box or mark on the form changes the working entry's Paid; KindChange and
 * MarkFee give signed amounts, which AdjustPaid adds or takes back.
 */
#include "form/fee_marks.h"

#include "form/field_binding.h"
#include "model/cat.h"
#include "model/show.h"

CMoney CFeeMarks::CheckedEntryFee(const CShow& show) const {
    for (EFormField box : kFeeKindBoxes)
        if (!m_fields[static_cast<std::size_t>(FieldNumber(box))].Text().empty()) return EntryFeeOf(show, box);
    return CMoney();
}

CMoney CFeeMarks::MarkFee(const CShow& show, EFormField mark) const {
    const CMarkBinding* row = MarkBindingOf(mark);
    if (!row || row->fee == kNoMarkFee) return CMoney();
    return row->discount ? -show.Fee(row->fee) : show.Fee(row->fee);
}

std::optional<CMoney> CFeeMarks::KindChange(const CShow& show, EFormField box) const {
    const CMoney fee = EntryFeeOf(show, box);
    if (fee.IsZero()) return std::nullopt;
    // Moving the mark from a box worth 50 to one worth 40 gives -10; choosing the box already
    // marked gives zero, which still differs from nullopt.
    return fee - CheckedEntryFee(show);
}

void CFeeMarks::AdjustPaid(bool takeBack, const CMoney& amount) {
    m_entry.SetPaid(takeBack ? m_entry.Paid() - amount : m_entry.Paid() + amount);
}

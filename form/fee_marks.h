#pragma once
// The fee marks of the form: the fee kind box marked and the toggles with
// a fee, read from the boxes as the form shows them, and what they add to
// the working entry's Paid at the show's fees.
#include <optional>

#include "form/form_field.h"
#include "form/form_layout.h"
#include "model/money.h"

class CCat;
class CShow;

class CFeeMarks {
public:
    CFeeMarks(const CFieldArray& fields, CCat& entry) : m_fields(fields), m_entry(entry) {}

    // The entry fee of the fee kind box marked, zero for none.
    CMoney CheckedEntryFee(const CShow& show) const;
    // What a toggle adds to Paid when set (a discount: takes off), zero
    // for a mark without a fee.
    CMoney MarkFee(const CShow& show, EFormField mark) const;
    // What choosing a fee kind box changes Paid by: its fee replaces the
    // one marked. None when the show charges nothing for the box.
    std::optional<CMoney> KindChange(const CShow& show, EFormField box) const;
    // Paid with the amount added, or taken back.
    void AdjustPaid(bool takeBack, const CMoney& amount);

private:
    const CFieldArray& m_fields;
    CCat& m_entry;
};

/*
 * Reads and writes the working entry and owner through the functions in each field's binding row.
 */
#include "form/entry_binding.h"

#include "form/field_binding.h"
#include "form/rosk_field.h"

std::string CEntryBinding::Shown(EFormField field) const { return ShownText(field, entry, owner); }

CEntryBinding::CStored CEntryBinding::Store(EFormField field, const std::string& text, bool capitalize) {
    CStored result;
    const CFieldBinding* row = FieldBindingOf(field);
    // Without a store function the records stay untouched and the caller gets stored false with an
    // empty text.
    if (!row || !row->store) return result;
    const std::string typed = TypedTextToStore(row->typed, text, capitalize);
    row->store(entry, owner, typed);
    result.stored = true;
    result.amount = (row->limits.flags & kFieldMoney) != 0;
    result.shown = result.amount ? row->shown(entry, owner) : typed;
    return result;
}

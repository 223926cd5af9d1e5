/*
 * Gathers a form's values for printing: texts and marks from the fields, class and region from the
 * working entry, numbers from the saved one.
 */
#include "form/entry_form_fields.h"

#include "app/document.h"
#include "form/entry_number.h"
#include "form/field_binding.h"
#include "form/form_view.h"

CEntryFormFields EntryFormFieldsOf(CRoskView& view) {
    CEntryFormFields fields;
    // What the form shows, typing not yet stored included.
    for (const CFieldBinding& row : kFieldBindings)
        if (row.printed) fields.*row.printed = view.Field(row.field).Text();
    // Any text at all in the field counts as a mark; rows without a target member are skipped.
    for (const CMarkBinding& row : kMarkBindings)
        if (row.printed) fields.*row.printed = !view.Field(row.field).Text().empty();
    CCat& entry = view.WorkingEntry();
    fields.competitiveClass = entry.EffectiveClass();
    fields.sendTo = entry.SendTo();
    fields.region = entry.Region();
    // For a new entry this block is skipped, so its numbers keep their defaults.
    if (const CCat* saved = view.SavedEntry()) {
        fields.hasSavedEntry = true;
        fields.exhibitorNumber = saved->ExhibitorNumber();
        fields.catalogNumber = saved->CatalogNumber();
        fields.entryPosition = LiveEntryNumber(view.Document().Entries(), saved);
    }
    return fields;
}

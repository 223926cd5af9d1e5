/*
 * Gathers what the printed entry form needs: box texts, class, send-to and region come from the
 * form and its working entry, the numbers from the stored entry.
 */
#include "form/entry_form_fields.h"

#include "app/document.h"
#include "form/entry_number.h"
#include "form/form_view.h"

CEntryFormFields EntryFormFieldsOf(CRoskView& view) {
    CEntryFormFields fields;
    for (int n = 1; n < static_cast<int>(fields.field.size()); ++n)
        if (CRoskView::IsDefined(n)) fields.field[static_cast<std::size_t>(n)] = view.Field(n).Text();
    CCat& entry = view.WorkingEntry();
    fields.competitiveClass = entry.EffectiveClass();
    fields.sendTo = entry.SendTo();
    fields.region = entry.Region();
    // A deleted stored entry still sets hasSavedEntry, but its entryPosition is 0.
    if (const CCat* saved = view.SavedEntry()) {
        fields.hasSavedEntry = true;
        fields.exhibitorNumber = saved->ExhibitorNumber();
        fields.catalogNumber = saved->CatalogNumber();
        fields.entryPosition = LiveEntryNumber(view.Document().Entries(), saved);
    }
    return fields;
}

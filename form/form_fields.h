#pragma once
// The field texts of the form and their editing: every field with its
// text, caret and selection, the widths they are measured in, the field
// being edited, and whether the form holds anything not yet saved.
#include "form/form_field.h"
#include "form/form_layout.h"

class CFormFields {
public:
    CFormFields() {
        for (CRoskField& field : fields) field.SetWidths(&widths);
    }
    CFormFields(const CFormFields&) = delete;
    CFormFields& operator=(const CFormFields&) = delete;

    CRoskField& Field(EFormField field) { return fields[Slot(FieldNumber(field))]; }
    const CRoskField& Field(EFormField field) const { return fields[Slot(FieldNumber(field))]; }
    CRoskField& Field(int field) { return fields[Slot(field)]; }
    const CRoskField& Field(int field) const { return fields[Slot(field)]; }
    bool IsEditable(EFormField field) const { return IsFormField(field) && !Field(field).Is(kFieldDisplayOnly); }
    // The first field whose frame holds the device point, None for none.
    EFormField FieldAt(int x, int y) const {
        for (EFormField field : CFieldRange(kFirstFormField, kLastFormField))
            if (IsFormField(field) && Field(field).HitTest(x, y)) return field;
        return EFormField::None;
    }

    CFieldArray fields;
    CCharWidths widths{};
    EFormField current = EFormField::Registration;
    bool modified = false;
    // Set when the typing in the current field alone made the form
    // modified; any other change, and every commit, clears it.
    bool modifiedByTypingOnly = false;
    // Whether the form was modified before the commit under way, apart
    // from the typing in the field being committed.
    bool modifiedBeforeCommit = false;

private:
    static int Slot(int field) { return field >= 0 && field < kFieldSlots ? field : 0; }
};

#pragma once
// The records behind the form: the working entry and its owner as the
// clerk keys them, the show's entry and person they came from, and the
// last owner keyed. The binding table says how each field reads them and
// stores into them.
#include <string>

#include "form/form_field.h"
#include "model/cat.h"
#include "model/person.h"

class CEntryBinding {
public:
    CCat entry;
    CPerson owner;
    // The show's entry on the form, nullptr for a new one.
    CCat* saved = nullptr;
    // The show's person the owner came from, nullptr for a new one.
    CPerson* ownerRecord = nullptr;
    int lastOwnerId = 0;

    // What a field shows of the records, empty for a field of none.
    std::string Shown(EFormField field) const;

    // A text stored through the field's row: whether the row stores it,
    // and what the field shows then (an amount as rounded, always shown
    // anew).
    struct CStored {
        bool stored = false;
        std::string shown;
        bool amount = false;
    };
    CStored Store(EFormField field, const std::string& text, bool capitalize);
};

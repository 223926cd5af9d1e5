#pragma once
// What the printed entry form reads from the form: field texts by field
// number (1 to 33, and 100 for the security cage; a mark field holds a text
// when marked), the working entry's class, send-to choice and region, and
// for the clerk box the saved entry's numbers when there is one.
#include <array>
#include <string>

#include "model/cat.h"

struct CEntryFormFields {
    std::array<std::string, 101> field;
    EClass competitiveClass = EClass::None;
    ESendTo sendTo = ESendTo::Owner;
    int region = 0;
    bool hasSavedEntry = false;
    int exhibitorNumber = 0;
    int entryPosition = 0;  // among the show's live entries, from 1
    int catalogNumber = 0;
};

#pragma once
// What the printed entry form reads from the form: the texts of its fields
// as the form shows them, the special requests marked, the working entry's
// class, send-to choice and region, and for the clerk box the saved
// entry's numbers when there is one.
#include <string>

#include "model/cat.h"

struct CEntryFormFields {
    std::string name, registration, birthMonth, birthDay, birthYear, sex, eyeColor;
    std::string colorClass, breed, color, sire, dam, breeder;
    std::string ownerEmail, owner, ownerAreaCode, ownerPhone, ownerStreet, ownerCity, ownerState, ownerPostalCode;
    std::string agent, agentAreaCode, agentPhone, agentStreet, agentCity, agentState, agentPostalCode;
    std::string benchWith;
    bool doubleCage = false, salesCage = false, groomingSpace = false, endOfRow = false, securityCage = false;
    EClass competitiveClass = EClass::None;
    ESendTo sendTo = ESendTo::Owner;
    int region = 0;
    bool hasSavedEntry = false;
    int exhibitorNumber = 0;
    int entryPosition = 0;  // among the show's live entries, from 1
    int catalogNumber = 0;
};

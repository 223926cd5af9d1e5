/*
 * Recognises the columns of an import source. One table ties each field to its JSON and map-file
 * name, its caption and the header spellings that stand for it. HeaderKey reduces a header to the
 * form in which those spellings are written, so that the two can be compared directly. The table
 * is constant and is handed out by reference, so callers may keep pointers into it.
 */
#include "import/import_fields.h"

#include <cctype>

namespace {
// The rows must stand in the order of EImportField, because ImportFieldInfo uses the enum value as
// the index. A row left out would still compile: the last element would then hold null pointers,
// and the name comparison in ImportFieldNamed would read through one.
constexpr std::array<CImportFieldInfo, kImportFieldCount> kFields{{
    {EImportField::Submitted, "submitted", "Submitted",
     "submitted|submittedat|timestamp|submissiondate|submissiontime|datesubmitted|entrydate|datereceived|created"},
    {EImportField::CatName, "cat_name", "Name of cat", "catname|nameofcat|catsname|name|registeredname"},
    {EImportField::Registration, "registration", "Registration #",
     "registration|registrationnumber|registrationno|regno|regnumber|reg|osrnumber|osrregistration"},
    {EImportField::BirthDate, "birth_date", "Birth date", "birthdate|dateofbirth|dob|born|birthday"},
    {EImportField::Sex, "sex", "Sex", "sex|gender"},
    {EImportField::Breed, "breed", "Breed", "breed|catbreed"},
    {EImportField::Color, "color", "Color", "color|colour|colordescription|coloranddescription"},
    {EImportField::ColorClass, "color_class", "Color class #",
     "colorclass|colourclass|colorclassnumber|colorclassno|colorclasscode"},
    {EImportField::Class, "class", "Class", "class|competitiveclass|entryclass|showclass"},
    {EImportField::EyeColor, "eye_color", "Eye color", "eyecolor|eyecolour|eyes"},
    {EImportField::Sire, "sire", "Sire", "sire|father|sirename"},
    {EImportField::Dam, "dam", "Dam", "dam|mother|damname"},
    {EImportField::Breeder, "breeder", "Breeder", "breeder|breeders|breedername"},
    {EImportField::Owner, "owner", "Owner", "owner|owners|ownername|ownernames|ownerlessee|exhibitor|exhibitorname"},
    {EImportField::Street, "street", "Street", "street|streetaddress|address|address1|addressline1"},
    {EImportField::City, "city", "City", "city|town"},
    {EImportField::State, "state", "State", "state|province|stateprovince|region"},
    {EImportField::PostalCode, "postal_code", "Postal code", "postalcode|zip|zipcode|postcode|zippostcode"},
    {EImportField::Phone, "phone", "Phone", "phone|telephone|phonenumber|tel|ownerphone|mobile"},
    {EImportField::Email, "email", "E-mail", "email|emailaddress|mail|owneremail"},
    {EImportField::Agent, "agent", "Agent", "agent|agentname"},
    {EImportField::AgentPhone, "agent_phone", "Agent's phone", "agentphone|agenttelephone"},
    {EImportField::BenchWith, "bench_with", "Bench with", "benchwith|benchnextto|benchingrequest"},
    {EImportField::Note, "note", "Note", "note|notes|comment|comments|remarks"},
    {EImportField::DoubleCage, "double_cage", "Double cage", "doublecage"},
    {EImportField::SalesCage, "sales_cage", "Sales cage", "salescage"},
    {EImportField::GroomingSpace, "grooming_space", "Grooming space", "groomingspace|grooming"},
    {EImportField::EndOfRow, "end_of_row", "End of row", "endofrow"},
    {EImportField::Signed, "signed", "Signed", "signed|signature|agreed|iagree|agreement"},
    {EImportField::EntryType, "entry_type", "Entry type", "entrytype|entry|feetype|entryfee"},
    {EImportField::Paid, "paid", "Paid", "paid|amountpaid|payment|total|amount"},
    {EImportField::ClubMember, "club_member", "Club member", "clubmember|member|clubmembership"},
    {EImportField::EarlyBird, "early_bird", "Early bird", "earlybird"},
}};
}  // namespace

const std::array<CImportFieldInfo, kImportFieldCount>& ImportFields() { return kFields; }

const CImportFieldInfo& ImportFieldInfo(EImportField field) { return kFields[static_cast<std::size_t>(field)]; }

// Compares exactly, case included: "cat_name" is found, "Cat_Name" is not.
EImportField ImportFieldNamed(std::string_view name) {
    for (const CImportFieldInfo& info : kFields)
        if (name == info.name) return info.field;
    // Count lies one past the last row, so a caller must test for it before passing the result to
    // ImportFieldInfo.
    return EImportField::Count;
}

std::string HeaderKey(std::string_view header) {
    std::string key;
    for (const char c : header) {
        const auto u = static_cast<unsigned char>(c);
        // The cast to unsigned char keeps isalnum defined for bytes over 127, and the 0x80 test
        // drops those bytes whatever the locale says. "Registration #" becomes "registration"; a
        // header of signs alone becomes empty.
        if (std::isalnum(u) && u < 0x80) key += static_cast<char>(std::tolower(u));
    }
    return key;
}

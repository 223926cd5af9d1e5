#pragma once
// The fields an imported entry can bring: each with the name a JSON Lines
// file and a map file use for it, the caption the review shows, and the
// header names of online forms that mean it.
#include <array>
#include <string>
#include <string_view>

enum class EImportField {
    Submitted,
    CatName,
    Registration,
    BirthDate,
    Sex,
    Breed,
    Color,
    ColorClass,
    Class,
    EyeColor,
    Sire,
    Dam,
    Breeder,
    Owner,
    Street,
    City,
    State,
    PostalCode,
    Phone,
    Email,
    Agent,
    AgentPhone,
    BenchWith,
    Note,
    DoubleCage,
    SalesCage,
    GroomingSpace,
    EndOfRow,
    Signed,
    EntryType,
    Paid,
    ClubMember,
    EarlyBird,
    Count,
};
inline constexpr int kImportFieldCount = static_cast<int>(EImportField::Count);

struct CImportFieldInfo {
    EImportField field;
    const char* name;     // "cat_name": the JSON key and the map file's name
    const char* caption;  // "Name of cat": what the review shows
    // Header names that mean the field, written as HeaderKey gives them.
    const char* aliases;  // separated by "|"
};

const std::array<CImportFieldInfo, kImportFieldCount>& ImportFields();
const CImportFieldInfo& ImportFieldInfo(EImportField field);
// The field of a name of the table; Count when none.
EImportField ImportFieldNamed(std::string_view name);

// A header name reduced to what tells it apart: lower-case letters and
// digits only ("E-mail Address" and "email address" are "emailaddress").
std::string HeaderKey(std::string_view header);

#pragma once
// A staged row's values as an entry and its owner: each field in one text
// form, the same for the source and for what the show or the master data
// file holds, so that the review compares like with like; and the entry the
// form is given once the clerk has chosen, field by field.
#include <string>
#include <vector>

#include "import/staging.h"
#include "model/cat.h"
#include "model/person.h"

class CClock;

struct CFieldComparison {
    EImportField field;
    std::string source;    // the source's value in the show's text form
    std::string existing;  // the show's or the master's
    EChoice choice;
    bool differs;
};

// The source value in the text form of the field ("0101-012345",
// "03/15/2025", "Female", "Smith, Ann" as "Ann Smith", "(614) 555-1234").
std::string SourceText(const CStagedRow& row, EImportField field, EDateOrder order);
// The same of an entry and its owner (either may be nullptr).
std::string ExistingText(EImportField field, const CCat* entry, const CPerson* owner);

// Every field the row or the record holds, source against record. The
// default choice keeps a value the record holds, keyed by hand or taken
// from the association's records, and takes the source's where the record
// holds none; a row whose clerk chose already keeps those choices.
std::vector<CFieldComparison> CompareRow(const CStagedRow& row, EDateOrder order, const CCat* entry,
                                         const CPerson* owner);

// Whether a field belongs to the owner rather than the cat.
bool IsOwnerField(EImportField field);

struct CImportedEntry {
    CCat entry;
    CPerson owner;
    // The source named the cat's color by a name of the color table, which
    // answers the form's question whether the color agrees with the form.
    bool colorStated = false;
};

// The entry to put on the form: the record (a copy of the show's entry or
// the master's cat, or a new entry) with the source's values where the
// choices take them; the owner the same way. Problems the values bring
// (a registration number or date that does not read) are added to
// problems.
// inShow: the entry is the show's own, whose date received stays.
// capitalize: the "Capitalize" setting, which treats the names and
// addresses taken from the source as the form treats them when typed.
CImportedEntry BuildEntry(const CStagedRow& row, EDateOrder order, const CCat* entry, bool inShow, const CPerson* owner,
                          const std::vector<CFieldComparison>& choices, const CClock& clock, bool capitalize,
                          std::vector<std::string>& problems);

// The problems the values of a row bring, as staging names them.
std::vector<std::string> ValueProblems(const CStagedRow& row, EDateOrder order);

#pragma once
// The people section, written the same way in the show data file and the
// master data file: one line per person, the closing line "0" and the
// section trailer "#$" with the section's file check.
#include <cstdint>
#include <string_view>

#include "model/people.h"
#include "model/person.h"

class CLineReader;
class CLineWriter;

// The stored file check of a section whose trailer does not read.
inline constexpr std::uint32_t kMissingTrailer = 0xFFFFFFFFu;

void StorePerson(CLineWriter& out, const CPerson& person);

// Reads one person line into fields. Gives the person's id, or 0 when the
// line does not read as a person or fails its check (the closing line "0"
// ends the section the same way).
std::int32_t LoadPerson(CLineReader& in, CPersonFields& fields);
// The same for a line taken already, with its line check.
std::int32_t LoadPerson(std::string_view line, std::uint8_t recordCheck, CPersonFields& fields);

// Writes every person the show needs (used, or a judge), the closing line
// and the trailer; the list's file checks both become the section's check.
void StorePeople(CLineWriter& out, CPeople& people);

// Adds every person read in name order until the closing or a damaged line,
// turns the scrambler off and reads the trailer. The list keeps the
// computed and the stored file check for the caller to compare; the list
// is left unmodified.
void LoadPeople(CLineReader& in, CPeople& people);

// Reads a section trailer "#$" and the stored file check; kMissingTrailer
// when it does not read.
std::uint32_t ReadTrailer(CLineReader& in);

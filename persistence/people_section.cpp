/*
 * Turns people into lines of '|' separated fields and back, framed as a section with a closing
 * line and a trailer that holds the section's check. Reading stops at the first line that gives id
 * 0, so the closing line and a damaged line end it alike; the computed and stored checks kept in
 * the list let the caller tell them apart. Both directions start the file check before the first
 * line and take it after the closing one.
 */
#include "persistence/people_section.h"

#include <memory>
#include <string>

#include "model/name_order.h"
#include "persistence/field_format.h"
#include "persistence/field_scanner.h"
#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "platform/format.h"

namespace {

// Twelve fields in the order StorePerson writes them, then the line check in hex; LoadPerson's
// count of 13 depends on this.
const CFieldFormat kPersonLine("%ld|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%hd|%[^|]|%[^|]|%hd|%X");
// An unused person with a negative id is still written; other unused people are left out.
bool IsWritten(const CPerson& person) { return person.IsUsed() || person.Id() < 0; }
}  // namespace

void StorePerson(CLineWriter& out, const CPerson& person) {
    std::string line;
    AppendNumber(line, person.Id());
    line += '|';
    AppendField(line, person.Name());
    AppendField(line, person.Street());
    AppendField(line, person.City());
    AppendField(line, person.State());
    AppendField(line, person.PostalCode());
    AppendNumber(line, person.AreaCode());
    line += '|';
    AppendField(line, person.Phone());
    AppendNumber(line, person.Region());
    line += '|';
    AppendField(line, person.Email());
    AppendField(line, person.DateChanged());
    AppendNumber(line, person.TypeCode());
    line += '|';
    out.WriteRecord(line);
}

std::int32_t LoadPerson(CLineReader& in, CPersonFields& fields) {
    std::string_view line;
    in.ReadLine(line);
    return LoadPerson(line, in.RecordCheck(), fields);
}

std::int32_t LoadPerson(std::string_view line, std::uint8_t recordCheck, CPersonFields& fields) {
    // Emptied in place rather than replaced: a caller that reads line after
    // line into the same fields keeps their room, and the texts are views
    // into the line until they are read, so a line costs no allocation.
    for (std::string* text : {&fields.dateChanged, &fields.name, &fields.street, &fields.city, &fields.state,
                              &fields.postalCode, &fields.phone, &fields.email})
        text->clear();
    fields.region = fields.typeCode = fields.areaCode = 0;
    fields.id = 0;
    std::string_view name, street, city, state, postal, phone, email, date;
    std::uint32_t check = 0;
    int count = kPersonLine.Scan(line, fields.id, name, street, city, state, postal, fields.areaCode, phone,
                                 fields.region, email, date, fields.typeCode, check);
    // The closing line "0" fails here too, with one field read instead of 13. The id is cleared
    // because the scan may already have stored a damaged line's id.
    if (count != 13 || fields.id == 0 || !CheckPasses(check, recordCheck)) return fields.id = 0;

    ReadFieldText(fields.name, name);
    if (fields.name.find(',') == std::string::npos) fields.name = ToLastFirst(fields.name);
    ReadFieldText(fields.street, street);
    ReadFieldText(fields.city, city);
    ReadFieldText(fields.state, state);
    ReadFieldText(fields.postalCode, postal);
    ReadFieldText(fields.phone, phone);
    ReadFieldText(fields.email, email);
    ReadFieldText(fields.dateChanged, date);
    // A type code out of range does not reject the person: 7 becomes 0.
    if (fields.typeCode < 0 || fields.typeCode > 3) fields.typeCode = 0;
    return fields.id;
}

void StorePeople(CLineWriter& out, CPeople& people) {
    out.StartFileCheck();
    for (const auto& person : people)
        if (IsWritten(*person)) StorePerson(out, *person);
    out.WriteClosingLine("0");
    out.WriteTrailer(Format("#$%8.8lX", static_cast<unsigned long>(out.FileCheck())));
    people.SetFileChecks(out.FileCheck(), out.FileCheck());
}

void LoadPeople(CLineReader& in, CPeople& people) {
    in.StartFileCheck();
    CPersonFields fields;
    while (LoadPerson(in, fields) != 0) people.AddAsRead(fields);
    // Taken before the trailer is read, so that line cannot count in it. The trailer is plain
    // text, hence the scrambler goes off first.
    std::uint32_t computed = in.FileCheck();
    in.ScramblerOff();
    people.SetFileChecks(computed, ReadTrailer(in));
}

std::uint32_t ReadTrailer(CLineReader& in) {
    std::string_view line;
    in.ReadLine(line);
    std::uint32_t stored = 0;
    return ScanFields(line, "#$%lX", stored) == 1 ? stored : kMissingTrailer;
}

#include "persistence/entry_lines.h"

#include <cstdint>
#include <string>

#include "model/cat.h"
#include "model/name_order.h"
#include "persistence/entry_fields.h"
#include "persistence/field_format.h"
#include "persistence/field_scanner.h"
#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"

namespace {

const CFieldFormat kLine1("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|%hd|$%f|$%f|%[^|]|%X");
const CFieldFormat kLine1WithoutExhibitor("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|$%f|$%f|%[^|]|%X");
const CFieldFormat kLine2("|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%X");
const CFieldFormat kLine3("|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%X");

constexpr int kMarkCount = 16;

// Positions 2 to 6 and 8 to 16 of the mark text: set when not blank.
struct CFlagMark {
    int position;
    char letter;
    bool (CCat::*get)() const;
    void (CCat::*set)(bool);
};
constexpr CFlagMark kFlagMarks[] = {
    {1, 'D', &CCat::DoubleCage, &CCat::SetDoubleCage},
    {2, 'S', &CCat::SalesCage, &CCat::SetSalesCage},
    {3, 'G', &CCat::GroomingSpace, &CCat::SetGroomingSpace},
    {4, 'E', &CCat::EndOfRow, &CCat::SetEndOfRow},
    {5, 'X', &CCat::Signed, &CCat::SetSigned},
    {7, 'F', &CCat::Faxed, &CCat::SetFaxed},
    {8, 'U', &CCat::Substitution, &CCat::SetSubstitution},
    {9, 'd', &CCat::Deleted, &CCat::SetDeleted},
    {10, 'C', &CCat::Club, &CCat::SetClub},
    {11, 'B', &CCat::EarlyBird, &CCat::SetEarlyBird},
    {12, 'e', &CCat::Email, &CCat::SetEmail},
    {13, 'M', &CCat::Medical, &CCat::SetMedical},
    {14, 'R', &CCat::EndOfRing, &CCat::SetEndOfRing},
    {15, 's', &CCat::SecurityCage, &CCat::SetSecurityCage},
};
constexpr int kSendToPosition = 0;
constexpr int kFeeKindPosition = 6;

std::string MarkText(const CCat& cat) {
    std::string marks(kMarkCount, ' ');
    // Only the values the form can set have a mark character; anything else
    // could put a "|" or a line end on the line.
    const int sendTo = static_cast<int>(cat.SendTo());
    marks[kSendToPosition] = static_cast<char>(' ' + (sendTo >= 0 && sendTo <= 2 ? sendTo : 0));
    const int feeKind = static_cast<int>(cat.FeeKind());
    marks[kFeeKindPosition] = static_cast<char>('0' + (feeKind >= 0 && feeKind <= 9 ? feeKind : 0));
    for (const CFlagMark& mark : kFlagMarks)
        if ((cat.*mark.get)()) marks[static_cast<std::size_t>(mark.position)] = mark.letter;
    return marks;
}

void DecodeMarks(CCat& cat, std::string& marks) {
    // A short mark text reads as unset marks.
    if (marks.size() < kMarkCount) marks.resize(kMarkCount, ' ');
    cat.SetSendTo(static_cast<ESendTo>(static_cast<unsigned char>(marks[kSendToPosition]) - ' '));
    char feeKind = marks[kFeeKindPosition];
    cat.SetFeeKind(static_cast<EFeeKind>(feeKind == ' ' ? 0 : static_cast<unsigned char>(feeKind) - '0'));
    for (const CFlagMark& mark : kFlagMarks) (cat.*mark.set)(marks[static_cast<std::size_t>(mark.position)] != ' ');
}

// Names once stored in last-name-first order end in a comma and a blank.
std::string& ReadNameText(std::string& field) {
    bool lastFirst = field.size() > 1 && field.ends_with(", ");
    TrimBlanks(field);
    // A name of empty parts turns into blanks, which a field reads as nothing.
    if (lastFirst) TrimBlanks(field = ToFirstLast(field));
    return field;
}

// A name that itself ends in a comma goes without the blank: with it, it
// would read back as a name stored last name first.
void AppendNameField(std::string& line, std::string_view name) {
    if (name.ends_with(',')) {
        AppendField(line, name);
    } else {
        AppendFieldBlank(line, name);
    }
}

// The texts of one entry as scanned. They live on from entry to entry, so
// that reading a large file does not allocate them anew for every line.
struct CEntryTexts {
    std::string registration, name, eyeColor, dateReceived;
    std::string color, sire, dam, breeder;
    std::string bench, note, agent, phone, street, city, state, postal, marks, changed;
};

CEntryTexts& ScratchTexts() {
    thread_local CEntryTexts texts;
    return texts;
}

struct CLine1 {
    std::int16_t catalogNumber = 0;
    std::int16_t month = 0, day = 0, year = 0, sex = 0, region = 0, competitiveClass = 0, exhibitor = 0;
    std::uint16_t classCode = 0;
    std::int32_t owner = 0;
    float paid = 0, due = 0;
    std::uint32_t check = 0;
};

int ScanLine1(std::string_view line, CLine1& v, CEntryTexts& t) {
    int count = kLine1.Scan(line, v.catalogNumber, t.registration, t.name, v.month, v.day, v.year, t.eyeColor, v.sex,
                            v.classCode, v.owner, v.region, v.competitiveClass, v.exhibitor, v.paid, v.due,
                            t.dateReceived, v.check);
    if (count == 17) return count;
    // Files from before exhibitor numbers.
    v.exhibitor = 0;
    return kLine1WithoutExhibitor.Scan(line, v.catalogNumber, t.registration, t.name, v.month, v.day, v.year,
                                       t.eyeColor, v.sex, v.classCode, v.owner, v.region, v.competitiveClass, v.paid,
                                       v.due, t.dateReceived, v.check) +
           1;
}

}  // namespace

void StoreEntry(CLineWriter& out, const CCat& cat) {
    std::string line;
    AppendNumber(line, cat.CatalogNumber());
    line += '|';
    AppendRegistration(line, cat);
    AppendField(line, cat.Name());
    AppendBirthDate(line, cat);
    AppendFieldBlank(line, cat.EyeColor());
    for (std::int64_t number :
         {static_cast<std::int64_t>(cat.Sex()), std::int64_t{cat.ClassCode()}, std::int64_t{cat.Owner()},
          std::int64_t{cat.Region()}, static_cast<std::int64_t>(cat.CompetitiveClass()),
          std::int64_t{cat.ExhibitorNumber()}}) {
        AppendNumber(line, number);
        line += '|';
    }
    line += '$';
    AppendMoney(line, cat.Paid());
    line += "|$";
    AppendMoney(line, cat.Due());
    line += '|';
    AppendField(line, cat.DateReceived());
    out.WriteRecord(line);

    line.assign("|");
    AppendNumber(line, cat.Breed());
    line += '|';
    AppendColorField(line, cat);
    AppendFieldBlank(line, cat.Sire());
    AppendFieldBlank(line, cat.Dam());
    AppendFieldBlank(line, cat.Breeder());
    out.WriteRecord(line);

    line.assign("|");
    AppendNameField(line, cat.BenchWith());
    AppendFieldBlank(line, cat.Note());
    AppendNameField(line, cat.AgentName());
    AppendNumber(line, cat.AgentAreaCode());
    line += '|';
    AppendFieldBlank(line, cat.AgentPhone());
    AppendFieldBlank(line, cat.AgentStreet());
    AppendFieldBlank(line, cat.AgentCity());
    AppendFieldBlank(line, cat.AgentState());
    AppendFieldBlank(line, cat.AgentPostalCode());
    line += MarkText(cat);
    line += '|';
    AppendField(line, cat.DateChanged());
    out.WriteRecord(line);
}

int LoadEntry(CLineReader& in, CCat& cat) {
    CCat::CLoadScope loading(cat);
    CEntryTexts& t = ScratchTexts();
    std::string_view line;
    in.ReadLine(line);
    CLine1 v;
    int count = ScanLine1(line, v, t);
    if (count != 17 || v.catalogNumber < 0) return v.catalogNumber < 0 ? v.catalogNumber : kDamagedLine1;
    if (!CheckPasses(v.check, in.RecordCheck())) return kBadCheckLine1;
    const float amounts[] = {v.paid, v.due};
    if (!AmountsInBounds(amounts, line)) return kDamagedLine1;

    cat.SetCatalogNumber(v.catalogNumber);
    DecodeRegistration(cat, t.registration);
    cat.SetName(TrimBlanks(t.name));
    cat.SetBirthMonth(v.month);
    cat.SetBirthDay(v.day);
    cat.SetBirthYear(BirthYearAsRead(v.month, v.day, v.year));
    cat.SetEyeColor(TrimBlanks(t.eyeColor));
    cat.SetSex(static_cast<ESex>(v.sex));
    cat.SetClassCode(v.classCode);
    cat.SetOwner(v.owner);
    cat.SetRegion(v.region);
    cat.SetCompetitiveClass(static_cast<EClass>(v.competitiveClass));
    cat.SetExhibitorNumber(v.exhibitor);
    cat.SetPaid(AmountAsRead(v.paid, "paid", cat.Name()));
    cat.SetDue(AmountAsRead(v.due, "due", cat.Name()));
    cat.SetDateReceived(TrimBlanks(t.dateReceived));

    in.ReadLine(line);
    std::int16_t breed = 0;
    std::uint32_t check = 0;
    if (kLine2.Scan(line, breed, t.color, t.sire, t.dam, t.breeder, check) == 6) {
        if (!CheckPasses(check, in.RecordCheck())) return kBadCheckLine2;
        cat.SetBreed(breed);
        DecodeColor(cat, t.color);
        cat.SetSire(TrimBlanks(t.sire));
        cat.SetDam(TrimBlanks(t.dam));
        cat.SetBreeder(TrimBlanks(t.breeder));
    }

    in.ReadLine(line);
    std::int16_t areaCode = 0;
    if (kLine3.Scan(line, t.bench, t.note, t.agent, areaCode, t.phone, t.street, t.city, t.state, t.postal, t.marks,
                    t.changed, check) == 12) {
        if (!CheckPasses(check, in.RecordCheck())) return kBadCheckLine3;
        cat.SetBenchWith(ReadNameText(t.bench));
        cat.SetNote(TrimBlanks(t.note));
        cat.SetAgentName(ReadNameText(t.agent));
        cat.SetAgentAreaCode(areaCode);
        cat.SetAgentPhone(TrimBlanks(t.phone));
        cat.SetAgentStreet(TrimBlanks(t.street));
        cat.SetAgentCity(TrimBlanks(t.city));
        cat.SetAgentState(TrimBlanks(t.state));
        cat.SetAgentPostalCode(TrimBlanks(t.postal));
        DecodeMarks(cat, t.marks);
        cat.SetDateChanged(TrimBlanks(t.changed));
    }
    return v.catalogNumber;
}

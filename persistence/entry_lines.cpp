/*
 * Writes one entry as three bar-separated lines and reads it back. StoreEntry builds the lines in
 * the order in which kLine1, kLine2 and kLine3 scan them, so a field added on one side needs the
 * same place on the other. LoadEntry takes the lines in turn, scanning each and comparing its
 * check before decoding it. Numbers go to the entry at once, while most texts are collected as
 * views and stored by one SetTexts, so the memory behind those views must last until then.
 */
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

// Has 17 conversions, the last one the check; LoadEntry takes the line as complete only at that
// count. The full counts of kLine2 and kLine3 are 6 and 12.
const CFieldFormat kLine1("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|%hd|$%f|$%f|%[^|]|%X");
const CFieldFormat kLine1WithoutExhibitor("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%[^|]|%hd|%hd|%ld|%hd|%hd|$%f|$%f|%[^|]|%X");
const CFieldFormat kLine2("|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%X");
const CFieldFormat kLine3("|%[^|]|%[^|]|%[^|]|%hd|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%[^|]|%X");

constexpr int kMarkCount = 16;

// Positions 2 to 6 and 8 to 16 of the mark text: set when not blank.
struct CFlagMark {
    int position;
    // Matters for writing only: on reading, any character but a blank sets the mark.
    char letter;
    bool (CCat::*get)() const;
    void (CCat::*set)(bool);
};
// The positions, counted from 0, are part of the file format: moving one changes what stored lines
// mean. Positions 0 and 6 are left out, as they hold a coded value instead of a flag.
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
    // The values 0, 1 and 2 become a blank, an exclamation mark and a double quote; DecodeMarks
    // subtracts the blank again.
    marks[kSendToPosition] = static_cast<char>(' ' + (sendTo >= 0 && sendTo <= 2 ? sendTo : 0));
    const int feeKind = static_cast<int>(cat.FeeKind());
    marks[kFeeKindPosition] = static_cast<char>('0' + (feeKind >= 0 && feeKind <= 9 ? feeKind : 0));
    for (const CFlagMark& mark : kFlagMarks)
        if ((cat.*mark.get)()) marks[static_cast<std::size_t>(mark.position)] = mark.letter;
    return marks;
}

void DecodeMarks(CCat& cat, std::string_view marks) {
    // A short mark text reads as unset marks.
    const auto at = [marks](int position) {
        return static_cast<std::size_t>(position) < marks.size() ? marks[static_cast<std::size_t>(position)] : ' ';
    };
    cat.SetSendTo(static_cast<ESendTo>(static_cast<unsigned char>(at(kSendToPosition)) - ' '));
    char feeKind = at(kFeeKindPosition);
    // A blank, also one supplied for a short mark text, is fee kind 0; '3' - '0' gives 3.
    cat.SetFeeKind(static_cast<EFeeKind>(feeKind == ' ' ? 0 : static_cast<unsigned char>(feeKind) - '0'));
    for (const CFlagMark& mark : kFlagMarks) (cat.*mark.set)(at(mark.position) != ' ');
}

// Names once stored in last-name-first order end in a comma and a blank.
// Such a name is turned into the room given; any other is a view of the
// field.
std::string_view ReadNameText(std::string_view field, std::string& room) {
    // Tested on the untrimmed field, since trimming takes off the very blank that marks the old
    // order.
    bool lastFirst = field.size() > 1 && field.ends_with(", ");
    std::string_view text = TrimTrailingBlanks(field);
    if (!lastFirst) return text;
    // A name of empty parts turns into blanks, which a field reads as nothing.
    room = ToFirstLast(text);
    return TrimTrailingBlanks(room);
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

// The texts of one entry's line as scanned: views into the line, valid
// until the next line is read.
struct CEntryTexts {
    std::string_view registration, name, eyeColor, dateReceived;
    std::string_view color, sire, dam, breeder;
    std::string_view bench, note, agent, phone, street, city, state, postal, marks, changed;
};

struct CLine1 {
    std::int16_t catalogNumber = 0;
    std::int16_t month = 0, day = 0, year = 0, sex = 0, region = 0, competitiveClass = 0, exhibitor = 0;
    std::uint16_t classCode = 0;
    std::int32_t owner = 0;
    float paid = 0, due = 0;
    std::uint32_t check = 0;
};

// Gives 17 for a full line of either kind. A line without the exhibitor number has a "$" where the
// first format wants that number, so the first scan stops at 12. The second format then finds 16
// fields, and 1 is added for the absent one, so the caller need only compare with 17.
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
    // The order is that of kLine1, from sex to exhibitor number. The common 64-bit type lets one
    // loop write enums and integers alike.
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
    // Bench and agent names go through AppendNameField because LoadEntry reads them with
    // ReadNameText, where a comma and a blank at the end mean last name first.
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
    CEntryReadRoom room;
    return LoadEntry(in, cat, room);
}

// Returns the catalog number, or a code for the line that failed. A second or third line that does
// not scan is no failure: its fields keep the values the entry had, and loading goes on. One that
// scans but fails its check ends the load, after the texts gathered so far are stored.
int LoadEntry(CLineReader& in, CCat& cat, CEntryReadRoom& room) {
    CCat::CLoadScope loading(cat);
    CEntryTexts t;
    std::string_view line;
    in.ReadLine(line);
    // Copied because the views scanned from this line are still needed after the next ReadLine,
    // which ends the life of the line it gave before.
    room.lines[0].assign(line);
    line = room.lines[0];
    CLine1 v;
    int count = ScanLine1(line, v, t);
    // A negative catalog number is handed back as it stands, even from a line that does not scan
    // in full. When no number could be read, v still holds 0 and the line counts as damaged.
    if (count != 17 || v.catalogNumber < 0) return v.catalogNumber < 0 ? v.catalogNumber : kDamagedLine1;
    if (!CheckPasses(v.check, in.RecordCheck())) return kBadCheckLine1;
    const float amounts[] = {v.paid, v.due};
    if (!AmountsInBounds(amounts, line)) return kDamagedLine1;

    cat.SetCatalogNumber(v.catalogNumber);
    DecodeRegistration(cat, t.registration);
    // The texts are gathered as views of the lines and stored together at
    // the end; a text the lines do not give keeps the entry's own.
    CCat::CTexts texts = cat.Texts();
    texts.name = TrimTrailingBlanks(t.name);
    texts.dateReceived = TrimTrailingBlanks(t.dateReceived);
    cat.SetBirthMonth(v.month);
    cat.SetBirthDay(v.day);
    cat.SetBirthYear(BirthYearAsRead(v.month, v.day, v.year));
    texts.eyeColor = TrimTrailingBlanks(t.eyeColor);
    cat.SetSex(static_cast<ESex>(v.sex));
    cat.SetClassCode(v.classCode);
    cat.SetOwner(v.owner);
    cat.SetRegion(v.region);
    cat.SetCompetitiveClass(static_cast<EClass>(v.competitiveClass));
    cat.SetExhibitorNumber(v.exhibitor);
    cat.SetPaid(AmountAsRead(v.paid, "paid", texts.name));
    cat.SetDue(AmountAsRead(v.due, "due", texts.name));

    in.ReadLine(line);
    room.lines[1].assign(line);
    line = room.lines[1];
    std::int16_t breed = 0;
    std::uint32_t check = 0;
    // Declared outside the block below, since texts.customColor may be a view of it until SetTexts
    // at the end.
    std::string customColor;
    if (kLine2.Scan(line, breed, t.color, t.sire, t.dam, t.breeder, check) == 6) {
        if (!CheckPasses(check, in.RecordCheck())) {
            cat.SetTexts(texts);
            return kBadCheckLine2;
        }
        cat.SetBreed(breed);
        // DecodeColor would store the custom text at once and so change a text of the entry while
        // texts still holds views of others.
        if (DecodeColorNumber(cat, t.color, customColor)) texts.customColor = customColor;
        texts.sire = TrimTrailingBlanks(t.sire);
        texts.dam = TrimTrailingBlanks(t.dam);
        texts.breeder = TrimTrailingBlanks(t.breeder);
    }

    // This line needs no copy in room: nothing more is read before SetTexts.
    in.ReadLine(line);
    std::int16_t areaCode = 0;
    // Each name has a room of its own, as texts.benchWith and texts.agentName may both point into
    // theirs until SetTexts.
    std::string benchRoom;
    std::string agentRoom;
    if (kLine3.Scan(line, t.bench, t.note, t.agent, areaCode, t.phone, t.street, t.city, t.state, t.postal, t.marks,
                    t.changed, check) == 12) {
        if (!CheckPasses(check, in.RecordCheck())) {
            // Stores the texts gathered from the earlier lines; their numbers are already set.
            cat.SetTexts(texts);
            return kBadCheckLine3;
        }
        texts.dateChanged = TrimTrailingBlanks(t.changed);
        texts.benchWith = ReadNameText(t.bench, benchRoom);
        texts.note = TrimTrailingBlanks(t.note);
        texts.agentName = ReadNameText(t.agent, agentRoom);
        cat.SetAgentAreaCode(areaCode);
        texts.agentPhone = TrimTrailingBlanks(t.phone);
        texts.agentStreet = TrimTrailingBlanks(t.street);
        texts.agentCity = TrimTrailingBlanks(t.city);
        texts.agentState = TrimTrailingBlanks(t.state);
        texts.agentPostalCode = TrimTrailingBlanks(t.postal);
        DecodeMarks(cat, t.marks);
    }
    cat.SetTexts(texts);
    return v.catalogNumber;
}

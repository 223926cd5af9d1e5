#include "persistence/master_entry.h"

#include <string>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/class_code.h"
#include "persistence/entry_fields.h"
#include "persistence/entry_lines.h"
#include "persistence/field_format.h"
#include "persistence/field_scanner.h"
#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/text_log.h"
#include "platform/format.h"

namespace {

const CFieldFormat kDate("%hu-%hu-%hu");
// Eleven values with the check; a new field here also changes the count tested in LoadMasterEntry.
// The three texts must not be empty, as a set needs a character.
const CFieldFormat kLine1("%hd|%[^|]|%[^|]|%hd/%hd/%hd|%ld|%hd|%hd|%[^|]|%X");
const CFieldFormat kLine2WithColor("#%[^|]|%[^|]|%[^|]|%[^|]|%X");
const CFieldFormat kLine2("%[^|]|%[^|]|%[^|]|%X");

constexpr std::uint16_t kLetterM = 1u << kClassLetterShift;

// Splits off the low bit, maps the rest and puts the bit back, so codes convert in pairs: 904
// gives 900 and 905 gives 901.
std::uint16_t MasterClassOf(std::uint16_t code, std::uint16_t prefix) {
    const unsigned sexBit = code & 1u;
    const unsigned rest = code & ~1u;
    if (code / 100 != 22) {
        switch (rest) {
            case 902:
            case 904: return static_cast<std::uint16_t>(900 + sexBit);
            case 932: return static_cast<std::uint16_t>(930 + sexBit);
            case 934: return static_cast<std::uint16_t>(908 + sexBit);
            case 938: return static_cast<std::uint16_t>(906 + sexBit);
            case kLetterM | 936:
            case kLetterM | 940:
            case kLetterM | 944:
            case kLetterM | 952:
            case kLetterM | 954: return static_cast<std::uint16_t>((rest & kClassNumberMask) + sexBit);
            default: return code;
        }
    }
    // Only codes 2200 to 2299 come this far, as the switch returns in each case. With a prefix of
    // 2400 to 2499 code 2201 gives 2399; with another prefix it stays.
    if (prefix / 100 == 24) return static_cast<std::uint16_t>(2398 + sexBit);
    return code;
}

// The color a registration prefix stands for, as the breed table places it.
std::int32_t PrefixColor(std::uint16_t prefix) { return Breeds().ConvertClass(0, prefix).place.color; }

// The date of change as "%d-%d-%2.2d": no leading zeros in month and day.
void AppendShortDate(std::string& line, const std::string& date) {
    std::uint16_t month = 0, day = 0, year = 0;
    kDate.Scan(date, month, day, year);
    line += Format("%d-%d-%2.2d|", month, day, year);
}

}  // namespace

bool ConvertMasterClass(CCat& cat) {
    std::uint16_t code = MasterClassOf(cat.ClassCode(), cat.RegistrationPrefix());
    if (code == cat.ClassCode()) return false;
    cat.SetClassCode(code);
    Log("====> new color class (%u): %ld, for '%s'\n", static_cast<unsigned>(code),
        static_cast<long>(cat.RegistrationSerial()), cat.Name().c_str());
    return true;
}

void StoreMasterEntry(CLineWriter& out, CCat& cat) {
    ConvertMasterClass(cat);
    std::string line;
    AppendNumber(line, cat.ClassCode());
    line += '|';
    AppendRegistration(line, cat);
    AppendField(line, cat.Name());
    AppendBirthDate(line, cat);
    for (std::int64_t number :
         {std::int64_t{cat.Owner()}, std::int64_t{cat.Region()}, static_cast<std::int64_t>(cat.CompetitiveClass())}) {
        AppendNumber(line, number);
        line += '|';
    }
    AppendShortDate(line, cat.DateChanged());
    out.WriteRecord(line);

    line.clear();
    // A color equal to the prefix's own is left out. Such a line reads back with color 0, not with
    // the color the record had here.
    if (cat.Color() != 0 && cat.Color() != PrefixColor(cat.RegistrationPrefix())) {
        line += '#';
        AppendColorField(line, cat);
        AppendField(line, cat.Sire());
    } else {
        // The sire leads the line here, where a "#" would pass for a color and "//" for a comment
        // that the reader skips, so it goes out guarded; LoadMasterEntry reads it with the same
        // guard.
        AppendGuardedField(line, cat.Sire(), ELeadGuard::CommentOrHash);
    }
    AppendField(line, cat.Dam());
    AppendField(line, cat.Breeder());
    out.WriteRecord(line);
}

namespace {
// The entry from its lines as next gives them (a line and its line check):
// line 2 is asked for only when line 1 reads.
template <class NextLine>
int LoadMasterEntryFrom(NextLine&& next, CCat& cat) {
    CCat::CLoadScope loading(cat);
    cat.SetEyeColor(std::string());
    cat.SetClassCode(0);
    cat.SetBreed(0);

    // The fields are views into the line, stored straight into the record's
    // texts: a large file costs no allocation beyond the records.
    std::string_view line;
    std::uint8_t recordCheck = next(line);
    std::int16_t code = 0, month = 0, day = 0, year = 0, region = 0, competitiveClass = 0;
    std::string_view registration, name, changed;
    std::int32_t owner = 0;
    std::uint32_t check = 0;
    int count =
        kLine1.Scan(line, code, registration, name, month, day, year, owner, region, competitiveClass, changed, check);
    if (count != 11 || code == 0) return code != 0 ? kEndOfEntries : kDamagedLine1;
    if (!CheckPasses(check, recordCheck)) return kBadCheckLine1;

    const auto classCode = static_cast<std::uint16_t>(code);
    cat.SetClassCode(classCode);
    DecodeRegistration(cat, registration);
    cat.SetName(TrimTrailingBlanks(name));
    cat.SetBirthMonth(month);
    cat.SetBirthDay(day);
    cat.SetBirthYear(BirthYearAsRead(month, day, year));
    cat.SetOwner(owner);
    cat.SetRegion(region);
    cat.SetCompetitiveClass(static_cast<EClass>(competitiveClass));
    cat.NormaliseClass();
    cat.SetDateChanged(TrimTrailingBlanks(changed));
    // The master format keeps no sex: the code's sex bit, altered in a
    // premiership class.
    cat.SetSex(
        static_cast<ESex>(static_cast<int>(classCode & 1u) + (std::string_view(cat.ClassKindLetter()) == "P" ? 2 : 0)));

    // Line 1's views end here: the next read reuses the line.
    recordCheck = next(line);
    std::string_view color, sire, dam, breeder;
    bool withColor = line.starts_with('#');
    int read = withColor ? kLine2WithColor.Scan(line, color, sire, dam, breeder, check)
                         : kLine2.Scan(line, sire, dam, breeder, check) + 1;
    // A line 2 that does not read ends the section as the closing line would.
    if (read != 5) return kEndOfEntries;
    if (!CheckPasses(check, recordCheck)) return kBadCheckLine2;
    if (TrimTrailingBlanks(color).empty())
        cat.SetColor(0);
    else
        DecodeColor(cat, color);
    cat.SetSire(withColor ? TrimTrailingBlanks(sire) : GuardedText(sire, ELeadGuard::CommentOrHash));
    cat.SetDam(TrimTrailingBlanks(dam));
    cat.SetBreeder(TrimTrailingBlanks(breeder));
    cat.SetCatalogNumber(0);
    return 0;
}
}  // namespace

int LoadMasterEntry(CLineReader& in, CCat& cat) {
    return LoadMasterEntryFrom(
        [&in](std::string_view& line) {
            in.ReadLine(line);
            return in.RecordCheck();
        },
        cat);
}

int LoadMasterEntry(const CMasterLine* lines, std::size_t count, CCat& cat, std::size_t& used) {
    used = 0;
    return LoadMasterEntryFrom(
        [&](std::string_view& line) {
            // Past the lines given the input has ended, as a reader's would.
            if (used == count) {
                line = std::string_view();
                return std::uint8_t{0};
            }
            const CMasterLine& given = lines[used++];
            line = given.text;
            return given.recordCheck;
        },
        cat);
}

int LoadMasterEntry(const CMasterNextLine& next, CCat& cat) { return LoadMasterEntryFrom(next, cat); }

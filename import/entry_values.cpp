/*
 * Brings form values and record values into one text form, sets them side by side, and builds the
 * entry and owner from the values the clerk takes. The lookups at the top turn free text into
 * numbers, enums and amounts; SourceText and ExistingText print both sides with the same formats,
 * and CompareRow pairs them with a choice. BuildEntry works from the row's raw text instead of the
 * compared text and parses it again through the same lookups, so a change to a lookup reaches the
 * comparison, the problem list and the built entry together. The breed and color tables are the
 * only state kept between calls.
 */
#include "import/entry_values.h"

#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "model/breeds.h"
#include "model/capitalize.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/money.h"
#include "model/name_order.h"
#include "model/name_tables.h"
#include "model/registration_number.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace {
// Used for comparison only, so that a difference in letter case does not count as a difference.
// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 are where char is signed.
std::string Upper(std::string_view text) {
    std::string out;
    for (const char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Table names and source texts go through this same reduction, so both sides of a lookup must keep
// using it; a literal compared with a key has to be written in the reduced form, as "neuteredmale"
// is.
std::string Key(std::string_view text) { return HeaderKey(text); }

// The breed and color tables by their names reduced to letters and digits,
// made once: every row of an import looks its breed and color up.
int BreedNumberOf(const std::string& text) {
    // A function-local static is filled on the first call and only read afterwards. Breeds() must
    // therefore be ready before the first lookup, and a later change to its names would not be
    // seen here.
    static const std::unordered_map<std::string, int> kBreeds = [] {
        std::unordered_map<std::string, int> breeds;
        // Numbers without a name are left out. If two names reduce to the same key, emplace keeps
        // the first, so the lower breed number wins.
        for (int breed = 1; breed <= 56; ++breed)
            if (const char* name = Breeds().BreedName(breed)) breeds.emplace(Key(name), breed);
        return breeds;
    }();
    const std::string key = Key(text);
    // A text without a letter or digit, such as "--", has an empty key and counts as unknown. The
    // result 0 means "no breed" to the callers, which is why the table starts at 1.
    if (key.empty()) return 0;
    const auto found = kBreeds.find(key);
    return found == kBreeds.end() ? 0 : found->second;
}

// Works like the breed lookup: 0 stands for a color that is not in the table. ApplyCatField then
// keeps the text as a custom color, where an unknown breed is left out.
std::int32_t ColorNumberOf(const std::string& text) {
    static const std::unordered_map<std::string, std::int32_t> kColors = [] {
        std::unordered_map<std::string, std::int32_t> colors;
        // The custom color is no name of its own to look up, so it is kept out of the map; a
        // source text that happens to equal its name is then handled as free text. On equal keys
        // the lowest number wins.
        for (int color = 1; color < 650; ++color)
            if (color != kColorCustom && Colors().IsNamedColor(color))
                colors.emplace(Key(Colors().GetColorName(color)), color);
        return colors;
    }();
    const std::string key = Key(text);
    if (key.empty()) return 0;
    const auto found = kColors.find(key);
    return found == kColors.end() ? 0 : found->second;
}

struct CClassName {
    EClass cls;
    const char* names;  // keys separated by "|"
};
// Names are in the form Key gives: lower case, without spaces or punctuation. ClassOf takes the
// first row that lists the key, so a key added to two rows would reach only the upper one. The
// short words "open", "aov" and "novice" stand for the championship classes; the premiership ones
// need the longer forms.
constexpr CClassName kClassNames[] = {
    {EClass::Kitten, "kitten|kit|k"},
    {EClass::Hhp, "hhp|householdpet|household"},
    {EClass::Provisional, "provisional|prov"},
    {EClass::Miscellaneous, "miscellaneous|misc"},
    {EClass::Exhibition, "exhibition|exhibitiononly|exh"},
    {EClass::OpenChamp, "open|openchamp|openchampionship|championshipopen|opn"},
    {EClass::Champion, "champion|ch"},
    {EClass::GrandChampion, "grandchampion|gc|grc"},
    {EClass::OpenPrem, "openprem|openpremiership|premiershipopen|alteredopen"},
    {EClass::Premier, "premier|pr"},
    {EClass::GrandPremier, "grandpremier|gp|grp"},
    {EClass::AovPrem, "aovprem|aovpremiership"},
    {EClass::AovChamp, "aov|aovchamp|aovchampionship"},
    {EClass::NoviceChamp, "novice|novicechamp|nov"},
};

// Compares whole names between the bars, never parts of them: with "champion|ch" the key "ch"
// fails against "champion", the prefix of nine characters is removed, and the rest "ch" matches.
// An empty key matches nothing, as the lists hold no empty names.
bool InList(std::string_view list, const std::string& key) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        if (list.substr(0, bar) == key) return true;
        // The last name has no bar after it. Without this break, npos + 1 would wrap to 0, nothing
        // would be removed, and the loop would not end.
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

EClass ClassOf(const std::string& text) {
    const std::string key = Key(text);
    for (const CClassName& row : kClassNames)
        if (InList(row.names, key)) return row.cls;
    return EClass::None;
}

// The text for both sides of the comparison. AovKitten shares "Kitten" with the kitten class, so
// the two do not show as different, and None gives an empty text, which CompareRow takes as no
// value.
const char* ClassName(EClass cls) {
    switch (cls) {
        case EClass::Kitten:
        case EClass::AovKitten: return "Kitten";
        case EClass::Hhp: return "HHP";
        case EClass::Provisional: return "Provisional";
        case EClass::Miscellaneous: return "Miscellaneous";
        case EClass::Exhibition: return "Exhibition";
        case EClass::OpenChamp: return "Open (champ)";
        case EClass::Champion: return "Champion";
        case EClass::GrandChampion: return "Grand Champion";
        case EClass::OpenPrem: return "Open (prem)";
        case EClass::Premier: return "Premier";
        case EClass::GrandPremier: return "Grand Premier";
        case EClass::AovPrem: return "AOV (Prem.)";
        case EClass::AovChamp: return "AOV (Champ.)";
        case EClass::NoviceChamp: return "Novice (champ)";
        case EClass::None: break;
    }
    return "";
}

// Leaves sex untouched when it returns false, so a caller has to look at the result before using
// the value.
bool SexOf(const std::string& text, ESex& sex) {
    const std::string key = Key(text);
    if (key == "m" || key == "male" || key == "tom")
        sex = ESex::Male;
    else if (key == "f" || key == "female" || key == "queen")
        sex = ESex::Female;
    else if (key == "n" || key == "neuter" || key == "neutered" || key == "neuteredmale")
        sex = ESex::Neuter;
    else if (key == "s" || key == "spay" || key == "spayed" || key == "spayedfemale")
        sex = ESex::Spay;
    else
        return false;
    return true;
}

const char* SexText(ESex sex) {
    switch (sex) {
        case ESex::Male: return "Male";
        case ESex::Female: return "Female";
        case ESex::Neuter: return "Neuter";
        case ESex::Spay: return "Spay";
    }
    return "";
}

// Words are matched by their beginning, so "First entry", with the key "firstentry", reads back as
// First; this also covers the texts FeeKindText prints. The digits must be the whole key: "1" is
// First, but "10" is None.
EFeeKind FeeKindOf(const std::string& text) {
    const std::string key = Key(text);
    if (key.rfind("first", 0) == 0 || key == "1") return EFeeKind::First;
    if (key.rfind("second", 0) == 0 || key == "2") return EFeeKind::Second;
    if (key.rfind("additional", 0) == 0 || key == "3") return EFeeKind::Additional;
    if (key.rfind("hhp", 0) == 0 || key.rfind("household", 0) == 0) return EFeeKind::Hhp;
    if (key.rfind("special", 0) == 0) return EFeeKind::Special;
    return EFeeKind::None;
}

const char* FeeKindText(EFeeKind kind) {
    switch (kind) {
        case EFeeKind::First: return "First entry";
        case EFeeKind::Second: return "Second entry";
        case EFeeKind::Additional: return "Additional entry";
        case EFeeKind::Hhp: return "HHP entry";
        case EFeeKind::Special: return "Special entry";
        case EFeeKind::None: break;
    }
    return "";
}

// Writes amount only when the whole text reads as a number from 0 to 100000; otherwise the
// caller's value stays as it was.
bool AmountOf(const std::string& text, CMoney& amount) {
    std::string digits;
    // A comma is taken as the decimal point, so "$ 12,50" becomes "12.50". A text with both marks,
    // such as "1,250.00", turns into "1.250.00"; strtof stops at the second point and the check on
    // end refuses it.
    for (const char c : text)
        if (c != '$' && c != ' ') digits += c == ',' ? '.' : c;
    if (digits.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    if (!end || *end != '\0' || value < 0 || value > 100000) return false;
    amount = CMoney::FromAmount(value);
    return true;
}

// Without a number the result is empty even if an area code is set, so a record holding only an
// area code counts as having no phone. The view is copied to a string because %s needs a
// terminating zero, which a string_view does not promise.
std::string PhoneText(int areaCode, std::string_view number) {
    if (number.empty()) return "";
    return areaCode ? Format("(%d) %s", areaCode, std::string(number).c_str()) : std::string(number);
}

std::string PersonName(std::string_view stored) { return ToFirstLast(stored); }

// A name as the source wrote it, in the order the show shows names.
std::string SourceName(const std::string& text) { return ToFirstLast(NameToStore(text)); }

// Fits the lowest bit of a color class to the sex: odd for Female and Spay, even for Male and
// Neuter. So 100 becomes 101 for a spay, and 101 becomes 100 for a male. The two bits above the
// 14-bit number are kept, and a code whose number is 0 is returned unchanged, as setting the bit
// would turn no class into class 1.
std::uint16_t CodeWithSex(std::uint16_t code, ESex sex) {
    if ((code & 0x3FFF) == 0) return code;
    const bool odd = sex == ESex::Female || sex == ESex::Spay;
    return static_cast<std::uint16_t>((code & ~1u) | (odd ? 1u : 0u));
}

// Splitting comes first and the day and month are settled after it, since the order is a property
// of the import and not of the single text. Callers have to check ok before they use the parts.
CDate SourceDate(const std::string& text, EDateOrder order) { return ResolveDate(SplitDate(text), order); }
}  // namespace

// Decides between the two records: BuildEntry sends these fields to ApplyOwnerField and the others
// to ApplyCatField, and ExistingText reads them from the owner. Breeder, agent and bench-with are
// people too, but their names are stored on the cat. A new owner field has to be added here, in
// ExistingText and in ApplyOwnerField.
bool IsOwnerField(EImportField field) {
    switch (field) {
        case EImportField::Owner:
        case EImportField::Street:
        case EImportField::City:
        case EImportField::State:
        case EImportField::PostalCode:
        case EImportField::Phone:
        case EImportField::Email: return true;
        default: return false;
    }
}

// A value that can be read is printed in the format ExistingText uses for the field; one that
// cannot be read comes back as written, so the clerk sees it in the comparison and not a blank.
// Changing a format here without its partner there would mark equal values as different.
std::string SourceText(const CStagedRow& row, EImportField field, EDateOrder order) {
    const std::string& value = row.Value(field);
    if (value.empty()) return "";
    switch (field) {
        case EImportField::Registration: {
            const CRegistration reg = ParseRegistrationText(value);
            return reg.ok ? RegistrationNumberText(reg.prefix, reg.serial, 0) : value;
        }
        case EImportField::BirthDate: {
            const CDate date = SourceDate(value, order);
            return date.ok ? Format("%2.2d/%2.2d/%4.4d", date.month, date.day, date.year) : value;
        }
        case EImportField::Submitted: {
            const CDate date = SourceDate(value, order);
            // The year is cut to two digits, 2025 giving "03-15-25". ApplyCatField stores the date
            // received in this same pattern, and ExistingText returns the stored text as it is.
            return date.ok ? Format("%2.2d-%2.2d-%2.2d", date.month, date.day, date.year % 100) : value;
        }
        case EImportField::Sex: {
            ESex sex{};
            return SexOf(value, sex) ? SexText(sex) : value;
        }
        case EImportField::Breed: {
            const int breed = BreedNumberOf(value);
            return breed ? Breeds().BreedName(breed) : value;
        }
        case EImportField::Color: {
            const std::int32_t color = ColorNumberOf(value);
            return color ? Colors().GetColorName(color) : value;
        }
        case EImportField::ColorClass: {
            const std::uint16_t code = ParseClassCode(value);
            // The low 14 bits are the class number, filled up to four digits, so 101 prints as
            // "0101" followed by the class letter. The upper bits are masked out or they would be
            // printed as part of the number.
            return code ? Format("%4.4u%s", code & 0x3FFFu, CBreeds::ClassLetter(code)) : value;
        }
        case EImportField::Class: {
            const EClass cls = ClassOf(value);
            return cls != EClass::None ? ClassName(cls) : value;
        }
        case EImportField::Owner:
        case EImportField::Breeder:
        case EImportField::Agent:
        case EImportField::BenchWith: return SourceName(value);
        case EImportField::Phone: {
            const CPhone phone = ParsePhone(value);
            return phone.ok ? PhoneText(phone.areaCode, phone.number) : value;
        }
        case EImportField::AgentPhone: {
            const CPhone phone = ParsePhone(value);
            return phone.ok ? PhoneText(phone.areaCode, phone.number) : value;
        }
        case EImportField::DoubleCage:
        case EImportField::SalesCage:
        case EImportField::GroomingSpace:
        case EImportField::EndOfRow:
        case EImportField::Signed:
        case EImportField::ClubMember:
        // A "no" gives an empty text, just as an unset flag does in ExistingText, so CompareRow
        // counts it as nothing to review. BuildEntry looks at the raw text, where "no" is still a
        // value.
        case EImportField::EarlyBird: return IsYes(value) ? "yes" : "";
        case EImportField::EntryType: {
            const EFeeKind kind = FeeKindOf(value);
            return kind != EFeeKind::None ? FeeKindText(kind) : value;
        }
        case EImportField::Paid: {
            CMoney amount;
            return AmountOf(value, amount) ? Format("$%.2f", amount.Dollars()) : value;
        }
        default: return value;
    }
}

// The owner fields are settled first because they need only the owner; the entry may be missing
// there, and the owner may be missing for the cat's fields. A missing record gives an empty text,
// which makes CompareRow propose the source's value.
std::string ExistingText(EImportField field, const CCat* entry, const CPerson* owner) {
    if (IsOwnerField(field)) {
        if (!owner) return "";
        switch (field) {
            case EImportField::Owner: return PersonName(owner->Name());
            case EImportField::Street: return std::string(owner->Street());
            case EImportField::City: return std::string(owner->City());
            case EImportField::State: return std::string(owner->State());
            case EImportField::PostalCode: return std::string(owner->PostalCode());
            case EImportField::Phone: return PhoneText(owner->AreaCode(), owner->Phone());
            case EImportField::Email: return std::string(owner->Email());
            default: return "";
        }
    }
    if (!entry) return "";
    const CCat& cat = *entry;
    const auto yes = [](bool on) { return std::string(on ? "yes" : ""); };
    switch (field) {
        case EImportField::Submitted: return std::string(cat.DateReceived());
        case EImportField::CatName: return std::string(cat.Name());
        case EImportField::Registration:
            // Either part being set is enough to print the number; only a registration with both
            // parts 0 counts as none.
            return cat.RegistrationSerial() || cat.RegistrationPrefix()
                       ? RegistrationNumberText(cat.RegistrationPrefix(), cat.RegistrationSerial(), 0)
                       : "";
        case EImportField::BirthDate:
            // The year alone tells whether there is a birth date; with year 0 the month and day
            // are not shown.
            return cat.BirthYear() ? Format("%2.2d/%2.2d/%4.4d", cat.BirthMonth(), cat.BirthDay(), cat.BirthYear())
                                   : "";
        case EImportField::Sex: return SexText(cat.Sex());
        case EImportField::Breed: return cat.Breed() ? Breeds().BreedName(cat.Breed()) : "";
        case EImportField::Color: return cat.Color() ? cat.ColorName(false) : "";
        case EImportField::ColorClass:
            return cat.ClassCode() ? Format("%4.4u%s", cat.ClassCode() & 0x3FFFu, CBreeds::ClassLetter(cat.ClassCode()))
                                   : "";
        case EImportField::Class: return ClassName(cat.CompetitiveClass());
        case EImportField::EyeColor: return std::string(cat.EyeColor());
        case EImportField::Sire: return std::string(cat.Sire());
        case EImportField::Dam: return std::string(cat.Dam());
        case EImportField::Breeder: return PersonName(cat.Breeder());
        case EImportField::Agent: return PersonName(cat.AgentName());
        case EImportField::AgentPhone: return PhoneText(cat.AgentAreaCode(), cat.AgentPhone());
        case EImportField::BenchWith: return PersonName(cat.BenchWith());
        case EImportField::Note: return std::string(cat.Note());
        case EImportField::DoubleCage: return yes(cat.DoubleCage());
        case EImportField::SalesCage: return yes(cat.SalesCage());
        case EImportField::GroomingSpace: return yes(cat.GroomingSpace());
        case EImportField::EndOfRow: return yes(cat.EndOfRow());
        case EImportField::Signed: return yes(cat.Signed());
        case EImportField::EntryType: return FeeKindText(cat.FeeKind());
        // A zero payment prints as empty and not as "$0.00", so an amount from the source is
        // proposed by default instead of losing to a record that holds nothing.
        case EImportField::Paid: return cat.Paid().IsZero() ? "" : Format("$%.2f", cat.Paid().Dollars());
        case EImportField::ClubMember: return yes(cat.Club());
        case EImportField::EarlyBird: return yes(cat.EarlyBird());
        default: return "";
    }
}

std::vector<CFieldComparison> CompareRow(const CStagedRow& row, EDateOrder order, const CCat* entry,
                                         const CPerson* owner) {
    std::vector<CFieldComparison> rows;
    for (const CImportFieldInfo& info : ImportFields()) {
        // The date received of a saved entry is its own; the source's
        // submission time dates a new one.
        if (info.field == EImportField::Submitted && entry) continue;
        // The choice and the difference set here are only starting values; both are replaced below
        // for each comparison that is kept.
        CFieldComparison comparison{info.field, SourceText(row, info.field, order),
                                    ExistingText(info.field, entry, owner), EChoice::Source, false};
        // The list holds only fields with something on either side, so its index is not a field
        // number. BuildEntry decides for a field missing here by the raw value.
        if (comparison.source.empty() && comparison.existing.empty()) continue;
        // A field the source leaves empty keeps the record's value and is no
        // difference to review.
        comparison.differs = !comparison.source.empty() && Upper(comparison.source) != Upper(comparison.existing);
        // An example of the default: with "Female" in the source and "Spay" in the record the row
        // is marked as differing, but the record's value stays chosen until the clerk takes the
        // other.
        if (row.chosen)
            comparison.choice = row.Choice(info.field);
        else
            comparison.choice = comparison.existing.empty() ? EChoice::Source : EChoice::Existing;
        rows.push_back(comparison);
    }
    return rows;
}

// Checks the raw values with the same parsers the building step uses and changes nothing. An empty
// value is no problem in any field. It covers the row as a whole, whatever the clerk chose.
std::vector<std::string> ValueProblems(const CStagedRow& row, EDateOrder order) {
    std::vector<std::string> problems;
    const std::string& reg = row.Value(EImportField::Registration);
    if (!reg.empty() && !ParseRegistrationText(reg).ok)
        problems.push_back(Format("the registration number \"%s\" cannot be read", reg.c_str()));
    for (const EImportField field : {EImportField::BirthDate, EImportField::Submitted}) {
        const std::string& text = row.Value(field);
        if (text.empty()) continue;
        const CDateParts parts = SplitDate(text);
        // With the order still unknown, a date only has to split into parts to pass this test;
        // whether day and month fit can be judged once the order is known. Until then "03/04/2025"
        // is reported below as ambiguous, while an ISO date is not, its order being fixed.
        if (!parts.ok || (order != EDateOrder::Unknown && !ResolveDate(parts, order).ok))
            problems.push_back(Format("the %s \"%s\" is not a date",
                                      field == EImportField::BirthDate ? "birth date" : "submission time",
                                      text.c_str()));
        else if (order == EDateOrder::Unknown && !parts.iso)
            problems.push_back(Format("the date \"%s\" may be month/day or day/month", text.c_str()));
    }
    const std::string& phone = row.Value(EImportField::Phone);
    if (!phone.empty() && !ParsePhone(phone).ok)
        problems.push_back(
            Format("the phone \"%s\" is in a layout the program does not know; it is kept as written", phone.c_str()));
    const std::string& sex = row.Value(EImportField::Sex);
    // SexOf needs somewhere to write its result; only its answer matters here.
    ESex ignored{};
    if (!sex.empty() && !SexOf(sex, ignored)) problems.push_back(Format("the sex \"%s\" is not known", sex.c_str()));
    const std::string& cls = row.Value(EImportField::Class);
    if (!cls.empty() && ClassOf(cls) == EClass::None)
        problems.push_back(Format("the class \"%s\" is not known", cls.c_str()));
    const std::string& breed = row.Value(EImportField::Breed);
    if (!breed.empty() && !BreedNumberOf(breed))
        problems.push_back(Format("the breed \"%s\" is not known", breed.c_str()));
    const std::string& color = row.Value(EImportField::Color);
    if (!color.empty() && !ColorNumberOf(color))
        problems.push_back(
            Format("the color \"%s\" is not in the color table; it is kept as a custom color", color.c_str()));
    return problems;
}

namespace {
// Called with a value that is not empty, after the capitalizing. A registration number, date, sex,
// breed, color class or amount that does not read leaves what the entry already holds;
// ValueProblems has its own messages for several of these.
void ApplyCatField(EImportField field, const std::string& value, EDateOrder order, CCat& cat, bool& colorStated) {
    switch (field) {
        case EImportField::Submitted: {
            const CDate date = SourceDate(value, order);
            if (date.ok) cat.SetDateReceived(Format("%2.2d-%2.2d-%2.2d", date.month, date.day, date.year % 100));
            break;
        }
        case EImportField::CatName: cat.SetName(value); break;
        case EImportField::Registration: {
            const CRegistration reg = ParseRegistrationText(value);
            if (!reg.ok) break;
            // Prefix and serial are set only as a pair from one readable number, so the entry does
            // not end up with the prefix of one registration and the serial of another.
            cat.SetRegistrationPrefix(reg.prefix);
            cat.SetRegistrationSerial(reg.serial);
            break;
        }
        case EImportField::BirthDate: {
            const CDate date = SourceDate(value, order);
            if (!date.ok) break;
            cat.SetBirthMonth(date.month);
            cat.SetBirthDay(date.day);
            cat.SetBirthYear(date.year);
            break;
        }
        case EImportField::Sex: {
            ESex sex{};
            if (SexOf(value, sex)) cat.SetSex(sex);
            break;
        }
        case EImportField::Breed:
            if (const int breed = BreedNumberOf(value)) cat.SetBreed(breed);
            break;
        case EImportField::Color:
            if (const std::int32_t color = ColorNumberOf(value)) {
                // Only a color found in the table sets colorStated. The flag is not cleared in the
                // other branch and relies on starting as false.
                cat.SetColor(color);
                colorStated = true;
            } else {
                // The text is kept as the cat's own color. BuildEntry derives no color class for a
                // custom color, so the class then comes from the source or the record, or stays 0.
                cat.SetColor(kColorCustom);
                cat.SetCustomColor(value);
            }
            break;
        case EImportField::ColorClass:
            if (const std::uint16_t code = ParseClassCode(value)) cat.SetClassCode(code);
            break;
        case EImportField::Class: cat.SetCompetitiveClass(ClassOf(value)); break;
        case EImportField::EyeColor: cat.SetEyeColor(value); break;
        case EImportField::Sire: cat.SetSire(value); break;
        case EImportField::Dam: cat.SetDam(value); break;
        // Names are turned into the stored order here and back into the shown order by SourceName
        // and PersonName, so the comparison and the record may hold the same name in different
        // orders.
        case EImportField::Breeder: cat.SetBreeder(NameToStore(value)); break;
        case EImportField::Agent: cat.SetAgentName(NameToStore(value)); break;
        case EImportField::AgentPhone: {
            const CPhone phone = ParsePhone(value);
            cat.SetAgentAreaCode(phone.areaCode);
            cat.SetAgentPhone(phone.number);
            break;
        }
        case EImportField::BenchWith: cat.SetBenchWith(NameToStore(value)); break;
        case EImportField::Note: cat.SetNote(value); break;
        case EImportField::DoubleCage: cat.SetDoubleCage(IsYes(value)); break;
        case EImportField::SalesCage: cat.SetSalesCage(IsYes(value)); break;
        case EImportField::GroomingSpace: cat.SetGroomingSpace(IsYes(value)); break;
        case EImportField::EndOfRow: cat.SetEndOfRow(IsYes(value)); break;
        case EImportField::Signed: cat.SetSigned(IsYes(value)); break;
        case EImportField::EntryType: cat.SetFeeKind(FeeKindOf(value)); break;
        case EImportField::Paid: {
            CMoney amount;
            if (AmountOf(value, amount)) cat.SetPaid(amount);
            break;
        }
        case EImportField::ClubMember: cat.SetClub(IsYes(value)); break;
        case EImportField::EarlyBird: cat.SetEarlyBird(IsYes(value)); break;
        default: break;
    }
}

// A text as the form stores it when the clerk types it with Capitalize on.
std::string CapitalizedAsTyped(EImportField field, const std::string& text) {
    // Fields not listed keep the source's spelling, among them the cat's name, the state, the
    // postal code and the e-mail address.
    switch (field) {
        case EImportField::Sire:
        case EImportField::Dam: return Capitalize(text, TitleTable(), SireDamWords());
        case EImportField::Breeder:
        case EImportField::Owner:
        case EImportField::BenchWith: return Capitalize(text, {}, SuffixWords());
        case EImportField::Agent:
        case EImportField::City: return Capitalize(text);
        case EImportField::Street: {
            std::string street = Capitalize(text);
            // Capitalizing can leave "Po Box 12"; the three characters at the start are replaced
            // to give "PO Box 12". The blank in the pattern keeps a street such as "Pond Road" as
            // it is.
            if (street.rfind("Po ", 0) == 0) street.replace(0, 3, "PO ");
            return street;
        }
        default: return text;
    }
}

// Receives just the fields IsOwnerField names. A field listed there but not here would fall to the
// default and be dropped without a message.
void ApplyOwnerField(EImportField field, const std::string& value, CPerson& owner) {
    switch (field) {
        case EImportField::Owner: owner.SetName(NameToStore(value)); break;
        case EImportField::Street: owner.SetStreet(value); break;
        case EImportField::City: owner.SetCity(value); break;
        case EImportField::State: owner.SetState(value); break;
        case EImportField::PostalCode: owner.SetPostalCode(value); break;
        case EImportField::Phone: {
            const CPhone phone = ParsePhone(value);
            owner.SetAreaCode(phone.areaCode);
            owner.SetPhone(phone.number);
            break;
        }
        case EImportField::Email: owner.SetEmail(value); break;
        default: break;
    }
}
}  // namespace

CImportedEntry BuildEntry(const CStagedRow& row, EDateOrder order, const CCat* entry, bool inShow, const CPerson* owner,
                          const std::vector<CFieldComparison>& choices, const CClock& clock, bool capitalize,
                          std::vector<std::string>& problems) {
    CImportedEntry built;
    // Works on a copy, so the record passed in stays unchanged whatever the source's values do to
    // the built entry. Without a record the entry starts blank.
    built.entry = entry ? *entry : CCat(clock);
    built.entry.SetDatingClock(&clock);
    // Runs for a new entry as well as for a cat of the master data file. It has to come before the
    // fields are applied: today's date is only a starting value, which a readable submission date
    // from the source replaces in the loop below.
    if (!inShow) {
        // A cat of the master data file is a new entry of this show.
        built.entry.SetDateReceived(TodayText(clock));
        built.entry.SetExhibitorNumber(0);
        built.entry.SetCatalogNumber(0);
    }
    if (owner) {
        built.owner = *owner;
    } else {
        built.owner = CPerson(clock);
    }
    built.owner.SetDatingClock(&clock);
    // Tells whether the source's value goes into the record. An empty value never does, so it
    // cannot erase what the record holds. A field found in choices follows the clerk; one that is
    // not listed is taken if it has text. That second case matters for a master cat, whose
    // submission date CompareRow leaves out but which is still dated by the source.
    const auto takes = [&](EImportField field) {
        if (field == EImportField::Submitted && inShow) return false;
        for (const CFieldComparison& c : choices)
            if (c.field == field) return c.choice == EChoice::Source && !row.Value(field).empty();
        return !row.Value(field).empty();
    };
    // The order matters: the color class follows the sex, the color the breed.
    for (const CImportFieldInfo& info : ImportFields()) {
        if (!takes(info.field)) continue;
        // Capitalizing comes before the value is parsed or turned into stored order, so it sees a
        // name the way the source wrote it.
        const std::string value =
            capitalize ? CapitalizedAsTyped(info.field, row.Value(info.field)) : row.Value(info.field);
        if (IsOwnerField(info.field))
            ApplyOwnerField(info.field, value, built.owner);
        else
            ApplyCatField(info.field, value, order, built.entry, built.colorStated);
    }
    // A color class the source did not give follows from the breed and the
    // color, as the breed pick list gives it.
    if (built.entry.ClassCode() == 0 && built.entry.Breed() && built.entry.Color() &&
        built.entry.Color() != kColorCustom)
        built.entry.SetClassCode(Breeds().ClassForBreedAndColor(built.entry.Breed(), built.entry.Color()));
    // Done last because code and sex may come from different sides. If the record holds class 100
    // and the clerk took "Female" from the source, the entry gets 101.
    built.entry.SetClassCode(CodeWithSex(built.entry.ClassCode(), built.entry.Sex()));
    // The e-mailed entry is told by its confirmation going by e-mail when
    // the source gives an address.
    if (!entry && !built.owner.Email().empty()) built.entry.SetSendTo(ESendTo::Email);
    // Adds to the caller's list without clearing it. The messages also cover values the choices
    // left out, since the check reads the row and not the built entry.
    for (std::string& problem : ValueProblems(row, order)) problems.push_back(std::move(problem));
    return built;
}

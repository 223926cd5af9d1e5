/*
 * Turns the members of an entry and its owner into form text and back, driven by two constant
 * tables, one for text fields and one for yes-or-no marks. A lookup by field finds the row, whose
 * function pointers read or write the record, so a new field needs a row rather than new branches.
 * Typed text is meant to pass through TypedTextToStore before it reaches a row's store function.
 * The rest are rules over the same records: the entry fee of a box, money in both directions, and
 * the sex that goes with a class.
 */
#include "form/field_binding.h"

#include <cstdlib>

#include "form/rosk_field.h"
#include "model/breeds.h"
#include "model/capitalize.h"
#include "model/cat.h"
#include "model/fee_schedule.h"
#include "model/money.h"
#include "model/name_order.h"
#include "model/name_tables.h"
#include "model/person.h"
#include "model/region_table.h"
#include "model/show.h"
#include "platform/format.h"

namespace {
// Short names for the flags column of kRows; a row with 0 there sets none of them.
constexpr unsigned D = kFieldDisplayOnly;
constexpr unsigned U = kFieldUpperCase;
constexpr unsigned N = kFieldDigitsOnly;
constexpr unsigned M = kFieldMoney;

// strtol stops at the first character that is not part of a number, so "12a" gives 12, and an
// empty text gives 0 rather than an error.
int LeadingNumber(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// Pads with a zero: 7 reads "07", and a month or day of 0 reads "00", not blank.
std::string TwoDigits(int value) { return Format("%2.2d", value); }

// Zero stands for no area code and shows as an empty box; LeadingNumber turns the empty text back
// into 0 when it is stored.
std::string AreaCodeText(int areaCode) { return areaCode ? Format("%d", areaCode) : std::string(); }

// A street or city as Capitalize gives it, with a post office box spelt "PO".
std::string CapitalizedAddress(const std::string& text, bool street) {
    std::string result = Capitalize(text);
    // Only a "Po " at the very start is changed, and the space in the test keeps names such as
    // "Portland Ave" as they are. "Po Box 12" becomes "PO Box 12".
    if (street && result.rfind("Po ", 0) == 0) result.replace(0, 3, "PO ");
    return result;
}

// The number as the clerk types it: the prefix's four digits and class
// letter, a dash, the six digits of the serial.
std::string RegistrationText(const CCat& e) {
    const unsigned prefix = e.RegistrationPrefix();
    // The low 14 bits are the number that is printed. The bits above them are masked off here
    // only; ClassLetter below gets the whole value.
    const unsigned number = prefix & 0x3FFF;
    // Without a prefix the letter comes from the entry's class code instead.
    const char* letter = CBreeds::ClassLetter(static_cast<std::uint16_t>(prefix ? prefix : e.ClassCode()));
    // Prefix 892 with serial 1234 gives "0892", the letter, then "-001234". The serial is tested
    // first, so an entry with a serial but no prefix still shows, with "0000" in front.
    if (e.RegistrationSerial() != 0)
        return Format("%4.4u%s-%.6ld", number, letter, static_cast<long>(e.RegistrationSerial()));
    // A prefix alone ends in the dash, with the serial still to come. With neither number the
    // field is empty.
    if (prefix != 0) return Format("%4.4u%s-", number, letter);
    return {};
}

std::string ColorClassText(const CCat& e) {
    // Code 0 means no color class and shows as empty. Otherwise the number is split off as in
    // RegistrationText, and the letter of the class kind follows the class letter.
    const unsigned code = e.ClassCode();
    if (code == 0) return {};
    return Format("%4.4u%s%s", code & 0x3FFF, CBreeds::ClassLetter(static_cast<std::uint16_t>(code)),
                  e.ClassKindLetter());
}

// A two-digit year is of this century below 60, of the last one from 60.
void StoreBirthYear(CCat& e, const std::string& text) {
    const int typed = static_cast<std::int16_t>(LeadingNumber(text));
    // Typing the stored four-digit year again changes nothing and leaves the entry's modified mark
    // alone. A typed 0, which is also what an empty text gives, goes on whatever year is stored.
    if (typed == 0 || typed != e.BirthYear()) {
        int year = typed;
        // 60 gives 1900 + 60 = 1960 and stays there; 59 gives 1959, below the limit, and so
        // becomes 2059. 0 becomes 2000, and a value of 100 or more is kept as typed.
        if (year < 100) year = 1900 + year >= 1960 ? 1900 + year : 2000 + year;
        e.SetBirthYear(year);
        e.SetModified(true);
    }
}

// The region a new owner's area code gives, when the owner has none.
void StoreOwnerAreaCode(CPerson& o, const std::string& text) {
    // The area code must be set first, because the next line reads it back from the owner to find
    // the region. A region the owner already has is kept, even when the new area code belongs to
    // another one.
    o.SetAreaCode(LeadingNumber(text));
    if (o.Region() == 0) o.SetRegion(RegionFromAreaCode(o.AreaCode()));
}

using F = EFormField;
using E = CCat;
using P = CPerson;
using S = std::string;
using T = ETypedText;
// The record column of kRows. It has to agree with the row's functions: kCat rows read and write
// only the entry, kOwner rows only the owner.
constexpr EBoundTo kCat = EBoundTo::Entry;
constexpr EBoundTo kOwner = EBoundTo::Owner;
using Form = CEntryFormFields;

// Rows in field order.
const CFieldBinding kRows[] = {
    {F::Name,
     kCat,
     [](const E& e, const P&) { return S(e.Name()); },
     [](E& e, P&, const S& t) { e.SetName(t); },
     T::AsTyped,
     true,
     {35, U},
     &Form::name},
    {F::Registration,
     kCat,
     [](const E& e, const P&) { return RegistrationText(e); },
     nullptr,
     T::AsTyped,
     false,
     {15, U},
     &Form::registration},
    {F::BirthMonth,
     kCat,
     [](const E& e, const P&) { return TwoDigits(e.BirthMonth()); },
     [](E& e, P&, const S& t) { e.SetBirthMonth(LeadingNumber(t)); },
     T::AsTyped,
     true,
     {2, N},
     &Form::birthMonth},
    {F::BirthDay,
     kCat,
     [](const E& e, const P&) { return TwoDigits(e.BirthDay()); },
     [](E& e, P&, const S& t) { e.SetBirthDay(LeadingNumber(t)); },
     T::AsTyped,
     true,
     {2, N},
     &Form::birthDay},
    {F::BirthYear,
     kCat,
     [](const E& e, const P&) { return TwoDigits(e.BirthYear() % 100); },
     [](E& e, P&, const S& t) { StoreBirthYear(e, t); },
     T::AsTyped,
     true,
     {4, N},
     &Form::birthYear},
    {F::Sex, kCat, [](const E& e, const P&) { return S(e.SexName()); }, nullptr, T::AsTyped, true, {8, D}, &Form::sex},
    {F::EyeColor,
     kCat,
     [](const E& e, const P&) { return S(e.EyeColor()); },
     [](E& e, P&, const S& t) { e.SetEyeColor(t); },
     T::AsTyped,
     true,
     {15, 0},
     &Form::eyeColor},
    {F::ColorClass,
     kCat,
     [](const E& e, const P&) { return ColorClassText(e); },
     nullptr,
     T::AsTyped,
     false,
     {15, U},
     &Form::colorClass},
    {F::Breed,
     kCat,
     [](const E& e, const P&) { return S(Breeds().BreedName(e.Breed())); },
     nullptr,
     T::AsTyped,
     false,
     {6, D},
     &Form::breed},
    {F::Color,
     kCat,
     [](const E& e, const P&) { return e.ColorName(); },
     nullptr,
     T::AsTyped,
     false,
     {6, D},
     &Form::color},
    {F::Sire,
     kCat,
     [](const E& e, const P&) { return S(e.Sire()); },
     [](E& e, P&, const S& t) { e.SetSire(t); },
     T::SireOrDam,
     true,
     {50, 0},
     &Form::sire},
    {F::Dam,
     kCat,
     [](const E& e, const P&) { return S(e.Dam()); },
     [](E& e, P&, const S& t) { e.SetDam(t); },
     T::SireOrDam,
     true,
     {50, 0},
     &Form::dam},
    {F::Breeder,
     kCat,
     [](const E& e, const P&) { return ToFirstLast(e.Breeder()); },
     [](E& e, P&, const S& t) { e.SetBreeder(NameToStore(t)); },
     T::PersonName,
     true,
     {40, 0},
     &Form::breeder},
    {F::OwnerEmail,
     kOwner,
     [](const E&, const P& o) { return S(o.Email()); },
     [](E&, P& o, const S& t) { o.SetEmail(t); },
     T::AsTyped,
     true,
     {50, 0},
     &Form::ownerEmail},
    {F::Owner,
     kOwner,
     [](const E&, const P& o) { return ToFirstLast(o.Name()); },
     [](E&, P& o, const S& t) { o.SetName(NameToStore(t)); },
     T::PersonName,
     true,
     {40, 0},
     &Form::owner},
    {F::OwnerAreaCode,
     kOwner,
     [](const E&, const P& o) { return AreaCodeText(o.AreaCode()); },
     [](E&, P& o, const S& t) { StoreOwnerAreaCode(o, t); },
     T::AsTyped,
     true,
     {3, N},
     &Form::ownerAreaCode},
    {F::OwnerPhone,
     kOwner,
     [](const E&, const P& o) { return S(o.Phone()); },
     [](E&, P& o, const S& t) { o.SetPhone(t); },
     T::OwnerPhone,
     true,
     {11, U},
     &Form::ownerPhone},
    {F::OwnerStreet,
     kOwner,
     [](const E&, const P& o) { return S(o.Street()); },
     [](E&, P& o, const S& t) { o.SetStreet(t); },
     T::Street,
     true,
     {50, 0},
     &Form::ownerStreet},
    {F::OwnerCity,
     kOwner,
     [](const E&, const P& o) { return S(o.City()); },
     [](E&, P& o, const S& t) { o.SetCity(t); },
     T::City,
     true,
     {40, 0},
     &Form::ownerCity},
    {F::OwnerState,
     kOwner,
     [](const E&, const P& o) { return S(o.State()); },
     [](E&, P& o, const S& t) { o.SetState(t); },
     T::AsTyped,
     true,
     {3, U},
     &Form::ownerState},
    {F::OwnerPostalCode,
     kOwner,
     [](const E&, const P& o) { return S(o.PostalCode()); },
     [](E&, P& o, const S& t) { o.SetPostalCode(t); },
     T::AsTyped,
     true,
     {20, 0},
     &Form::ownerPostalCode},
    {F::Agent,
     kCat,
     [](const E& e, const P&) { return ToFirstLast(e.AgentName()); },
     [](E& e, P&, const S& t) { e.SetAgentName(NameToStore(t)); },
     T::AgentName,
     true,
     {40, 0},
     &Form::agent},
    {F::AgentAreaCode,
     kCat,
     [](const E& e, const P&) { return AreaCodeText(e.AgentAreaCode()); },
     [](E& e, P&, const S& t) { e.SetAgentAreaCode(LeadingNumber(t)); },
     T::AsTyped,
     true,
     {3, N},
     &Form::agentAreaCode},
    {F::AgentPhone,
     kCat,
     [](const E& e, const P&) { return S(e.AgentPhone()); },
     [](E& e, P&, const S& t) { e.SetAgentPhone(t); },
     T::AsTyped,
     true,
     {15, U},
     &Form::agentPhone},
    {F::AgentStreet,
     kCat,
     [](const E& e, const P&) { return S(e.AgentStreet()); },
     [](E& e, P&, const S& t) { e.SetAgentStreet(t); },
     T::Street,
     true,
     {50, 0},
     &Form::agentStreet},
    {F::AgentCity,
     kCat,
     [](const E& e, const P&) { return S(e.AgentCity()); },
     [](E& e, P&, const S& t) { e.SetAgentCity(t); },
     T::City,
     true,
     {40, 0},
     &Form::agentCity},
    {F::AgentState,
     kCat,
     [](const E& e, const P&) { return S(e.AgentState()); },
     [](E& e, P&, const S& t) { e.SetAgentState(t); },
     T::AsTyped,
     true,
     {2, U},
     &Form::agentState},
    {F::AgentPostalCode,
     kCat,
     [](const E& e, const P&) { return S(e.AgentPostalCode()); },
     [](E& e, P&, const S& t) { e.SetAgentPostalCode(t); },
     T::AsTyped,
     true,
     {10, U},
     &Form::agentPostalCode},
    {F::BenchWith,
     kCat,
     [](const E& e, const P&) { return ToFirstLast(e.BenchWith()); },
     [](E& e, P&, const S& t) { e.SetBenchWith(NameToStore(t)); },
     T::PersonName,
     true,
     {40, 0},
     &Form::benchWith},
    {F::Note,
     kCat,
     [](const E& e, const P&) { return S(e.Note()); },
     [](E& e, P&, const S& t) { e.SetNote(t); },
     T::AsTyped,
     true,
     {45, 0},
     nullptr},
    {F::Paid,
     kCat,
     [](const E& e, const P&) { return MoneyText(e.Paid()); },
     [](E& e, P&, const S& t) { e.SetPaid(TypedAmount(t)); },
     T::AsTyped,
     true,
     {7, M},
     nullptr},
    {F::Due,
     kCat,
     [](const E& e, const P&) { return MoneyText(e.Due()); },
     [](E& e, P&, const S& t) { e.SetDue(TypedAmount(t)); },
     T::AsTyped,
     true,
     {7, M},
     nullptr},
};

// The order of the rows is the order in which the form loads the marks. The lambdas capture
// nothing, which lets them convert to the plain function pointers of CMarkBinding. Club and
// EarlyBird are the discounts: their fee is looked up like the others, and the flag makes
// CFeeMarks::MarkFee return it negated. Signed has no mark text of its own, and like EndOfRing,
// Medical and SecurityCage it carries no fee.
const CMarkBinding kMarks[] = {
    {F::DoubleCage, [](const E& e) { return e.DoubleCage(); }, [](E& e, bool on) { e.SetDoubleCage(on); }, "XXX",
     kFeeDoubleCage, false, &Form::doubleCage},
    {F::SalesCage, [](const E& e) { return e.SalesCage(); }, [](E& e, bool on) { e.SetSalesCage(on); }, "XXX",
     kFeeSalesCage, false, &Form::salesCage},
    {F::GroomingSpace, [](const E& e) { return e.GroomingSpace(); }, [](E& e, bool on) { e.SetGroomingSpace(on); },
     "XXX", kFeeGroomingSpace, false, &Form::groomingSpace},
    {F::EndOfRow, [](const E& e) { return e.EndOfRow(); }, [](E& e, bool on) { e.SetEndOfRow(on); }, "XXX",
     kFeeEndOfRow, false, &Form::endOfRow},
    {F::Signed, [](const E& e) { return e.Signed(); }, [](E& e, bool on) { e.SetSigned(on); }, nullptr, kNoMarkFee,
     false, nullptr},
    {F::Club, [](const E& e) { return e.Club(); }, [](E& e, bool on) { e.SetClub(on); }, "x", kFeeClubDiscount, true,
     nullptr},
    {F::EarlyBird, [](const E& e) { return e.EarlyBird(); }, [](E& e, bool on) { e.SetEarlyBird(on); }, "x",
     kFeeEarlyBirdDiscount, true, nullptr},
    {F::Emailed, [](const E& e) { return e.Email(); }, [](E& e, bool on) { e.SetEmail(on); }, "x", kFeeEmail, false,
     nullptr},
    {F::EndOfRing, [](const E& e) { return e.EndOfRing(); }, [](E& e, bool on) { e.SetEndOfRing(on); }, "x", kNoMarkFee,
     false, nullptr},
    {F::Faxed, [](const E& e) { return e.Faxed(); }, [](E& e, bool on) { e.SetFaxed(on); }, "x", kFeeFax, false,
     nullptr},
    {F::Medical, [](const E& e) { return e.Medical(); }, [](E& e, bool on) { e.SetMedical(on); }, "x", kNoMarkFee,
     false, nullptr},
    {F::SecurityCage, [](const E& e) { return e.SecurityCage(); }, [](E& e, bool on) { e.SetSecurityCage(on); }, "x",
     kNoMarkFee, false, &Form::securityCage},
    {F::Substitution, [](const E& e) { return e.Substitution(); }, [](E& e, bool on) { e.SetSubstitution(on); }, "x",
     kFeeSubstitution, false, nullptr},
};
}  // namespace

// With the matching end, this lets kFieldBindings be used in a range-based for while the table
// itself stays private to this source.
const CFieldBinding* FieldBindingsBegin() { return std::begin(kRows); }
const CFieldBinding* FieldBindingsEnd() { return std::end(kRows); }

// Searches the rows from the top and returns the first match. Fields that live in kMarks, such as
// DoubleCage, have no row here and give nullptr, so callers must test the result. The pointer is
// to a static row and stays valid for the whole run.
const CFieldBinding* FieldBindingOf(EFormField field) {
    for (const CFieldBinding& row : kRows)
        if (row.field == field) return &row;
    return nullptr;
}

// The same arrangement for kMarkBindings.
const CMarkBinding* MarkBindingsBegin() { return std::begin(kMarks); }
const CMarkBinding* MarkBindingsEnd() { return std::end(kMarks); }

// The counterpart for marks: a text field such as Name gives nullptr here, which MarkFee treats as
// no fee.
const CMarkBinding* MarkBindingOf(EFormField field) {
    for (const CMarkBinding& row : kMarks)
        if (row.field == field) return &row;
    return nullptr;
}

// All three fees are read up front because the boxes fall back on one another when a fee is zero.
CMoney EntryFeeOf(const CShow& show, EFormField box) {
    const CMoney first = show.Fee(kFeeFirstEntry);
    const CMoney second = show.Fee(kFeeSecondEntry);
    const CMoney additional = show.Fee(kFeeAdditionalEntry);
    switch (box) {
        case EFormField::FeeFirst: return first;
        // With fees of 50 for the first, none for the second and 40 for an additional entry, this
        // box costs 40; with no additional fee either, it costs 50.
        case EFormField::FeeSecond: return !second.IsZero() ? second : !additional.IsZero() ? additional : first;
        case EFormField::FeeAdditional: return !additional.IsZero() ? additional : first;
        // There is no fallback here: a show without this fee gives zero, and CFeeMarks::KindChange
        // then reports no change at all.
        case EFormField::FeeHhp: return show.Fee(kFeeHhpEntry);
        // Every field not named above gets the special fee, even one that is no fee box, so
        // callers must pass only fee kind boxes.
        default: return show.Fee(kFeeSpecialEntry);
    }
}

// With capitalize off, the text is stored as typed except for OwnerPhone, whose clean-up does not
// look at the setting.
std::string TypedTextToStore(ETypedText typed, const std::string& text, bool capitalize) {
    switch (typed) {
        case ETypedText::AsTyped: return text;
        // The kinds differ in the word tables handed to Capitalize: titles and sire and dam words
        // here, only name suffixes for a person, none for an agent.
        case ETypedText::SireOrDam: return capitalize ? Capitalize(text, TitleTable(), SireDamWords()) : text;
        case ETypedText::PersonName: return capitalize ? Capitalize(text, {}, SuffixWords()) : text;
        case ETypedText::AgentName: return capitalize ? Capitalize(text) : text;
        case ETypedText::Street: return capitalize ? CapitalizedAddress(text, true) : text;
        case ETypedText::City: return capitalize ? CapitalizedAddress(text, false) : text;
        // The dots are replaced before the first character is tested, so a leading dot goes too:
        // ".555.1234" becomes "-555-1234" and then "555-1234". Just one leading character is taken
        // away.
        case ETypedText::OwnerPhone: {
            std::string phone = text;
            for (char& c : phone)
                if (c == '.') c = '-';
            if (!phone.empty() && (phone[0] == '-' || phone[0] == ' ')) phone.erase(0, 1);
            return phone;
        }
    }
    // Every enumerator returns inside the switch; this covers a value outside the enumeration and
    // gives the text back as typed.
    return text;
}

// Marks have no row in kRows, so asking for one gives an empty text, not its "x".
std::string ShownText(EFormField field, const CCat& entry, const CPerson& owner) {
    const CFieldBinding* row = FieldBindingOf(field);
    return row ? row->shown(entry, owner) : std::string();
}

CMoney TypedAmount(const std::string& text) {
    const char* start = text.c_str();
    // Only a "$" in the very first position is skipped. strtod then reads as far as the number
    // goes, so "$12.50" gives 12.5, and an empty text gives zero.
    if (*start == '$') ++start;
    return CMoney::FromAmount(static_cast<float>(std::strtod(start, nullptr)));
}

// Zero reads "$0.00". The minus sign of a negative amount comes after the dollar sign, as in
// "$-5.00", a form TypedAmount reads back.
std::string MoneyText(const CMoney& amount) { return Format("$%3.2f", amount.Dollars()); }

// Compares the whole value, so a prefix with bits set above the 14-bit number does not match.
bool IsHouseholdPetPrefix(unsigned prefix) { return prefix == 892 || prefix == 893; }

namespace {
// Expects the class EffectiveClass gives, as SexForClass passes it.
bool IsPremiershipClass(EClass competitiveClass) {
    return competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier ||
           competitiveClass == EClass::GrandPremier || competitiveClass == EClass::AovPrem;
}
}  // namespace

ESex SexForClass(const CCat& entry) {
    // The lowest bit of the class code tells the two sexes apart, and the altered form of each
    // lies two higher in ESex. An even code gives 0, or 2 when altered; an odd one gives 1 or 3.
    // The order of the ESex enumerators must keep to this.
    const int p = entry.ClassCode() & 1;
    const int altered = p + 2;
    const EClass cls = entry.EffectiveClass();
    int sex = p;
    if (cls == EClass::Hhp)
        sex = entry.Sex() == ESex::Male ? altered : static_cast<int>(entry.Sex());
    else if (IsPremiershipClass(cls))
        sex = altered;
    return static_cast<ESex>(sex);
}

// It is the serial that fixes the sex; an entry with just a prefix can still be changed.
bool IsSexFixed(const CCat& entry) { return entry.EffectiveClass() != EClass::Hhp && entry.RegistrationSerial() != 0; }

bool CanChooseSex(const CCat& entry, int sex) {
    // Class codes 0 to 2 are refused, so an entry without a color class has no choice of sex.
    // Choosing the sex already set is refused too.
    return entry.ClassCode() >= 3 && sex != static_cast<int>(entry.Sex()) && !IsSexFixed(entry);
}

bool AsksToCompareColorClass(const CCat& entry) {
    constexpr std::int32_t kAovColor = 99;
    // Looks at the class code's default color, not at the color of the entry itself, so entries
    // with the same class code get the same answer.
    return Breeds().DefaultColorOf(entry.ClassCode()) == kAovColor;
}

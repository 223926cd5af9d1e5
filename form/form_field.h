#pragma once
// The fields of the entry form by name. The numbers are the form's own:
// the layout, the help topics (base + number), the keys scripts' {click N}
// and the --fields output address the fields by them, so they never change.
#include <cstdint>

#include "model/cat.h"

enum class EFormField : int {
    // No field; Unknown is what no choice equals, so the next one is shown.
    Unknown = -1,
    None = 0,
    // The cat.
    Name = 1,
    Registration = 2,
    BirthMonth = 3,
    BirthDay = 4,
    BirthYear = 5,
    Sex = 6,
    EyeColor = 7,
    ColorClass = 8,
    Breed = 9,
    Color = 10,
    Sire = 11,
    Dam = 12,
    Breeder = 13,
    // The owner.
    OwnerEmail = 14,
    Owner = 15,
    OwnerAreaCode = 16,
    OwnerPhone = 17,
    OwnerStreet = 18,
    OwnerCity = 19,
    OwnerState = 20,
    OwnerPostalCode = 21,
    // The agent.
    Agent = 22,
    AgentAreaCode = 23,
    AgentPhone = 24,
    AgentStreet = 25,
    AgentCity = 26,
    AgentState = 27,
    AgentPostalCode = 28,
    BenchWith = 29,
    // The special requests and the signature.
    DoubleCage = 30,
    SalesCage = 31,
    GroomingSpace = 32,
    EndOfRow = 33,
    Signed = 34,
    // The region circles, regions 1 to 9.
    RegionNorthAtlantic = 35,
    RegionNorthWest = 36,
    RegionGulfShore = 37,
    RegionGreatLakes = 38,
    RegionSouthWest = 39,
    RegionMidWest = 40,
    RegionSouthern = 41,
    RegionJapan = 42,
    RegionInternational = 43,
    // Where the confirmation goes.
    SendToOwner = 44,
    SendToAgent = 45,
    SendToEmail = 46,
    // The class boxes, one a class in the order of EClass. An AOV kitten
    // has no box of its own (it is marked Kitten): its number is no field.
    ClassKitten = 47,
    ClassHhp = 48,
    ClassProvisional = 49,
    ClassMiscellaneous = 50,
    ClassExhibition = 51,
    ClassOpenChamp = 52,
    ClassChampion = 53,
    ClassGrandChampion = 54,
    ClassOpenPrem = 55,
    ClassPremier = 56,
    ClassGrandPremier = 57,
    ClassAovPrem = 58,
    ClassAovChamp = 59,
    ClassAovKitten = 60,
    ClassNoviceChamp = 61,
    Note = 62,
    // The buttons.
    ClearButton = 63,
    SaveButton = 64,
    ConfirmButton = 65,
    PrintButton = 66,
    CatsButton = 67,
    OwnersButton = 68,
    // The panel's show counts (counter 0 to 17) and the show's money.
    CountLhKittens = 69,
    CountShKittens = 70,
    CountProvisional = 71,
    CountMiscellaneous = 72,
    CountLhChampionship = 73,
    CountShChampionship = 74,
    CountLhPremiership = 75,
    CountShPremiership = 76,
    CountHouseholdPets = 77,
    CountExhibition = 78,
    CountTotal = 79,
    CountAbKittens = 80,
    CountLhChampions = 81,
    CountShChampions = 82,
    CountAbChampionship = 83,
    CountLhPremiers = 84,
    CountShPremiers = 85,
    CountAbPremiership = 86,
    TotalPaid = 87,
    TotalDue = 88,
    // The fee marks: the entry's fee kind, one box a kind of EFeeKind from
    // First, then the toggles.
    FeeFirst = 89,
    FeeSecond = 90,
    FeeAdditional = 91,
    FeeHhp = 92,
    FeeSpecial = 93,
    Club = 94,
    EarlyBird = 95,
    Emailed = 96,
    EndOfRing = 97,
    Faxed = 98,
    Medical = 99,
    SecurityCage = 100,
    Substitution = 101,
    // The entry's money and the confirm list's.
    Paid = 102,
    Due = 103,
    ConfirmCount = 104,
    ConfirmPaid = 105,
    ConfirmDue = 106,
    // Not fields: the class choice "no class" and the fee kind "none".
    NoClass = 108,
    NoFee = 109,
};

inline constexpr EFormField kFirstFormField = EFormField::Name;
inline constexpr EFormField kLastFormField = EFormField::ConfirmDue;

constexpr int FieldNumber(EFormField field) { return static_cast<int>(field); }
constexpr EFormField FormField(int number) { return static_cast<EFormField>(number); }

// The field count places after another.
constexpr EFormField FieldAfter(EFormField field, int count) { return FormField(FieldNumber(field) + count); }

constexpr bool IsWithin(EFormField field, EFormField first, EFormField last) {
    return FieldNumber(field) >= FieldNumber(first) && FieldNumber(field) <= FieldNumber(last);
}

// The fields first to last, in the order of their numbers.
class CFieldRange {
public:
    constexpr CFieldRange(EFormField first, EFormField last) : m_first(first), m_last(last) {}
    struct CIterator {
        int number;
        constexpr EFormField operator*() const { return FormField(number); }
        constexpr CIterator& operator++() {
            ++number;
            return *this;
        }
        constexpr bool operator!=(const CIterator& other) const { return number != other.number; }
    };
    constexpr CIterator begin() const { return {FieldNumber(m_first)}; }
    constexpr CIterator end() const { return {FieldNumber(m_last) + 1}; }
    constexpr EFormField First() const { return m_first; }
    constexpr EFormField Last() const { return m_last; }

private:
    EFormField m_first, m_last;
};

inline constexpr CFieldRange kCatFields{EFormField::Name, EFormField::Signed};
inline constexpr CFieldRange kOwnerFields{EFormField::OwnerEmail, EFormField::OwnerPostalCode};
inline constexpr CFieldRange kAgentFields{EFormField::Agent, EFormField::AgentPostalCode};
inline constexpr CFieldRange kRequestMarks{EFormField::DoubleCage, EFormField::Signed};
inline constexpr CFieldRange kRegionCircles{EFormField::RegionNorthAtlantic, EFormField::RegionInternational};
inline constexpr CFieldRange kSendToBoxes{EFormField::SendToOwner, EFormField::SendToEmail};
inline constexpr CFieldRange kClassBoxes{EFormField::ClassKitten, EFormField::ClassNoviceChamp};
inline constexpr CFieldRange kButtons{EFormField::ClearButton, EFormField::OwnersButton};
inline constexpr CFieldRange kShowCounts{EFormField::CountLhKittens, EFormField::CountAbPremiership};
inline constexpr CFieldRange kPanelValues{EFormField::CountLhKittens, EFormField::TotalDue};
inline constexpr CFieldRange kFeeKindBoxes{EFormField::FeeFirst, EFormField::FeeSpecial};
inline constexpr CFieldRange kFeeMarks{EFormField::FeeFirst, EFormField::Substitution};
inline constexpr CFieldRange kFeeToggles{EFormField::Club, EFormField::Substitution};
inline constexpr CFieldRange kMoneyFields{EFormField::Paid, EFormField::ConfirmDue};
// The gray fields of the panel below the buttons' column: the note, the
// buttons and the show's counts and money.
inline constexpr CFieldRange kPanelFields{EFormField::Note, EFormField::TotalDue};

// A field the form has: the AOV kitten's class number is none.
constexpr bool IsFormField(EFormField field) {
    return IsWithin(field, kFirstFormField, kLastFormField) && field != EFormField::ClassAovKitten;
}

constexpr bool IsIn(EFormField field, const CFieldRange& range) { return IsWithin(field, range.First(), range.Last()); }

// The circle of a region (1 to 9); region 0 has none.
constexpr EFormField RegionCircle(int region) {
    return region == 0 ? EFormField::None : FieldAfter(EFormField::RegionNorthAtlantic, region - 1);
}
// The region of a circle, 0 for None.
constexpr int RegionOf(EFormField circle) {
    return circle == EFormField::None ? 0 : FieldNumber(circle) - FieldNumber(EFormField::RegionNorthAtlantic) + 1;
}

// The box of a class as the class boxes show it, NoClass for none.
constexpr EFormField ClassBox(EClass competitiveClass) {
    if (competitiveClass == EClass::None) return EFormField::NoClass;
    if (competitiveClass == EClass::AovKitten) return EFormField::ClassKitten;
    return FieldAfter(EFormField::ClassKitten, static_cast<int>(competitiveClass) - 1);
}
// The class a box (or NoClass) stands for.
constexpr EClass ClassOf(EFormField box) {
    return IsIn(box, kClassBoxes) ? static_cast<EClass>(FieldNumber(box) - FieldNumber(EFormField::ClassKitten) + 1)
                                  : EClass::None;
}

constexpr EFormField SendToBox(ESendTo sendTo) { return FieldAfter(EFormField::SendToOwner, static_cast<int>(sendTo)); }
constexpr ESendTo SendToOf(EFormField box) {
    return static_cast<ESendTo>(FieldNumber(box) - FieldNumber(EFormField::SendToOwner));
}

// The box of a fee kind, None for EFeeKind::None or a kind without one.
constexpr EFormField FeeKindBox(EFeeKind kind) {
    const int n = static_cast<int>(kind);
    return n >= 1 && n <= 5 ? FieldAfter(EFormField::FeeFirst, n - 1) : EFormField::None;
}
constexpr EFeeKind FeeKindOf(EFormField box) {
    return static_cast<EFeeKind>(FieldNumber(box) - FieldNumber(EFormField::FeeFirst) + 1);
}

// The panel field of show counter n (0 to 17), and the other way round.
constexpr EFormField CountField(int counter) { return FieldAfter(EFormField::CountLhKittens, counter); }
constexpr int CounterOf(EFormField field) { return FieldNumber(field) - FieldNumber(EFormField::CountLhKittens); }

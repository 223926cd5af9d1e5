/*
 * Turns an entry's stored numbers into the class, sex, color and region texts that menus and
 * reports show, and keeps its modified flag and date of change in step with edits. Setters end in
 * Touch, which passes on to SetModified unless a load scope is open. The class texts go through
 * EffectiveClass first, so an out-of-range or AOV class is settled before a table is indexed.
 */
#include "model/cat.h"

#include <iterator>

#include "model/breeds.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/registration_number.h"
#include "platform/clock.h"

namespace {

struct CClassText {
    const char* menuText;
    const char* kindLetter;
    const char* abbreviation;
};

// The row number is the class number, so rows must stay in EClass order. " CH" and " PR" carry a
// blank to fill three characters like the others.
constexpr CClassText kClassTexts[] = {
    {"", "", ""},
    {"&Kitten", "K", "KIT"},
    {"&HHP", "", "HHP"},
    {"&Provisional", "", "PROV"},
    {"&Miscellaneous", "", "MISC"},
    {"&Exhibition", "", "EXH"},
    {"&Open (champ)", "", "OPN"},
    {"&Champion", "", " CH"},
    {"&Grand Champion", "", "GRC"},
    {"&Open (prem)", "P", "OPN"},
    {"&Premier", "P", " PR"},
    {"&Grand Premier", "P", "GRP"},
    {"&AOV (Prem.)", "P", "AOV"},
    {"&AOV (Champ.)", "", "AOV"},
    {"", "K", "AOV"},
    {"&Novice (champ)", "", "NOV"},
};
// Catches a missing or extra row, but not two rows swapped.
static_assert(std::size(kClassTexts) == kClassCount);

// Reports of a show with one ring call the exhibition class by this name.
constexpr const char* kJudgingAbbreviation = "JRS";

constexpr const char* kRegionTexts[] = {
    "",
    "&1 North Atlantic",
    "&2 North West",
    "&3 Gulf Shore",
    "&4 Great Lakes",
    "&5 South West",
    "&6 Mid West",
    "&7 Southern",
    "&8 Japan",
    "&International",
};

constexpr const char* kSexNames[] = {"Male", "Female", "Neuter", "Spay"};

constexpr std::int32_t kColorAov = 99;

// Bit 0 alone decides: 1 and 3 (Female, Spay) are female, 0 and 2 are not.
bool IsFemale(int sex) { return (sex & 1) != 0; }

// Upper case in the single-byte character set: ASCII and the Latin-1 letters.
char UpperByte(char c) {
    // Plain char may be signed, which would make the accented letters negative and fail the range
    // test.
    const unsigned char byte = static_cast<unsigned char>(c);
    // 0xF7 is the division sign, not a letter; 0xE9 becomes 0xC9.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    return c;
}

}  // namespace

CCat::CCat(const CClock& clock) : m_clock(&clock) {
    // Read once so both dates agree. Setting them directly in the pack leaves a new entry
    // unmodified.
    const std::string today = TodayText(clock);
    m_texts.Set(kTextDateReceived, today);
    m_texts.Set(kTextDateChanged, today);
}

// Without the leading "::" this would call itself without end.
std::uint16_t CCat::ParseClassCode(std::string_view text, std::size_t* next) { return ::ParseClassCode(text, next); }

void CCat::Touch() {
    if (!m_loading) SetModified(true);
}

void CCat::SetModified(bool value) {
    m_modified = value ? 1 : 0;
    // Written straight to the pack: ChangeText would call Touch, which leads back here.
    if (value && m_clock) m_texts.Set(kTextDateChanged, TodayText(*m_clock));
}

CCat::CTexts CCat::Texts() const {
    CTextRef all[kTextCount];
    m_texts.GetAll(all);
    // Filled by position, so the order must match the members of CTexts; all are views, and a swap
    // would still compile.
    return {all[kTextName],         all[kTextSire],        all[kTextDam],        all[kTextBreeder],
            all[kTextDateReceived], all[kTextDateChanged], all[kTextEyeColor],   all[kTextCustomColor],
            all[kTextBenchWith],    all[kTextNote],        all[kTextAgentName],  all[kTextAgentPhone],
            all[kTextAgentStreet],  all[kTextAgentCity],   all[kTextAgentState], all[kTextAgentPostalCode]};
}

void CCat::SetTexts(const CTexts& texts) {
    // A field not filled below would be stored as empty, so a new text needs a line both here and
    // in Texts.
    std::string_view all[kTextCount];
    all[kTextName] = texts.name;
    all[kTextSire] = texts.sire;
    all[kTextDam] = texts.dam;
    all[kTextBreeder] = texts.breeder;
    all[kTextDateReceived] = texts.dateReceived;
    all[kTextDateChanged] = texts.dateChanged;
    all[kTextEyeColor] = texts.eyeColor;
    all[kTextCustomColor] = texts.customColor;
    all[kTextBenchWith] = texts.benchWith;
    all[kTextNote] = texts.note;
    all[kTextAgentName] = texts.agentName;
    all[kTextAgentPhone] = texts.agentPhone;
    all[kTextAgentStreet] = texts.agentStreet;
    all[kTextAgentCity] = texts.agentCity;
    all[kTextAgentState] = texts.agentState;
    all[kTextAgentPostalCode] = texts.agentPostalCode;
    m_texts.Assign(all);
}

void CCat::SetName(std::string_view value) {
    m_texts.Set(kTextName, value);
    Touch();
}

EClass CCat::EffectiveClass() const {
    const int stored = m_competitiveClass;
    // Both limits matter: callers use the result as an index into kClassTexts without checking
    // again.
    if (stored <= 0 || stored >= kClassCount) return EClass::None;
    const auto competitiveClass = static_cast<EClass>(stored);
    // The test looks at the default color of the class code, not at the entry's own color. With
    // such a code Champion becomes AovChamp; a result that is already an AOV class comes back
    // unchanged, so normalising twice is harmless.
    if (m_classCode == 0 || competitiveClass > EClass::AovChamp || Breeds().DefaultColorOf(m_classCode) != kColorAov) {
        return competitiveClass;
    }
    switch (competitiveClass) {
        case EClass::Kitten: return EClass::AovKitten;
        case EClass::OpenChamp:
        case EClass::Champion:
        case EClass::GrandChampion: return EClass::AovChamp;
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier: return EClass::AovPrem;
        default: return competitiveClass;
    }
}

const char* CCat::ClassKindLetter() const { return kClassTexts[static_cast<int>(EffectiveClass())].kindLetter; }

const char* CCat::ClassAbbreviation(EClass competitiveClass, int alternate) {
    const int number = static_cast<int>(competitiveClass);
    if (competitiveClass == EClass::Exhibition && alternate == 1) return kJudgingAbbreviation;
    // The table's row after the last class.
    if (number == kClassCount) return kJudgingAbbreviation;
    if (number < 0 || number >= kClassCount) return "";
    return kClassTexts[number].abbreviation;
}

const char* CCat::ClassMenuText(EClass competitiveClass) {
    const int number = static_cast<int>(competitiveClass);
    if (number < 0 || number >= kClassCount) return "";
    return kClassTexts[number].menuText;
}

const char* CCat::RegionMenuText(int region) {
    if (region < 0 || region >= static_cast<int>(std::size(kRegionTexts))) return "";
    return kRegionTexts[region];
}

const char* CCat::SexName() const {
    if (m_sex < 0 || m_sex >= static_cast<int>(std::size(kSexNames))) return "";
    return kSexNames[m_sex];
}

const char* CCat::SexNameByClass() const {
    const EClass competitiveClass = EffectiveClass();
    // An empty kind letter reads as the terminating zero, so [0] is valid for every row. Household
    // pets have no "P" and need their own test.
    const bool altered =
        kClassTexts[static_cast<int>(competitiveClass)].kindLetter[0] == 'P' || competitiveClass == EClass::Hhp;
    // Only the female bit of the stored sex is kept: a Male in Premier prints "Neuter", a Spay in
    // Champion prints "Female".
    const ESex named =
        altered ? (IsFemale(m_sex) ? ESex::Spay : ESex::Neuter) : (IsFemale(m_sex) ? ESex::Female : ESex::Male);
    return kSexNames[static_cast<int>(named)];
}

std::string CCat::ColorName(bool upperCase) const {
    std::string name = m_color == kColorCustom ? std::string(CustomColor()) : Colors().GetColorName(m_color);
    if (!upperCase) return name;
    for (char& c : name) c = UpperByte(c);
    // Restores the small "c" that upper-casing removed, at the first "MC" found.
    const std::size_t mc = name.find("MC");
    if (mc != std::string::npos) name[mc + 1] = 'c';
    return name;
}

std::string CCat::RegistrationNumberText() const {
    return ::RegistrationNumberText(m_registrationPrefix, m_registrationSerial, m_classCode);
}

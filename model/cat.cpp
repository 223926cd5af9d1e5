#include "model/cat.h"

#include <iterator>

#include "model/breeds.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/registration_number.h"
#include "platform/clock.h"

namespace {

struct SClassText {
    const char* menuText;
    const char* kindLetter;
    const char* abbreviation;
};

constexpr SClassText kClassTexts[] = {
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
static_assert(std::size(kClassTexts) == kLastClass + 1);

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

bool IsFemale(int sex) { return (sex & 1) != 0; }

// Upper case in the single-byte character set: ASCII and the Latin-1 letters.
char UpperByte(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        return static_cast<char>(byte - 0x20);
    }
    return c;
}

}  // namespace

CCat::CCat() {
    const std::string today = TodayText();
    m_texts.Set(kTextDateReceived, today);
    m_texts.Set(kTextDateChanged, today);
}

std::uint16_t CCat::ParseClassCode(std::string_view text, std::size_t* next) { return ::ParseClassCode(text, next); }

void CCat::Touch() {
    if (!m_loading) SetModified(true);
}

void CCat::SetModified(bool value) {
    m_modified = value ? 1 : 0;
    if (value) m_texts.Set(kTextDateChanged, TodayText());
}

void CCat::SetName(std::string_view value) {
    m_texts.Set(kTextName, value);
    Touch();
}

int CCat::EffectiveClass() {
    if (m_competitiveClass <= kClassNone || m_competitiveClass > kLastClass) {
        m_competitiveClass = kClassNone;
    } else if (m_classCode != 0 && m_competitiveClass <= kClassAovChamp &&
               Breeds().DefaultColorOf(m_classCode) == kColorAov) {
        switch (m_competitiveClass) {
            case kClassKitten: m_competitiveClass = kClassAovKitten; break;
            case kClassOpenChamp:
            case kClassChampion:
            case kClassGrandChampion: m_competitiveClass = kClassAovChamp; break;
            case kClassOpenPrem:
            case kClassPremier:
            case kClassGrandPremier: m_competitiveClass = kClassAovPrem; break;
            default: break;
        }
    }
    return m_competitiveClass;
}

const char* CCat::ClassKindLetter() { return kClassTexts[EffectiveClass()].kindLetter; }

const char* CCat::ClassAbbreviation(int competitiveClass, int alternate) {
    if (competitiveClass == kClassExhibition && alternate == 1) return kJudgingAbbreviation;
    if (competitiveClass == kLastClass + 1) return kJudgingAbbreviation;
    if (competitiveClass < 0 || competitiveClass > kLastClass) return "";
    return kClassTexts[competitiveClass].abbreviation;
}

const char* CCat::ClassMenuText(int competitiveClass) {
    if (competitiveClass < 0 || competitiveClass > kLastClass) return "";
    return kClassTexts[competitiveClass].menuText;
}

const char* CCat::RegionMenuText(int region) {
    if (region < 0 || region >= static_cast<int>(std::size(kRegionTexts))) return "";
    return kRegionTexts[region];
}

const char* CCat::SexName() const {
    if (m_sex < 0 || m_sex >= static_cast<int>(std::size(kSexNames))) return "";
    return kSexNames[m_sex];
}

const char* CCat::SexNameByClass() {
    const int competitiveClass = EffectiveClass();
    const bool altered = kClassTexts[competitiveClass].kindLetter[0] == 'P' || competitiveClass == kClassHhp;
    if (altered) return IsFemale(m_sex) ? kSexNames[kSexSpay] : kSexNames[kSexNeuter];
    return IsFemale(m_sex) ? kSexNames[kSexFemale] : kSexNames[kSexMale];
}

std::string CCat::ColorName(bool upperCase) const {
    std::string name = m_color == kColorCustom ? std::string(CustomColor()) : Colors().GetColorName(m_color);
    if (!upperCase) return name;
    for (char& c : name) c = UpperByte(c);
    const std::size_t mc = name.find("MC");
    if (mc != std::string::npos) name[mc + 1] = 'c';
    return name;
}

std::string CCat::RegistrationNumberText() const {
    return ::RegistrationNumberText(m_registrationPrefix, m_registrationSerial, m_classCode);
}

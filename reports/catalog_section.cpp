/*
 * Works out the heading lines that stand above the ring columns. CatalogSectionFor turns a
 * competitive class into a title and a ring slot, and BuildSectionHeading uses that slot to fetch
 * each ring's judge and judging type. The slot is the link between the two: -1 leaves the judges'
 * columns blank, and slots outside the typed range get no second line. Each mark is exactly four
 * characters wide, blank or not, so a ring without data never shifts the columns to its right.
 */
#include "reports/catalog_section.h"

#include "model/cat.h"
#include "model/people.h"
#include "model/ring.h"
#include "model/show.h"
#include "reports/entry_listing.h"
#include "reports/report_frame.h"

namespace {
constexpr int kTitleWidth = 43;
constexpr int kMarkWidth = 4;

// Gives four blanks when the ring has no record, the section has no slot, the judge's id is 0 or
// neither list knows the judge. The slot is tested before it is used, as the default section
// carries -1.
std::string JudgeMark(const CShow& show, int ring, int slot, const CPeople& people, const CPeople* masterPeople) {
    const std::string none(kMarkWidth, ' ');
    const CRing* record = show.Ring(ring);
    if (!record || slot < 0) return none;
    const std::int32_t judge = record->Judge(slot);
    if (judge == 0) return none;
    const CPerson* person = people.FindById(judge);
    if (!person && masterPeople) person = masterPeople->FindById(judge);
    return person ? JudgeInitials(person->Name()) : none;
}

std::string TypeMark(const CShow& show, int ring, int slot) {
    const CRing* record = show.Ring(ring);
    std::string mark = record ? JudgingTypeName(record->JudgingType(slot)) : "";
    // Resizing both cuts longer names and pads shorter ones, so the mark fills its column exactly.
    mark.resize(kMarkWidth, ' ');
    return mark;
}
}  // namespace

// The division digit matters only to the kitten, championship and premiership classes; there,
// anything but '1' counts as shorthair. The titles are string literals, so the pointer in the
// result stays valid.
CCatalogSection CatalogSectionFor(EClass competitiveClass, char divisionDigit, int rings) {
    const bool longhair = divisionDigit == '1';
    switch (competitiveClass) {
        case EClass::Kitten:
        case EClass::AovKitten:
            return longhair ? CCatalogSection{"LONGHAIR KITTENS", kSlotKittenLonghair}
                            : CCatalogSection{"SHORTHAIR KITTENS", kSlotKittenShorthair};
        case EClass::Hhp: return {"HOUSEHOLD PETS", kSlotHouseholdPets};
        case EClass::Provisional: return {"PROVISIONAL", kSlotProvisional};
        case EClass::Miscellaneous: return {"MISCELLANEOUS", kSlotMiscellaneous};
        case EClass::Exhibition: return {rings == 1 ? "JUNIOR SHOWMANSHIP" : "EXHIBITION ONLY", kSlotSpecialSecond};
        case EClass::OpenChamp:
        case EClass::Champion:
        case EClass::GrandChampion:
        case EClass::AovChamp:
        case EClass::NoviceChamp:
            return longhair ? CCatalogSection{"LONGHAIR CHAMPIONSHIP", kSlotChampionshipLonghair}
                            : CCatalogSection{"SHORTHAIR CHAMPIONSHIP", kSlotChampionshipShorthair};
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier:
        case EClass::AovPrem:
            return longhair ? CCatalogSection{"LONGHAIR PREMIERSHIP", kSlotPremiershipLonghair}
                            : CCatalogSection{"SHORTHAIR PREMIERSHIP", kSlotPremiershipShorthair};
        // An empty title and slot -1 still yield a heading line of full width, made of blanks.
        default: return {};
    }
}

std::string JudgeInitials(const std::string& storedName) {
    std::string initials;
    const std::size_t blank = storedName.find(' ');
    // Both blanks are checked for a following character, so a name ending in a blank adds no
    // letter for it. In "Smith, John Q" the blanks are at 6 and 11, which gives J and Q before the
    // S.
    if (blank != std::string::npos && blank + 1 < storedName.size()) {
        initials += storedName[blank + 1];
        const std::size_t second = storedName.find(' ', blank + 1);
        if (second != std::string::npos && second + 1 < storedName.size()) initials += storedName[second + 1];
    }
    if (!storedName.empty()) initials += storedName[0];
    initials.resize(kMarkWidth, ' ');
    return initials;
}

CSectionHeading BuildSectionHeading(const CCatalogSection& section, const CShow& show, const CPeople& people,
                                    const CPeople* masterPeople) {
    const int rings = show.NumberOfRings();
    // Below kNarrowRings each column is five wide instead of four: ring 3's mark then starts at
    // offset 43 + 2 * 5 + 1 = 54. Both lines use the same gap, which keeps the judging types under
    // the initials.
    const std::string gap = rings < kNarrowRings ? " " : "";
    CSectionHeading heading;
    heading.first = section.title;
    PadText(heading.first, kTitleWidth, ' ');
    for (int ring = 1; ring <= rings; ++ring)
        heading.first += gap + JudgeMark(show, ring, section.slot, people, masterPeople);

    if (section.slot >= 0 && section.slot < kTypedSlots) {
        heading.second.assign(kTitleWidth, ' ');
        for (int ring = 1; ring <= rings; ++ring) heading.second += gap + TypeMark(show, ring, section.slot);
    }
    return heading;
}

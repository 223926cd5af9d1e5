/*
 * Builds the judge's book of one ring: a section for each judged slot that has entries, followed
 * by the finals. JudgesBookOf puts the catalog in order, sorts its entries into slots by class and
 * division, and feeds each slot to a CSectionBuilder, which turns runs of entries into award
 * groups for classes, color classes and breeds. AddFinal then works from the same slot lists,
 * merging longhair and shorthair where one judge does both as allbreed. The day's marks are read
 * through BookEntryOf, and the number of entries that compete decides how many award boxes a group
 * gets.
 */
#include "model/judges_book.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"
#include "model/colors.h"
#include "model/ring.h"
#include "model/show.h"
#include "platform/format.h"

namespace {
// An upper bound on the places of one class and sex; fewer competing entries give fewer boxes.
constexpr int kClassPlaces = 3;
constexpr int kFinalPlaces = 10;
// The slots a judge's book can hold: kittens to household pets.
constexpr int kBookSlots = kSlotHouseholdPets + 1;

// Indexed by slot number, so the titles must stand in the order of the kSlot constants.
const char* const kSectionTitles[kBookSlots] = {
    "LONGHAIR KITTENS",     "SHORTHAIR KITTENS",     "LONGHAIR CHAMPIONSHIP", "SHORTHAIR CHAMPIONSHIP",
    "LONGHAIR PREMIERSHIP", "SHORTHAIR PREMIERSHIP", "PROVISIONAL",           "MISCELLANEOUS",
    "HOUSEHOLD PETS",
};

// Open champions and open premiers share a name, as do the two AOV adult classes; ClassAndSexName
// tells them apart by its sex word. The empty default covers None and Exhibition, which
// SlotInDivision keeps out of the book.
const char* ClassName(EClass competitiveClass) {
    switch (competitiveClass) {
        case EClass::Kitten: return "Kitten";
        case EClass::Hhp: return "Household Pet";
        case EClass::Provisional: return "Provisional";
        case EClass::Miscellaneous: return "Miscellaneous";
        case EClass::OpenChamp:
        case EClass::OpenPrem: return "Open";
        case EClass::Champion: return "Champion";
        case EClass::GrandChampion: return "Grand Champion";
        case EClass::Premier: return "Premier";
        case EClass::GrandPremier: return "Grand Premier";
        case EClass::AovPrem:
        case EClass::AovChamp: return "AOV";
        case EClass::AovKitten: return "AOV Kitten";
        case EClass::NoviceChamp: return "Novice";
        default: return "";
    }
}

// Household pets count as altered, so they are headed Neuter or Spay and not Male or Female.
bool IsAltered(EClass competitiveClass) {
    return competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier ||
           competitiveClass == EClass::GrandPremier || competitiveClass == EClass::AovPrem ||
           competitiveClass == EClass::Hhp;
}

// The catalog's class order within a code: novice first, then by number.
int ClassRank(EClass competitiveClass) {
    // Novice has the highest number, 15, and would otherwise sort last; -1 puts it ahead of the
    // others.
    return competitiveClass == EClass::NoviceChamp ? -1 : static_cast<int>(competitiveClass);
}

// The places asked for here stop at kFinalPlaces, 10, so "th" suits everything from 4 on.
std::string Ordinal(int place) {
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return Format("%dth", place);
    }
}

// First place carries no ordinal: place 1 gives "Best", place 3 "3rd Best", and place 2 of the
// household pets "2nd Best Household Pet".
std::string FinalLabel(int place, bool householdPets) {
    const char* what = householdPets ? "Best Household Pet" : "Best";
    return place == 1 ? std::string(what) : Ordinal(place) + " " + what;
}

// The result keeps a pointer to the entry, so the catalog has to outlive the book. An entry the
// day has not touched has no marks to copy and keeps the defaults of CBookEntry.
CBookEntry BookEntryOf(const CCat& entry, const CDayState& day) {
    CBookEntry book;
    book.catalogNumber = entry.CatalogNumber();
    book.entry = &entry;
    if (const CEntryDay* marks = day.Find(entry.CatalogNumber())) {
        book.mark = marks->mark;
        book.transferred = marks->transferred;
        book.late = marks->late;
    }
    return book;
}

// The color class of a code: both sexes of one class number, letter kept.
std::uint16_t ColorClassOf(std::uint16_t code) { return static_cast<std::uint16_t>(code & ~1u); }

// The low bit of a code is the sex, even for male and odd for female, so the pair is printed as
// the male number and the next one. Numbers are padded to four digits: 102 prints as 0102/0103,
// each followed by the class letter.
std::string ColorTitle(std::uint16_t code) {
    const std::uint16_t male = ColorClassOf(code);
    const CClassPlace place = Breeds().ClassRowOf(code);
    return Format("CLASS %4.4u%s/%4.4u%s - %s (%s)", ClassNumber(male), ClassLetterText(male), ClassNumber(male) + 1,
                  ClassLetterText(male), Colors().GetColorName(place.color).c_str(),
                  Breeds().UpperBreedName(place.breed));
}

// Builds one judging section from its entries in catalog order.
class CSectionBuilder {
public:
    // Keeps references only, so the section must stay where it is until Finish has been called.
    CSectionBuilder(CBookSection& section, const CDayState& day) : m_section(section), m_day(day) {}

    // Expects catalog order: a color class is closed as soon as the code pair or the key changes,
    // and entries of one class that were not adjacent would give two groups. The closing calls
    // come before the members are updated, because they still read the old breed and color class.
    void Add(const CCat& entry, int breed) {
        const std::uint16_t colorClass = ColorClassOf(entry.ClassCode());
        if (!m_run.empty() && (colorClass != m_colorClass || entry.Key() != m_key)) FinishColorClass();
        if (breed != m_breed) FinishBreed();
        m_breed = breed;
        m_colorClass = colorClass;
        m_key = entry.Key();
        m_run.push_back(&entry);
    }

    // Needed after the last Add, since Add closes a run only when the next one begins. The color
    // class goes first because it adds to the breed's totals.
    void Finish() {
        FinishColorClass();
        FinishBreed();
    }

private:
    bool HasBreedAwards() const { return m_section.slot >= 0 && m_section.slot < kTypedSlots; }

    void FinishColorClass() {
        if (m_run.empty()) return;
        // Judged by class, then by sex, each in catalog order.
        std::stable_sort(m_run.begin(), m_run.end(), [](const CCat* a, const CCat* b) {
            // For example, a novice female (rank -1) comes before an open male (rank 6), and
            // within Open the males, with bit 0, come before the females.
            const int rankA = ClassRank(a->EffectiveClass());
            const int rankB = ClassRank(b->EffectiveClass());
            if (rankA != rankB) return rankA < rankB;
            return (a->ClassCode() & 1u) < (b->ClassCode() & 1u);
        });
        const std::string colorTitle = ColorTitle(m_run.front()->ClassCode());
        int competing = 0;
        CAwardGroup* group = nullptr;
        for (const CCat* entry : m_run) {
            const EClass competitiveClass = entry->EffectiveClass();
            const bool female = (entry->ClassCode() & 1u) != 0;
            // The sort has brought equal class and sex together, so a change in either starts a
            // new group. The old group is closed before emplace_back, so the pointer is not used
            // once the list may have moved.
            if (!group || group->competitiveClass != competitiveClass || group->female != female) {
                if (group) competing += ClosePlaces(*group);
                group = &m_section.groups.emplace_back();
                group->kind = EGroupKind::Class;
                group->competitiveClass = competitiveClass;
                group->female = female;
                group->title = ClassAndSexName(competitiveClass, entry->ClassCode());
                group->colorTitle = colorTitle;
                group->colorIndex = m_colorIndex;
                group->breed = m_breed;
            }
            const CBookEntry book = BookEntryOf(*entry, m_day);
            group->entries.push_back(book);
            // Entries that do not compete are still listed but count toward no award. Grand
            // champions, novices and AOV entries are left out of these two tallies, which decide
            // the Best CH and Best PR boxes.
            if (book.Competes()) {
                if (competitiveClass == EClass::OpenChamp || competitiveClass == EClass::Champion) ++m_champions;
                if (competitiveClass == EClass::OpenPrem || competitiveClass == EClass::Premier) ++m_premiers;
            }
        }
        // The loop closes a group only when another follows, so the last is closed here. The run
        // was not empty, so there is one.
        competing += ClosePlaces(*group);

        // Holds award boxes but no entries of its own; its count is the sum over the class groups
        // above.
        CAwardGroup& best = m_section.groups.emplace_back();
        best.kind = EGroupKind::ColorClass;
        best.title = "Color class";
        best.colorTitle = colorTitle;
        best.colorIndex = m_colorIndex;
        best.breed = m_breed;
        best.competing = competing;
        if (competing >= 1) best.boxes.push_back({EBookAward::BestOfColor, 0, "Best of Color"});
        if (competing >= 2) best.boxes.push_back({EBookAward::SecondBestOfColor, 0, "2nd Best of Color"});

        m_breedCompeting += competing;
        // Counted even when nobody in the color class competes, so a breed whose entries are all
        // out still gets its group, without boxes.
        ++m_breedEntries;
        ++m_colorIndex;
        m_run.clear();
    }

    // The places a class and sex gets: three, fewer when fewer compete.
    static int ClosePlaces(CAwardGroup& group) {
        // With 5 competing the boxes are 1st to 3rd; with 2 they are 1st and 2nd; with none there
        // are none.
        group.competing = static_cast<int>(std::count_if(group.entries.begin(), group.entries.end(),
                                                         [](const CBookEntry& e) { return e.Competes(); }));
        for (int place = 1; place <= std::min(group.competing, kClassPlaces); ++place)
            group.boxes.push_back({EBookAward::Place, place, Ordinal(place)});
        return group.competing;
    }

    // As the catalog's award lines after a breed: Best, 2nd Best and Best
    // CH or PR when champions or premiers compete.
    void FinishBreed() {
        if (m_breedEntries != 0 && HasBreedAwards()) {
            const char* name = Breeds().UpperBreedName(m_breed);
            CAwardGroup& group = m_section.groups.emplace_back();
            group.kind = EGroupKind::Breed;
            group.title = name;
            group.breed = m_breed;
            group.competing = m_breedCompeting;
            if (m_breedCompeting >= 1) group.boxes.push_back({EBookAward::BestOfBreed, 0, Format("Best %s", name)});
            if (m_breedCompeting >= 2)
                group.boxes.push_back({EBookAward::SecondBestOfBreed, 0, Format("2nd Best %s", name)});
            // A section's slot holds championship or premiership classes, not both, so at most one
            // tally is above zero. In kitten sections both stay 0 and neither box appears.
            if (m_champions != 0)
                group.boxes.push_back({EBookAward::BestChampion, 0, Format("Best %s CH", name)});
            else if (m_premiers != 0)
                group.boxes.push_back({EBookAward::BestPremier, 0, Format("Best %s PR", name)});
        }
        // Reset even when no group was written, so that the next breed starts from zero.
        m_breedEntries = 0;
        m_breedCompeting = 0;
        m_champions = 0;
        m_premiers = 0;
    }

    CBookSection& m_section;
    const CDayState& m_day;
    std::vector<const CCat*> m_run;  // the color class being gathered
    // This and m_key are compared only while m_run has entries, so their starting values never
    // decide anything.
    std::uint16_t m_colorClass = 0;
    int m_key = -1;
    int m_breed = 0;
    // Numbers the color classes through the whole section and is not reset between breeds.
    int m_colorIndex = 0;
    int m_breedEntries = 0;  // color classes of the breed so far
    int m_breedCompeting = 0;
    int m_champions = 0;
    int m_premiers = 0;
};

struct CFinalRow {
    int longhairSlot;
    int shorthairSlot;  // -1: a final of one slot
    const char* bothTitle;
    const char* longhairTitle;
    const char* shorthairTitle;
};

// The finals appear in the book in this order. Provisional and Miscellaneous have no row and so no
// final.
constexpr CFinalRow kFinals[] = {
    {kSlotKittenLonghair, kSlotKittenShorthair, "KITTEN FINALS", "LONGHAIR KITTEN FINALS", "SHORTHAIR KITTEN FINALS"},
    {kSlotChampionshipLonghair, kSlotChampionshipShorthair, "CHAMPIONSHIP FINALS", "LONGHAIR CHAMPIONSHIP FINALS",
     "SHORTHAIR CHAMPIONSHIP FINALS"},
    {kSlotPremiershipLonghair, kSlotPremiershipShorthair, "PREMIERSHIP FINALS", "LONGHAIR PREMIERSHIP FINALS",
     "SHORTHAIR PREMIERSHIP FINALS"},
    {kSlotHouseholdPets, -1, "HOUSEHOLD PET FINALS", "HOUSEHOLD PET FINALS", ""},
};

// An entry and its place in the catalog, so that the two halves of one
// final merge back into catalog order.
struct CPlaced {
    // Taken from one count over the whole catalog, so it is unique across slots and can be
    // compared between them.
    std::size_t index;
    const CCat* entry;
    int breed;
};
using CSlotEntries = std::vector<std::vector<CPlaced>>;

// The ring number in the book must already be checked, since the ring is dereferenced without a
// test. Slots without entries leave the book unchanged.
void AddFinal(CJudgesBook& book, const CShow& show, const CSlotEntries& bySlot, const CDayState& day, const char* title,
              std::initializer_list<int> slots) {
    std::vector<CPlaced> entries;
    std::size_t count = 0;
    for (int slot : slots) count += bySlot[slot].size();
    entries.reserve(count);
    for (int slot : slots) entries.insert(entries.end(), bySlot[slot].begin(), bySlot[slot].end());
    if (entries.empty()) return;
    // The halves were appended one after the other; for example, indexes 1, 4 and 2, 3 become 1,
    // 2, 3, 4. No two are equal, so a stable sort is not needed.
    std::sort(entries.begin(), entries.end(), [](const CPlaced& a, const CPlaced& b) { return a.index < b.index; });
    const CRing& ring = *show.Ring(book.ring);
    CBookSection& section = book.sections.emplace_back();
    section.kind = EBookSectionKind::Final;
    section.title = title;
    // The first slot stands for both in a combined final, which is made only when judge and
    // judging type agree.
    section.slot = *slots.begin();
    section.judge = ring.Judge(section.slot);
    section.judgingType = ring.JudgingType(section.slot);
    const bool householdPets = section.slot == kSlotHouseholdPets;

    CAwardGroup& group = section.groups.emplace_back();
    group.kind = EGroupKind::Final;
    group.title = title;
    group.entries.reserve(entries.size());
    for (const CPlaced& placed : entries) group.entries.push_back(BookEntryOf(*placed.entry, day));
    group.competing = static_cast<int>(
        std::count_if(group.entries.begin(), group.entries.end(), [](const CBookEntry& e) { return e.Competes(); }));
    // With 13 competing there are ten boxes, with 4 there are four.
    for (int place = 1; place <= std::min(group.competing, kFinalPlaces); ++place)
        group.boxes.push_back({EBookAward::FinalPlace, place, FinalLabel(place, householdPets)});
    if (householdPets && group.competing > 0)
        group.boxes.push_back({EBookAward::HighestScoringHhp, 0, "Highest Scoring Household Pet"});
}
// Whether a comes before b in the catalog order, as the numbering sorts:
// section, row, code, class (novice first), the younger first. Section and
// row are those the numbering left on the entries.
bool BeforeInCatalog(const CCat& a, const CCat& b) {
    const auto key = [](const CCat& entry) {
        // Makes one number that grows with the date: 15 March 2020 becomes 20200315. It is negated
        // in the tuple so that the later birth, the younger cat, sorts first.
        const long birth = entry.BirthYear() * 10000L + entry.BirthMonth() * 100L + entry.BirthDay();
        return std::make_tuple(entry.Section(), entry.Key(), static_cast<unsigned>(entry.ClassCode()),
                               ClassRank(entry.EffectiveClass()), -birth);
    };
    return key(a) < key(b);
}

// The catalog's entries in catalog order. A numbering that keeps the
// numbers of a frozen catalog may list the late entries after the others;
// the book puts them in their place.
std::vector<const CCat*> InCatalogOrder(const CCatList& catalog) {
    std::vector<const CCat*> entries(catalog.begin(), catalog.end());
    const auto before = [](const CCat* a, const CCat* b) { return BeforeInCatalog(*a, *b); };
    // A catalog already in order is only scanned. Otherwise the stable sort leaves entries with
    // equal keys in the order the catalog had them.
    if (!std::is_sorted(entries.begin(), entries.end(), before))
        std::stable_sort(entries.begin(), entries.end(), before);
    return entries;
}

}  // namespace

// Any digit other than '1' counts as shorthair. Provisional, Miscellaneous and household pets have
// one slot whatever the division, and -1 means the class is not in the book.
int SlotInDivision(EClass competitiveClass, char divisionDigit) {
    const bool longhair = divisionDigit == '1';
    switch (competitiveClass) {
        case EClass::Kitten:
        case EClass::AovKitten: return longhair ? kSlotKittenLonghair : kSlotKittenShorthair;
        case EClass::OpenChamp:
        case EClass::Champion:
        case EClass::GrandChampion:
        case EClass::AovChamp:
        case EClass::NoviceChamp: return longhair ? kSlotChampionshipLonghair : kSlotChampionshipShorthair;
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier:
        case EClass::AovPrem: return longhair ? kSlotPremiershipLonghair : kSlotPremiershipShorthair;
        case EClass::Provisional: return kSlotProvisional;
        case EClass::Miscellaneous: return kSlotMiscellaneous;
        case EClass::Hhp: return kSlotHouseholdPets;
        default: return -1;
    }
}

// Being out of the show outranks the transfer: an entry both transferred and absent prints ABS.
const char* CBookEntry::MarkText() const {
    if (mark == EDayMark::kAbsent) return "ABS";
    if (mark == EDayMark::kWithdrawn) return "WD";
    if (transferred) return "TR";
    return "";
}

bool SlotIsJudged(const CShow& show, int ring, int slot) {
    // The ranges are checked before the ring is dereferenced and its slots are read, so callers
    // may pass any numbers.
    if (ring < 1 || ring > show.NumberOfRings() || slot < 0 || slot >= kBookSlots) return false;
    const CRing& record = *show.Ring(ring);
    if (record.Judge(slot) == 0) return false;
    // From kTypedSlots on a judge is enough; below it the slot must have a judging type as well.
    return slot >= kTypedSlots || record.JudgingType(slot) != kJudgingNone;
}

bool RingIsJudged(const CShow& show, int ring) {
    for (int slot = 0; slot < kBookSlots; ++slot)
        if (SlotIsJudged(show, ring, slot)) return true;
    return false;
}

int JudgingSlotOf(const CCat& entry) { return JudgingSlotFor(entry.EffectiveClass(), entry.ClassCode()); }

// An odd code is female: Champion gives "Champion Female", Premier with the same code "Premier
// Spay".
std::string ClassAndSexName(EClass competitiveClass, std::uint16_t code) {
    const bool female = (code & 1u) != 0;
    const bool altered = IsAltered(competitiveClass);
    return Format("%s %s", ClassName(competitiveClass),
                  female ? (altered ? "Spay" : "Female") : (altered ? "Neuter" : "Male"));
}

int JudgingSlotFor(EClass competitiveClass, std::uint16_t code) {
    return SlotInDivision(competitiveClass, Breeds().DivisionDigit(Breeds().ClassRowOf(code).breed));
}

CJudgesBook JudgesBookOf(const CShow& show, const CCatList& catalog, const CDayState& day, int ring) {
    CJudgesBook book;
    book.ring = ring;
    // An unknown ring gives a book that has the ring number but no sections.
    if (ring < 1 || ring > show.NumberOfRings()) return book;

    std::array<bool, kBookSlots> judged{};
    for (int slot = 0; slot < kBookSlots; ++slot) judged[slot] = SlotIsJudged(show, ring, slot);

    // Each slot's entries in catalog order, and the slots in the order the
    // catalog reaches them.
    CSlotEntries bySlot(kBookSlots);
    // A slot is noted when its first entry turns up, so the sections follow the catalog and not
    // the slot numbers.
    std::vector<int> order;
    std::size_t index = 0;
    const std::vector<const CCat*> entries = InCatalogOrder(catalog);
    // Neighbours in catalog order mostly share their code: its breed is
    // looked up once for the run.
    std::uint16_t lastCode = 0;
    int breed = 0;
    // Forces the first lookup, as a first entry with code 0 would otherwise match the starting
    // value of lastCode and keep breed 0.
    bool looked = false;
    for (const CCat* entry : entries) {
        if (!looked || entry->ClassCode() != lastCode) {
            lastCode = entry->ClassCode();
            breed = Breeds().ClassRowOf(lastCode).breed;
            looked = true;
        }
        // Worked out for each entry even within a run of one code, because the class can differ
        // from one entry to the next.
        const int slot = SlotInDivision(entry->EffectiveClass(), Breeds().DivisionDigit(breed));
        ++index;
        // The test for -1 must come first, as it keeps the index into judged in range. Skipped
        // entries leave gaps in the index, which only has to rise.
        if (slot < 0 || !judged[slot]) continue;
        if (bySlot[slot].empty()) order.push_back(slot);
        bySlot[slot].push_back({index, entry, breed});
    }

    const CRing& record = *show.Ring(ring);
    for (int slot : order) {
        CBookSection& section = book.sections.emplace_back();
        section.title = kSectionTitles[slot];
        section.slot = slot;
        section.judge = record.Judge(slot);
        // Slots from kTypedSlots on are given no judging type.
        section.judgingType = slot < kTypedSlots ? record.JudgingType(slot) : kJudgingNone;
        CSectionBuilder builder(section, day);
        for (const CPlaced& placed : bySlot[slot]) builder.Add(*placed.entry, placed.breed);
        builder.Finish();
    }

    for (const CFinalRow& final : kFinals) {
        const int longhair = final.longhairSlot;
        const int shorthair = final.shorthairSlot;
        // The test of shorthair comes first because household pets have -1 there, which must not
        // be used as an index. If the judges differ, or one half is not allbreed, each judged half
        // gets its own final.
        const bool both = shorthair >= 0 && judged[longhair] && judged[shorthair] &&
                          record.Judge(longhair) == record.Judge(shorthair) &&
                          record.JudgingType(longhair) == kJudgingAllbreed &&
                          record.JudgingType(shorthair) == kJudgingAllbreed;
        if (both) {
            AddFinal(book, show, bySlot, day, final.bothTitle, {longhair, shorthair});
            continue;
        }
        if (judged[longhair]) AddFinal(book, show, bySlot, day, final.longhairTitle, {longhair});
        if (shorthair >= 0 && judged[shorthair]) AddFinal(book, show, bySlot, day, final.shorthairTitle, {shorthair});
    }
    return book;
}

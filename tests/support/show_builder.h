#pragma once
// People and entries made from a few fields, the others as a clerk would
// key them, and a show of them: the show record, its people and the master
// people, the entries and their catalog order. Every report's tests build
// their shows here; a document-based test adds the same people and entries
// to its document's lists.
#include <cstdint>
#include <memory>
#include <string>

#include "headless/scripted_host.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/person.h"
#include "model/show.h"

struct CPersonSpec {
    std::string name;
    std::int32_t id = 0;
    int region = 6;
    std::string street = "12 Oak Lane";
    std::string city = "Springfield";
    std::string state = "IL";
    std::string postalCode = "62701";
};

// As a show data file gives it back: nothing is stamped on it.
inline std::unique_ptr<CPerson> MakePerson(const CPersonSpec& spec) {
    CPersonFields fields;
    fields.name = spec.name;
    fields.id = spec.id;
    fields.region = static_cast<std::int16_t>(spec.region);
    fields.street = spec.street;
    fields.city = spec.city;
    fields.state = spec.state;
    fields.postalCode = spec.postalCode;
    fields.dateChanged = "01-02-26";
    return CPerson::AsRead(fields);
}

// The fields in the order the tests name them most.
struct CEntrySpec {
    std::int32_t owner = 1;
    EFeeKind feeKind = EFeeKind::First;
    int exhibitorNumber = 0;  // 0: given out when a report starts
    std::string benchWith{};
    std::string agent{};
    std::string note{};
    float paid = 0;
    float due = 0;
    bool doubleCage = false;
    bool salesCage = false;
    bool grooming = false;
    std::string name = "SUNNY DAYS";
    const char* code = "0180";  // Birman male, default color 2
    EClass competitiveClass = EClass::OpenChamp;
    std::int32_t color = -1;  // -1: the class's default color
    std::string sire = "GC Sire";
    std::string dam = "GC Dam";
    std::string breeder = "Lee, Ann";
    int region = 6;
    std::uint16_t prefix = 181;
    std::int32_t serial = 4567;
    int birthMonth = 5;
    int birthDay = 12;
    int birthYear = 2024;
    bool deleted = false;
};

// As a show data file gives it back: not modified, its dates as keyed.
inline std::unique_ptr<CCat> MakeEntry(const CEntrySpec& spec) {
    auto cat = std::make_unique<CCat>();
    CCat::CLoadScope loading(*cat);
    const std::uint16_t code = CCat::ParseClassCode(spec.code);
    cat->SetName(spec.name);
    cat->SetClassCode(code);
    const CClassPlace place = Breeds().ClassRowOf(code);
    const std::int32_t defaultColor = place.color;
    cat->SetBreed(place.breed);
    cat->SetColor(spec.color >= 0 ? spec.color : defaultColor);
    cat->SetCompetitiveClass(spec.competitiveClass);
    cat->SetSex(code & 1 ? ESex::Female : ESex::Male);
    cat->SetOwner(spec.owner);
    cat->SetFeeKind(spec.feeKind);
    cat->SetExhibitorNumber(spec.exhibitorNumber);
    cat->SetBenchWith(spec.benchWith);
    cat->SetAgentName(spec.agent);
    cat->SetNote(spec.note);
    cat->SetPaid(CMoney::FromAmount(spec.paid));
    cat->SetDue(CMoney::FromAmount(spec.due));
    cat->SetDoubleCage(spec.doubleCage);
    cat->SetSalesCage(spec.salesCage);
    cat->SetGroomingSpace(spec.grooming);
    cat->SetSire(spec.sire);
    cat->SetDam(spec.dam);
    cat->SetBreeder(spec.breeder);
    cat->SetRegion(spec.region);
    cat->SetRegistrationPrefix(spec.prefix);
    cat->SetRegistrationSerial(spec.serial);
    cat->SetBirthMonth(spec.birthMonth);
    cat->SetBirthDay(spec.birthDay);
    cat->SetBirthYear(spec.birthYear);
    cat->SetDateReceived("01-15-26");
    cat->SetDateChanged("02-03-26");
    cat->SetDeleted(spec.deleted);
    return cat;
}

// Whom a show starts with: nobody, or the catalog's two owners (1 "Lee,
// Ann", who also bred the entries, and 2 "Smith, Bob").
enum class EShowOwners { None, LeeAndSmith };

class CShowBuilder {
public:
    explicit CShowBuilder(EShowOwners owners = EShowOwners::None) {
        show.Reset("Sunny Valley Cat Club");
        show.SetShowMonth(3);
        show.SetShowDay(7);
        show.SetShowYear(2026);
        show.SetCatalogListing("Sunny Valley Cat Club - March 7, 2026");
        if (owners == EShowOwners::LeeAndSmith) {
            AddPerson("Lee, Ann", 1);
            AddPerson("Smith, Bob", 2);
        }
    }

    CPerson& AddPerson(const CPersonSpec& spec) { return people.Add(MakePerson(spec)); }
    CPerson& AddPerson(const std::string& name, std::int32_t id) { return AddPerson(CPersonSpec{name, id}); }
    static CPerson& AddPerson(CPeople& list, const std::string& name, std::int32_t id) {
        return list.Add(MakePerson({name, id}));
    }

    CShowDate Date() const { return {show.ShowMonth(), show.ShowDay(), show.ShowYear()}; }

    CCat& Add(const CEntrySpec& spec) { return entries.Append(MakeEntry(spec)); }

    // The next entry a day older than the one before, so that the catalog
    // keeps the order they were added in; "CAT <n>" unless the entry's
    // fields name a cat of its own.
    CCat& AddNext(CEntrySpec spec) {
        const int n = static_cast<int>(entries.Size()) + 1;
        if (spec.name == CEntrySpec{}.name) spec.name = "CAT " + std::to_string(n);
        spec.birthYear = 2020 - n / 336;
        spec.birthMonth = 12 - n / 28 % 12;
        spec.birthDay = 28 - n % 28;
        return Add(spec);
    }

    // count entries of the owner, each a day older, the first of them the
    // owner's first entry.
    void AddEntries(std::int32_t owner, int count, CEntrySpec spec = {}) {
        spec.owner = owner;
        for (int i = 0; i < count; ++i) {
            AddNext(spec);
            if (spec.feeKind == EFeeKind::First) spec.feeKind = EFeeKind::Second;
        }
    }

    // count entries of one code, each a day younger than the one before,
    // so that catalog order keeps the order they were added in reverse.
    void AddMany(const char* code, EClass competitiveClass, int count, const std::string& stem) {
        for (int i = 0; i < count; ++i) {
            CEntrySpec spec;
            spec.code = code;
            spec.competitiveClass = competitiveClass;
            spec.name = stem + " " + std::to_string(i + 1);
            spec.birthDay = 1 + i % 28;
            spec.birthMonth = 1 + i / 28 % 12;
            Add(spec);
        }
    }

    // Judge a ring's slot (both halves of a specialty slot when asked).
    void Judge(int ring, int slot, std::int32_t judge, int type = kJudgingAllbreed) {
        show.Ring(ring)->SetJudge(slot, judge);
        if (slot < kTypedSlots) show.Ring(ring)->SetJudgingType(slot, type);
    }

    // The three rings the judge's book and results tests judge in: every
    // slot cleared, then ring 1 allbreed by a with household pets, ring 2
    // specialty with a judge a half (a, then b), ring 3 the longhair kittens
    // and championship by b.
    void JudgeThreeRings(std::int32_t a, std::int32_t b) {
        show.SetNumberOfRings(3);
        for (int ring = 1; ring <= 3; ++ring)
            for (int slot = 0; slot < kRingSlots; ++slot) Judge(ring, slot, 0, kJudgingNone);
        for (int slot = 0; slot < kTypedSlots; ++slot) {
            Judge(1, slot, a, kJudgingAllbreed);
            Judge(2, slot, slot % 2 == 0 ? a : b, kJudgingSpecialty);
        }
        Judge(1, kSlotHouseholdPets, a);
        Judge(3, kSlotKittenLonghair, b, kJudgingLonghair);
        Judge(3, kSlotChampionshipLonghair, b, kJudgingLonghair);
    }

    void Number() { entries.NumberCatalog(catalog, Date()); }

    CScriptedHost host;
    CShow show;
    CPeople people;
    CPeople masterPeople;
    CCatList entries;
    CCatList catalog{EOwnership::Referring};
};

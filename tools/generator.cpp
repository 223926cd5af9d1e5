#include "tools/generator.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/colors.h"
#include "model/name_order.h"
#include "model/name_text.h"
#include "model/people.h"
#include "model/person.h"
#include "model/region_table.h"
#include "model/show.h"
#include "platform/format.h"
#include "tools/name_pool.h"
#include "tools/random.h"

namespace {
// Days since 1970-01-01 of a civil date, and back.
long DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that the leap day comes last and January and February
    // belong to the year before. 1970-01-01 becomes year 1969, era 4, year of era 369, day of year
    // 306 and day of era 135080; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2;
    // Integer division rounds toward zero; the shift by 399 makes negative years round down
    // instead.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yoe = year - era * 400;
    // March to July have 153 days, and so have August to December. Counting March as month 0, (153
    // * m + 2) / 5 is the number of days before month m: 31 for April, 61 for May.
    const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CShowDate CivilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    // The leap days are taken out before dividing by 365. Day of era 135080 gives (135080 - 92 + 3
    // - 0) / 365 = 369, the year DaysFromCivil started from.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February get back the year that counting from March took from them.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return CShowDate{month, day, year};
}

// The cattery of an owner: the same for all the owner's cats.
std::string CatteryOf(std::int32_t ownerId) {
    // A generator of its own, seeded from the id alone: the name does not depend on how many cats
    // came before, and the caller's sequence is not moved on.
    CRandom random(static_cast<std::uint64_t>(ownerId) * 7919u + 17u);
    return RandomCattery(random);
}

// The region follows from the area code and the mail address from the name, so both sources are
// drawn first. With couple set the name may hold two persons, parted by a slash.
CPersonFields RandomPersonFields(CRandom& random, std::int32_t id, const CShowDate& today, bool couple) {
    CPersonFields fields;
    fields.id = id;
    fields.name = couple ? RandomPersonName(random) : RandomSingleName(random);
    CGeneratedAddress address = RandomAddress(random);
    fields.street = address.street;
    fields.city = address.city;
    fields.state = address.state;
    fields.postalCode = address.postalCode;
    fields.areaCode = address.areaCode;
    fields.phone = address.phone;
    fields.region = static_cast<std::int16_t>(RegionFromAreaCode(address.areaCode));
    if (random.Chance(65)) fields.email = MailAddressFor(random, fields.name);
    fields.dateChanged = DateText(DaysBefore(today, random.Between(0, 900)));
    return fields;
}

// People are added to a list in name order; adding them sorted keeps every
// insertion at the end of the list.
void AddSorted(std::vector<CPersonFields>& fields, CPeople& people) {
    // Sorts the caller's vector in place. The stable sort keeps equal names in the order they were
    // drawn, so the result is the same on each platform.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const CPersonFields& a, const CPersonFields& b) { return CompareNoCase(a.name, b.name) < 0; });
    for (const CPersonFields& one : fields) people.Add(CPerson::AsRead(one)).MarkUsed();
}

// One row of every breed that has a row, in breed order.
std::vector<int> OneRowPerBreed() {
    std::vector<int> rows;
    std::vector<bool> seen(CBreeds::kBreedCount, false);
    const auto classRows = Breeds().ClassRows();
    // Breed 0 is passed over. The first row found for a breed is taken and its later rows are
    // skipped.
    for (int breed = 1; breed < CBreeds::kBreedCount; ++breed) {
        for (std::size_t row = 0; row < classRows.size(); ++row) {
            if (classRows[row].breed == breed && !seen[static_cast<std::size_t>(breed)]) {
                seen[static_cast<std::size_t>(breed)] = true;
                rows.push_back(static_cast<int>(row));
            }
        }
    }
    return rows;
}

// The rows whose breed belongs to a division ('1' longhair ... '5').
std::vector<int> RowsOfDivision(char division) {
    std::vector<int> rows;
    const auto classRows = Breeds().ClassRows();
    for (std::size_t row = 0; row < classRows.size(); ++row)
        if (Breeds().DivisionDigit(classRows[row].breed) == division) rows.push_back(static_cast<int>(row));
    return rows;
}

constexpr std::array<char, 5> kDivisions = {'1', '2', '3', '4', '5'};
constexpr int kMaritimeRegion = 9;

// The cat's own color for a class whose color stands for a family of
// colors (the form asks the clerk for the cat's own then): one of the
// category's colors, or any specific color.
std::int32_t SpecificColorFor(CRandom& random, std::int32_t classColor) {
    const CColors& colors = Colors();
    if (!colors.IsGenericColor(classColor)) return classColor;
    std::vector<ColorNumber> choice;
    if (colors.IsCategory(classColor) && classColor != kColorAll)
        for (ColorNumber color : *colors.GetColorGroup(classColor))
            if (!colors.IsGenericColor(color) && color != kColorCustom) choice.push_back(color);
    if (choice.empty())
        for (ColorNumber color : colors.GetAllColors())
            if (color != kColorCustom) choice.push_back(color);
    return random.Pick(std::span<const ColorNumber>(choice));
}

char DivisionOf(const CCat& cat) { return Breeds().DivisionDigit(cat.Breed()); }

void SetUpShow(CRandom& random, const CShowSpec& spec, const std::vector<const CPerson*>& judges, CShow& show) {
    show.Reset(spec.clubName);
    show.SetShowMonth(spec.showDate.month);
    show.SetShowDay(spec.showDate.day);
    show.SetShowYear(spec.showDate.year);
    show.SetCatalogListing(std::string());
    show.ApplyCatalogListingDefault();
    show.SetCoverLine(0, spec.clubName);
    show.SetCoverLine(1, "Annual Winter Cat Show");
    show.SetCoverLine(2, "Fairgrounds Exhibition Hall, Building C");
    show.SetCoverLine(3, "Doors open 8:00 am, judging starts 9:00 am");
    show.SetConfirmationLine(0, "Thank you for your entry. Please check the details below");
    show.SetConfirmationLine(1, "and tell the entry clerk at once of any mistake.");
    show.SetConfirmationLine(2, "Check-in closes at 8:45 am on the first day of the show.");
    show.SetConfirmationLine(3, "Bring your own litter pan and cage curtains.");
    // One ring for each judge, held between 1 and 6: three judges give three rings, 150 give six.
    const int rings = std::min<int>(6, std::max<int>(1, static_cast<int>(judges.size())));
    show.SetNumberOfRings(rings);
    for (int number = 1; number <= rings; ++number) {
        CRing& ring = *show.Ring(number);
        // Rings 5 and 6 are specialty rings, the first four allbreed.
        const bool specialty = number > 4;
        for (int slot = 0; slot < kTypedSlots; ++slot)
            ring.SetJudgingType(slot, specialty ? kJudgingSpecialty : kJudgingAllbreed);
        // The list must hold at least one person, as its size is the divisor. One judge takes all
        // slots of a ring, which is why GenerateShow can tell a ring's judge from slot 0 alone.
        const std::int32_t judge = judges[static_cast<std::size_t>(number - 1) % judges.size()]->Id();
        for (int slot = 0; slot < kRingSlots; ++slot) ring.SetJudge(slot, judge);
    }
    // Both tables are read with the same index and must keep the same order. The entry fees stand
    // first because FillClerkFields finds them at the fee kind less one.
    const float fees[kFeeCount] = {55, 50, 45, 25, 30, 5, 5, 2, 3, 10, 20, 30, 10, 15, 25};
    const float centFees[kFeeCount] = {55.35f, 49.95f, 44.85f, 24.99f, 29.90f, 4.15f,  3.35f, 2.05f,
                                       3.10f,  9.95f,  19.90f, 29.85f, 10.45f, 14.60f, 24.95f};
    for (int fee = 0; fee < kFeeCount; ++fee) show.SetFee(fee, spec.centFees ? centFees[fee] : fees[fee]);
    show.SetMinimumBBWins(random.Between(0, 2));
}

// What the clerk keys beyond the cat: fees, marks, agent, note.
void FillClerkFields(CRandom& random, const CShow& show, const CPeople& people, CCat& cat) {
    // The entry fees open the fee schedule in fee kind order.
    float total = show.Fee(static_cast<int>(cat.FeeKind()) - 1);
    cat.SetSigned(random.Chance(92));
    // Sets one mark with the given chance in percent and adds its fee to the total; a fee of -1
    // means that the mark costs nothing.
    auto mark = [&](int percent, void (CCat::*set)(bool), int fee) {
        if (!random.Chance(percent)) return;
        (cat.*set)(true);
        if (fee >= 0) total += show.Fee(fee);
    };
    mark(5, &CCat::SetDoubleCage, kFeeDoubleCage);
    mark(2, &CCat::SetSalesCage, kFeeSalesCage);
    mark(10, &CCat::SetGroomingSpace, kFeeGroomingSpace);
    mark(5, &CCat::SetEndOfRow, kFeeEndOfRow);
    mark(5, &CCat::SetFaxed, kFeeFax);
    mark(2, &CCat::SetSubstitution, kFeeSubstitution);
    mark(3, &CCat::SetMedical, -1);
    mark(2, &CCat::SetEndOfRing, -1);
    mark(4, &CCat::SetSecurityCage, -1);
    if (random.Chance(30)) {
        cat.SetClub(true);
        total -= show.Fee(kFeeClubDiscount);
    }
    if (random.Chance(40)) {
        cat.SetEarlyBird(true);
        total -= show.Fee(kFeeEarlyBirdDiscount);
    }
    // Looked up among the show's people, who must be in the list by now. An owner without a mail
    // address is never sent mail.
    const CPerson* owner = people.FindById(cat.Owner());
    if (owner && !owner->Email().empty() && random.Chance(40)) {
        cat.SetEmail(true);
        cat.SetSendTo(ESendTo::Email);
        total += show.Fee(kFeeEmail);
    }
    if (random.Chance(8)) {
        CGeneratedAddress agent = RandomAddress(random);
        // As the form keeps it: last name first.
        cat.SetAgentName(RandomSingleName(random));
        cat.SetAgentAreaCode(agent.areaCode);
        cat.SetAgentPhone(agent.phone);
        cat.SetAgentStreet(agent.street);
        cat.SetAgentCity(agent.city);
        cat.SetAgentState(agent.state);
        cat.SetAgentPostalCode(agent.postalCode);
        // Only a confirmation still meant for the owner is turned over to the agent; a choice of
        // mail made above stays.
        if (cat.SendTo() == ESendTo::Owner && random.Chance(50)) cat.SetSendTo(ESendTo::Agent);
    }
    if (random.Chance(6)) cat.SetNote(RandomNote(random));
    // The discounts may come to more than the fees.
    total = std::max(total, 0.0f);
    if (random.Chance(15)) {
        // Paid and due add up to the total. With a total of 60 and a draw of 3, 15 is due and 45
        // paid; with a total of 10 and a draw of 4, due stops at 10 and nothing is paid.
        const float due = std::min(total, static_cast<float>(random.Between(1, 4) * 5));
        cat.SetDue(due);
        cat.SetPaid(total - due);
    } else {
        cat.SetPaid(total);
    }
}
// One person of a stored name, as the form keeps a bench-with or agent
// name: "Last, First".
std::string FirstPersonOf(const std::string& name) { return name.substr(0, name.find('/')); }

// Another owner of the show than the entry's, or nullptr.
const CPerson* OtherOwner(CRandom& random, const std::vector<const CPerson*>& owners, const CCat& entry) {
    // Gives up after 20 draws, so nullptr can also mean bad luck in a show with few owners. With
    // fewer than two owners nothing is drawn at all.
    for (int tries = 0; tries < 20 && owners.size() > 1; ++tries) {
        const CPerson* other = random.Pick(std::span<const CPerson* const>(owners));
        if (other->Id() != entry.Owner()) return other;
    }
    return nullptr;
}

// What a clerk meets in any show, so that each report has all it can show:
// bench-with requests and an agent who is an exhibitor too (benching
// clusters), and an exhibitor whose entries have no first entry.
void ShowEveryKindOfOutput(CRandom& random, const CShow& show, const std::vector<const CPerson*>& owners,
                           CCatList& entries) {
    constexpr int kSureBenchWith = 2;
    const int count = static_cast<int>(entries.Size());
    int requests = 0;
    for (int i = 0; i < count; ++i) {
        CCat& cat = entries.At(static_cast<std::size_t>(i));
        // The first two entries get a request without a draw; after them about one in twenty does.
        if (requests >= kSureBenchWith && !random.Chance(5)) continue;
        const CPerson* other = OtherOwner(random, owners, cat);
        if (!other) break;
        CCat::CLoadScope loading(cat);
        cat.SetBenchWith(FirstPersonOf(other->Name()));
        ++requests;
    }
    // An exhibitor who brings another's cat: the last live entry names
    // another owner of the show as its agent.
    for (int i = count - 1; i >= 0; --i) {
        CCat& cat = entries.At(static_cast<std::size_t>(i));
        if (cat.Deleted()) continue;
        const CPerson* agent = OtherOwner(random, owners, cat);
        if (!agent) break;
        CCat::CLoadScope loading(cat);
        cat.SetAgentName(FirstPersonOf(agent->Name()));
        cat.SetAgentAreaCode(agent->AreaCode());
        cat.SetAgentPhone(agent->Phone());
        cat.SetAgentStreet(agent->Street());
        cat.SetAgentCity(agent->City());
        cat.SetAgentState(agent->State());
        cat.SetAgentPostalCode(agent->PostalCode());
        break;
    }
    // An owner of two or more live entries whose form came without a first
    // entry: every entry at the second-entry fee.
    std::unordered_map<std::int32_t, int> live;
    // Hhp entries are left out of the count, since they have a fee kind of their own and take no
    // part in first and second entries.
    for (const CCat* cat : entries)
        if (!cat->Deleted() && cat->FeeKind() != EFeeKind::Hhp) ++live[cat->Owner()];
    for (CCat* cat : entries) {
        if (cat->Deleted() || cat->FeeKind() != EFeeKind::First || live[cat->Owner()] < 2) continue;
        CCat::CLoadScope loading(*cat);
        cat->SetFeeKind(EFeeKind::Second);
        // The schedule's first two fees are the first and the second entry's.
        const float cheaper = show.Fee(0) - show.Fee(1);
        // At the whole-dollar fees the difference is 55 - 50 = 5, so an entry paid with 60 is now
        // paid with 55. The amount due stays as it was.
        cat->SetPaid(std::max(cat->Paid() - cheaper, 0.0f));
        // One such owner is enough; the others keep their first entries.
        break;
    }
}
}  // namespace

CMasterSpec LargeMasterSpec() {
    CMasterSpec spec;
    spec.judges = 150;
    // The judges count toward the 100,000 people, which leaves 99,850 exhibitors.
    spec.exhibitors = 100000 - spec.judges;
    spec.cats = 200000;
    return spec;
}

CShowSpec LargeShowSpec() {
    CShowSpec spec;
    spec.entries = 10000;
    // With the six ring judges and the clerk, 5,000 people.
    spec.exhibitors = 5000 - 7;
    spec.deleted = 40;
    spec.clubName = "Great Lakes Feline Federation";
    return spec;
}

std::string DateText(const CShowDate& date) {
    // Two digits each for month, day and year: January 5, 2026 becomes "01-05-26".
    return Format("%2.2d-%2.2d-%2.2d", date.month, date.day, date.year % 100);
}

CShowDate DaysBefore(const CShowDate& date, int days) {
    // Going through day numbers carries over month and year ends: 3 days before 2026-01-02 is
    // 2025-12-30. A negative count goes forward.
    return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) - days);
}

std::unique_ptr<CCat> GenerateCat(CRandom& random, const CPerson& owner, int row, std::int32_t serial,
                                  const CShowDate& today) {
    const auto rows = Breeds().ClassRows();
    if (row < 0 || row >= static_cast<int>(rows.size())) row = random.Below(static_cast<int>(rows.size()));
    const CBreeds::CClassRow& classRow = rows[static_cast<std::size_t>(row)];
    const char division = Breeds().DivisionDigit(classRow.breed);

    auto cat = std::make_unique<CCat>();
    CCat::CLoadScope loading(*cat);
    const bool kitten = division != '3' && random.Chance(15);
    const CShowDate birth = DaysBefore(today, kitten ? random.Between(125, 235) : random.Between(250, 12 * 365));
    const bool female = random.Below(2) == 1;
    // Altered cats show in premiership or as household pets: the form gives
    // a cat of any other class its whole sex from the color class.
    const bool altered = division == '3' || (!kitten && division <= '2' && random.Chance(40));
    const ESex sex = altered ? (female ? ESex::Spay : ESex::Neuter) : (female ? ESex::Female : ESex::Male);

    EClass competitiveClass = EClass::Kitten;
    if (division == '3') {
        competitiveClass = EClass::Hhp;
    } else if (division == '4') {
        competitiveClass = EClass::Provisional;
    } else if (division == '5') {
        competitiveClass = EClass::Miscellaneous;
    } else if (!kitten && altered) {
        static const EClass kPremiership[] = {EClass::OpenPrem, EClass::OpenPrem, EClass::Premier, EClass::Premier,
                                              EClass::GrandPremier};
        competitiveClass = random.Pick(kPremiership);
    } else if (!kitten) {
        static const EClass kChampionship[] = {EClass::OpenChamp,   EClass::OpenChamp, EClass::Champion,
                                               EClass::Champion,    EClass::Champion,  EClass::GrandChampion,
                                               EClass::NoviceChamp, EClass::Exhibition};
        competitiveClass = random.Chance(90) ? random.Pick(kChampionship) : EClass::OpenChamp;
    }
    // Novice is for unregistered cats of the Maritime region; anywhere else
    // the form asks about it, so the cat is entered in open.
    const bool novice = competitiveClass == EClass::NoviceChamp && owner.Region() == kMaritimeRegion;
    if (competitiveClass == EClass::NoviceChamp && !novice) competitiveClass = EClass::OpenChamp;
    if (novice) serial = 0;

    const std::uint16_t prefix = static_cast<std::uint16_t>(classRow.code & ~1u);
    cat->SetClassCode(static_cast<std::uint16_t>(prefix | (female ? 1u : 0u)));
    cat->SetRegistrationPrefix(serial != 0 ? prefix : 0);
    cat->SetRegistrationSerial(serial);
    cat->SetBreed(classRow.breed);
    if (random.Chance(3)) {
        cat->SetColor(284);
        cat->SetCustomColor(RandomCustomColor(random));
    } else {
        cat->SetColor(SpecificColorFor(random, classRow.defaultColor));
    }
    cat->SetName(RandomCatName(random, CatteryOf(owner.Id())));
    cat->SetSire(RandomParentName(random));
    cat->SetDam(RandomParentName(random));
    // An owner who bred the cat: the form keeps no breeder of the owner's
    // own name, so a single owner's cat has none.
    const std::string ownerName(owner.Name());
    std::string breeder = random.Chance(60) ? ownerName.substr(0, ownerName.find('/')) : RandomSingleName(random);
    if (EqualsNoCase(breeder, ownerName)) breeder.clear();
    cat->SetBreeder(breeder);
    if (random.Chance(70)) cat->SetEyeColor(RandomEyeColor(random));
    cat->SetBirthMonth(birth.month);
    cat->SetBirthDay(birth.day);
    cat->SetBirthYear(birth.year);
    cat->SetSex(sex);
    cat->SetCompetitiveClass(competitiveClass);
    cat->SetOwner(owner.Id());
    cat->SetRegion(owner.Region());
    const std::string date = DateText(DaysBefore(today, random.Between(0, 700)));
    cat->SetDateReceived(date);
    cat->SetDateChanged(date);
    cat->SetModified(false);
    return cat;
}

void GenerateMasterData(CRandom& random, const CMasterSpec& spec, const CShowDate& today, CPeople& people,
                        CCatList& cats) {
    std::vector<CPersonFields> fields;
    fields.reserve(static_cast<std::size_t>(spec.judges + spec.exhibitors));
    for (int judge = 1; judge <= spec.judges; ++judge)
        fields.push_back(RandomPersonFields(random, -judge, today, false));
    for (int id = 1; id <= spec.exhibitors; ++id) fields.push_back(RandomPersonFields(random, id, today, true));
    AddSorted(fields, people);

    cats.SetFormat(ECatFormat::Master);
    if (spec.exhibitors <= 0) return;
    const std::vector<int> breedRows = spec.everyBreed ? OneRowPerBreed() : std::vector<int>();
    for (int i = 0; i < spec.cats; ++i) {
        const CPerson* owner = people.FindById(random.Between(1, spec.exhibitors));
        const int row = static_cast<std::size_t>(i) < breedRows.size() ? breedRows[static_cast<std::size_t>(i)] : -1;
        const std::int32_t serial = 100000 + i * 3 + random.Below(3);
        std::unique_ptr<CCat> cat = GenerateCat(random, *owner, row, serial, today);
        // The master data file holds registered cats only: a novice drawn
        // here is entered in open with its registration.
        if (cat->RegistrationSerial() == 0) {
            CCat::CLoadScope loading(*cat);
            cat->SetCompetitiveClass(EClass::OpenChamp);
            cat->SetRegistrationPrefix(static_cast<std::uint16_t>(cat->ClassCode() & ~1u));
            cat->SetRegistrationSerial(serial);
        }
        cats.Append(std::move(cat));
    }
    cats.SetModified(false);
}

void GenerateShow(CRandom& random, const CShowSpec& spec, const CPeople& masterPeople, const CCatList& masterCats,
                  CShow& show, CPeople& people, CCatList& entries) {
    const CShowDate& showDate = spec.showDate;
    std::vector<const CPerson*> exhibitors;
    std::vector<const CPerson*> judges;
    for (const auto& person : masterPeople) (person->Id() > 0 ? exhibitors : judges).push_back(person);
    std::sort(judges.begin(), judges.end(), [](const CPerson* a, const CPerson* b) { return a->Id() > b->Id(); });

    // The owners, a random choice of the exhibitors; one more is the clerk.
    for (std::size_t i = 0; i < exhibitors.size(); ++i)
        std::swap(exhibitors[i],
                  exhibitors[i + static_cast<std::size_t>(random.Below(static_cast<int>(exhibitors.size() - i)))]);
    const std::size_t ownerCount = std::min<std::size_t>(static_cast<std::size_t>(std::max(spec.exhibitors, 1)),
                                                         exhibitors.size() > 1 ? exhibitors.size() - 1 : 0);
    std::vector<const CPerson*> owners(exhibitors.begin(), exhibitors.begin() + static_cast<long>(ownerCount));
    // The clerk mails the confirmations, so one with an e-mail address when
    // there is one.
    const CPerson* clerk = exhibitors.size() > ownerCount ? exhibitors[ownerCount] : nullptr;
    for (std::size_t i = ownerCount; i < exhibitors.size(); ++i)
        if (!exhibitors[i]->Email().empty()) {
            clerk = exhibitors[i];
            break;
        }

    SetUpShow(random, spec, judges.empty() ? owners : judges, show);
    // Only the judges of the rings belong to the show.
    std::vector<const CPerson*> ringJudges;
    for (const CPerson* judge : judges)
        for (int number = 1; number <= show.NumberOfRings(); ++number)
            if (show.Ring(number)->Judge(0) == judge->Id()) {
                ringJudges.push_back(judge);
                break;
            }
    if (clerk) show.SetEntryClerk(clerk->Id());

    std::unordered_map<std::int32_t, std::vector<const CCat*>> catsOf;
    for (const CCat* cat : masterCats) catsOf[cat->Owner()].push_back(cat);

    // Entries per owner: one each, the rest spread at random.
    std::vector<int> counts(owners.size(), 1);
    for (int extra = static_cast<int>(owners.size()); extra < spec.entries && !owners.empty(); ++extra)
        ++counts[static_cast<std::size_t>(random.Below(static_cast<int>(owners.size())))];

    struct CPending {
        std::unique_ptr<CCat> cat;
        bool isNew;
    };
    std::vector<CPending> pending;
    std::int32_t newSerial = 900000;
    for (std::size_t o = 0; o < owners.size(); ++o) {
        const std::vector<const CCat*>& known = catsOf[owners[o]->Id()];
        for (int k = 0; k < counts[o]; ++k) {
            if (static_cast<std::size_t>(k) < known.size() && !random.Chance(spec.newCatsPercent)) {
                auto cat = std::make_unique<CCat>(*known[static_cast<std::size_t>(k)]);
                pending.push_back({std::move(cat), false});
            } else {
                pending.push_back({GenerateCat(random, *owners[o], -1, ++newSerial, showDate), true});
            }
        }
    }
    // Every division of the breed table shows up in the show.
    for (char division : kDivisions) {
        if (pending.empty()) break;
        if (std::any_of(pending.begin(), pending.end(),
                        [&](const CPending& p) { return DivisionOf(*p.cat) == division; }))
            continue;
        const std::vector<int> rows = RowsOfDivision(division);
        if (rows.empty()) continue;
        CPending& replaced = pending[static_cast<std::size_t>(random.Below(static_cast<int>(pending.size())))];
        const CPerson* owner = masterPeople.FindById(replaced.cat->Owner());
        replaced.cat = GenerateCat(random, *owner, random.Pick(std::span<const int>(rows)), ++newSerial, showDate);
        replaced.isNew = true;
    }
    // The order the forms were keyed in: mostly one owner's forms together.
    for (std::size_t i = 1; i < pending.size(); ++i)
        if (random.Chance(20))
            std::swap(pending[i], pending[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);

    // The show's people: owners, judges of the rings and the clerk.
    std::vector<CPersonFields> showPeople;
    for (const CPerson* owner : owners) showPeople.push_back(owner->Fields());
    for (const CPerson* judge : ringJudges) showPeople.push_back(judge->Fields());
    if (clerk) showPeople.push_back(clerk->Fields());
    AddSorted(showPeople, people);

    entries.SetFormat(ECatFormat::Show);
    std::unordered_map<std::int32_t, int> entriesOf;
    const int count = static_cast<int>(pending.size());
    for (int i = 0; i < count; ++i) {
        CCat& cat = entries.Append(std::move(pending[static_cast<std::size_t>(i)].cat));
        CCat::CLoadScope loading(cat);
        const std::string received = DateText(DaysBefore(showDate, 45 - i * 40 / std::max(count, 1)));
        cat.SetDateReceived(received);
        cat.NormaliseClass();
        if (cat.EffectiveClass() == EClass::Hhp) {
            cat.SetFeeKind(EFeeKind::Hhp);
        } else {
            const int nth = ++entriesOf[cat.Owner()];
            cat.SetFeeKind(nth == 1 ? EFeeKind::First : nth == 2 ? EFeeKind::Second : EFeeKind::Additional);
        }
        FillClerkFields(random, show, people, cat);
        cat.SetDateChanged(received);
    }
    // A couple of entries withdrawn, never an owner's first entry nor the
    // last live entry of a division.
    std::unordered_map<char, int> liveOfDivision;
    for (const CCat* cat : entries) ++liveOfDivision[DivisionOf(*cat)];
    for (int deleted = 0, tries = 0; deleted < spec.deleted && tries < 1000 && count > 0; ++tries) {
        CCat& cat = entries.At(static_cast<std::size_t>(random.Below(count)));
        if (cat.Deleted() || cat.FeeKind() == EFeeKind::First || liveOfDivision[DivisionOf(cat)] <= 1) continue;
        --liveOfDivision[DivisionOf(cat)];
        CCat::CLoadScope loading(cat);
        cat.SetDeleted(true);
        ++deleted;
    }
    ShowEveryKindOfOutput(random, show, owners, entries);
    // Exhibitor numbers in the order the owners' forms arrived.
    for (const CCat* cat : entries)
        if (!cat->Deleted()) entries.ExhibitorNumberOf(cat->Owner(), true);
    CCatList catalog(EOwnership::Referring);
    entries.NumberCatalog(catalog, showDate);
    // Numbering stamped today as the date of change; the data keeps its own.
    for (CCat* cat : entries) {
        cat->SetDateChanged(cat->DateReceived());
        cat->SetModified(false);
    }
    entries.SetModified(false);
    people.SetModified(false);
}

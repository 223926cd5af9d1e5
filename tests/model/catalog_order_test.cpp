/*
 * Checks how a list of cat entries becomes a numbered show catalog. Small tables of entries go
 * through MakeEntry into an owning list, NumberCatalog fills a second list that only refers to
 * them, and the tests compare the order, the numbers and the keys left on the entries. The section
 * and age rules are pinned on their own for one fixed show day. The last test sets NumberCatalog
 * against a slow insertion walk that spells out the comparison, so a change to the order has to be
 * made in both.
 */
#include "model/catalog_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/class_code.h"

namespace {

// Month first: this is 10 May 2001. The age table below depends on it, where a birth on 2001-5-10
// gives 0 months.
const CShowDate kShowDay{5, 10, 2001};

struct CEntry {
    const char* name;
    int competitiveClass;  // as a file gives it
    const char* code;
    // 0 and 1 are whole cats, male and female; 2 and 3 are altered ones.
    int sex;
    int year, month, day;
    bool deleted = false;
};

// The class and the sex are cast without a check, so a case can hold a class such as 0 or 16 that
// belongs to no section.
std::unique_ptr<CCat> MakeEntry(const CEntry& values) {
    auto entry = std::make_unique<CCat>();
    entry->SetName(values.name);
    entry->SetCompetitiveClass(static_cast<EClass>(values.competitiveClass));
    entry->SetClassCode(ParseClassCode(values.code));
    entry->SetSex(static_cast<ESex>(values.sex));
    entry->SetBirthYear(values.year);
    entry->SetBirthMonth(values.month);
    entry->SetBirthDay(values.day);
    entry->SetDeleted(values.deleted);
    return entry;
}

// The catalog must be a referring list: it goes out of scope here while the entries still belong
// to the caller's list. The parameter isn't const because numbering writes section, key and
// catalog number into the entries.
std::vector<std::string> CatalogNames(CCatList& entries) {
    CCatList catalog(EOwnership::Referring);
    entries.NumberCatalog(catalog, kShowDay);
    std::vector<std::string> names;
    for (CCat* entry : catalog) names.push_back(entry->Name());
    return names;
}

struct COrderCase {
    const char* what;
    std::vector<CEntry> entries;  // in list order
    std::vector<std::string> catalog;
};

TEST(CatalogOrder, OrdersEntriesAsTheCatalogLists) {
    // The section case lists its entries in exactly the reverse of the expected order. Its kitten
    // has code 7701, whose row comes after that of 0181, and still stands first because the
    // section is compared before the row. ProvYoung is 6 months old on the show day, which puts it
    // ahead of the older provisionals.
    const COrderCase cases[] = {
        {"younger kitten first",
         {{"March", 1, "0181", 1, 2000, 3, 1}, {"May", 1, "0181", 1, 2000, 5, 1}},
         {"May", "March"}},
        {"male before female of one class",
         {{"Female", 6, "0181", 1, 1999, 1, 1}, {"Male", 6, "0180", 0, 1999, 1, 1}},
         {"Male", "Female"}},
        {"novice, then open, then champion",
         {{"Champion", 7, "0180", 0, 1999, 1, 1},
          {"Open", 6, "0180", 0, 1999, 1, 1},
          {"Novice", 15, "0180", 0, 1999, 1, 1}},
         {"Novice", "Open", "Champion"}},
        {"ties: the later entry first",
         {{"First", 6, "0180", 0, 1999, 1, 1},
          {"Second", 6, "0180", 0, 1999, 1, 1},
          {"Third", 6, "0180", 0, 1999, 1, 1}},
         {"Third", "Second", "First"}},
        {"row of the color class table before the code",
         {{"Row11", 1, "7701", 1, 2000, 12, 1},
          {"Row3", 1, "0181", 1, 2000, 12, 1},
          {"Row0", 1, "8001", 1, 2000, 12, 1}},
         {"Row0", "Row3", "Row11"}},
        {"sections in order, whatever the rows",
         {{"Exhibition", 5, "0181", 1, 1999, 1, 1},
          {"Household", 2, "0181", 1, 1999, 1, 1},
          {"Premier", 10, "0181", 3, 1999, 1, 1},
          {"Champion", 7, "0181", 1, 1999, 1, 1},
          {"Misc", 4, "0181", 1, 1999, 1, 1},
          {"ProvAltered", 3, "0181", 3, 1999, 1, 1},
          {"ProvWhole", 3, "0181", 1, 1999, 1, 1},
          {"ProvYoung", 3, "0181", 1, 2000, 10, 11},
          {"Kitten", 1, "7701", 1, 2000, 12, 1}},
         {"Kitten", "ProvYoung", "ProvWhole", "ProvAltered", "Misc", "Champion", "Premier", "Household", "Exhibition"}},
        {"AOV kitten with the kittens, AOV champion with the championship",
         {{"AovChamp", 7, "0199", 1, 1999, 1, 1},
          {"Open", 6, "0181", 1, 1999, 1, 1},
          {"AovKitten", 1, "0199", 1, 2000, 12, 1}},
         {"AovKitten", "Open", "AovChamp"}},
        {"deleted entries left out",
         {{"Gone", 6, "0180", 0, 1999, 1, 1, true}, {"Here", 6, "0180", 0, 1999, 1, 1}},
         {"Here"}},
    };
    for (const COrderCase& test : cases) {
        CCatList entries;
        for (const CEntry& values : test.entries) entries.Append(MakeEntry(values));
        EXPECT_EQ(CatalogNames(entries), test.catalog) << test.what;
    }
}

// A deleted entry takes no number and uses none up: the two kittens get 1 and 2, the younger
// first, while the deleted one keeps the 7 it was given.
TEST(CatalogOrder, NumbersTheCatalogWithoutTouchingDeletedEntriesOrModifiedFlags) {
    CCatList entries;
    CCat& gone = entries.Append(MakeEntry({"Gone", 6, "0180", 0, 1999, 1, 1, true}));
    CCat& older = entries.Append(MakeEntry({"Older", 1, "0181", 1, 2000, 3, 1}));
    CCat& younger = entries.Append(MakeEntry({"Younger", 1, "0181", 1, 2000, 5, 1}));
    gone.SetCatalogNumber(7);
    // Start from cleared flags, so that one found set at the end can only come from the numbering.
    for (CCat* entry : entries) entry->SetModified(false);

    CCatList catalog(EOwnership::Referring);
    entries.NumberCatalog(catalog, kShowDay);
    EXPECT_EQ(younger.CatalogNumber(), 1);
    EXPECT_EQ(older.CatalogNumber(), 2);
    EXPECT_EQ(gone.CatalogNumber(), 7);
    EXPECT_EQ(younger.Section(), 1);
    EXPECT_EQ(younger.Key(), Breeds().CatalogPosition(ParseClassCode("0181"), true).row);
    for (CCat* entry : entries) EXPECT_FALSE(entry->IsModified()) << entry->Name();

    // The catalog list only refers: emptying it leaves the entries alone.
    catalog.DeleteAll();
    EXPECT_EQ(entries.Size(), 3u);
    EXPECT_EQ(younger.Name(), "Younger");
}

// Class 3 is spread over three sections. A birth on 2000-10-10 makes 7 full months and gives
// section 2; one on 2000-9-10 makes 8 and gives 3 for a whole cat or 4 for an altered one. Without
// a birth year the age is -1, which also counts as under 8. Classes 0 and 16 give 0, meaning no
// section.
TEST(CatalogOrder, SectionsFollowTheEffectiveClassAndTheProvisionalsAge) {
    struct CCase {
        int competitiveClass;
        const char* code;
        int sex;
        int year, month, day;
        int section;
    } cases[] = {
        {1, "0181", 1, 2000, 12, 1, 1},  {1, "0199", 1, 2000, 12, 1, 1},  // AOV kitten
        {3, "0181", 0, 2000, 10, 11, 2},                                  // 6 months
        {3, "0181", 0, 2000, 10, 10, 2},                                  // 7 months
        {3, "0181", 0, 0, 0, 0, 2},                                       // no birth year: younger
        {3, "0181", 0, 2000, 9, 10, 3},  {3, "0181", 1, 2000, 9, 10, 3},  // 8 months, whole
        {3, "0181", 2, 2000, 9, 10, 4},  {3, "0181", 3, 1990, 1, 1, 4},   // altered
        {4, "0181", 1, 1999, 1, 1, 5},   {6, "0181", 1, 1999, 1, 1, 6},  {8, "0181", 1, 1999, 1, 1, 6},
        {7, "0199", 1, 1999, 1, 1, 6},   {15, "0181", 1, 1999, 1, 1, 6}, {9, "0181", 3, 1999, 1, 1, 7},
        {12, "0181", 3, 1999, 1, 1, 7},  {2, "0181", 3, 1999, 1, 1, 8},  {5, "0181", 1, 1999, 1, 1, 9},
        {0, "0181", 1, 1999, 1, 1, 0},   {16, "0181", 1, 1999, 1, 1, 0},
    };
    for (const CCase& test : cases) {
        auto entry = MakeEntry({"Cat", test.competitiveClass, test.code, test.sex, test.year, test.month, test.day});
        EXPECT_EQ(CatalogSectionOf(*entry, kShowDay), test.section)
            << "class " << test.competitiveClass << " code " << test.code << " sex " << test.sex << " born "
            << test.year << "-" << test.month << "-" << test.day;
    }
}

// CatalogSectionOf gives 0 for class 0, and the numbering doesn't store that 0, so the 6 set by
// hand stays.
TEST(CatalogOrder, AnEntryWithoutAClassKeepsItsSection) {
    CCatList entries;
    CCat& entry = entries.Append(MakeEntry({"Classless", 0, "0181", 1, 1999, 1, 1}));
    entry.SetSection(6);
    CatalogNames(entries);
    EXPECT_EQ(entry.Section(), 6);
}

// Only full months count. From 2000-6-12 to 2001-5-10 is 11 calendar months, less one because day
// 10 is before day 12, so 10. A missing year gives -1, and so does a birth one day after the show.
TEST(CatalogOrder, AgeInMonthsAtTheShow) {
    struct CCase {
        int year, month, day;
        int age;
    } cases[] = {
        {2000, 6, 12, 10}, {2000, 6, 10, 11}, {0, 6, 10, -1}, {2000, 0, 0, 16},  // month and day 0 count as 1
        {2001, 5, 11, -1}, {2001, 5, 10, 0},
    };
    for (const CCase& test : cases) {
        auto entry = MakeEntry({"Cat", 1, "0181", 1, test.year, test.month, test.day});
        EXPECT_EQ(AgeInMonths(*entry, kShowDay), test.age) << test.year << "-" << test.month << "-" << test.day;
    }
}

// The catalog order as a walk that inserts each entry before the first
// catalog entry it precedes: quadratic, but literally the rule.
std::vector<CCat*> InsertionWalk(CCatList& entries, const CShowDate& showDate) {
    std::vector<CCat*> catalog;
    for (CCat* entry : entries) {
        if (entry->Deleted()) continue;
        CCat& e = *entry;
        const int section = CatalogSectionOf(e, showDate);
        if (section != 0) e.SetSection(section);
        e.SetKey(Breeds().CatalogPosition(e.ClassCode(), true).row);
        // The first key that differs decides; later keys count only among entries equal in the
        // earlier ones.
        auto precedes = [&e](const CCat& r) {
            if (e.Section() != r.Section()) return e.Section() < r.Section();
            if (e.Key() != r.Key()) return e.Key() < r.Key();
            if (e.ClassCode() != r.ClassCode()) return e.ClassCode() < r.ClassCode();
            const int ec = static_cast<int>(e.EffectiveClass()), rc = static_cast<int>(r.EffectiveClass());
            // Class 15, the novices, goes before the others, which follow by number. With 15
            // against 6 the first half is true; with 6 against 15 both halves are false. Comparing
            // the plain numbers would put novices after champions.
            if (ec != rc) return (ec == 15 && rc != 15) || (ec != 15 && rc != 15 && ec < rc);
            // One number per date, 20000501 for 2000-5-1, so a greater number is a younger cat.
            // Year 0 gives a tiny number, which goes behind the dated entries.
            const long eb = e.BirthYear() * 10000L + e.BirthMonth() * 100L + e.BirthDay();
            const long rb = r.BirthYear() * 10000L + r.BirthMonth() * 100L + r.BirthDay();
            // With >= an entry goes before those of the same date already placed, so later entries
            // of a tie come first; > would keep the list order.
            return eb >= rb;
        };
        auto at = catalog.begin();
        while (at != catalog.end() && !precedes(**at)) ++at;
        catalog.insert(at, &e);
    }
    return catalog;
}

TEST(CatalogOrder, SortGivesTheInsertionWalksOrderOnRandomShows) {
    // Few distinct values so that many entries tie on some or all keys.
    const std::span<const CBreeds::CClassRow> rows = Breeds().ClassRows();
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        std::mt19937 random(seed);
        auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        CCatList entries;
        for (int i = 0; i < 600; ++i) {
            auto entry = std::make_unique<CCat>();
            entry->SetName("Cat" + std::to_string(i));
            entry->SetCompetitiveClass(static_cast<EClass>(pick(-1, 16)));
            // Draws from the first 13 rows, so the table needs at least that many.
            std::uint16_t code = rows[static_cast<std::size_t>(pick(0, 12))].code;
            if (pick(0, 1)) code &= ~1u;                                              // the male's code
            if (pick(0, 9) == 0) code = static_cast<std::uint16_t>(pick(0, 0xFFFF));  // anything a file may hold
            entry->SetClassCode(code);
            entry->SetSex(static_cast<ESex>(pick(0, 3)));
            entry->SetBirthYear(pick(0, 3) == 0 ? 0 : pick(1999, 2001));
            entry->SetBirthMonth(pick(0, 2));
            entry->SetBirthDay(pick(0, 2));
            entry->SetDeleted(pick(0, 9) == 0);
            entry->SetSection(pick(0, 9));  // what an entry without a class keeps
            entries.Append(std::move(entry));
        }
        // The walk already writes sections and keys. NumberCatalog works them out again from the
        // same class, code and dates, and an entry without a section keeps its random one in both
        // passes, so the two orders can be compared.
        const std::vector<CCat*> walked = InsertionWalk(entries, kShowDay);
        CCatList catalog(EOwnership::Referring);
        entries.NumberCatalog(catalog, kShowDay);
        // Pointers are compared, so two entries that tie on all keys can't change places
        // unnoticed.
        ASSERT_EQ(std::vector<CCat*>(catalog.begin(), catalog.end()), walked) << "seed " << seed;
        for (std::size_t i = 0; i < walked.size(); ++i) ASSERT_EQ(walked[i]->CatalogNumber(), int(i) + 1);
    }
}

}  // namespace

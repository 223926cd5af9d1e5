/*
 * Checks which problems an entry raises when it is saved into a show, in what order, and how each
 * is put to the clerk. The fixture holds a show, an entry and an owner that raise none; a test
 * changes a few fields and compares the list that CheckEntry returns. That list is reduced either
 * to its check codes or to readable lines with message, buttons, icon and box. Age, registration,
 * region and parents depend on the class, so several tests walk through the classes. Ages are
 * counted up to the show date, 5/10/2001 unless a test moves it.
 */
#include "model/entry_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/colors.h"
#include "model/person.h"
#include "model/show.h"
#include "platform/format.h"

namespace {

// The first color class whose catalog class has a default color that fits.
std::uint16_t ClassCodeWhere(const std::function<bool(std::int32_t)>& fits) {
    // The mask 0x3FFF removes the letter bits and leaves the number, and numbers below 100 are
    // passed over. The color handed to fits comes from the catalog position of the whole code.
    // With no match the result is 0, so callers must assert that it is not 0 before they use it as
    // a class code.
    for (const CBreeds::CClassRow& row : Breeds().ClassRows())
        if ((row.code & 0x3FFF) >= 100 && fits(Breeds().CatalogPosition(row.code, true).color))
            return static_cast<std::uint16_t>(row.code & 0x3FFF);
    return 0;
}

// The table is indexed by the enum's value, so its order must follow EEntryItem, with the dash for
// no box at 0. A new item needs its name at the same place here.
const char* ItemName(EEntryItem item) {
    static const char* const kNames[] = {
        "-",    "Name", "Registration", "BirthMonth", "BirthDay", "BirthYear",  "ColorClass", "Color",
        "Sire", "Dam",  "Owner",        "Street",     "City",     "PostalCode", "Signed",     "Paid"};
    return kNames[static_cast<int>(item)];
}

// A problem as the clerk meets it: the box, where it sends the clerk and
// what the answers do.
std::string Described(const CEntryProblem& problem) {
    const char* icon = problem.icon == EProblemIcon::Stop ? "stop" : problem.icon == EProblemIcon::Question ? "?" : "-";
    std::string text = Format("%s [%s %s] %s", problem.message, problem.kind == EProblemKind::Refusal ? "OK" : "Yes/No",
                              icon, ItemName(problem.item));
    if (problem.missing) text += " missing";
    if (problem.kind == EProblemKind::Question) {
        // A question has an answer that goes on, and this need not be Yes: for a missing region,
        // Yes means selecting one, and No goes on. If the problem does not stop the save
        // otherwise, both answers go on, as with the unsigned form.
        text += problem.goOnWhenYes ? ", Yes goes on" : ", No goes on";
        if (!problem.stopsOtherwise) text += ", either goes on";
    }
    return text;
}

// The show of 5/10/2001 and an entry of an owner that it takes as it is:
// an Open (champ) of 16 months with registration, parents, signature and
// fee.
class EntryRulesTest : public ::testing::Test {
protected:
    // The values depend on one another. Born on 1/2/2000, the cat is 16 months old at the show,
    // old enough for an adult class; Open needs the registration number and both parents; region 4
    // is an ordinary region, unlike 9, which Novice asks for. Changing one of them here can add a
    // problem to tests that expect none.
    EntryRulesTest() {
        m_show.SetShowMonth(5);
        m_show.SetShowDay(10);
        m_show.SetShowYear(2001);
        m_entry.SetName("FELIX");
        m_entry.SetClassCode(101);
        m_entry.SetRegistrationPrefix(101);
        m_entry.SetRegistrationSerial(100);
        m_entry.SetColor(Colors().GetAllColors().front());
        m_entry.SetColorConfirmed(true);
        m_entry.SetCompetitiveClass(EClass::OpenChamp);
        Born(1, 2, 2000);
        m_entry.SetSire("Gc Sire");
        m_entry.SetDam("Ch Dam");
        m_entry.SetSigned(true);
        m_entry.SetPaid(50);
        m_owner.SetName("Lee, Ann");
        m_owner.SetStreet("1 Oak St");
        m_owner.SetCity("Toledo");
        m_owner.SetPostalCode("43601");
        m_owner.SetRegion(4);
    }

    void Born(int month, int day, int year) {
        m_entry.SetBirthMonth(month);
        m_entry.SetBirthDay(day);
        m_entry.SetBirthYear(year);
    }

    // Calls CheckEntry without facts, so what counts as filled in is taken from the records
    // themselves. The order of the problems is kept, and the tests compare it along with the
    // codes.
    std::vector<EEntryCheck> Found() const {
        std::vector<EEntryCheck> checks;
        for (const CEntryProblem& problem : CheckEntry(m_entry, m_owner, m_show)) checks.push_back(problem.check);
        return checks;
    }

    CShow m_show;
    CCat m_entry;
    CPerson m_owner;
};

using C = EEntryCheck;
using Checks = std::vector<EEntryCheck>;

TEST_F(EntryRulesTest, TheAgesAtTheEdgesOfEveryClass) {
    struct CCase {
        const char* what;
        EClass markedClass;
        int month, day, year;  // born; the show is on 5/10/2001
        Checks expected;
    };
    // Ages are whole months, and a month counts once its day is reached. Born on 9/10/2000, a cat
    // is 8 months old at the show and too old for Kitten; born a day later it counts as 7 months
    // and is too young for an adult class. Below 4 months the class limit goes unmentioned: an
    // adult of 3 months gets TooYoungToEnter alone. A missing class, however, is told as well.
    const CCase cases[] = {
        {"kitten of exactly 8 months", EClass::Kitten, 9, 10, 2000, {C::TooOldForClass}},
        {"kitten of 7 months and 30 days", EClass::Kitten, 9, 11, 2000, {}},
        {"kitten of exactly 4 months", EClass::Kitten, 1, 10, 2001, {}},
        {"kitten of 3 months and 30 days", EClass::Kitten, 1, 11, 2001, {C::TooYoungToEnter}},
        {"kitten of 3 months", EClass::Kitten, 2, 10, 2001, {C::TooYoungToEnter}},
        {"adult of 7 months and 30 days", EClass::OpenChamp, 9, 11, 2000, {C::TooYoungForClass}},
        {"adult of exactly 8 months", EClass::OpenChamp, 9, 10, 2000, {}},
        {"adult of 7 months in premiership", EClass::Premier, 10, 10, 2000, {C::TooYoungForClass}},
        {"adult of 3 months", EClass::GrandChampion, 2, 10, 2001, {C::TooYoungToEnter}},
        {"novice of 7 months", EClass::NoviceChamp, 10, 10, 2000, {C::TooYoungForClass}},
        {"household pet of exactly 4 months", EClass::Hhp, 1, 10, 2001, {}},
        {"household pet of 3 months and 30 days", EClass::Hhp, 1, 11, 2001, {C::TooYoungToEnter}},
        {"household pet of 10 years", EClass::Hhp, 5, 10, 1991, {}},
        {"provisional of 4 months", EClass::Provisional, 1, 10, 2001, {}},
        {"miscellaneous of 3 months", EClass::Miscellaneous, 2, 1, 2001, {C::TooYoungToEnter}},
        {"exhibition of 4 months", EClass::Exhibition, 1, 10, 2001, {}},
        {"no class at 3 months: both told", EClass::None, 2, 10, 2001, {C::TooYoungToEnter, C::NoClass}},
        {"no class", EClass::None, 1, 2, 2000, {C::NoClass}},
        {"no birth year", EClass::Exhibition, 1, 2, 0, {C::TooYoungToEnter}},
        // A month or day of 0 counts as 1.
        {"born in month 0 of the show's year minus 4 months", EClass::Kitten, 0, 10, 2001, {}},
        {"born on day 0 four months before", EClass::Kitten, 1, 0, 2001, {}},
    };
    for (const CCase& c : cases) {
        m_entry.SetCompetitiveClass(c.markedClass);
        // A novice has no registration number and an owner in the Maritimes.
        m_entry.SetRegistrationSerial(c.markedClass == EClass::NoviceChamp ? 0 : 100);
        m_owner.SetRegion(c.markedClass == EClass::NoviceChamp ? 9 : 4);
        Born(c.month, c.day, c.year);
        EXPECT_EQ(Found(), c.expected) << c.what;
    }
}

// The show date moves here instead of the birth date. From 3/15/1999 to 11/14/1999 seven months
// are complete, and on 11/15 the eighth is, which ends the kitten class.
TEST_F(EntryRulesTest, TheAgeIsTakenAtTheShowsFirstDay) {
    m_entry.SetCompetitiveClass(EClass::Kitten);
    Born(3, 15, 1999);
    m_show.SetShowMonth(11);
    m_show.SetShowYear(1999);
    m_show.SetShowDay(14);
    EXPECT_EQ(Found(), Checks{}) << "7 months";
    m_show.SetShowDay(15);
    EXPECT_EQ(Found(), Checks{C::TooOldForClass}) << "8 months";
}

// Every row of the table at its own edges, one day short of each limit and
// on it: a cat too young for entry is told only that.
TEST_F(EntryRulesTest, EveryRowOfTheTableAtItsEdges) {
    ASSERT_EQ(ClassRules().size(), 14u);
    for (const CClassRule& rule : ClassRules()) {
        m_entry.SetCompetitiveClass(rule.markedClass);
        // Number and region are set to suit the row, so that the age is the only thing left to
        // report.
        m_entry.SetRegistrationSerial(rule.registration == ERegistrationRule::Refused ? 0 : 100);
        m_owner.SetRegion(rule.onlyRegion != 0 ? rule.onlyRegion : 4);
        for (const int limit : {kYoungestEntrant, rule.youngestMonths, rule.oldestMonths}) {
            // A limit of 0 or less, or one from kNoAgeLimit up, means that the row has no bound on
            // that side, so there is no edge to try.
            if (limit <= 0 || limit >= kNoAgeLimit) continue;
            for (const bool dayShort : {true, false}) {
                // Counts months from year 0, with January as 0, so May 2001 is 2001 * 12 + 4 =
                // 24016. For a limit of 8 this leaves 24008: the remainder 8 gives month 9 and the
                // quotient gives 2000. Born on 9/10/2000 the cat is exactly 8 months old, and born
                // on 9/11 it is a day short and counts as 7.
                const int total = 2001 * 12 + 4 - limit;  // months before May 2001
                Born(total % 12 + 1, dayShort ? 11 : 10, total / 12);
                const int age = dayShort ? limit - 1 : limit;
                Checks expected;
                // The order of the tests is the rule itself: the age for entering at all comes
                // first and hides the limits of the class, so at most one age problem is expected.
                if (age < kYoungestEntrant)
                    expected = {C::TooYoungToEnter};
                else if (age >= rule.oldestMonths)
                    expected = {C::TooOldForClass};
                else if (age < rule.youngestMonths)
                    expected = {C::TooYoungForClass};
                EXPECT_EQ(Found(), expected) << CCat::ClassMenuText(rule.markedClass) << " at " << age << " months";
            }
        }
    }
}

// The registration number and the parents each class asks for, with the
// owner outside the Maritimes.
TEST_F(EntryRulesTest, RegistrationAndParentsByClass) {
    // The two lists hold what is expected while both parents are given, without and with a
    // registration number. The flag says whether leaving out the parents adds two more problems.
    struct CCase {
        EClass markedClass;
        Checks withoutSerial;
        Checks withSerial;
        bool needsParents;
    };
    const CCase cases[] = {
        {EClass::Kitten, {}, {}, true},
        {EClass::Hhp, {}, {}, false},
        {EClass::Provisional, {C::RegistrationRequired}, {}, true},
        {EClass::Miscellaneous, {C::RegistrationRequired}, {}, true},
        {EClass::Exhibition, {}, {}, false},
        {EClass::OpenChamp, {C::RegistrationRequired}, {}, true},
        {EClass::Champion, {C::RegistrationRequired}, {}, true},
        {EClass::GrandChampion, {C::RegistrationRequired}, {}, true},
        {EClass::OpenPrem, {C::RegistrationRequired}, {}, true},
        {EClass::Premier, {C::RegistrationRequired}, {}, true},
        {EClass::GrandPremier, {C::RegistrationRequired}, {}, true},
        {EClass::AovPrem, {C::RegistrationRequired}, {}, true},
        {EClass::AovChamp, {C::RegistrationRequired}, {}, true},
        {EClass::NoviceChamp, {C::OutsideClassRegion}, {C::RegistrationRefused}, true},
    };
    for (const CCase& c : cases) {
        const char* name = CCat::ClassMenuText(c.markedClass);
        m_entry.SetCompetitiveClass(c.markedClass);
        // Born on 11/2/2000 the kitten is 6 months old, inside its range of 4 to under 8. The
        // other classes take the cat of 16 months.
        if (c.markedClass == EClass::Kitten)
            Born(11, 2, 2000);
        else
            Born(1, 2, 2000);
        // The pass before ended with both parents emptied, so they must be filled in again before
        // the number is tested.
        m_entry.SetSire("Gc Sire");
        m_entry.SetDam("Ch Dam");
        m_entry.SetRegistrationSerial(0);
        EXPECT_EQ(Found(), c.withoutSerial) << name;
        m_entry.SetRegistrationSerial(100);
        EXPECT_EQ(Found(), c.withSerial) << name;
        m_entry.SetSire("");
        m_entry.SetDam("");
        // The serial is still 100 at this point, so the expectation builds on the list with a
        // number. The parents come behind it: a novice gives RegistrationRefused, NoSire, NoDam.
        Checks withoutParents = c.withSerial;
        if (c.needsParents) withoutParents.insert(withoutParents.end(), {C::NoSire, C::NoDam});
        EXPECT_EQ(Found(), withoutParents) << name << " without parents";
    }
}

TEST_F(EntryRulesTest, NoviceIsForTheMaritimesAndAnAovKittenNeedsItsNumber) {
    m_entry.SetCompetitiveClass(EClass::NoviceChamp);
    m_entry.SetRegistrationSerial(0);
    m_owner.SetRegion(9);
    EXPECT_EQ(Found(), Checks{});
    // Region 0 raises two problems: the region is missing, and it is not the one the class is tied
    // to.
    m_owner.SetRegion(0);
    EXPECT_EQ(Found(), (Checks{C::NoRegion, C::OutsideClassRegion}));

    // Catalog color 99 marks the AOV classes. With such a code a kitten's effective class is
    // AovKitten, and that is what makes the number necessary.
    const std::uint16_t aov = ClassCodeWhere([](std::int32_t color) { return color == 99; });
    ASSERT_NE(aov, 0);
    m_owner.SetRegion(4);
    m_entry.SetClassCode(aov);
    m_entry.SetCompetitiveClass(EClass::Kitten);
    // Four months old at the show, so the age raises nothing. The serial is still 0 from the
    // novice part above and is the one thing missing.
    Born(1, 2, 2001);
    EXPECT_EQ(Found(), Checks{C::RegistrationRequired});
    m_entry.SetRegistrationSerial(100);
    EXPECT_EQ(Found(), Checks{});
}

TEST_F(EntryRulesTest, AColorIsChosenOrConfirmedUntilTheEntryConfirmsIt) {
    const std::uint16_t toCheck = ClassCodeWhere([](std::int32_t color) { return Colors().NeedsColorCheck(color); });
    ASSERT_NE(toCheck, 0);
    m_entry.SetClassCode(toCheck);
    m_entry.SetRegistrationPrefix(toCheck);
    // Exhibition asks for neither number nor parents and raises no age problem for this cat, which
    // leaves the color as the only thing to report.
    m_entry.SetCompetitiveClass(EClass::Exhibition);
    m_entry.SetColorConfirmed(false);
    EXPECT_EQ(Found(), Checks{C::ColorToConfirm});
    // Color 0 makes the color generic, so the clerk is asked to select one instead of confirming
    // it. One confirmation on the entry silences both forms, even while the color is still 0.
    m_entry.SetColor(0);
    EXPECT_TRUE(HasGenericColor(m_entry));
    EXPECT_EQ(Found(), Checks{C::GenericColor});
    m_entry.SetColorConfirmed(true);
    EXPECT_EQ(Found(), Checks{});
}

// Everything wrong at once: every problem in the order Save meets them,
// with its box, where it sends the clerk and what the answers do.
TEST_F(EntryRulesTest, EveryProblemInTheOrderOfTheSave) {
    CCat entry;
    entry.SetDeleted(true);
    m_show.SetLocked(true);
    CEntryFacts facts;  // nothing filled, no class marked
    std::vector<std::string> told;
    // The facts are passed in and not drawn from the records, because FactsOf counts a birth month
    // and day of 0 as filled in, and two of the lines expected below would be missing.
    for (const CEntryProblem& problem : CheckEntry(entry, CPerson(), m_show, facts)) told.push_back(Described(problem));
    // With no class marked, the list ends its class part with the missing class, and nothing is
    // said of registration number or parents. The empty birth date is told twice over: once for
    // each empty field and once as an age below 4 months.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Entry was deleted. Do you want to re-enter it into show? [Yes/No ?] -, Yes goes on",
                        "Show data file is locked.\nChanges will not be saved. [OK stop] -",
                        "No Name [OK stop] Name missing",
                        "No Color Class [OK stop] ColorClass missing",
                        "Please select color. [OK stop] Color",
                        "No Owner [OK stop] Owner missing",
                        "No Address [OK stop] Street missing",
                        "No City [OK stop] City missing",
                        "No Postal Code [OK stop] PostalCode missing",
                        "No Region. Select one? [Yes/No stop] -, No goes on",
                        "No Age, Month field empty [OK stop] BirthMonth missing",
                        "No Age, Day field empty [OK stop] BirthDay missing",
                        "No Age, Year field empty [OK stop] BirthYear missing",
                        "Must be at least 4 months old to enter. Please check birth date. [OK -] -",
                        "No Competitive Class Selected. Please select one before Saving. [OK -] -",
                        "Is Form signed? [Yes/No stop] Signed missing, Yes goes on, either goes on",
                        "No Fees. Is this OK? [Yes/No stop] Paid, Yes goes on",
                    }));
}

// The problems of the class, the registration and the color, one change of
// an entry that saves at a time.
TEST_F(EntryRulesTest, TheProblemsOfClassRegistrationAndColorAsTold) {
    const std::uint16_t toCheck = ClassCodeWhere([](std::int32_t color) { return Colors().NeedsColorCheck(color); });
    ASSERT_NE(toCheck, 0);
    struct CCase {
        const char* what;
        std::function<void(CCat&, CPerson&)> change;
        std::vector<std::string> told;
    };
    // The novice with a number also has an owner outside region 9, yet is told only about the
    // number. The question about the region comes once the serial is 0, as the next novice row
    // shows.
    const CCase cases[] = {
        {"kitten of 16 months",
         [](CCat& e, CPerson&) { e.SetCompetitiveClass(EClass::Kitten); },
         {"Cat too old. Must be less than 8 months old. Please check birth date. [OK -] -"}},
        {"adult of 7 months without a number",
         [](CCat& e, CPerson&) {
             // The day stays 2 from the fixture. Born on 10/2/2000 the cat is 7 months old at the
             // show, and the age is told before the missing number.
             e.SetBirthMonth(10);
             e.SetBirthYear(2000);
             e.SetRegistrationSerial(0);
         },
         {"Cat too young. Must be at least 8 months old. Please check birth date. [OK -] -",
          "No Registration #, one is required. [OK stop] Registration"}},
        {"novice with a number",
         [](CCat& e, CPerson&) { e.SetCompetitiveClass(EClass::NoviceChamp); },
         {"Cannot have a registration # for novice class. [OK stop] -"}},
        {"novice outside the Maritimes",
         [](CCat& e, CPerson&) {
             e.SetCompetitiveClass(EClass::NoviceChamp);
             e.SetRegistrationSerial(0);
         },
         {"Novice class is only for Maritime Provinces of Canada. Is this OK? [Yes/No stop] -, Yes goes on"}},
        {"no parents",
         [](CCat& e, CPerson&) {
             e.SetSire("");
             e.SetDam("");
         },
         {"No Sire [OK stop] Sire missing", "No Dam [OK stop] Dam missing"}},
        {"a color to confirm",
         [&](CCat& e, CPerson&) {
             e.SetClassCode(toCheck);
             e.SetCompetitiveClass(EClass::Exhibition);
             e.SetColorConfirmed(false);
         },
         {"Does color agree with entry form? [Yes/No ?] Color, Yes goes on"}},
        {"no region",
         [](CCat&, CPerson& o) { o.SetRegion(0); },
         {"No Region. Select one? [Yes/No stop] -, No goes on"}},
    };
    for (const CCase& c : cases) {
        // Each case changes copies, so it starts from the entry and owner that raise no problem
        // and does not carry over the change of the case before.
        CCat entry = m_entry;
        CPerson owner = m_owner;
        c.change(entry, owner);
        std::vector<std::string> told;
        for (const CEntryProblem& problem : CheckEntry(entry, owner, m_show)) told.push_back(Described(problem));
        EXPECT_EQ(told, c.told) << c.what;
    }
}

// For a caller without a form the records say what is filled in, as the
// form shows the entry once it is put on it.
TEST_F(EntryRulesTest, TheFactsOfAnEntryAreWhatTheFormWouldShow) {
    // In the age check a month or day of 0 counts as 1, so the cat passes as born on 1/1/2000 and
    // raises no problem there. The zeros are also reckoned as filled in, unlike the emptied street
    // and the missing signature.
    m_entry.SetBirthMonth(0);
    m_entry.SetBirthDay(0);
    m_entry.SetSigned(false);
    m_owner.SetStreet("");
    CEntryFacts facts = FactsOf(m_entry, m_owner);
    EXPECT_EQ(facts.markedClass, EClass::OpenChamp);
    EXPECT_TRUE(facts.filled.Has(EEntryItem::BirthMonth)) << "shown as 00";
    EXPECT_TRUE(facts.filled.Has(EEntryItem::BirthDay));
    EXPECT_TRUE(facts.filled.Has(EEntryItem::Name));
    EXPECT_FALSE(facts.filled.Has(EEntryItem::Signed));
    EXPECT_FALSE(facts.filled.Has(EEntryItem::Street));
    EXPECT_EQ(Found(), (Checks{C::NoAddress, C::NotSigned}));

    // An AOV kitten is marked in the kitten's box.
    const std::uint16_t aov = ClassCodeWhere([](std::int32_t color) { return color == 99; });
    m_entry.SetClassCode(aov);
    m_entry.SetCompetitiveClass(EClass::Kitten);
    ASSERT_EQ(m_entry.EffectiveClass(), EClass::AovKitten);
    EXPECT_EQ(FactsOf(m_entry, m_owner).markedClass, EClass::Kitten);
    // Both classes lead to the same row of the rules, compared here by address. The need for a
    // number in an AOV color therefore cannot come from a row of its own. None has no row and
    // gives a null pointer, which a caller must check before reading the rule.
    EXPECT_EQ(ClassRuleOf(EClass::AovKitten), ClassRuleOf(EClass::Kitten));
    EXPECT_EQ(ClassRuleOf(EClass::None), nullptr);
}

}  // namespace

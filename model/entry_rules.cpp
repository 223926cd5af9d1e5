/*
 * Judges one show entry against the show's rules and returns the problems found, in the fixed
 * order in which the checks run. CheckEntry reads the records directly for dates, region, colors
 * and fees, and takes from CEntryFacts the marked class and which items are filled in; FactsOf
 * derives those facts where there is no form. The class checks go through CheckClass, which looks
 * up a row of kClassRules and applies its ages, registration rule, region and parents. Nothing
 * here asks the clerk or changes a record; the caller acts on the list.
 */
#include "model/entry_rules.h"

#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/catalog_order.h"
#include "model/colors.h"
#include "model/person.h"
#include "model/show.h"

namespace {
// Compared with the color of an entry's catalog position; a match makes the registration number
// compulsory under RequiredForAov.
constexpr std::int32_t kAovColor = 99;
// Serves both as the kittens' upper limit, which is exclusive, and as the adult classes' lower
// limit, which is inclusive, so the two meet without gap or overlap: 7 months is a kitten, 8
// months an adult.
constexpr int kAdultMonths = 8;
constexpr int kMaritimeRegion = 9;

using R = ERegistrationRule;

// The messages of the age rules name these ages: a row that changes its
// limits changes its message with them.
const std::vector<CClassRule> kClassRules = {
    {EClass::Kitten, 0, kAdultMonths, R::RequiredForAov, true, 0},
    {EClass::Hhp, 0, kNoAgeLimit, R::Accepted, false, 0},
    {EClass::Provisional, 0, kNoAgeLimit, R::Required, true, 0},
    {EClass::Miscellaneous, 0, kNoAgeLimit, R::Required, true, 0},
    {EClass::Exhibition, 0, kNoAgeLimit, R::Accepted, false, 0},
    {EClass::OpenChamp, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::Champion, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::GrandChampion, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::OpenPrem, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::Premier, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::GrandPremier, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::AovPrem, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::AovChamp, kAdultMonths, kNoAgeLimit, R::Required, true, 0},
    {EClass::NoviceChamp, kAdultMonths, kNoAgeLimit, R::Refused, true, kMaritimeRegion},
};

// The last three values are missing, goOnWhenYes and stopsOtherwise. They are filled by position,
// so a change to the order of CEntryProblem's members has to be followed here and in the two
// helpers below.
CEntryProblem Refusal(EEntryCheck check, const char* message, EProblemIcon icon, EEntryItem item = EEntryItem::None) {
    return {check, message, EProblemKind::Refusal, icon, item, false, true, true};
}

CEntryProblem Missing(EEntryCheck check, const char* message, EEntryItem item) {
    return {check, message, EProblemKind::Refusal, EProblemIcon::Stop, item, true, true, true};
}

// With goOnWhenYes false it is Yes that stops the save, as for the region question.
CEntryProblem Question(EEntryCheck check, const char* message, EProblemIcon icon, EEntryItem item = EEntryItem::None,
                       bool goOnWhenYes = true) {
    return {check, message, EProblemKind::Question, icon, item, false, goOnWhenYes, true};
}

// The checks of one class: its ages, its registration number, its parents.
void CheckClass(const CCat& entry, const CPerson& owner, const CEntryFacts& facts, int age,
                std::vector<CEntryProblem>& problems) {
    auto missing = [&](EEntryCheck check, const char* message, EEntryItem item) {
        if (!facts.filled.Has(item)) problems.push_back(Missing(check, message, item));
    };
    const CClassRule* rule = ClassRuleOf(facts.markedClass);
    // A cat under kYoungestEntrant is already reported by CheckEntry, so one of 3 months marked
    // Champion gets that message and not a second one about its class.
    if (age >= kYoungestEntrant && rule) {
        // Age 8 in the Kitten row gives 8 >= 8, too old; age 7 in the Champion row gives 7 < 8,
        // too young.
        if (age >= rule->oldestMonths)
            problems.push_back(Refusal(EEntryCheck::TooOldForClass,
                                       "Cat too old. Must be less than 8 months old. Please check birth date.",
                                       EProblemIcon::None));
        else if (age < rule->youngestMonths)
            problems.push_back(Refusal(EEntryCheck::TooYoungForClass,
                                       "Cat too young. Must be at least 8 months old. Please check birth date.",
                                       EProblemIcon::None));
    }
    if (!rule) {
        problems.push_back(Refusal(EEntryCheck::NoClass,
                                   "No Competitive Class Selected. Please select one before Saving.",
                                   EProblemIcon::None));
        // The checks below read the row, so they cannot run without one.
        return;
    }

    const bool hasSerial = entry.RegistrationSerial() != 0;
    bool required = false;
    switch (rule->registration) {
        case R::Accepted: break;
        case R::RequiredForAov:
            // A registration number satisfies this rule whatever the color, so the catalog
            // position is looked up only when there is none.
            required = !hasSerial && Breeds().CatalogPosition(entry.ClassCode(), true).color == kAovColor;
            break;
        case R::Required: required = !hasSerial; break;
        case R::Refused:
            if (hasSerial)
                problems.push_back(Refusal(EEntryCheck::RegistrationRefused,
                                           "Cannot have a registration # for novice class.", EProblemIcon::Stop));
            break;
    }
    // A novice with a number has just been refused, so the region is asked about only without one.
    // An owner whose region is 0 differs from the row's region too, and gets this question besides
    // the one about the missing region.
    if (!hasSerial && rule->onlyRegion != 0 && owner.Region() != rule->onlyRegion)
        problems.push_back(Question(EEntryCheck::OutsideClassRegion,
                                    "Novice class is only for Maritime Provinces of Canada. Is this OK?",
                                    EProblemIcon::Stop));
    // Held back until after the switch to keep the order of EEntryCheck, where the region question
    // stands before the missing number.
    if (required)
        problems.push_back(Refusal(EEntryCheck::RegistrationRequired, "No Registration #, one is required.",
                                   EProblemIcon::Stop, EEntryItem::Registration));
    if (rule->needsParents) {
        missing(EEntryCheck::NoSire, "No Sire", EEntryItem::Sire);
        missing(EEntryCheck::NoDam, "No Dam", EEntryItem::Dam);
    }
}
}  // namespace

const std::vector<CClassRule>& ClassRules() { return kClassRules; }

// The AOV kitten has no row of its own and is judged by the kitten's. The result points into
// kClassRules, so the caller must not free it.
const CClassRule* ClassRuleOf(EClass markedClass) {
    if (markedClass == EClass::AovKitten) markedClass = EClass::Kitten;
    for (const CClassRule& rule : kClassRules)
        if (rule.markedClass == markedClass) return &rule;
    return nullptr;
}

bool HasGenericColor(const CCat& entry) { return Colors().IsGenericColor(entry.Color()); }

// Leaves addsLiveEntry false and liveEntries 0, so CheckEntry does not report a full show from
// these facts; a caller that adds an entry has to set both. Registration, Color and Paid stay
// unset because their checks read the entry itself.
CEntryFacts FactsOf(const CCat& entry, const CPerson& owner) {
    CEntryFacts facts;
    const EClass shown = entry.EffectiveClass();
    facts.markedClass = shown == EClass::AovKitten ? EClass::Kitten : shown;
    CFilledItems& filled = facts.filled;
    filled.Set(EEntryItem::Name, !entry.Name().empty());
    // The form shows a birth date as two digits a part, 00 included: the
    // age rules judge a date that reads 0.
    filled.Set(EEntryItem::BirthMonth, true);
    filled.Set(EEntryItem::BirthDay, true);
    filled.Set(EEntryItem::BirthYear, true);
    filled.Set(EEntryItem::ColorClass, entry.ClassCode() != 0);
    filled.Set(EEntryItem::Sire, !entry.Sire().empty());
    filled.Set(EEntryItem::Dam, !entry.Dam().empty());
    filled.Set(EEntryItem::Owner, !owner.Name().empty());
    filled.Set(EEntryItem::Street, !owner.Street().empty());
    filled.Set(EEntryItem::City, !owner.City().empty());
    filled.Set(EEntryItem::PostalCode, !owner.PostalCode().empty());
    filled.Set(EEntryItem::Signed, entry.Signed());
    return facts;
}

// The assertion ties the number written in the text to the constant, so a changed limit stops the
// build until the text follows. With 32766 live entries one more fits and the result is nullptr;
// with 32767 the notice is returned.
const char* ShowFullNotice(int liveEntries) {
    static_assert(kMaxLiveEntries == 32767, "the notice names the limit");
    if (liveEntries < kMaxLiveEntries) return nullptr;
    return "This show has 32767 entries, the most a show data file can hold; no new entry can be saved. An entry "
           "already in the show can still be called up, changed and saved.";
}

std::vector<CEntryProblem> CheckEntry(const CCat& entry, const CPerson& owner, const CShow& show,
                                      const CEntryFacts& facts) {
    std::vector<CEntryProblem> problems;
    auto missing = [&](EEntryCheck check, const char* message, EEntryItem item) {
        if (!facts.filled.Has(item)) problems.push_back(Missing(check, message, item));
    };

    if (entry.Deleted())
        problems.push_back(Question(EEntryCheck::Deleted, "Entry was deleted. Do you want to re-enter it into show?",
                                    EProblemIcon::Question));
    if (show.Locked())
        problems.push_back(
            Refusal(EEntryCheck::Locked, "Show data file is locked.\nChanges will not be saved.", EProblemIcon::Stop));
    // One live entry more than the show data file holds would not read back.
    static_assert(kMaxLiveEntries == 32767, "the message names the limit");
    // Saving an entry that is already live adds none, so it passes even when the show is full.
    if (facts.addsLiveEntry && facts.liveEntries >= kMaxLiveEntries)
        problems.push_back(
            Refusal(EEntryCheck::ShowFull,
                    "This show has 32767 entries, the most a show data file can hold; no more can be entered.",
                    EProblemIcon::Stop));
    missing(EEntryCheck::NoName, "No Name", EEntryItem::Name);
    missing(EEntryCheck::NoColorClass, "No Color Class", EEntryItem::ColorClass);

    // A confirmed color skips both checks. Otherwise at most one is reported: a generic color on
    // the entry comes first, and only without it is the default color of the class code looked at.
    if (!entry.ColorConfirmed()) {
        if (HasGenericColor(entry))
            problems.push_back(
                Refusal(EEntryCheck::GenericColor, "Please select color.", EProblemIcon::Stop, EEntryItem::Color));
        else if (Colors().NeedsColorCheck(Breeds().DefaultColorOf(entry.ClassCode())))
            problems.push_back(Question(EEntryCheck::ColorToConfirm, "Does color agree with entry form?",
                                        EProblemIcon::Question, EEntryItem::Color));
    }

    missing(EEntryCheck::NoOwner, "No Owner", EEntryItem::Owner);
    missing(EEntryCheck::NoAddress, "No Address", EEntryItem::Street);
    missing(EEntryCheck::NoCity, "No City", EEntryItem::City);
    missing(EEntryCheck::NoPostalCode, "No Postal Code", EEntryItem::PostalCode);
    // Yes stops, so that the clerk selects a region.
    if (owner.Region() == 0)
        problems.push_back(
            Question(EEntryCheck::NoRegion, "No Region. Select one?", EProblemIcon::Stop, EEntryItem::None, false));
    // FactsOf marks these three as filled, so they are reported only for facts in which the caller
    // left one unset.
    missing(EEntryCheck::NoBirthMonth, "No Age, Month field empty", EEntryItem::BirthMonth);
    missing(EEntryCheck::NoBirthDay, "No Age, Day field empty", EEntryItem::BirthDay);
    missing(EEntryCheck::NoBirthYear, "No Age, Year field empty", EEntryItem::BirthYear);

    const int age = AgeInMonths(entry, {show.ShowMonth(), show.ShowDay(), show.ShowYear()});
    if (age < kYoungestEntrant)
        problems.push_back(Refusal(EEntryCheck::TooYoungToEnter,
                                   "Must be at least 4 months old to enter. Please check birth date.",
                                   EProblemIcon::None));
    CheckClass(entry, owner, facts, age, problems);

    if (!facts.filled.Has(EEntryItem::Signed)) {
        // Asked, and the save goes on whatever the answer.
        CEntryProblem notSigned = Missing(EEntryCheck::NotSigned, "Is Form signed?", EEntryItem::Signed);
        // Missing has set the missing flag, which lets a Yes fill in the signature; only the kind
        // and the effect of a No are changed.
        notSigned.kind = EProblemKind::Question;
        notSigned.stopsOtherwise = false;
        problems.push_back(notSigned);
    }
    // Both amounts must be zero: an entry that still owes its fee raises no question here.
    if (entry.Paid().IsZero() && entry.Due().IsZero())
        problems.push_back(Question(EEntryCheck::NoFees, "No Fees. Is this OK?", EProblemIcon::Stop, EEntryItem::Paid));
    return problems;
}

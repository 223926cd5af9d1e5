#pragma once
// The show's rules for one entry, as Save Entry applies them: the problems
// of the entry in the order the clerk meets them, each with its message,
// whether it refuses the entry or asks the clerk, and what on the entry to
// correct. The form only asks and tells; a show-day transfer or an import
// checks its entries with the same function, without a form.
#include <cstdint>
#include <vector>

#include "model/competitive_class.h"

class CCat;
class CPerson;
class CShow;

// What on the entry a problem sends the clerk to.
enum class EEntryItem {
    None,
    Name,
    Registration,
    BirthMonth,
    BirthDay,
    BirthYear,
    ColorClass,
    Color,
    Sire,
    Dam,
    Owner,
    Street,
    City,
    PostalCode,
    Signed,
    Paid,
};

// Which check found a problem; in the order the checks run.
enum class EEntryCheck {
    Deleted,
    Locked,
    ShowFull,
    NoName,
    NoColorClass,
    GenericColor,
    ColorToConfirm,
    NoOwner,
    NoAddress,
    NoCity,
    NoPostalCode,
    NoRegion,
    NoBirthMonth,
    NoBirthDay,
    NoBirthYear,
    TooYoungToEnter,
    TooOldForClass,
    TooYoungForClass,
    NoClass,
    RegistrationRefused,
    OutsideClassRegion,
    RegistrationRequired,
    NoSire,
    NoDam,
    NotSigned,
    NoFees,
};

// A refusal is told with OK and stops the save; a question is asked with
// Yes and No.
enum class EProblemKind { Refusal, Question };
enum class EProblemIcon { None, Stop, Question };

struct CEntryProblem {
    EEntryCheck check;
    const char* message;
    EProblemKind kind;
    EProblemIcon icon;
    // Where the clerk is sent when the save does not go on past it.
    EEntryItem item;
    // The item is not filled in: an answer Yes fills it with its mark.
    bool missing;
    // A question's answer that lets the save go on: Yes, except where Yes
    // means the clerk wants to put the entry right first.
    bool goOnWhenYes;
    // Whether the other answer stops the save; the signature's does not.
    bool stopsOtherwise;
};

// What the clerk has filled in, item by item. The form knows it from its
// boxes (a birth month typed "00" is filled, though it reads as 0).
class CFilledItems {
public:
    bool Has(EEntryItem item) const { return (m_bits >> static_cast<int>(item) & 1u) != 0; }
    void Set(EEntryItem item, bool filled) {
        const std::uint32_t bit = 1u << static_cast<int>(item);
        m_bits = filled ? m_bits | bit : m_bits & ~bit;
    }

private:
    std::uint32_t m_bits = 0;
};

// What the checks need besides the records: the class marked (the kitten's
// for an AOV kitten, None for no class) and what is filled in.
struct CEntryFacts {
    EClass markedClass = EClass::None;
    CFilledItems filled;
    // Saving makes one live entry more (a new entry, or a deleted one
    // entered again), of a show that has liveEntries now.
    bool addsLiveEntry = false;
    int liveEntries = 0;
};

// The facts of an entry and its owner as the form shows them once the entry
// is put on it, for callers without a form.
CEntryFacts FactsOf(const CCat& entry, const CPerson& owner);

// Every problem of the entry, in order; empty when it saves as it is. Ages
// are taken at the show's first day. No answer to one problem changes what
// a later check reads (a color chosen, a signature), so the whole list is
// found before the first is asked; a check that comes to read such an
// answer has to be asked for anew.
std::vector<CEntryProblem> CheckEntry(const CCat& entry, const CPerson& owner, const CShow& show,
                                      const CEntryFacts& facts);
inline std::vector<CEntryProblem> CheckEntry(const CCat& entry, const CPerson& owner, const CShow& show) {
    return CheckEntry(entry, owner, show, FactsOf(entry, owner));
}

// What the clerk is told before keying a new entry into a show that holds
// liveEntries: nullptr while one more fits in the show data file.
const char* ShowFullNotice(int liveEntries);

// While the entry's color is one that stands for a group of colors, the
// clerk is to choose again.
bool HasGenericColor(const CCat& entry);

// The rules of one class: its ages, its registration number, its parents
// and the region it is for. An entry of any class must be at least
// kYoungestEntrant months old at the show.
inline constexpr int kYoungestEntrant = 4;
inline constexpr int kNoAgeLimit = 1000;

enum class ERegistrationRule {
    Accepted,
    // Required when the entry's catalog class stands for any other color.
    RequiredForAov,
    Required,
    // The class is for cats not yet registered.
    Refused,
};

struct CClassRule {
    EClass markedClass;
    int youngestMonths;  // a younger cat is refused
    int oldestMonths;    // a cat of this age or more is refused
    ERegistrationRule registration;
    bool needsParents;  // sire and dam
    int onlyRegion;     // 0: any; else an owner elsewhere is asked about
};

// The one table of the class rules, a row a class box.
const std::vector<CClassRule>& ClassRules();
// The row of a marked class; nullptr for no class.
const CClassRule* ClassRuleOf(EClass markedClass);

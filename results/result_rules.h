#pragma once
// The mechanics checks of a ring's results: every rule in one table, each
// with its name, whether it is an error (the result is refused) or a
// warning (the clerk may keep it), and the message it gives. The checks
// below fill in the message's {fields}: {award} the box, {entry} the
// catalog number typed, {ring}, and what the rule names besides.
#include <span>
#include <string>
#include <vector>

#include "results/result_sheet.h"

enum class EResultRule {
    UnknownNumber,
    OutsideAward,
    AbsentPlaced,
    TwiceInGroup,
    SlotNotJudged,
    NotInTitleClass,
    NoSuchBox,
    SecondWithoutFirst,
    ThirdWithoutSecond,
    MorePlacingsThanPresent,
    ShortFinal,
    BestOfColorNotFirst,
    BestOfBreedNotBestOfColor,
    FinalWonNothing,
};

enum class EResultSeverity { Error, Warning };

struct CResultRule {
    EResultRule rule;
    const char* id;  // as the guide and the results command name it
    EResultSeverity severity;
    const char* message;
};

// The table, in the order the guide lists the rules.
std::span<const CResultRule> ResultRules();
const CResultRule& RuleOf(EResultRule rule);

struct CResultProblem {
    EResultRule rule;
    EResultSeverity severity;
    std::string key;  // the box it concerns (a final's group key for a short final)
    int number = 0;   // the entry typed, 0 when the rule names none
    std::string message;

    bool IsError() const { return severity == EResultSeverity::Error; }
};

// A message of the table with its {fields} filled in.
std::string RuleMessage(EResultRule rule, const std::vector<std::pair<const char*, std::string>>& fields);

// What typing number into the box would give: the problems of that box
// with the result in place (errors refuse it).
std::vector<CResultProblem> CheckResult(const CResultSheet& sheet, const CAwardRef& ref, int number);
// Every problem of the ring's results, in the book's order.
std::vector<CResultProblem> CheckRing(const CResultSheet& sheet);
// A key that does not name a box of the ring (NotJudged, NoSuchBox): the
// problem to tell, with why the key was refused.
CResultProblem KeyProblem(const CBookIndex& index, const std::string& key, EKeyStatus status, const std::string& why);

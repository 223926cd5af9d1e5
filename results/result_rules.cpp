/*
 * Checks the numbers keyed into one ring's result sheet against the judge's book and turns what
 * does not fit into problems, each with a rule, a severity, an award key, a number and a ready
 * message. A single new number is tried on a copy of the sheet, while a whole ring is checked box
 * by box, with its orphaned keys before and its finals after. Both ways use the same checker,
 * which reads the book through the sheet's index and gathers problems until they are taken out at
 * the end. The wording comes from one table of templates, whose names in braces are filled from
 * fields given with each problem. A key that leads to no box gets its problem built directly,
 * without a sheet.
 */
#include "results/result_rules.h"

#include <algorithm>
#include <unordered_set>

#include "model/cat.h"
#include "platform/format.h"

namespace {

using EError = EResultSeverity;

// One row for each rule: its id, its text name, its severity and its message. A name in braces has
// to match a field passed to RuleMessage, since a name without a field vanishes from the text.
// RuleOf searches by id, so the order of rows is free except for the first, which also serves a
// rule that has no row.
constexpr CResultRule kRules[] = {
    {EResultRule::UnknownNumber, "unknown-number", EError::Error,
     "{award}: no entry of ring {ring}'s classes has catalog number {entry}. Check the number in the judge's book."},
    {EResultRule::OutsideAward, "outside-award", EError::Error,
     "{award}: entry {entry} does not compete for this award (it is in {where}). Check the number in the judge's "
     "book."},
    {EResultRule::AbsentPlaced, "absent-placed", EError::Error,
     "{award}: entry {entry} is {mark} and cannot be placed. Check the number, or the entry's mark at check-in."},
    {EResultRule::TwiceInGroup, "twice-in-group", EError::Error,
     "{award}: entry {entry} is {other} of the same group already; one cat takes one place of a group."},
    {EResultRule::SlotNotJudged, "slot-not-judged", EError::Error,
     "{award}: ring {ring}'s judge does not do {what}, so the ring's book has no such award."},
    {EResultRule::NotInTitleClass, "not-in-title-class", EError::Error,
     "{award}: entry {entry} is not a {title} (it is in {where}); the award goes to a cat of the {title} class."},
    {EResultRule::NoSuchBox, "no-such-box", EError::Error,
     "{award}: ring {ring}'s book holds no such award ({why}). Check the award's name, or key it again."},
    {EResultRule::SecondWithoutFirst, "second-without-first", EError::Warning,
     "{award}: entry {entry} is placed, but the {above} above it is empty."},
    {EResultRule::ThirdWithoutSecond, "third-without-second", EError::Warning,
     "{award}: entry {entry} is placed, but the {above} above it is empty."},
    {EResultRule::MorePlacingsThanPresent, "more-placings-than-present", EError::Warning,
     "{award}: entry {entry} is placing {position} of a group where {count} entries are present."},
    {EResultRule::ShortFinal, "short-final", EError::Warning,
     "{award}: {placed} placings keyed, but {count} eligible entries were present and a final places {size}."},
    {EResultRule::BestOfColorNotFirst, "best-of-color-not-first", EError::Warning,
     "{award}: entry {entry} won no 1st in this color class (its 1sts: {entries})."},
    {EResultRule::BestOfBreedNotBestOfColor, "best-of-breed-not-best-of-color", EError::Warning,
     "{award}: entry {entry} was not Best of Color in this breed (its Best of Color: {entries})."},
    {EResultRule::FinalWonNothing, "final-won-nothing", EError::Warning,
     "{award}: entry {entry} won nothing in ring {ring} before the final."},
};

// Bounds both the scan for a repeated cat and the count of a short final, and is printed as
// {size}. It is the same ten that MostPlaces states for a final, so the two have to change
// together.
constexpr int kFinalSize = 10;

using CFields = std::vector<std::pair<const char*, std::string>>;

// Where the award stands in its group's order: 1st, 2nd ...; Best and 2nd
// Best count as 1 and 2; 0 for the awards beside the order.
int PositionOf(const CAwardRef& ref) {
    // Callers rely on the 0: Box skips the repeated-cat, empty-box-above and too-many-placings
    // checks for such awards, so Best Champion may go to a cat that is also Best of Color.
    switch (ref.award) {
        case EBookAward::Place:
        case EBookAward::FinalPlace: return ref.place;
        case EBookAward::BestOfColor:
        case EBookAward::BestOfBreed: return 1;
        case EBookAward::SecondBestOfColor:
        case EBookAward::SecondBestOfBreed: return 2;
        default: return 0;
    }
}

// Gives the sibling box at another position of the same group, keeping section and group. From 2nd
// Best of Color, position 1 gives Best of Color. For the paired awards every position but 1 means
// the second, and an award outside the order comes back unchanged.
CAwardRef AtPosition(const CAwardRef& ref, int position) {
    CAwardRef at = ref;
    switch (ref.award) {
        case EBookAward::Place:
        case EBookAward::FinalPlace: at.place = position; break;
        case EBookAward::BestOfColor:
        case EBookAward::SecondBestOfColor:
            at.award = position == 1 ? EBookAward::BestOfColor : EBookAward::SecondBestOfColor;
            break;
        case EBookAward::BestOfBreed:
        case EBookAward::SecondBestOfBreed:
            at.award = position == 1 ? EBookAward::BestOfBreed : EBookAward::SecondBestOfBreed;
            break;
        default: break;
    }
    return at;
}

// Names the box without its group, for use inside a message that has already named the group
// through {award}.
std::string ShortLabel(const CAwardRef& ref) {
    switch (ref.award) {
        case EBookAward::Place: return ref.place == 1 ? "1st" : ref.place == 2 ? "2nd" : "3rd";
        case EBookAward::BestOfColor: return "Best of Color";
        case EBookAward::SecondBestOfColor: return "2nd Best of Color";
        case EBookAward::BestOfBreed: return "Best of Breed";
        case EBookAward::SecondBestOfBreed: return "2nd Best of Breed";
        case EBookAward::FinalPlace:
            return ref.place == 1   ? std::string("Best")
                   : ref.place == 2 ? std::string("2nd Best")
                   : ref.place == 3 ? std::string("3rd Best")
                                    : Format("%dth Best", ref.place);
        default: return "";
    }
}

// Empty boxes reach this as 0 and are dropped, so {0, 12, 45} reads "12, 45" and a list of nothing
// but zeros reads "none".
std::string NumberList(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        if (number <= 0) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text.empty() ? "none" : text;
}

// Holds one checking pass over a sheet. The sheet and its index are kept by reference, so the
// sheet must outlive the checker. The winners and the check-in flag are gathered once in the
// constructor and do not follow later changes to the sheet.
class CChecker {
public:
    explicit CChecker(const CResultSheet& sheet) : m_sheet(sheet), m_index(sheet.Index()) {
        // Only numbers in judging sections count as wins. A place in a final must not count, or
        // each finalist would justify itself in the final-won-nothing check.
        for (const CFilledBox& box : sheet.Filled())
            if (m_index.SectionOf(box.ref).kind == EBookSectionKind::Judging) m_wins.insert(box.number);
        // Once the door has seen cats, present means checked in: a cat
        // placed that nobody saw arrive is worth a second look.
        for (const CBookSection& section : m_index.Book().sections)
            for (const CAwardGroup& group : section.groups)
                for (const CBookEntry& entry : group.entries)
                    if (entry.mark == EDayMark::kPresent) m_checkedIn = true;
    }

    // Checks one filled box. The errors come first and each one returns, so a box yields at most
    // one error and then no warnings; without an error several warnings can add up. With
    // earlierOnly a repeated cat is reported only against a box higher in the group.
    void Box(const CAwardRef& ref, int number, bool earlierOnly) {
        const CBookEntry* entry = m_index.EntryOf(number);
        // This has to come first: the later checks read the entry and look up its class group,
        // which needs a number the index knows.
        if (!entry) return Add(EResultRule::UnknownNumber, ref, number, {});
        if (!Competes(ref, number)) return Add(EResultRule::OutsideAward, ref, number, {{"where", Where(number)}});
        if (!entry->Competes())
            return Add(EResultRule::AbsentPlaced, ref, number,
                       {{"mark", entry->mark == EDayMark::kWithdrawn ? "withdrawn" : "absent"}});
        if (PositionOf(ref) > 0) {
            for (const CAwardRef& other : Orderly(ref)) {
                if (other == ref || m_sheet.NumberAt(other) != number) continue;
                // When a whole ring is checked, a cat in both 1st and 3rd would otherwise be
                // reported at each box. With this skip only the 3rd reports it, naming the 1st.
                if (earlierOnly && PositionOf(other) > PositionOf(ref)) continue;
                return Add(EResultRule::TwiceInGroup, ref, number, {{"other", ShortLabel(other)}});
            }
        }
        // The cat already competes in this color class at this point; what remains is its title,
        // read from the entry's effective class and not from the group it stands in.
        if (ref.award == EBookAward::BestChampion || ref.award == EBookAward::BestPremier) {
            const bool champion = ref.award == EBookAward::BestChampion;
            const EClass title = champion ? EClass::Champion : EClass::Premier;
            if (entry->entry->EffectiveClass() != title)
                return Add(EResultRule::NotInTitleClass, ref, number,
                           {{"title", champion ? "Champion" : "Premier"}, {"where", Where(number)}});
        }

        const int position = PositionOf(ref);
        // Only the box directly above is looked at. The third-without-second rule also serves the
        // lower places of a final: a 5th Best with no 4th Best is reported under it, with "4th
        // Best" as {above}.
        if (position >= 2 && m_sheet.NumberAt(AtPosition(ref, position - 1)) == 0)
            Add(position == 2 ? EResultRule::SecondWithoutFirst : EResultRule::ThirdWithoutSecond, ref, number,
                {{"above", ShortLabel(AtPosition(ref, position - 1))}});
        // The warning falls on the surplus boxes alone: with two cats present, 1st and 2nd pass
        // and a 3rd gives "placing 3 of a group where 2 entries are present".
        if (position >= 1 && position > Present(ref))
            Add(EResultRule::MorePlacingsThanPresent, ref, number,
                {{"position", std::to_string(position)}, {"count", std::to_string(Present(ref))}});
        if (ref.award == EBookAward::BestOfColor) {
            // Collects the 1st of every class group of the color class, including 0 for those not
            // keyed yet. Until the cat's own 1st is keyed, its Best of Color therefore draws this
            // warning.
            std::vector<int> firsts;
            for (int g : m_index.ClassGroupsOf(ref.section, ref.group))
                firsts.push_back(m_sheet.NumberAt({ref.section, g, EBookAward::Place, 1}));
            if (std::find(firsts.begin(), firsts.end(), number) == firsts.end())
                Add(EResultRule::BestOfColorNotFirst, ref, number, {{"entries", NumberList(firsts)}});
        }
        if (ref.award == EBookAward::BestOfBreed) {
            std::vector<int> bests;
            for (int g : m_index.ColorGroupsOf(ref.section, ref.group))
                bests.push_back(m_sheet.NumberAt({ref.section, g, EBookAward::BestOfColor, 0}));
            if (std::find(bests.begin(), bests.end(), number) == bests.end())
                Add(EResultRule::BestOfBreedNotBestOfColor, ref, number, {{"entries", NumberList(bests)}});
        }
        if (ref.award == EBookAward::FinalPlace && m_wins.count(number) == 0)
            Add(EResultRule::FinalWonNothing, ref, number, {});
    }

    // Looks at each final as a whole, which no single box can show. It reads group 0 of a final
    // section, so sections without groups are passed over.
    void Finals() {
        const CJudgesBook& book = m_index.Book();
        for (std::size_t s = 0; s < book.sections.size(); ++s) {
            if (book.sections[s].kind != EBookSectionKind::Final || book.sections[s].groups.empty()) continue;
            int placed = 0;
            for (int place = 1; place <= kFinalSize; ++place)
                if (m_sheet.NumberAt({static_cast<int>(s), 0, EBookAward::FinalPlace, place}) != 0) ++placed;
            const CAwardRef first{static_cast<int>(s), 0, EBookAward::FinalPlace, 1};
            const int present = Present(first);
            // An untouched final is not reported, as it may simply not be keyed yet. Otherwise the
            // target is the smaller of ten and the cats present: 8 placings with 14 present give a
            // warning, 6 placings with 6 present do not.
            if (placed == 0 || placed >= std::min(kFinalSize, present)) continue;
            std::string key = m_index.KeyOf(first);
            key.resize(key.size() - 2);  // the group: without ".1"
            // The number is 0 because the problem belongs to the final and not to one entry.
            CResultProblem problem{EResultRule::ShortFinal, EResultSeverity::Warning, key, 0, {}};
            problem.message = RuleMessage(EResultRule::ShortFinal, {{"award", Award(first, true)},
                                                                    {"placed", std::to_string(placed)},
                                                                    {"count", std::to_string(present)},
                                                                    {"size", std::to_string(kFinalSize)}});
            m_problems.push_back(std::move(problem));
        }
    }

    // An orphan has only its key text and no box in the book, so Add, which needs a CAwardRef,
    // cannot build its problem. The key itself stands in for the label.
    void Orphans() {
        for (const auto& [key, number] : m_sheet.Orphans()) {
            CResultProblem problem{EResultRule::NoSuchBox, EResultSeverity::Error, key, number, {}};
            problem.message = RuleMessage(EResultRule::NoSuchBox,
                                          {{"award", Format("Ring %d, %s", m_index.Ring(), key.c_str())},
                                           {"ring", std::to_string(m_index.Ring())},
                                           {"why", Format("entry %d was kept there before the book changed", number)}});
            m_problems.push_back(std::move(problem));
        }
    }

    // Moves the list out, so it is the last call made on a checker.
    std::vector<CResultProblem> Take() { return std::move(m_problems); }

private:
    CAwardRef ClassGroup(int number) const { return m_index.ClassGroupOf(number); }
    // Needs a number that EntryOf finds, because GroupOf indexes with the section and group it is
    // given without checking them.
    std::string Where(int number) const {
        const CAwardGroup& group = m_index.GroupOf(ClassGroup(number));
        return group.colorTitle + ", " + group.title;
    }

    // A single checked-in entry anywhere in the book switches the meaning for all groups: from
    // then on an entry without that mark is not counted, even if it could still compete. Before
    // that, every entry that competes counts.
    bool IsPresent(const CBookEntry& entry) const {
        return m_checkedIn ? entry.mark == EDayMark::kPresent : entry.Competes();
    }
    int PresentIn(int section, int group) const {
        // GroupOf uses only section and group, so the award and place given here have no effect.
        const CAwardGroup& at = m_index.GroupOf({section, group, EBookAward::Place, 0});
        return static_cast<int>(std::count_if(at.entries.begin(), at.entries.end(),
                                              [&](const CBookEntry& entry) { return IsPresent(entry); }));
    }
    // The entries present that the award's group places among.
    int Present(const CAwardRef& ref) const {
        // Color class and breed boxes have their cats counted through the class groups below them:
        // class groups with 2 and 1 present make 3 for the color class, and a breed adds up its
        // color classes in the same way.
        int count = 0;
        switch (m_index.GroupOf(ref).kind) {
            case EGroupKind::Class:
            case EGroupKind::Final: return PresentIn(ref.section, ref.group);
            case EGroupKind::ColorClass:
                for (int g : m_index.ClassGroupsOf(ref.section, ref.group)) count += PresentIn(ref.section, g);
                return count;
            case EGroupKind::Breed:
                for (int color : m_index.ColorGroupsOf(ref.section, ref.group))
                    for (int g : m_index.ClassGroupsOf(ref.section, color)) count += PresentIn(ref.section, g);
                return count;
        }
        return count;
    }

    // The boxes of the award's group that keep one cat each.
    std::vector<CAwardRef> Orderly(const CAwardRef& ref) const {
        // Three places for a class, ten for a final, and two for a Best and 2nd Best pair. Box
        // calls this only for awards with a position; for the others AtPosition would return the
        // same box twice.
        std::vector<CAwardRef> boxes;
        const int most = ref.award == EBookAward::Place ? 3 : ref.award == EBookAward::FinalPlace ? kFinalSize : 2;
        for (int position = 1; position <= most; ++position) boxes.push_back(AtPosition(ref, position));
        return boxes;
    }

    // Tells whether the entry belongs to the award's group, leaving its mark aside; Box tests
    // absent and withdrawn separately to give a different message. A final is decided by its own
    // entry list, since the entry's home group lies in a judging section.
    bool Competes(const CAwardRef& ref, int number) const {
        const CAwardGroup& group = m_index.GroupOf(ref);
        const CAwardRef home = ClassGroup(number);
        switch (group.kind) {
            case EGroupKind::Class: return home.section == ref.section && home.group == ref.group;
            case EGroupKind::ColorClass: {
                if (home.section != ref.section) return false;
                const std::vector<int> classes = m_index.ClassGroupsOf(ref.section, ref.group);
                return std::find(classes.begin(), classes.end(), home.group) != classes.end();
            }
            case EGroupKind::Breed:
                return home.section == ref.section && m_index.BreedGroupOf(ref.section, home.group) == ref.group;
            case EGroupKind::Final:
                return std::any_of(group.entries.begin(), group.entries.end(),
                                   [&](const CBookEntry& entry) { return entry.catalogNumber == number; });
        }
        return false;
    }

    // With group set, the section's title replaces the box label, so a message about a whole final
    // does not seem to speak of its first place.
    std::string Award(const CAwardRef& ref, bool group = false) const {
        std::string label = m_index.LabelOf(ref);
        if (group) label = m_index.SectionOf(ref).title;
        return Format("Ring %d, %s", m_index.Ring(), label.c_str());
    }

    // Adds the three fields that most templates share, so callers pass only what is special to
    // their rule. They go in after the caller's fields, and RuleMessage takes the first match, so
    // a caller's field of the same name would win.
    void Add(EResultRule rule, const CAwardRef& ref, int number, CFields fields) {
        fields.emplace_back("award", Award(ref));
        fields.emplace_back("entry", std::to_string(number));
        fields.emplace_back("ring", std::to_string(m_index.Ring()));
        CResultProblem problem{rule, RuleOf(rule).severity, m_index.KeyOf(ref), number, {}};
        problem.message = RuleMessage(rule, fields);
        m_problems.push_back(std::move(problem));
    }

    const CResultSheet& m_sheet;
    const CBookIndex& m_index;
    std::unordered_set<int> m_wins;
    bool m_checkedIn = false;
    std::vector<CResultProblem> m_problems;
};

}  // namespace

std::span<const CResultRule> ResultRules() { return kRules; }

const CResultRule& RuleOf(EResultRule rule) {
    for (const CResultRule& row : kRules)
        if (row.rule == rule) return row;
    return kRules[0];
}

// Fills a template in one pass: with entry = 57, "entry {entry} is" becomes "entry 57 is". Values
// go straight to the output and are not scanned again, so a brace inside a value stays as text.
// Every '{' in a template needs its closing '}', as the scan resumes just after it.
std::string RuleMessage(EResultRule rule, const std::vector<std::pair<const char*, std::string>>& fields) {
    const std::string text = RuleOf(rule).message;
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '{') {
            const std::size_t end = text.find('}', at);
            const std::string name = text.substr(at + 1, end - at - 1);
            for (const auto& [field, value] : fields) {
                if (name == field) {
                    out += value;
                    break;
                }
            }
            at = end + 1;
            continue;
        }
        out += text[at++];
    }
    return out;
}

std::vector<CResultProblem> CheckResult(const CResultSheet& sheet, const CAwardRef& ref, int number) {
    // The sheet passed in stays as it was, so a caller can ask about a number before keeping it.
    // The copy has to live until the checker is done, since the checker only refers to it.
    CResultSheet with = sheet;
    with.Set(ref, number);
    CChecker checker(with);
    // With false, the new number is compared with boxes below as well as above: keying as 1st a
    // cat that already stands 3rd is reported at once.
    checker.Box(ref, number, false);
    return checker.Take();
}

std::vector<CResultProblem> CheckRing(const CResultSheet& sheet) {
    CChecker checker(sheet);
    checker.Orphans();
    for (const CFilledBox& box : sheet.Filled()) checker.Box(box.ref, box.number, true);
    checker.Finals();
    return checker.Take();
}

// Builds the problem for a key that Find could not place on a box. Any status other than NotJudged
// is reported as no-such-box, so callers should come here only after a failed lookup. The reason
// is passed as both {what} and {why}, because each of the two templates uses just one of them.
CResultProblem KeyProblem(const CBookIndex& index, const std::string& key, EKeyStatus status, const std::string& why) {
    const EResultRule rule = status == EKeyStatus::NotJudged ? EResultRule::SlotNotJudged : EResultRule::NoSuchBox;
    CResultProblem problem{rule, EResultSeverity::Error, key, 0, {}};
    problem.message = RuleMessage(rule, {{"award", Format("Ring %d, %s", index.Ring(), key.c_str())},
                                         {"ring", std::to_string(index.Ring())},
                                         {"what", why},
                                         {"why", why}});
    return problem;
}

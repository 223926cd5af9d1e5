/*
 * Translates between the typed name of an award box, such as "ch.0180.op.m.1", and its position in
 * a judge's book: section, group, award and place. The constructor indexes the book once; Find
 * turns a name into a position, KeyOf and LabelOf turn a position into a name or a readable label.
 * The remaining methods walk from group to group and rely on the book's order: the classes of a
 * color, then its color group, and after a breed's last color the breed group. Positions are plain
 * indexes, so the book must not change while the index is in use.
 */
#include "results/award_key.h"

#include <algorithm>
#include <cctype>

#include "model/breeds.h"
#include "model/cat.h"
#include "model/class_code.h"
#include "model/ring.h"
#include "model/show.h"
#include "platform/format.h"

namespace {

constexpr int kClassPlaces = 3;
constexpr int kFinalPlaces = 10;

// The section word of a judging slot.
const char* SectionToken(int slot) {
    // Both hair lengths share one word; SlotOf needs the hair length as well to get back to the
    // slot.
    switch (slot) {
        case kSlotKittenLonghair:
        case kSlotKittenShorthair: return "k";
        case kSlotChampionshipLonghair:
        case kSlotChampionshipShorthair: return "ch";
        case kSlotPremiershipLonghair:
        case kSlotPremiershipShorthair: return "pr";
        case kSlotProvisional: return "prov";
        case kSlotMiscellaneous: return "misc";
        case kSlotHouseholdPets: return "hhp";
        default: return "";
    }
}

// The judging slot of a section word and a color class's half; -1 for none.
int SlotOf(std::string_view token, bool longhair) {
    // The last three sections are not split by hair, so longhair makes no difference to them.
    if (token == "k") return longhair ? kSlotKittenLonghair : kSlotKittenShorthair;
    if (token == "ch") return longhair ? kSlotChampionshipLonghair : kSlotChampionshipShorthair;
    if (token == "pr") return longhair ? kSlotPremiershipLonghair : kSlotPremiershipShorthair;
    if (token == "prov") return kSlotProvisional;
    if (token == "misc") return kSlotMiscellaneous;
    if (token == "hhp") return kSlotHouseholdPets;
    return -1;
}

// One final, with the slots it draws on; the text in what goes into the messages of Find.
struct CFinalToken {
    const char* title;  // as the book titles the final
    const char* token;
    int slots[2];  // -1: none
    const char* what;
};

// Read in both directions: by title when a book is indexed or a key is made, by token when a key
// is typed. The titles must equal the book's section titles letter for letter, otherwise
// IndexSection leaves the final out.
constexpr CFinalToken kFinalTokens[] = {
    {"KITTEN FINALS", "k", {kSlotKittenLonghair, kSlotKittenShorthair}, "kitten final of both halves"},
    {"LONGHAIR KITTEN FINALS", "lhk", {kSlotKittenLonghair, -1}, "longhair kitten final"},
    {"SHORTHAIR KITTEN FINALS", "shk", {kSlotKittenShorthair, -1}, "shorthair kitten final"},
    {"CHAMPIONSHIP FINALS",
     "ch",
     {kSlotChampionshipLonghair, kSlotChampionshipShorthair},
     "championship final of both halves"},
    {"LONGHAIR CHAMPIONSHIP FINALS", "lhch", {kSlotChampionshipLonghair, -1}, "longhair championship final"},
    {"SHORTHAIR CHAMPIONSHIP FINALS", "shch", {kSlotChampionshipShorthair, -1}, "shorthair championship final"},
    {"PREMIERSHIP FINALS",
     "pr",
     {kSlotPremiershipLonghair, kSlotPremiershipShorthair},
     "premiership final of both halves"},
    {"LONGHAIR PREMIERSHIP FINALS", "lhpr", {kSlotPremiershipLonghair, -1}, "longhair premiership final"},
    {"SHORTHAIR PREMIERSHIP FINALS", "shpr", {kSlotPremiershipShorthair, -1}, "shorthair premiership final"},
    {"HOUSEHOLD PET FINALS", "hhp", {kSlotHouseholdPets, -1}, "household pet final"},
};

const CFinalToken* FinalByTitle(const std::string& title) {
    for (const CFinalToken& row : kFinalTokens)
        if (title == row.title) return &row;
    return nullptr;
}

const CFinalToken* FinalByToken(std::string_view token) {
    for (const CFinalToken& row : kFinalTokens)
        if (token == row.token) return &row;
    return nullptr;
}

// The open and AOV classes of championship and premiership share a word; the section in front
// keeps them apart, as in "ch.0180.op.m" and "pr.0180.op.m".
const char* ClassToken(EClass competitiveClass) {
    switch (competitiveClass) {
        case EClass::Kitten: return "kit";
        case EClass::AovKitten: return "aovk";
        case EClass::OpenChamp:
        case EClass::OpenPrem: return "op";
        case EClass::Champion: return "ch";
        case EClass::GrandChampion: return "gc";
        case EClass::Premier: return "pr";
        case EClass::GrandPremier: return "gp";
        case EClass::AovChamp:
        case EClass::AovPrem: return "aov";
        case EClass::NoviceChamp: return "nov";
        case EClass::Hhp: return "hhp";
        case EClass::Provisional: return "prov";
        case EClass::Miscellaneous: return "misc";
        default: return "none";
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is defined only for unsigned char values and EOF, hence the inner cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The parts are views into text, so the caller's string must outlive them. Empty parts are kept:
// "a..b" gives three parts, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character, so that the end of the text closes the last part as a
    // dot would.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '.') continue;
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

bool ReadPlace(std::string_view text, int most, int& place) {
    // Two digits are enough for the highest place and keep the sum below from overflowing.
    if (text.empty() || text.size() > 2) return false;
    place = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        place = place * 10 + (c - '0');
    }
    // With most 10, "10" and "01" are accepted, "0" and "11" are not. After a refusal place may
    // already have been changed, so callers use it only on true.
    return place >= 1 && place <= most;
}

std::string CodeText(std::uint16_t code) {
    // Clearing the lowest bit gives the codes of both sexes one text; the sex is a separate part
    // of the key.
    const std::uint16_t male = static_cast<std::uint16_t>(code & ~1u);
    return Lower(Format("%4.4u%s", ClassNumber(male), ClassLetterText(male)));
}

std::string Ordinal(int place) {
    switch (place) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return Format("%dth", place);
    }
}

// The words must stay the same as those Find compares with, or a key made by KeyOf could not be
// typed back in.
const char* BreedAwardToken(EBookAward award) {
    switch (award) {
        case EBookAward::BestOfBreed: return "bob";
        case EBookAward::SecondBestOfBreed: return "2bob";
        case EBookAward::BestChampion: return "bch";
        case EBookAward::BestPremier: return "bpr";
        case EBookAward::BestOfColor: return "boc";
        case EBookAward::SecondBestOfColor: return "2boc";
        default: return "";
    }
}

}  // namespace

// Color and breed groups give 0, because their boxes are named awards, not numbered places.
int MostPlaces(EGroupKind kind) {
    return kind == EGroupKind::Class ? kClassPlaces : kind == EGroupKind::Final ? kFinalPlaces : 0;
}

// Keeps references to book and show, which must outlive the index. m_codes runs parallel to the
// sections and, inside each, to its groups, and has to be sized before IndexSection writes into
// it.
CBookIndex::CBookIndex(const CJudgesBook& book, const CShow& show) : m_book(book), m_show(show) {
    m_codes.resize(book.sections.size());
    for (std::size_t s = 0; s < book.sections.size(); ++s) IndexSection(static_cast<int>(s));
}

void CBookIndex::IndexSection(int sectionIndex) {
    const CBookSection& section = m_book.sections[static_cast<std::size_t>(sectionIndex)];
    std::vector<std::string>& codes = m_codes[static_cast<std::size_t>(sectionIndex)];
    codes.resize(section.groups.size());
    if (section.kind == EBookSectionKind::Final) {
        // A final is entered as group 0 of its section. Its entries are not put into m_entries, so
        // a catalog number leads to the cat's class group and not to a final.
        if (const CFinalToken* final = FinalByTitle(section.title))
            m_groups.emplace(std::string("final.") + final->token, CGroupAt{sectionIndex, 0});
        return;
    }
    const std::string family = SectionToken(section.slot);
    std::string colorCode;
    std::string breedCode;  // the first color class of the breed being gathered
    for (std::size_t g = 0; g < section.groups.size(); ++g) {
        const CAwardGroup& group = section.groups[g];
        const int at = static_cast<int>(g);
        switch (group.kind) {
            case EGroupKind::Class: {
                // Without an entry there is no color code to build a key from. The break leaves
                // the switch only, and the loop goes on with the next group.
                if (group.entries.empty()) break;
                // The code is taken from the class's first entry and held for the color group that
                // follows, so classes must come before their color group.
                colorCode = CodeText(group.entries.front().entry->ClassCode());
                // Kept from the first color of the breed until its breed group is reached. If a
                // breed has the colors 0180 and 0190, its group gets 0180 and KeyOf writes
                // "ch.0180.bob".
                if (breedCode.empty()) breedCode = colorCode;
                codes[g] = colorCode;
                m_groups.emplace(family + "." + colorCode + "." + ClassToken(group.competitiveClass) + "." +
                                     (group.female ? "f" : "m"),
                                 CGroupAt{sectionIndex, at});
                for (const CBookEntry& entry : group.entries)
                    m_entries.emplace(entry.catalogNumber, CAwardRef{sectionIndex, at, EBookAward::Place, 0});
                break;
            }
            case EGroupKind::ColorClass:
                codes[g] = colorCode;
                m_groups.emplace(family + "." + colorCode, CGroupAt{sectionIndex, at});
                break;
            case EGroupKind::Breed:
                codes[g] = breedCode;
                // Stored under the breed's number and not a color code, so that Find reaches it
                // from whichever of the breed's colors was typed.
                m_groups.emplace(family + ".b" + std::to_string(group.breed), CGroupAt{sectionIndex, at});
                // Otherwise the next breed would take over this one's first color.
                breedCode.clear();
                break;
            case EGroupKind::Final: break;
        }
    }
}

// Upper and lower case are treated alike. ref is written only for Group and Found, why only for
// the other results. Group means that the key names a class, color or final without a box in it;
// ref then holds the group's first place or Best of Color.
EKeyStatus CBookIndex::Find(std::string_view typed, CAwardRef& ref, std::string& why) const {
    // The parts are views into this string, so it has to stay alive to the end of the method.
    const std::string key = Lower(typed);
    const std::vector<std::string_view> parts = Split(key);
    auto malformed = [&](const char* what) {
        why = Format("\"%s\" is not the name of an award box (%s): see showrite-cli --help.",
                     std::string(typed).c_str(), what);
        return EKeyStatus::Malformed;
    };
    if (parts.size() < 2) return malformed("too few parts");

    if (parts[0] == "final") {
        const CFinalToken* final = FinalByToken(parts[1]);
        if (!final) return malformed("the finals are k, lhk, shk, ch, lhch, shch, pr, lhpr, shpr and hhp");
        if (parts.size() > 3) return malformed("too many parts");
        // Section -1 is a placeholder until the index is consulted; place 1 stands when only the
        // final is named, as in "final.ch".
        CAwardRef found{-1, 0, EBookAward::FinalPlace, 1};
        if (parts.size() == 3) {
            if (parts[2] == "hs") {
                if (std::string_view(final->token) != "hhp") return malformed("hs is the household pet final's");
                found.award = EBookAward::HighestScoringHhp;
                // This award has no place number, so "final.hhp.hs" carries 0 and is told apart by
                // its award.
                found.place = 0;
            } else if (!ReadPlace(parts[2], kFinalPlaces, found.place)) {
                return malformed("a final's places are 1 to 10");
            }
        }
        auto it = m_groups.find(std::string("final.") + final->token);
        if (it == m_groups.end()) {
            // Asked only once the final is missing from the index, to tell a ring that does not
            // judge it from a book that lacks it. For a final of both halves, one half not judged
            // is enough.
            for (int slot : final->slots) {
                if (slot >= 0 && !SlotIsJudged(m_show, Ring(), slot)) {
                    why = Format("the %s", final->what);
                    return EKeyStatus::NotJudged;
                }
            }
            std::string held;
            for (const auto& [name, at] : m_groups)
                if (name.starts_with("final.")) held += (held.empty() ? "" : ", ") + name;
            why = Format("no %s; its finals: %s", final->what, held.empty() ? "none" : held.c_str());
            return EKeyStatus::NoSuchBox;
        }
        found.section = it->second.section;
        ref = found;
        return parts.size() == 2 ? EKeyStatus::Group : EKeyStatus::Found;
    }

    const std::string_view family = parts[0];
    // Only the section word is tested here, so either hair length would do; the real one is known
    // once the color code has been read.
    if (SlotOf(family, true) < 0) return malformed("a section is k, ch, pr, prov, misc, hhp or final");
    std::string codeText(parts[1]);
    // The whole key was put into lower case above, while the code is parsed in capitals.
    for (char& c : codeText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t next = 0;
    const std::uint16_t parsed = CCat::ParseClassCode(codeText, &next);
    // The parser must have used the text to its end, so trailing characters are refused, as are a
    // code below four characters and a class number of 0.
    if (codeText.size() < 4 || next != codeText.size() || ClassNumber(parsed) == 0)
        return malformed("the second part is a color class code such as 0180");
    const std::uint16_t code = static_cast<std::uint16_t>(parsed & ~1u);
    const int breed = Breeds().ClassRowOf(code).breed;
    // The hair length is not typed: it follows from the breed of the color code, whose division
    // digit 1 counts as longhair.
    const bool longhair = Breeds().DivisionDigit(breed) == '1';
    const int slot = SlotOf(family, longhair);
    const std::string colorKey = std::string(family) + "." + CodeText(code);
    // Checked before the index is searched, so that a class the ring does not judge is reported as
    // such and not as one without entries.
    if (!SlotIsJudged(m_show, Ring(), slot)) {
        why = Format("the %s color class %s", longhair ? "longhair" : "shorthair", CodeText(code).c_str());
        return EKeyStatus::NotJudged;
    }
    // Each color, breed and class key ends here. The caller sets award and place, the index
    // supplies section and group, and ref stays untouched when the key is not found.
    auto lookup = [&](const std::string& groupKey, CAwardRef found, bool group) {
        auto it = m_groups.find(groupKey);
        if (it == m_groups.end()) {
            why = "no entry of the ring is in that class";
            return EKeyStatus::NoSuchBox;
        }
        found.section = it->second.section;
        found.group = it->second.group;
        ref = found;
        return group ? EKeyStatus::Group : EKeyStatus::Found;
    };
    // A section and a color alone name the whole color class, so "ch.0180" gives Group with Best
    // of Color.
    if (parts.size() == 2) return lookup(colorKey, {-1, -1, EBookAward::BestOfColor, 0}, true);
    const std::string_view what = parts[2];
    if (parts.size() == 3) {
        if (what == "boc") return lookup(colorKey, {-1, -1, EBookAward::BestOfColor, 0}, false);
        if (what == "2boc") return lookup(colorKey, {-1, -1, EBookAward::SecondBestOfColor, 0}, false);
        // The color typed serves only to find the breed here, so each color code of one breed
        // leads to the same box.
        const std::string breedKey = std::string(family) + ".b" + std::to_string(breed);
        if (what == "bob") return lookup(breedKey, {-1, -1, EBookAward::BestOfBreed, 0}, false);
        if (what == "2bob") return lookup(breedKey, {-1, -1, EBookAward::SecondBestOfBreed, 0}, false);
        if (what == "bch" || what == "bpr") {
            const bool champion = what == "bch";
            if (family != (champion ? "ch" : "pr"))
                return malformed(champion ? "bch is a championship award" : "bpr is a premiership award");
            return lookup(breedKey, {-1, -1, champion ? EBookAward::BestChampion : EBookAward::BestPremier, 0}, false);
        }
    }
    // A three-part key with a word not handled above also ends here, since a class needs its sex
    // as a fourth part.
    if (parts.size() < 4 || parts.size() > 5 || (parts[3] != "m" && parts[3] != "f"))
        return malformed("a class's box is SECTION.CODE.CLASS.SEX.PLACE, the sex m or f");
    // "ch.0180.op.m.2" looks up "ch.0180.op.m" and gives place 2 with Found; without the last part
    // it gives place 1 with Group.
    CAwardRef found{-1, -1, EBookAward::Place, 1};
    if (parts.size() == 5 && !ReadPlace(parts[4], kClassPlaces, found.place))
        return malformed("a class's places are 1 to 3");
    return lookup(colorKey + "." + std::string(what) + "." + std::string(parts[3]), found, parts.size() == 4);
}

// The reverse of Find. The position must be a real one, since section and group are used as
// indexes.
std::string CBookIndex::KeyOf(const CAwardRef& ref) const {
    const CBookSection& section = SectionOf(ref);
    if (section.kind == EBookSectionKind::Final) {
        const CFinalToken* final = FinalByTitle(section.title);
        // A title missing from the table gives "final.?", which Find refuses.
        const std::string stem = std::string("final.") + (final ? final->token : "?");
        return ref.award == EBookAward::HighestScoringHhp ? stem + ".hs" : stem + "." + std::to_string(ref.place);
    }
    const CAwardGroup& group = GroupOf(ref);
    // For a breed award the stored code is that of the breed's first color, as IndexSection left
    // it.
    const std::string stem = std::string(SectionToken(section.slot)) + "." +
                             m_codes[static_cast<std::size_t>(ref.section)][static_cast<std::size_t>(ref.group)];
    if (group.kind == EGroupKind::Class)
        return stem + "." + ClassToken(group.competitiveClass) + "." + (group.female ? "f" : "m") + "." +
               std::to_string(ref.place);
    return stem + "." + BreedAwardToken(ref.award);
}

std::string CBookIndex::LabelOf(const CAwardRef& ref) const {
    const CBookSection& section = SectionOf(ref);
    const CAwardGroup& group = GroupOf(ref);
    switch (ref.award) {
        case EBookAward::Place: return group.colorTitle + ", " + group.title + ", " + Ordinal(ref.place);
        case EBookAward::BestOfColor: return group.colorTitle + ", Best of Color";
        case EBookAward::SecondBestOfColor: return group.colorTitle + ", 2nd Best of Color";
        case EBookAward::BestOfBreed: return section.title + ", Best " + group.title;
        case EBookAward::SecondBestOfBreed: return section.title + ", 2nd Best " + group.title;
        case EBookAward::BestChampion: return section.title + ", Best " + group.title + " CH";
        case EBookAward::BestPremier: return section.title + ", Best " + group.title + " PR";
        case EBookAward::FinalPlace:
            // Place 1 reads "Best" alone and the others carry their number, so place 3 reads "3rd
            // Best".
            return section.title + ", " + (ref.place == 1 ? std::string("Best") : Ordinal(ref.place) + " Best");
        case EBookAward::HighestScoringHhp: return section.title + ", Highest Scoring Household Pet";
    }
    return {};
}

// Lists the boxes by the kind of group, whether or not the book holds them: three places for a
// class, ten for a final, and the best and second best for a color or a breed. Only section and
// group of the argument matter.
std::vector<CAwardRef> CBookIndex::PlacesOf(const CAwardRef& at) const {
    std::vector<CAwardRef> places;
    const CAwardGroup& group = GroupOf(at);
    switch (group.kind) {
        case EGroupKind::Class:
        case EGroupKind::Final:
            for (int place = 1; place <= MostPlaces(group.kind); ++place)
                places.push_back({at.section, at.group,
                                  group.kind == EGroupKind::Class ? EBookAward::Place : EBookAward::FinalPlace, place});
            break;
        case EGroupKind::ColorClass:
            places.push_back({at.section, at.group, EBookAward::BestOfColor, 0});
            places.push_back({at.section, at.group, EBookAward::SecondBestOfColor, 0});
            break;
        case EGroupKind::Breed:
            places.push_back({at.section, at.group, EBookAward::BestOfBreed, 0});
            places.push_back({at.section, at.group, EBookAward::SecondBestOfBreed, 0});
            break;
    }
    return places;
}

// Unlike PlacesOf, this follows the boxes the book itself holds, in book order.
std::vector<CAwardRef> CBookIndex::Boxes() const {
    std::vector<CAwardRef> boxes;
    for (std::size_t s = 0; s < m_book.sections.size(); ++s) {
        const CBookSection& section = m_book.sections[s];
        for (std::size_t g = 0; g < section.groups.size(); ++g)
            for (const CBookBox& box : section.groups[g].boxes)
                boxes.push_back({static_cast<int>(s), static_cast<int>(g), box.award, box.place});
    }
    return boxes;
}

// The pointer leads into the book and is valid only as long as its entries stay in place; an
// unknown number gives nullptr.
const CBookEntry* CBookIndex::EntryOf(int catalogNumber) const {
    auto it = m_entries.find(catalogNumber);
    if (it == m_entries.end()) return nullptr;
    for (const CBookEntry& entry : GroupOf(it->second).entries)
        if (entry.catalogNumber == catalogNumber) return &entry;
    return nullptr;
}

// The result names the group, with place 0; it says nothing about an award won. An unknown number
// gives a default CAwardRef, which callers must check before using it as an index.
CAwardRef CBookIndex::ClassGroupOf(int catalogNumber) const {
    auto it = m_entries.find(catalogNumber);
    return it == m_entries.end() ? CAwardRef{} : it->second;
}

// The breed group closes its colors, so the first one at or after colorGroup is the right one.
// Gives -1 when none follows.
int CBookIndex::BreedGroupOf(int section, int colorGroup) const {
    const auto& groups = m_book.sections[static_cast<std::size_t>(section)].groups;
    for (std::size_t g = static_cast<std::size_t>(colorGroup); g < groups.size(); ++g)
        if (groups[g].kind == EGroupKind::Breed) return static_cast<int>(g);
    return -1;
}

std::vector<int> CBookIndex::ColorGroupsOf(int section, int breedGroup) const {
    std::vector<int> colors;
    const auto& groups = m_book.sections[static_cast<std::size_t>(section)].groups;
    // Walks back until the breed before or the start of the section. In the order class 0, color
    // 1, class 2, class 3, color 4, breed 5, breed group 5 gives colors 1 and 4; inserting at the
    // front restores book order.
    for (int g = breedGroup - 1; g >= 0 && groups[static_cast<std::size_t>(g)].kind != EGroupKind::Breed; --g)
        if (groups[static_cast<std::size_t>(g)].kind == EGroupKind::ColorClass) colors.insert(colors.begin(), g);
    return colors;
}

std::vector<int> CBookIndex::ClassGroupsOf(int section, int colorGroup) const {
    std::vector<int> classes;
    const auto& groups = m_book.sections[static_cast<std::size_t>(section)].groups;
    // The classes stand directly before their color group, so the first group of another kind ends
    // the walk: in the order above, color 4 gives classes 2 and 3.
    for (int g = colorGroup - 1; g >= 0 && groups[static_cast<std::size_t>(g)].kind == EGroupKind::Class; --g)
        classes.insert(classes.begin(), g);
    return classes;
}

// Gives the catalog numbers that can be entered in a box, in book order and without entries that
// do not compete. Color and breed groups are resolved down to their classes, so their contenders
// come from the class entries.
std::vector<int> CBookIndex::ContendersOf(const CAwardRef& ref) const {
    std::vector<int> numbers;
    auto add = [&](int section, int group) {
        const CAwardGroup& at =
            m_book.sections[static_cast<std::size_t>(section)].groups[static_cast<std::size_t>(group)];
        for (const CBookEntry& entry : at.entries)
            if (entry.Competes()) numbers.push_back(entry.catalogNumber);
    };
    switch (GroupOf(ref).kind) {
        case EGroupKind::Class:
        case EGroupKind::Final: add(ref.section, ref.group); break;
        case EGroupKind::ColorClass:
            for (int g : ClassGroupsOf(ref.section, ref.group)) add(ref.section, g);
            break;
        case EGroupKind::Breed:
            for (int color : ColorGroupsOf(ref.section, ref.group))
                for (int g : ClassGroupsOf(ref.section, color)) add(ref.section, g);
            break;
    }
    return numbers;
}

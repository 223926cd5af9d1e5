#pragma once
// The names of a ring's award boxes, as the clerk types them on the command
// line and as the results are kept in the journal: a short text that says
// where the box stands in the judge's book and stays the same however the
// book is reprinted (a late entry or an absentee changes which boxes the
// book prints, never the name of a box).
//
//   SECTION.CODE.CLASS.SEX.PLACE   a class and sex: ch.0180.op.m.1
//   SECTION.CODE.boc | .2boc       Best and 2nd Best of Color: ch.0180.boc
//   SECTION.CODE.bob | .2bob       the breed of that color class: ch.0180.bob
//   SECTION.CODE.bch | .bpr        its Best Champion / Best Premier
//   final.FINAL.PLACE              a final: final.ch.3, final.hhp.hs
//
// SECTION: k (kittens), ch (championship), pr (premiership), prov, misc,
// hhp; the code says the half. CODE: either code of the color class, with
// its letter (0180, 0181, 1736m). CLASS: kit, aovk; op, ch, gc, aov, nov;
// op, pr, gp, aov; hhp, prov, misc. SEX: m (male, neuter) or f (female,
// spay). FINAL: k, ch, pr for a final of both halves, lhk, shk, lhch, shch,
// lhpr, shpr for one half, hhp. A key without its last part (ch.0180.op.m,
// final.ch) names the group, whose places then take numbers in order.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/judges_book.h"

class CShow;

// One box of a book: its group and which award of it. A place may lie past
// the boxes the book prints (a 3rd keyed where two cats were present): the
// checks say so, the key still names it.
struct CAwardRef {
    int section = -1;
    int group = -1;
    EBookAward award = EBookAward::Place;
    int place = 0;  // Place and FinalPlace: 1 and up; else 0

    bool operator==(const CAwardRef&) const = default;
};

enum class EKeyStatus {
    Found,
    Group,      // the key names a group; FindGroup gives its places
    NotJudged,  // a real box, but of a slot this ring's judge does not do
    NoSuchBox,  // well formed, but this ring's book holds no such box
    Malformed,
};

class CBookIndex {
public:
    // book and show outlive the index.
    CBookIndex(const CJudgesBook& book, const CShow& show);

    const CJudgesBook& Book() const { return m_book; }
    int Ring() const { return m_book.ring; }

    // Reads a key. Found: ref is the box. Group: ref names the group (award
    // and place of its first box). Malformed: why is the clerk's message;
    // NotJudged: why names what the judge does not do ("the longhair kitten
    // final"); NoSuchBox: why says what is missing.
    EKeyStatus Find(std::string_view key, CAwardRef& ref, std::string& why) const;
    // The key of a box, lower case, the color class by its male code.
    std::string KeyOf(const CAwardRef& ref) const;
    // "CLASS 0180/0181 - Seal Point (BIRMAN), Open Male, 1st" and the like.
    std::string LabelOf(const CAwardRef& ref) const;
    // The places a group key fills, in order: 1st to 3rd, Best to 10th Best.
    std::vector<CAwardRef> PlacesOf(const CAwardRef& group) const;
    // Every box the book prints, in the book's order: the order of the
    // keys of a fast clerk.
    std::vector<CAwardRef> Boxes() const;

    const CAwardGroup& GroupOf(const CAwardRef& ref) const {
        return m_book.sections[static_cast<std::size_t>(ref.section)].groups[static_cast<std::size_t>(ref.group)];
    }
    const CBookSection& SectionOf(const CAwardRef& ref) const {
        return m_book.sections[static_cast<std::size_t>(ref.section)];
    }
    // The entry with that number in the ring's judging sections; nullptr
    // when the ring's judges do not see it.
    const CBookEntry* EntryOf(int catalogNumber) const;
    // The entries that compete for the box (absent and withdrawn ones
    // left out), in the book's order.
    std::vector<int> ContendersOf(const CAwardRef& ref) const;
    // Where in the judging sections the entry competes: its class group.
    CAwardRef ClassGroupOf(int catalogNumber) const;
    // The breed group that follows a color class group, and the color
    // class groups of a breed group.
    int BreedGroupOf(int section, int colorGroup) const;
    std::vector<int> ColorGroupsOf(int section, int breedGroup) const;
    std::vector<int> ClassGroupsOf(int section, int colorGroup) const;

private:
    struct CGroupAt {
        int section;
        int group;
    };
    void IndexSection(int sectionIndex);

    const CJudgesBook& m_book;
    const CShow& m_show;
    std::unordered_map<std::string, CGroupAt> m_groups;
    // section.group -> the male code text that names it ("0180").
    std::vector<std::vector<std::string>> m_codes;
    std::unordered_map<int, CAwardRef> m_entries;
};

// The most places a box of the kind can have: 3 for a class, 10 for a final.
int MostPlaces(EGroupKind kind);

#pragma once
// The judge's book of one ring, as a list: the printed book walks it, and
// the results are keyed into its boxes. A book is a list of sections (the
// catalog's sections that the ring's judges do, in catalog order, then one
// final awards sheet per final); a section is a list of award groups in
// judging order (each class and sex of a color class, then the color
// class's best, then the breed's awards after its last color class); a
// group lists its entries by catalog number and the boxes the judge marks.
//
// A judge never sees owners: an entry is its catalog number and what the
// show day made of it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/competitive_class.h"
#include "model/day_state.h"

class CCat;
class CCatList;
class CShow;

enum class EBookAward {
    Place,  // 1st, 2nd, 3rd of a class and sex
    BestOfColor,
    SecondBestOfColor,
    BestOfBreed,
    SecondBestOfBreed,
    BestChampion,  // of the breed, among its champions
    BestPremier,   // of the breed, among its premiers
    FinalPlace,    // Best to 10th Best of a final
    HighestScoringHhp,
};

struct CBookBox {
    EBookAward award = EBookAward::Place;
    int place = 0;      // 1 to 3 for a class, 1 to 10 for a final; 0 otherwise
    std::string label;  // "1st", "Best of Color", "Best BIRMAN CH", "2nd Best"
};

struct CBookEntry {
    int catalogNumber = 0;
    const CCat* entry = nullptr;
    EDayMark mark = EDayMark::kNotSeen;
    bool transferred = false;
    bool late = false;

    // Absent and withdrawn entries are listed, struck through, but compete for nothing.
    bool Competes() const { return mark != EDayMark::kAbsent && mark != EDayMark::kWithdrawn; }
    // "ABS", "WD", "TR" or "".
    const char* MarkText() const;
};

enum class EGroupKind {
    Class,       // one class and sex of a color class: its entries, 1st to 3rd
    ColorClass,  // after its classes: Best and 2nd Best of Color
    Breed,       // after the breed's last color class: Best, 2nd Best, Best CH/PR
    Final,       // a final awards sheet: the entries in it, Best to 10th Best
};

struct CAwardGroup {
    EGroupKind kind = EGroupKind::Class;
    // Class: "Open Male"; ColorClass: "Color class"; Breed: the breed's
    // name; Final: the final's title.
    std::string title;
    // The color class the group belongs to (Class and ColorClass): its
    // heading, the same for every group of the color class.
    std::string colorTitle;
    int colorIndex = -1;  // counts the section's color classes from 0
    int breed = 0;
    EClass competitiveClass = EClass::None;  // Class only
    bool female = false;                     // Class only
    // Class and Final: the entries in catalog order. ColorClass and Breed
    // list none: their entries are those of the groups before them.
    std::vector<CBookEntry> entries;
    int competing = 0;  // the entries (of the color class, breed or group) that compete
    std::vector<CBookBox> boxes;
};

enum class EBookSectionKind { Judging, Final };

struct CBookSection {
    EBookSectionKind kind = EBookSectionKind::Judging;
    std::string title;  // "LONGHAIR KITTENS", "SHORTHAIR KITTEN FINALS"
    int slot = -1;      // the ring slot; a final of both halves gives the longhair slot
    std::int32_t judge = 0;
    int judgingType = 0;
    std::vector<CAwardGroup> groups;
};

struct CJudgesBook {
    int ring = 0;
    std::vector<CBookSection> sections;
};

// A ring slot that its judge does: a judge and, for the kitten,
// championship and premiership slots, a judging type. Exhibition entries
// are shown, not judged, so the special slots never count.
bool SlotIsJudged(const CShow& show, int ring, int slot);
// A ring of the show (1 to its number of rings) with at least one judged slot.
bool RingIsJudged(const CShow& show, int ring);

// The ring slot that judges the entry: by its effective class and the
// division of its breed; -1 for exhibition entries and entries without a class.
int JudgingSlotOf(const CCat& entry);
// The same for a class and a color class code (an entry before its transfer).
int JudgingSlotFor(EClass competitiveClass, std::uint16_t code);
// The slot a class of a division is judged in ('1' the longhairs), -1 for
// a class judged in none.
int SlotInDivision(EClass competitiveClass, char divisionDigit);

// A class and the sex of its code as the book names them: "Open Male",
// "Premier Spay", "Kitten Female".
std::string ClassAndSexName(EClass competitiveClass, std::uint16_t code);

// The book of the ring. catalog: the live entries in catalog order with
// their catalog numbers (late entries stand in their place there). An
// entry the day has not touched counts as present.
CJudgesBook JudgesBookOf(const CShow& show, const CCatList& catalog, const CDayState& day, int ring);

/*
 * Turns the rings' filled boxes into three stores that the marked catalog reads: winners by ring,
 * slot, breed, award and place; a short mark text per ring and catalog number; and ready-made
 * lines of finals. Build does the work and has to run first, since the lookups merely search what
 * it stored. One box can feed two stores, as household pet finals go both to the winners and to
 * the finals lines.
 */
#include "results/results_marks.h"

#include <algorithm>

#include "app/document.h"
#include "day/day_of_show.h"
#include "model/breeds.h"
#include "model/judges_book.h"
#include "model/ring.h"
#include "model/show.h"
#include "platform/format.h"
#include "results/show_results.h"

namespace {

constexpr int kNoBreed = 0;  // household pets are placed whatever their breed
constexpr int kFinalsPerLine = 5;

// The award lines of a breed have no provisional or miscellaneous class.
int SlotOfClass(int breed, EClass competitiveClass) {
    if (competitiveClass == EClass::Provisional || competitiveClass == EClass::Miscellaneous) return -1;
    return SlotInDivision(competitiveClass, Breeds().DivisionDigit(breed));
}

// The letters of an entry's cell, in the order they print.
constexpr struct {
    EBookAward award;
    char letter;
} kLetters[] = {
    {EBookAward::BestOfColor, 'C'},       {EBookAward::SecondBestOfColor, 'c'}, {EBookAward::BestOfBreed, 'B'},
    {EBookAward::SecondBestOfBreed, 'b'}, {EBookAward::BestChampion, 'T'},      {EBookAward::BestPremier, 'T'},
};

std::string PlaceName(int place) {
    switch (place) {
        case 1: return "Best";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return Format("%dth", place);
    }
}

}  // namespace

bool CResultsMarks::Build(CShowResultsDesk& desk, std::string& message) {
    // A second Build starts from nothing. When a ring is refused part way, the rings already read
    // stay in the stores, so count on the marks only after a true return.
    m_winners.clear();
    m_cells.clear();
    m_finals.clear();
    const CShow& show = desk.Show();
    // Up to six rings leave room for four characters in a cell; seven or more, for three.
    m_cellWidth = show.NumberOfRings() < 7 ? 4 : 3;
    for (int ring = 1; ring <= show.NumberOfRings(); ++ring) {
        if (!RingIsJudged(show, ring)) continue;
        if (!desk.OpenRing(ring, message)) return false;
        const CBookIndex& index = desk.Index();
        std::map<int, int> places;
        std::map<int, std::string> letters;
        std::map<int, std::vector<std::pair<int, int>>> finals;  // section -> place, number
        std::map<int, int> highestOf;
        for (const CFilledBox& box : desk.Sheet().Filled()) {
            const CBookSection& section = index.SectionOf(box.ref);
            const CAwardGroup& group = index.GroupOf(box.ref);
            switch (box.ref.award) {
                case EBookAward::Place: places[box.number] = box.ref.place; break;
                case EBookAward::FinalPlace:
                    finals[box.ref.section].emplace_back(box.ref.place, box.number);
                    // Household pet places also go to the winners, under kNoBreed; BreedWinner has
                    // to build the same key to find them.
                    if (section.slot == kSlotHouseholdPets)
                        m_winners[{ring, kSlotHouseholdPets, kNoBreed, static_cast<int>(ECatalogAward::HhpPlace),
                                   box.ref.place}] = box.number;
                    break;
                case EBookAward::HighestScoringHhp:
                    highestOf[box.ref.section] = box.number;
                    m_winners[{ring, kSlotHouseholdPets, kNoBreed, static_cast<int>(ECatalogAward::HighestScoringHhp),
                               0}] = box.number;
                    break;
                default: {
                    // Letters are added in the order Filled gives the boxes, so a number holding
                    // several awards collects them in the book's order.
                    for (const auto& row : kLetters)
                        if (row.award == box.ref.award) letters[box.number] += row.letter;
                    // The color awards get no winner entry: the last else leaves the switch with
                    // their letter already noted.
                    ECatalogAward award = ECatalogAward::Best;
                    if (box.ref.award == EBookAward::BestOfBreed)
                        award = ECatalogAward::Best;
                    else if (box.ref.award == EBookAward::SecondBestOfBreed)
                        award = ECatalogAward::SecondBest;
                    else if (box.ref.award == EBookAward::BestChampion || box.ref.award == EBookAward::BestPremier)
                        award = ECatalogAward::BestTitled;
                    else
                        break;
                    m_winners[{ring, section.slot, group.breed, static_cast<int>(award), 0}] = box.number;
                    break;
                }
            }
        }
        std::map<int, std::string> cells;
        // Places go in before letters, so that the digit leads: place 1 with C and B gives "1CB".
        // An entry without a class place has letters alone.
        for (const auto& [number, place] : places) cells[number] = std::to_string(place);
        for (const auto& [number, text] : letters) cells[number] += text;
        for (auto& [number, text] : cells) {
            // Keeps the text within the ring column: at width 3, "1CBT" is cut to "1CB".
            if (static_cast<int>(text.size()) > m_cellWidth) text.resize(static_cast<std::size_t>(m_cellWidth));
            m_cells[{ring, number}] = text;
        }
        for (const auto& [sectionIndex, placed] : finals) {
            std::vector<std::pair<int, int>> sorted = placed;
            std::sort(sorted.begin(), sorted.end());
            m_finals.push_back(Format("RING %d  %s", ring,
                                      index.Book().sections[static_cast<std::size_t>(sectionIndex)].title.c_str()));
            std::string line;
            int onLine = 0;
            for (const auto& [place, number] : sorted) {
                line += Format("   %-4s %5d", PlaceName(place).c_str(), number);
                // Seven placings give a line of five and a line of two; with exactly five, line is
                // empty afterwards and the check below adds nothing.
                if (++onLine == kFinalsPerLine) {
                    m_finals.push_back(line);
                    line.clear();
                    onLine = 0;
                }
            }
            if (!line.empty()) m_finals.push_back(line);
            if (auto it = highestOf.find(sectionIndex); it != highestOf.end())
                m_finals.push_back(Format("   Highest Scoring Household Pet %5d", it->second));
            m_finals.emplace_back();
        }
    }
    return true;
}

int CResultsMarks::BreedWinner(int ring, int breed, EClass competitiveClass, ECatalogAward award, int place) const {
    const int slot = SlotOfClass(breed, competitiveClass);
    const bool pets = award == ECatalogAward::HhpPlace || award == ECatalogAward::HighestScoringHhp;
    // Breed awards are stored with place 0, so the place asked for is ignored for them; for pets
    // it is the breed that is ignored. Highest Scoring is stored with place 0 too, but its place
    // is passed on, so callers must ask for it with 0.
    auto it = m_winners.find({ring, slot, pets ? kNoBreed : breed, static_cast<int>(award), pets ? place : 0});
    return it == m_winners.end() ? 0 : it->second;
}

std::string CResultsMarks::EntryMarks(int ring, int catalogNumber) const {
    auto it = m_cells.find({ring, catalogNumber});
    return it == m_cells.end() ? std::string() : it->second;
}

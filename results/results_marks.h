#pragma once
// The marks of the marked catalog, from every ring's results: the winners
// on each breed's award lines, each entry's placings in its ring columns,
// and each ring's finals after the last breed.
//
// An entry's cell: its class place (1, 2, 3), then C for Best of Color, c
// for 2nd Best of Color, B for Best of Breed, b for 2nd Best, T for Best
// Champion or Premier ("1CB": 1st, Best of Color, Best of Breed).
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "reports/catalog_marks.h"

class CShowResultsDesk;

class CResultsMarks : public CCatalogMarks {
public:
    // Reads every ring of the desk's show with a judge; false with the
    // clerk's words when the results cannot be read (not frozen).
    bool Build(CShowResultsDesk& desk, std::string& message);

    int BreedWinner(int ring, int breed, EClass competitiveClass, ECatalogAward award, int place) const override;
    std::string EntryMarks(int ring, int catalogNumber) const override;
    std::vector<std::string> FinalsLines() const override { return m_finals; }

private:
    std::map<std::tuple<int, int, int, int, int>, int> m_winners;  // ring, slot, breed, award, place
    std::map<std::pair<int, int>, std::string> m_cells;            // ring, catalog number
    std::vector<std::string> m_finals;
    int m_cellWidth = 4;
};

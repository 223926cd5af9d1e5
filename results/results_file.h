#pragma once
// The show's results for the association, in two files written side by
// side: "results.txt" in the program's own line style (each record line
// ends in its line check, the section in its file check, as the show data
// file's lines do), and "results.csv" for a spreadsheet. One line per
// result, rings in order, each ring in its book's order: the award, the
// winner's catalog and registration numbers and name, and for a Best
// Champion or Best Premier the champions or premiers it defeated (its
// grand points). Both carry the journal's stamp.
//
// results.txt:
//   // Showrite results: CLUB   MM-DD-YY
//   S|catalog listing|show date|last journal event|its time|results|CK
//   R|ring|award key|award|catalog number|registration number|name|points|CK
//   ...
//   -1
//   #$XXXXXXXX | MM-DD-YY HH:MM:SS
#include <string>
#include <vector>

#include "results/result_sheet.h"

class CClock;
class CDayOfShow;
class CRoskDoc;

inline constexpr const char* kResultsTextName = "results.txt";
inline constexpr const char* kResultsCsvName = "results.csv";

struct CResultRow {
    int ring = 0;
    std::string key;
    std::string award;
    int catalogNumber = 0;
    std::string registration;
    std::string name;
    int points = -1;  // -1: not a Best Champion or Best Premier
};

// The champions (premiers) the winner of a Best Champion (Best Premier)
// box defeated in its ring: the present entries of the title class in the
// breed, the winner left out.
int GrandPoints(const CResultSheet& sheet, const CAwardRef& ref, int winner);

// Every result of the sheet, in the book's order.
std::vector<CResultRow> ResultRows(const CResultSheet& sheet);

// The two files' bytes for the rows and the document's show and day stamp.
std::string ResultsText(const CRoskDoc& document, const std::vector<CResultRow>& rows, const CClock& clock);
std::string ResultsCsv(const CRoskDoc& document, const std::vector<CResultRow>& rows, const CClock& clock);
// Every ring's results of the day's show written into folder as
// kResultsTextName and kResultsCsvName (each replaced whole, never through a
// link). False, with the clerk's words, when the numbers are not frozen or
// a file could not be written; paths gets the files written, rows counts
// the results.
bool WriteResultsFiles(CDayOfShow& day, const std::string& folder, std::vector<std::string>& paths, int& rows,
                       std::string& message);

// One CSV cell: quoted, quotes doubled, and a cell a spreadsheet would take
// for a formula ("=", "+", "-", "@", a tab or a carriage return first)
// led by a single quote so that it stays text.
std::string CsvCell(const std::string& text);

/*
 * Keeps the word tables of the name rules in constant arrays and hands them out as spans. The
 * title pairs bring different separators, abbreviations and orders to one spelling, as "GRC,RW,BW
 * " becomes "GC,BW,RW ". IsSuffixWord searches the suffix table itself; applying the other two is
 * left to their callers.
 */
#include "model/name_tables.h"

#include "model/name_text.h"

namespace {

// Tried in this order; see Capitalize for the rows that begin like a later,
// longer one ("GC GP " and "GC GP NW ").
const CTitleForm kTitles[] = {
    {"CH,GP ", "CH,GP "},
    {"CH,GRP ", "CH,GP "},
    {"GC,GP ", "GC,GP "},
    {"GRC,GRP ", "GC,GP "},
    {"CH, GP ", "CH,GP "},
    {"CH, GRP ", "CH,GP "},
    {"GC, GP ", "GC,GP "},
    {"GRC, GRP ", "GC,GP "},
    {"GC/GP ", "GC,GP "},
    {"CH GP ", "CH,GP "},
    {"CH-GP ", "CH,GP "},
    {"CH GRP ", "CH,GP "},
    {"GC GP ", "GC,GP "},
    {"GRC GRP ", "GC,GP "},
    {"GC,GP,NW ", "GC,GP,NW "},
    {"GRC,GRP,NW ", "GC,GP,NW "},
    {"GC,GP,RW ", "GC,GP,RW "},
    {"GRC,GRP,RW ", "GC,GP,RW "},
    {"CH,GP,RW ", "CH,GP,RW "},
    {"CH,GRP,RW ", "CH,GP,RW "},
    {"CH, GP, RW ", "CH,GP,RW "},
    {"CH, GRP, RW ", "CH,GP,RW "},
    {"GC, GP, NW ", "GC,GP,NW "},
    {"GRC, GRP, NW ", "GC,GP,NW "},
    {"GC, GP, RW ", "GC,GP,RW "},
    {"GRC, GRP, RW ", "GC,GP,RW "},
    {"GC GP NW ", "GC,GP,NW "},
    {"GRC GRP NW ", "GC,GP,NW "},
    {"GC GP RW ", "GC,GP,RW "},
    {"GRC GRP RW ", "GC,GP,RW "},
    {"GC,BW,RW ", "GC,BW,RW "},
    {"GRC,BW,RW ", "GC,BW,RW "},
    {"GC, BW, RW ", "GC,BW,RW "},
    {"GRC, BW, RW ", "GC,BW,RW "},
    {"GC/BW/RW ", "GC,BW,RW "},
    {"GRC/BW/RW ", "GC,BW,RW "},
    {"GC BW RW ", "GC,BW,RW "},
    {"GRC BW RW ", "GC,BW,RW "},
    {"GC,RW,BW ", "GC,BW,RW "},
    {"GRC,RW,BW ", "GC,BW,RW "},
    {"GC, RW, BW ", "GC,BW,RW "},
    {"GRC, RW, BW ", "GC,BW,RW "},
    {"GC/RW/BW ", "GC,BW,RW "},
    {"GRC/RW/BW ", "GC,BW,RW "},
    {"GC RW BW ", "GC,BW,RW "},
    {"GRC RW BW ", "GC,BW,RW "},
    {"CH, BW ", "CH,BW "},
    {"CH,BW ", "CH,BW "},
    {"CH BW ", "CH,BW "},
    {"CH-BW ", "CH,BW "},
    {"CH/BW ", "CH,BW "},
    {"GRC, BW ", "GC,BW "},
    {"GC,BW ", "GC,BW "},
    {"GRC,BW ", "GC,BW "},
    {"GC, BW ", "GC,BW "},
    {"GC BW ", "GC,BW "},
    {"GC/BW ", "GC,BW "},
    {"GRC/BW ", "GC,BW "},
    {"GC-BW ", "GC,BW "},
    {"GRC-BW ", "GC,BW "},
    {"GRC BW ", "GC,BW "},
    {"GC,NW ", "GC,NW "},
    {"GRC,NW ", "GC,NW "},
    {"GC,RW ", "GC,RW "},
    {"GRC,RW ", "GC,RW "},
    {"GP,NW ", "GP,NW "},
    {"GRP,NW ", "GP,NW "},
    {"GP,RW ", "GP,RW "},
    {"GRP,RW ", "GP,RW "},
    {"GC, NW ", "GC,NW "},
    {"GRC, NW ", "GC,NW "},
    {"GC, RW ", "GC,RW "},
    {"GRC, RW ", "GC,RW "},
    {"GP, NW ", "GP,NW "},
    {"GRP, NW ", "GP,NW "},
    {"GP, RW ", "GP,RW "},
    {"GRP, RW ", "GP,RW "},
    {"GC NW ", "GC,NW "},
    {"GRC NW ", "GC,NW "},
    {"GC RW ", "GC,RW "},
    {"GRC RW ", "GC,RW "},
    {"GP NW ", "GP,NW "},
    {"GRP NW ", "GP,NW "},
    {"GP RW ", "GP,RW "},
    {"GRP RW ", "GP,RW "},
    {"GC/NW ", "GC,NW "},
    {"GC-NW ", "GC,NW "},
    {"GC/RW ", "GC,RW "},
    {"GC-RW ", "GC,RW "},
    {"GP/NW ", "GP,NW "},
    {"GP-NW ", "GP,NW "},
    {"GP/RW ", "GP,RW "},
    {"GP-RW ", "GP,RW "},
    {"GRC ", "GC "},
    {"GRP ", "GP "},
    {"CH ", "CH "},
    {"GC ", "GC "},
    {"PR ", "PR "},
    {"GP ", "GP "},
    {"RW ", "RW "},
    {"NW ", "NW "},
};

// Matching ignores case but not periods, so "Jr" and "Jr." are separate entries, while "Inc"
// without its period is no suffix. The longest word, "Lessee", has six letters, exactly the limit
// kMaxSuffixLength in name_order.cpp; a longer word added here would not count as a suffix there
// until that limit is raised.
const char* const kSuffixWords[] = {"Jr", "Jr.", "Sr", "Sr.", "II", "III", "IV", "V", "DVM", "MD", "Inc.", "Lessee"};

const char* const kSireDamWords[] = {"DM", "D.M."};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, and it stays
// valid for the whole run because the array is static. The single titles stand last in the table,
// since "CH " also begins "CH GP ".
std::span<const CTitleForm> TitleTable() { return kTitles; }

std::span<const char* const> SuffixWords() { return kSuffixWords; }

std::span<const char* const> SireDamWords() { return kSireDamWords; }

bool IsSuffixWord(std::string_view word) {
    // Whole words only: "jr." matches, but "Jr.," with its comma and an empty word do not.
    for (const char* suffix : kSuffixWords)
        if (EqualsNoCase(word, suffix)) return true;
    return false;
}

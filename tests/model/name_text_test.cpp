/*
 * Checks the text rules for names: capitals, the turn between first-name-first and
 * last-name-first, splitting, trimming and comparing. Most tests run a table of inputs and
 * expected texts. One text may hold several names parted by "/", and the two turning functions
 * work on each part by itself. A form uses one to show a stored name and the other to store it, so
 * they have to undo each other.
 */
#include "model/name_text.h"
#include "model/capitalize.h"
#include "model/name_order.h"
#include "model/name_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class ETables { None, Titles, Suffixes, SireDam, TitlesAndSireDam };

struct CCapitalizeCase {
    const char* typed;
    ETables tables;
    const char* expected;
};

// The second argument is the title table, used at the start of the text, the third the words
// looked for at the end of each part; {} leaves a table out. None goes on to the plain call below
// the switch.
std::string CapitalizeWith(const char* typed, ETables tables) {
    switch (tables) {
        case ETables::Titles: return Capitalize(typed, TitleTable());
        case ETables::Suffixes: return Capitalize(typed, {}, SuffixWords());
        case ETables::SireDam: return Capitalize(typed, {}, SireDamWords());
        case ETables::TitlesAndSireDam: return Capitalize(typed, TitleTable(), SireDamWords());
        case ETables::None: break;
    }
    return Capitalize(typed);
}

}  // namespace

// McDonald keeps its inner capital, while the all-capital JOHN becomes John. A leading backquote
// is dropped and keeps its word small. The letter after an apostrophe is raised, but not a lone s:
// o'brien's gives O'Brien's. The word "of" stays small even at the start, but only as a whole
// word, so offer becomes Offer.
TEST(Capitalize, FollowsTheWordRules) {
    const CCapitalizeCase cases[] = {
        {"JOHN O'NEIL", ETables::None, "John O'Neil"},
        {"McDonald farm", ETables::None, "McDonald Farm"},
        {"`van Dyke", ETables::None, "van Dyke"},
        {"`VAN DYKE", ETables::None, "van Dyke"},
        {"cat's eye", ETables::None, "Cat's Eye"},
        {"o'brien's pride", ETables::None, "O'Brien's Pride"},
        {"house of lords", ETables::None, "House of Lords"},
        {"OF MICE AND MEN", ETables::None, "of Mice And Men"},
        {"offer", ETables::None, "Offer"},
        {"   leading blanks", ETables::None, "Leading Blanks"},
        {"smith-jones", ETables::None, "Smith-Jones"},
        {"a.b.c;d,e", ETables::None, "A.B.C;D,E"},
        {"123 main st.", ETables::None, "123 Main St."},
        {"main st  ", ETables::None, "Main St  "},
        {"iii", ETables::None, "Iii"},
        {"ann lee / bob lee", ETables::None, "Ann Lee /Bob Lee"},
        {"", ETables::None, ""},
        {"   ", ETables::None, ""},
        // The word tables act at the end of every "/" part, after trailing blanks go.
        {"john smith iii", ETables::Suffixes, "John Smith III"},
        {"JOHN SMITH JR.", ETables::Suffixes, "John Smith Jr."},
        {"ann lee dvm / bob lee inc.  ", ETables::Suffixes, "Ann Lee DVM/Bob Lee Inc."},
        {"smith lessee", ETables::Suffixes, "Smith Lessee"},
        {"smith junior", ETables::Suffixes, "Smith Junior"},
        {"sunny dm", ETables::SireDam, "Sunny DM"},
        {"sunny d.m.", ETables::SireDam, "Sunny D.M."},
        // Titles only at the very beginning, the first matching row only.
        {"gc, gp, nw sunny", ETables::Titles, "GC,GP,NW Sunny"},
        {"GRC GRP RW MOONLIGHT", ETables::Titles, "GC,GP,RW Moonlight"},
        {"gc gp nw sunny", ETables::Titles, "GC,GP,NW Sunny"},  // not the earlier "GC GP "
        {"gc gp sunny", ETables::Titles, "GC,GP Sunny"},
        {"grc sunny", ETables::Titles, "GC Sunny"},
        {"  ch sunny/gc moon", ETables::Titles, "CH Sunny/Gc Moon"},
        {"chance", ETables::Titles, "Chance"},
        {"gc,bw,rw sunny dm", ETables::TitlesAndSireDam, "GC,BW,RW Sunny DM"},
    };
    for (const CCapitalizeCase& c : cases) EXPECT_EQ(CapitalizeWith(c.typed, c.tables), c.expected) << c.typed;
}

// Each row has to win for its own text. If "GC GP " were applied to "GC GP NW ", the NW would be
// left to the word rules and come out as Nw.
TEST(Capitalize, EveryTitleRowGivesItsStandardForm) {
    // No row is hidden behind an earlier one with another standard form.
    for (const CTitleForm& row : TitleTable()) {
        std::string typed = std::string(row.written) + "sunny";
        EXPECT_EQ(Capitalize(typed, TitleTable()), std::string(row.standard) + "Sunny") << row.written;
    }
    // The loop above takes its expected form from the table itself, while these are written out.
    // They also show that the titles are put in order: "GC/RW/BW " gives BW before RW.
    const CTitleForm spotChecks[] = {
        {"CH,GRP ", "CH,GP "},
        {"GRC, GRP, NW ", "GC,GP,NW "},
        {"GC/RW/BW ", "GC,BW,RW "},
        {"GRC RW BW ", "GC,BW,RW "},
        {"CH-BW ", "CH,BW "},
        {"GRC-BW ", "GC,BW "},
        {"GP-RW ", "GP,RW "},
        {"GRP ", "GP "},
        {"PR ", "PR "},
        {"NW ", "NW "},
    };
    for (const CTitleForm& row : spotChecks)
        EXPECT_EQ(Capitalize(std::string(row.written) + "x", TitleTable()), std::string(row.standard) + "X");
}

// The last word goes to the front. With three words or more a suffix takes the word before it
// along, so Jr. and Lessee stay behind Smith; Junior is no suffix and is taken for the last name.
// Extra blanks are dropped at the cut but kept inside the first names.
TEST(NameOrder, ToLastFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"John Smith", "Smith, John"},
        {"John Smith Jr.", "Smith Jr., John"},
        {"John Smith jr", "Smith jr, John"},
        {"John Smith Lessee", "Smith Lessee, John"},
        {"John Smith Junior", "Junior, John Smith"},
        {"Smith Jr.", "Jr., Smith"},  // two words: the suffix rule needs three
        {"Ann Lee/Bob Lee", "Lee, Ann/Lee, Bob"},
        {"Ann Lee / Bob Lee", "Lee, Ann/Lee, Bob"},
        {"Mary  Ann Smith", "Smith, Mary  Ann"},
        {"John  Smith", "Smith, John"},
        {" John Smith ", "Smith, John"},
        {"Cher", "Cher"},
        {"Cher/Ann Lee", "Cher/Lee, Ann"},
        {"John Smith, Jr.", "Smith, Jr., John"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ToLastFirst(name), expected) << name;
}

// The cut is at the first comma, or at the second if a suffix stands between them, as in "Smith,
// Jr., John". Esq comes after the cut and stays with John. A part without a comma is left as it
// is.
TEST(NameOrder, ToFirstLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"Smith, John", "John Smith"},
        {"Smith, Jr., John", "John Smith, Jr."},
        {"Smith, III, John", "John Smith, III"},
        {"Smith, John, Esq", "John, Esq Smith"},
        {"Smith Jr., John", "John Smith Jr."},
        {"Smith,John", "John Smith"},
        {"Lee, Ann/Lee, Bob", "Ann Lee/Bob Lee"},
        {"Acme Cattery/Lee, Ann", "Acme Cattery/Ann Lee"},
        {"Cher", "Cher"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(ToFirstLast(name), expected) << name;
}

// "Smith, Jr., John" is shown as "John Smith, Jr.", and turning that gives the stored text back. A
// stored "Smith,John" would return with a blank after the comma.
TEST(NameOrder, FormShowsAndStoresNamesWithoutDrift) {
    // The form shows a stored name first-name-first and stores what it shows
    // last-name-first again.
    for (const char* stored : {"Smith, John", "Smith Jr., John", "Smith, Jr., John", "Lee, Ann/Lee, Bob"})
        EXPECT_EQ(ToLastFirst(ToFirstLast(stored)), stored) << stored;
}

// The cut is at the first "/" only. A rest without a value means there was no "/", an empty one
// that nothing followed it, so code that walks the parts has to keep the two apart.
TEST(NameText, SplitNamePartAndTrim) {
    CNameParts parts = SplitNamePart("Lee, Ann/Lee, Bob/Ray, Cy");
    EXPECT_EQ(parts.first, "Lee, Ann");
    EXPECT_EQ(parts.rest, "Lee, Bob/Ray, Cy");
    parts = SplitNamePart("Lee/Ann, Bob");
    EXPECT_EQ(parts.first, "Lee");
    EXPECT_EQ(parts.rest, "Ann, Bob");
    parts = SplitNamePart("Smith/");
    EXPECT_EQ(parts.first, "Smith");
    EXPECT_EQ(parts.rest, "");
    parts = SplitNamePart("Smith, John");
    EXPECT_EQ(parts.first, "Smith, John");
    EXPECT_FALSE(parts.rest.has_value());

    // Blanks at the front stay; only those at the end go.
    EXPECT_EQ(Trim("Smith   "), "Smith");
    EXPECT_EQ(Trim("  a b "), "  a b");
    EXPECT_EQ(Trim("   "), "");
}

TEST(NameText, CompareNoCaseFoldsOnlyAsciiLetters) {
    EXPECT_LT(CompareNoCase("adams, b", "Brown, A"), 0);
    EXPECT_EQ(CompareNoCase("SMITH", "smith"), 0);
    EXPECT_LT(CompareNoCase("Smith", "Smith, J"), 0);
    EXPECT_LT(CompareNoCase("Smith, J", "Smithe"), 0);  // the comma sorts before letters
    // The two bytes are the capital and the small form of one letter in Latin-1, yet they differ
    // here, as folding stops at A to Z.
    EXPECT_NE(CompareNoCase("\xC9tienne", "\xE9tienne"), 0);
    EXPECT_GT(CompareNoCase("\xE9", "z"), 0);  // high bytes count as unsigned
}

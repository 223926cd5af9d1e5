#include "model/breeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/class_code.h"
#include "model/colors.h"

namespace {

std::uint16_t Code(const char* text) { return ParseClassCode(text); }

std::string RowCodeText(const CBreeds& breeds, int row) { return ClassCodeText(breeds.RowCode(row)); }

TEST(BreedsTest, NamesAndDivisionDigits) {
    const CBreeds& breeds = Breeds();
    struct CCase {
        int breed;
        char digit;
        const char* name;
        const char* upper;
    };
    const CCase cases[] = {
        {0, '0', "", ""},
        {1, '1', "Birman", "BIRMAN"},
        {5, '1', "Silver&Golden Pers.", "Silver&Golden Pers."},
        {11, '2', "Abyssinian", "ABYSSINIAN"},
        {26, '2', "Manx - SH", "MANX - SH"},
        {37, '3', "Household Pet", "HOUSEHOLD PET"},
        {39, '2', "Manx - LH", "MANX - LH"},
        {40, '5', "Leopord Cat", "LEOPORD CAT"},
        {45, '1', "Calico&Bi-Color Per.", "CALICO&BI-COLOR PER."},
        {46, '1', "American Curl - SH", "AMERICAN CURL - SH"},
        {52, '4', "European Burmese", "EUROPEAN BURMESE"},
        {55, '5', "LaPerm", "LAPERM"},
        {56, '5', "Siberian", "SIBERIAN"},
        {57, '0', "", ""},  // outside the table: shown as no breed
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.breed);
        EXPECT_EQ(breeds.DivisionDigit(c.breed), c.digit);
        EXPECT_STREQ(breeds.BreedName(c.breed), c.name);
        EXPECT_STREQ(breeds.UpperBreedName(c.breed), c.upper);
        // The digit is the character just before the name.
        if (c.breed < CBreeds::kBreedCount) {
            EXPECT_EQ(breeds.BreedName(c.breed)[-1], c.digit);
        }
    }
}

// A look-up gives what it found and leaves the table as it was: the same
// question asked again, after other look-ups, gets the same answer.
TEST(BreedsTest, LookUpsAnswerAndRememberNothing) {
    const CBreeds& breeds = Breeds();
    const CClassPlace ragdoll = breeds.ClassRowOf(Code("0481"));
    breeds.CatalogPosition(Code("8003"), false);
    breeds.ConvertClass(0, Code("3150"));
    const CClassPlace again = breeds.ClassRowOf(Code("0481"));
    EXPECT_EQ(again.row, ragdoll.row);
    EXPECT_EQ(again.breed, 49);
    EXPECT_EQ(again.color, ragdoll.color);
    EXPECT_STREQ(breeds.BreedName(again.breed), "Ragdoll");
    // A negative number names no breed and no row.
    EXPECT_STREQ(breeds.BreedName(-1), "");
    EXPECT_EQ(breeds.RowBreed(-1), 0);
    EXPECT_EQ(breeds.RowCode(-1), 0);
}

// The two division lists are exactly the breeds of their division digit;
// the pick list adds the others but never breeds 40 and 41.
TEST(BreedsTest, BreedLists) {
    const CBreeds& breeds = Breeds();
    const std::vector<int> longhair(breeds.LonghairList().begin(), breeds.LonghairList().end());
    const std::vector<int> shorthair(breeds.ShorthairList().begin(), breeds.ShorthairList().end());
    EXPECT_EQ(longhair, (std::vector<int>{38, 46, 1, 2, 3, 42, 4, 5, 6, 7, 8, 45, 9, 49, 10, 44}));
    EXPECT_EQ(shorthair, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 34, 19, 20, 21, 22, 23, 47, 24,
                                           33, 25, 39, 26, 35, 43, 27, 28, 48, 29, 51, 50, 30, 36, 31, 32}));
    std::set<int> digitOne, digitTwo;
    for (int breed = 1; breed < CBreeds::kBreedCount; ++breed) {
        if (breeds.DivisionDigit(breed) == '1') digitOne.insert(breed);
        if (breeds.DivisionDigit(breed) == '2') digitTwo.insert(breed);
    }
    EXPECT_EQ(std::set<int>(longhair.begin(), longhair.end()), digitOne);
    EXPECT_EQ(std::set<int>(shorthair.begin(), shorthair.end()), digitTwo);

    std::vector<int> pick(breeds.PickList().begin(), breeds.PickList().end());
    std::vector<int> expected = longhair;
    expected.insert(expected.end(), shorthair.begin(), shorthair.end());
    expected.insert(expected.end(), {37, 52, 54, 55, 56, 53});
    EXPECT_EQ(pick, expected);
    std::set<int> offered(pick.begin(), pick.end());
    EXPECT_EQ(offered.size(), pick.size());
    for (int breed = 1; breed < CBreeds::kBreedCount; ++breed) {
        EXPECT_EQ(offered.count(breed), breed == 40 || breed == 41 ? 0u : 1u) << breed;
    }
}

// Every breed has one run of rows; the first and last row of each run.
TEST(BreedsTest, ColorClassTableRuns) {
    struct CRun {
        int breed;
        int first;
        int last;
        const char* firstCode;
        int firstColor;
        const char* lastCode;
        int lastColor;
    };
    const CRun runs[] = {
        {38, 0, 0, "8001", 1, "8001", 1},        {46, 1, 2, "8051", 1, "8199", 99},
        {1, 3, 10, "0181", 2, "2199", 99},       {2, 11, 81, "7701", 6, "7799", 99},
        {3, 82, 89, "1701", 49, "1799", 99},     {42, 90, 90, "9001", 1, "9001", 1},
        {4, 91, 99, "0101", 6, "1917", 53},      {5, 100, 103, "0131", 15, "1173", 20},
        {6, 104, 117, "0161", 17, "1139", 27},   {7, 118, 137, "0137", 28, "3101", 198},
        {8, 138, 140, "0147", 45, "3059", 53},   {45, 141, 153, "0149", 254, "3391", 184},
        {9, 154, 164, "0171", 2, "0199", 99},    {49, 165, 165, "0481", 1, "0481", 1},
        {10, 166, 170, "1801", 49, "1899", 99},  {44, 171, 172, "3501", 1, "3599", 99},
        {11, 173, 177, "0381", 60, "0399", 99},  {12, 178, 219, "0701", 6, "0799", 99},
        {13, 220, 221, "9901", 1, "9999", 99},   {14, 222, 226, "1271", 2, "1299", 99},
        {15, 227, 228, "0411", 10, "0413", 99},  {16, 229, 233, "2501", 49, "2599", 99},
        {17, 234, 234, "0401", 62, "0401", 62},  {18, 235, 235, "0403", 63, "0403", 63},
        {34, 236, 236, "0551", 9, "0551", 9},    {19, 237, 240, "2279", 64, "2299", 99},
        {20, 241, 259, "0901", 585, "0999", 99}, {21, 260, 264, "2903", 49, "2999", 99},
        {22, 265, 268, "0843", 14, "0849", 99},  {23, 269, 270, "0409", 67, "0499", 99},
        {47, 271, 278, "6703", 68, "6791", 53},  {24, 279, 287, "6603", 68, "6699", 99},
        {33, 288, 291, "2079", 64, "2099", 99},  {25, 292, 292, "0505", 73, "0505", 73},
        {39, 293, 319, "1601", 6, "1699", 99},   {26, 320, 346, "0601", 6, "0699", 99},
        {35, 347, 352, "0209", 117, "0249", 99}, {43, 353, 359, "4301", 49, "4399", 99},
        {27, 360, 366, "2301", 49, "2399", 99},  {28, 367, 367, "0501", 9, "0501", 9},
        {48, 368, 368, "8401", 1, "8401", 1},    {29, 369, 370, "8801", 1, "8899", 99},
        {51, 371, 371, "5701", 1, "5701", 1},    {50, 372, 373, "4701", 1, "4799", 99},
        {30, 374, 378, "0271", 2, "0281", 99},   {36, 379, 379, "2701", 154, "2701", 154},
        {31, 380, 384, "1381", 60, "1399", 99},  {32, 385, 389, "2601", 94, "2699", 99},
        {52, 390, 390, "1501", 1, "1501", 1},    {54, 391, 391, "5401", 1, "5401", 1},
        {55, 392, 392, "6001", 1, "6001", 1},    {56, 393, 393, "3701", 1, "3701", 1},
        {53, 394, 394, "5101", 1, "5101", 1},    {40, 395, 395, "0831", 1, "0831", 1},
        {41, 396, 397, "0575", 91, "0577", 99},  {37, 398, 398, "0893", 1, "0893", 1},
    };
    const CBreeds& breeds = Breeds();
    ASSERT_EQ(breeds.ClassRows().size(), 399u);
    int next = 0;
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.breed);
        EXPECT_EQ(run.first, next);
        next = run.last + 1;
        EXPECT_EQ(RowCodeText(breeds, run.first), run.firstCode);
        EXPECT_EQ(breeds.RowColor(run.first), run.firstColor);
        EXPECT_EQ(RowCodeText(breeds, run.last), run.lastCode);
        EXPECT_EQ(breeds.RowColor(run.last), run.lastColor);
        for (int row = run.first; row <= run.last; ++row) EXPECT_EQ(breeds.RowBreed(row), run.breed) << row;
    }
    EXPECT_EQ(next, CBreeds::kRowCount);
    std::set<std::uint16_t> codes;
    for (const CBreeds::CClassRow& row : breeds.ClassRows()) {
        EXPECT_EQ(row.code & 1, 1) << ClassCodeText(row.code);
        codes.insert(row.code);
    }
    EXPECT_EQ(codes.size(), 399u);
    // Spot rows inside the runs, lettered codes among them.
    EXPECT_EQ(RowCodeText(breeds, 41), "7737M");
    EXPECT_EQ(breeds.RowColor(41), 200);
    EXPECT_EQ(RowCodeText(breeds, 119), "0137M");
    EXPECT_EQ(breeds.RowColor(119), 29);
    EXPECT_EQ(RowCodeText(breeds, 147), "1113");
    EXPECT_EQ(breeds.RowColor(147), 179);
    // Past the table: no class.
    EXPECT_EQ(breeds.RowCode(CBreeds::kNoRow), 0);
    EXPECT_EQ(breeds.RowBreed(CBreeds::kNoRow), 0);
    EXPECT_EQ(breeds.RowColor(CBreeds::kNoRow), 0);
}

TEST(BreedsTest, GroupingTableHoldsTheKnownRows) {
    const CBreeds& breeds = Breeds();
    std::vector<std::string> rows;
    for (const CBreeds::CClassGroup& group : breeds.ClassGroups()) {
        rows.push_back(ClassCodeText(group.source) + ">" + ClassCodeText(group.target) + ":" +
                       std::to_string(group.color));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"8003>8000:234", "7523>7720:91", "1737M>1736:29", "2183>0182:3",
                                              "1151>1112:539"}));
}

TEST(BreedsTest, DefaultColorOf) {
    const CBreeds& breeds = Breeds();
    EXPECT_EQ(breeds.DefaultColorOf(Code("0180")), 2);  // looks for 0181
    const CClassPlace birman = breeds.ClassRowOf(Code("0180"));
    EXPECT_EQ(birman.row, 3);
    EXPECT_EQ(birman.breed, 1);
    EXPECT_EQ(birman.color, 2);
    EXPECT_EQ(breeds.DefaultColorOf(Code("0199")), 99);
    EXPECT_EQ(breeds.DefaultColorOf(Code("7737M")), 200);
    // Grouping does not count here: 8003 is no class of its own.
    EXPECT_EQ(breeds.DefaultColorOf(Code("8003")), 0);
    const CClassPlace none = breeds.ClassRowOf(Code("8003"));
    EXPECT_EQ(none.row, CBreeds::kRowCount);
    EXPECT_EQ(none.breed, 0);
}

// Placing codes: direct rows, grouping and every conversion rule.
TEST(BreedsTest, CatalogPositionGroupsAndConverts) {
    struct CCase {
        const char* code;
        const char* rowCode;  // the class the code lands in
        int color;            // the color the code stands for
    };
    const CCase cases[] = {
        {"0180", "0181", 0},    // a class of its own, male
        {"0181M", "0181", 0},   // unknown letter falls back to the plain class
        {"8003", "8001", 234},  // grouped
        {"8002", "8001", 234},  // grouped, male
        {"7523", "7721", 91},   // grouped
        {"1737M", "1737", 29},  // grouped lettered source
        {"2183", "0183", 3},    // grouped into a class with a row of its own
        {"8003M", "8001", 0},   // only the plain number is grouped: its color is not this code's
        {"0418", "0481", 0},    // hundreds 4
        {"0418M", "0481", 0},   // hundreds 4 drops the letter
        {"0903", "0991", 0},    // hundreds 9
        {"3050", "0151", 0},    // hundreds 30: 100 + m + 1
        {"3237M", "0137M", 0},  // hundreds 32 keeps the letter
        {"3150", "1113", 539},  // hundreds 31, then grouped
        {"3381", "1381", 0},    // hundreds 33
        {"3421", "1421", 0},    // hundreds 34
        {"4133", "2333", 0},    // hundreds 41
        {"4137M", "2337", 0},   // hundreds 41, lettered class missing
        {"5150", "5101", 0},    // hundreds 51
        {"8850", "8801", 0},    // hundreds 88
        {"9050", "9001", 0},    // hundreds 90
        {"9950M", "9901", 0},   // hundreds 99 with a letter
        {"5279", "2279", 0},    // hundreds 52
        {"5355", "2255", 0},    // hundreds 53
        {"6803", "6603", 0},    // hundreds 68
        {"7409", "7809", 0},    // hundreds 74
        {"7501", "7701", 0},    // hundreds 75
        {"1234", "0000", 0},    // nothing places it
        {"4299", "0000", 0},    // converted to a code that is no class
    };
    const CBreeds& breeds = Breeds();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.code);
        const CClassPlace place = breeds.CatalogPosition(Code(c.code), false);
        EXPECT_EQ(RowCodeText(breeds, place.row), c.rowCode);
        EXPECT_EQ(place.color, c.color);
        EXPECT_EQ(place.breed, breeds.RowBreed(place.row));
        if (std::string(c.rowCode) == "0000") {
            EXPECT_EQ(place.row, CBreeds::kNoRow);
        }
    }
}

TEST(BreedsTest, CatalogPositionWithDefault) {
    const CBreeds& breeds = Breeds();
    EXPECT_EQ(breeds.CatalogPosition(Code("8003"), false).row, 0);
    EXPECT_EQ(breeds.CatalogPosition(Code("8003"), false).color, 234);
    EXPECT_EQ(breeds.CatalogPosition(Code("0418"), true).row, 165);
    const CClassPlace grouped = breeds.CatalogPosition(Code("3150"), true);
    EXPECT_EQ(grouped.row, 147);
    EXPECT_EQ(grouped.color, 539);
    EXPECT_EQ(grouped.breed, 45);
    // A class of its own gives its default color at once.
    EXPECT_EQ(breeds.CatalogPosition(Code("0180"), true).row, 3);
    EXPECT_EQ(breeds.CatalogPosition(Code("0180"), true).color, 2);
    // Without the default, the color of a class of its own is not known.
    EXPECT_EQ(breeds.CatalogPosition(Code("0180"), false).row, 3);
    EXPECT_EQ(breeds.CatalogPosition(Code("0180"), false).color, 0);
}

TEST(BreedsTest, ConvertClassKeepsTheSexBit) {
    struct CCase {
        const char* code;
        const char* converted;
        int breed;
        int color;
    };
    const CCase cases[] = {
        {"8002", "8000", 38, 234},  // grouped male: the group's color
        {"8003", "8001", 38, 234},  // grouped female
        {"0180", "0180", 1, 2},     // no color of its own: the row's default
        {"3150", "1112", 45, 539},  // converted, grouped, male
        {"1737M", "1737", 3, 29},   // the grouping target has no letter
        {"1234", "0000", 0, 0},     // nothing places it
        {"1235", "0001", 0, 0},     // ... but its sex bit stays
    };
    const CBreeds& breeds = Breeds();
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.code);
        const CConvertedClass converted = breeds.ConvertClass(0, Code(c.code));
        EXPECT_EQ(ClassCodeText(converted.code), c.converted);
        EXPECT_EQ(converted.place.breed, c.breed);
        EXPECT_EQ(converted.place.color, c.color);
    }
    // A given row is used as it is, with its default color.
    const CConvertedClass ragdoll = breeds.ConvertClass(165, Code("0000"));
    EXPECT_EQ(ClassCodeText(ragdoll.code), "0480");
    EXPECT_EQ(ragdoll.place.breed, 49);
    EXPECT_EQ(ragdoll.place.color, 1);
}

TEST(BreedsTest, CatalogClassForTwoCodes) {
    const CBreeds& breeds = Breeds();
    struct CCase {
        const char* first;
        const char* second;
        int row;
        int breed;
        int color;
    };
    const CCase cases[] = {
        // The second code places the entry when it gives a breed ...
        {"0181", "0418", 165, 49, 1},
        {"0181", "8003", 0, 38, 234},
        // ... otherwise the first, with its default color.
        {"0185", "1234", 5, 1, 4},
        {"1234", "1234", CBreeds::kNoRow, 0, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "+" + c.second);
        const CClassPlace place = breeds.CatalogClassForTwoCodes(Code(c.first), Code(c.second));
        EXPECT_EQ(place.row, c.row);
        EXPECT_EQ(place.breed, c.breed);
        EXPECT_EQ(place.color, c.color);
    }
}

TEST(BreedsTest, RowColorNameAndClassLetter) {
    const CBreeds& breeds = Breeds();
    EXPECT_EQ(breeds.RowColorName(3), Colors().GetColorName(2));
    EXPECT_EQ(breeds.RowColorName(219), Colors().GetColorName(99));
    const std::pair<const char*, const char*> letters[] = {
        {"0137", ""}, {"0137M", "M"}, {"0137T", "T"}, {"0137S", "S"}};
    for (const auto& [code, letter] : letters) EXPECT_STREQ(CBreeds::ClassLetter(Code(code)), letter) << code;
}

TEST(BreedsTest, ClassForBreedAndColor) {
    struct CCase {
        int breed;
        int color;
        const char* code;
    };
    const CCase cases[] = {
        {38, 0, "0000"},    // no color, no class
        {1, 3, "2183"},     // the grouping table's row comes before the breed's own class 0183
        {1, 4, "0185"},     // the breed's class of that color
        {12, 999, "0799"},  // nothing fits and no "All Colors" class: the AOV class
        {38, 5, "8001"},    // the "All Colors" class
        {46, 5, "8051"},    // "All Colors" wins over the AOV class after it
        {46, 99, "8199"},   // the AOV color itself
        {2, 91, "7523"},    // grouped color of the breed
        {9, 91, "0199"},    // grouped color of another breed: not taken
        {3, 29, "1737M"},   // lettered source
        {25, 999, "0000"},  // a breed with neither: nothing
    };
    const CBreeds& breeds = Breeds();
    for (const CCase& c : cases) {
        EXPECT_EQ(ClassCodeText(breeds.ClassForBreedAndColor(c.breed, c.color)), c.code) << c.breed << " " << c.color;
    }
}

}  // namespace

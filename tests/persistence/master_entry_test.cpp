/*
 * Checks how one cat becomes the two checked lines of a master entry and how it is read back. Cats
 * built by MasterCat go through StoreMasterEntry or StoreEntries into a string, and the loaders
 * read that string into new cats. Writing is not neutral: it may convert the class code inside the
 * cat and log that, so the tests also look at the cat and the log afterwards. The last test feeds
 * handmade lines to the loader and compares the status for each kind of damage.
 */
#include "persistence/master_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entry_compare.h"
#include "model/cat.h"
#include "model/colors.h"
#include "persistence/entry_lines.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "show_lines.h"
#include "support/temp_dir.h"

namespace {

// Bit 14, or 16384, set on top of a class code: kM | 936 is 17320.
constexpr std::uint16_t kM = 1u << 14;

// The text log goes to a folder of the test's own.
class MasterEntryTest : public ::testing::Test {
protected:
    // LogContents reads the default log name, so the name is reset before each test, once the
    // test's folder is in use.
    void SetUp() override {
        m_dir.WorkIn();
        LogResetName();
    }
    void TearDown() override { LogResetName(); }
    static std::string LogContents() { return CTempDir::ReadFile(kDefaultLogName); }

    // The framework builds a new fixture object for each test, so each one has a new folder and
    // sees no log lines of another.
    CTempDir m_dir;
};

std::unique_ptr<CCat> MasterCat(const std::string& name, std::uint16_t code, std::int32_t color) {
    auto cat = std::make_unique<CCat>();
    CCat::CLoadScope loading(*cat);
    cat->SetName(name);
    cat->SetRegistrationPrefix(180);
    cat->SetRegistrationSerial(1234);
    cat->SetClassCode(code);
    // The sex comes from the lowest bit of the code, so odd codes such as 181 and 937 give a
    // female.
    cat->SetSex(static_cast<ESex>(code & 1));
    cat->SetBirthMonth(3);
    cat->SetBirthDay(4);
    cat->SetBirthYear(2001);
    cat->SetOwner(-12);
    cat->SetRegion(4);
    cat->SetCompetitiveClass(EClass::Champion);
    cat->SetColor(color);
    cat->SetSire("GC Rex");
    cat->SetDam("CH Mia");
    cat->SetBreeder("Smith, Ann");
    cat->SetDateChanged("03-05-02");
    return cat;
}

TEST_F(MasterEntryTest, ColorClassConversion) {
    struct Case {
        std::uint16_t code;
        std::uint16_t prefix;
        std::uint16_t converted;
    };
    // The rows pin the limits of the rule. With the bit set, 936 loses it, while 902 keeps it and
    // is not converted. Codes 2201 and 2250 change with prefixes 2400 and 2499, yet 2201 stays
    // with prefix 2300, and 181 stays even with 2400: class and prefix must both fit.
    const Case cases[] = {
        {902, 0, 900},      {903, 0, 901},      {904, 0, 900},           {933, 0, 931},      {934, 0, 908},
        {939, 0, 907},      {kM | 936, 0, 936}, {kM | 941, 0, 941},      {kM | 944, 0, 944}, {kM | 953, 0, 953},
        {kM | 954, 0, 954}, {936, 0, 936},      {kM | 902, 0, kM | 902}, {2201, 2400, 2399}, {2250, 2499, 2398},
        {2201, 2300, 2201}, {181, 2400, 181},
    };
    for (const Case& c : cases) {
        auto cat = MasterCat("Sunny", c.code, 0);
        {
            CCat::CLoadScope loading(*cat);
            cat->SetRegistrationPrefix(c.prefix);
        }
        // The cat is changed in place, and the result must be true exactly when the code differs
        // from the one given.
        EXPECT_EQ(ConvertMasterClass(*cat), c.converted != c.code) << c.code;
        EXPECT_EQ(cat->ClassCode(), c.converted) << c.code << " with prefix " << c.prefix;
    }
}

TEST_F(MasterEntryTest, ConversionIsLoggedOnceAndStaysInTheEntry) {
    auto cat = MasterCat("Sunny", 903, 0);
    std::string bytes;
    CLineWriter out(bytes);
    StoreMasterEntry(out, *cat);
    EXPECT_EQ(cat->ClassCode(), 901);
    EXPECT_EQ(LogContents(), "====> new color class (901): 1234, for 'Sunny'\n");
    // The first writing left 901 in the cat, which needs no conversion, so the second adds nothing
    // to the log.
    StoreMasterEntry(out, *cat);
    EXPECT_EQ(LogContents(), "====> new color class (901): 1234, for 'Sunny'\n");
}

TEST_F(MasterEntryTest, WrittenLines) {
    struct Case {
        const char* what;
        std::int32_t color;
        std::string custom;
        std::string sire;
        // The second line before Checked adds its digits. A color goes in front after "#". A sire
        // starting with "#" or "//" is written after a blank, or it would read back as a color or
        // be skipped as a comment; the reader drops that blank. An empty sire is written as a lone
        // blank.
        std::string line2;
        std::int32_t readColor;  // the prefix's own color is not written
    };
    // Prefix 0180 stands for color 2.
    const Case cases[] = {
        {"no color", 0, "", "GC Rex", "GC Rex|CH Mia|Smith, Ann|", 0},
        {"the prefix's own color", 2, "", "GC Rex", "GC Rex|CH Mia|Smith, Ann|", 0},
        {"another color", 5, "", "GC Rex", "#5|GC Rex|CH Mia|Smith, Ann|", 5},
        {"custom color", kColorCustom, "Smoke", "", "#Smoke| |CH Mia|Smith, Ann|", kColorCustom},
        {"sire like a color line", 0, "", "#1 Rex", " #1 Rex|CH Mia|Smith, Ann|", 0},
        {"sire like a comment", 0, "", "//Rex", " //Rex|CH Mia|Smith, Ann|", 0},
    };
    for (const Case& c : cases) {
        auto cat = MasterCat("Sunny", 181, c.color);
        {
            CCat::CLoadScope loading(*cat);
            cat->SetCustomColor(c.custom);
            cat->SetSire(c.sire);
        }
        std::string bytes;
        CLineWriter out(bytes);
        StoreMasterEntry(out, *cat);
        // The first line is the same in all cases. The serial is padded to six digits, the year
        // cut to two, and the date loses its leading zeros: 03-05-02 becomes 3-5-02.
        EXPECT_EQ(bytes, Lines({Checked("181|0180-001234|Sunny|3/4/01|-12|4|7|3-5-02|"), Checked(c.line2)})) << c.what;

        CLineReader in(bytes);
        CCat read;
        EXPECT_EQ(LoadMasterEntry(in, read), 0) << c.what;
        EXPECT_EQ(read.Color(), c.readColor) << c.what;
        EXPECT_EQ(read.CustomColor(), c.custom) << c.what;
        EXPECT_EQ(read.Sire(), c.sire) << c.what;
        EXPECT_EQ(read.DateChanged(), "3-5-02") << c.what;
    }
}

TEST_F(MasterEntryTest, SectionRoundTripSkipsEntriesWithoutSerial) {
    CCatList list;
    // The format is set on both lists, here before writing and below before reading, so both sides
    // treat the section as master entries.
    list.SetFormat(ECatFormat::Master);
    list.Append(MasterCat("Amy", 181, 5));
    auto noSerial = MasterCat("Nobody", 181, 0);
    {
        CCat::CLoadScope loading(*noSerial);
        // A serial of 0 keeps the entry out of the file: three are appended and two come back.
        noSerial->SetRegistrationSerial(0);
    }
    list.Append(std::move(noSerial));
    auto premier = MasterCat("Pia", 0x4000 | 937, kColorCustom);
    {
        CCat::CLoadScope loading(*premier);
        // The custom text starts with a digit on purpose: "#3 tone" must come back as text, not as
        // color number 3.
        premier->SetCustomColor("3 tone");
        premier->SetCompetitiveClass(EClass::Premier);
    }
    list.Append(std::move(premier));

    std::string bytes;
    CLineWriter out(bytes);
    StoreEntries(out, list, SystemClock());
    CLineReader in(bytes);
    CCatList read;
    read.SetFormat(ECatFormat::Master);
    LoadEntries(in, read, SystemClock());
    ASSERT_EQ(read.Size(), 2u);
    // This list was never loaded, so its stored check is the one left by writing. The reader must
    // compute the same value from the lines and find it in the trailer.
    EXPECT_EQ(read.ComputedCheck(), list.StoredCheck());
    EXPECT_EQ(read.StoredCheck(), list.StoredCheck());
    const CCat& amy = read.At(0);
    EXPECT_EQ(amy.Name(), "Amy");
    EXPECT_EQ(amy.ClassCode(), 181);
    EXPECT_EQ(amy.Sex(), ESex::Female);
    EXPECT_EQ(amy.Color(), 5);
    EXPECT_EQ(amy.BirthYear(), 2001);
    EXPECT_EQ(amy.Owner(), -12);
    EXPECT_EQ(amy.Region(), 4);
    EXPECT_EQ(amy.Breeder(), "Smith, Ann");
    EXPECT_EQ(amy.EyeColor(), "");
    EXPECT_EQ(amy.Breed(), 0);
    const CCat& pia = read.At(1);
    EXPECT_EQ(pia.ClassCode(), 937);   // converted on writing
    EXPECT_EQ(pia.Sex(), ESex::Spay);  // a premiership class makes the female a spay
    EXPECT_EQ(pia.CustomColor(), "3 tone");
}

TEST_F(MasterEntryTest, DamageStatuses) {
    const std::string line1 = Checked("181|0180-001234|Sunny|3/4/01|-12|4|7|3-5-02|");
    const std::string line2 = Checked("GC Rex|CH Mia|Smith, Ann|");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int status;
    };
    // A line with too few fields gives the same status as the closing "-1", whichever of the two
    // lines it is. Code 0 and the end of the file count as a damaged first line. The wrong check
    // digits are 01, since 00 would turn the line's own test off; 01 must not be the true check of
    // either line.
    const Case cases[] = {
        {"whole", {line1, line2}, 0},
        {"closing line", {"-1"}, kEndOfEntries},
        {"code 0", {Checked("0|0180-001234|Sunny|3/4/01|-12|4|7|3-5-02|"), line2}, kDamagedLine1},
        {"line 1 short", {Checked("181|0180-001234|Sunny|"), line2}, kEndOfEntries},
        {"end of file", {}, kDamagedLine1},
        {"line 1 check", {line1.substr(0, line1.size() - 2) + "01", line2}, kBadCheckLine1},
        {"line 2 short", {line1, Checked("GC Rex|CH Mia|")}, kEndOfEntries},
        {"line 2 with color short", {line1, Checked("#5|GC Rex|CH Mia|")}, kEndOfEntries},
        {"line 2 check", {line1, "GC Rex|CH Mia|Smith, Ann|01"}, kBadCheckLine2},
        {"blank color", {line1, Checked("# |GC Rex|CH Mia|Smith, Ann|")}, 0},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (const std::string& line : c.lines) bytes += line + "\n";
        CLineReader in(bytes);
        CCat cat;
        EXPECT_EQ(LoadMasterEntry(in, cat), c.status) << c.what;
        // The color is looked at only after a whole read; for "# |" it shows that a blank color
        // reads as none.
        if (c.status == 0) {
            EXPECT_EQ(cat.Color(), 0) << c.what;
        }
    }
}

}  // namespace

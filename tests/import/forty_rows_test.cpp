// A club's online form exported forty entries; the clerk stages them with
// showrite-cli import, reviews and keys them with a keystroke script, and
// what reaches the show file is what was accepted, each through every check
// of Save.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/format.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kHeader =
    "Timestamp,Cat Name,Registration Number,Birth Date,Sex,Breed,Color,Color Class,Class,Sire,Dam,Breeder,"
    "Owner Name,Street Address,City,State,Zip Code,Phone,Email Address,Entry Type,Amount Paid,Signed\n";

// A new cat that passes every check of Save, of a new owner.
std::string NewCat(int n) {
    return Format(
        "04/%02d/2001 10:%02d,Blue Moon %d,0106-%06d,01/05/2000,Male,Solid Color Persian,Blue,0106,Open,"
        "GC Blue Sire,Blue Dam,,Owner%c Person%d,%d Lake Rd,Toledo,OH,43601,(419) 555-%04d,"
        "owner%d@example.net,First,$50.00,yes\n",
        1 + n % 28, n, n, 300000 + n, 'A' + n % 26, n, n, 1000 + n, n);
}

struct CScenario {
    std::string csv;
    int kittenRow = 0;  // rows by their order in the source
};

CScenario FortyRows() {
    CScenario s;
    std::ostringstream csv;
    csv << kHeader;
    int row = 0;
    const auto add = [&](const std::string& line) {
        csv << line;
        return ++row;
    };
    for (int n = 1; n <= 15; ++n) add(NewCat(n));
    // A cat of the master data file, whose birth date the master holds wrongly.
    add("04/16/2001 11:00,Bramblewood Oliver Twist,0180 012346,05/17/2000,Male,Birman,Chocolate Point,0180,Open,"
        "CH Bramblewood Casanova,Bramblewood Tiger Lily,,Mary Smith/Ann Jones,12 Oak Lane,Hartford,CT,06103,"
        "860-555-0101,,First,$50.00,yes\n");
    // The show's Lady Lynx, now a grand champion.
    add("04/17/2001 11:05,Lady Lynx,181-34567,02/28/1997,Female,,,0181,Grand Champion,CH Tom,GC Tabby,Bob Jones,"
        "Bob Jones,4 Elm Road,Dayton,OH,45402,937 555 9876,,Second,$35.00,yes\n");
    // A new cat of an owner the show knows by e-mail.
    add("04/18/2001 11:10,Copper Penny,0107-400001,03/01/2000,Female,Solid Color Persian,Blue,0107,Open,GC Sire,"
        "A Dam,,Jane Smith,12 Oak Street,Springfield,IL,62701,,JANE@EXAMPLE.COM,Second,$40.00,yes\n");
    add(NewCat(3));  // the same row twice
    s.kittenRow =
        add("04/19/2001 11:20,Too Old Tom,0106-400002,06/01/2000,Male,Solid Color Persian,Blue,0106,Kitten,GC Sire,"
            "A Dam,,Kit Keeper,9 Hill St,Toledo,OH,43602,(419) 555-0900,kit@example.net,First,$50.00,yes\n");
    add("04/20/2001 11:30,\"Broken Quote,0106-400003,01/05/2000,Male,Solid Color Persian,Blue,0106,Open,S,D,,"
        "Q Person,1 Q St,Toledo,OH,43603,(419) 555-0901,q@example.net,First,$50.00,yes\n");
    // Accents: é is Latin-1, ř is not.
    add("04/21/2001 11:40,Ch\xC3\xA9rie,0107-400004,01/05/2000,Female,Solid Color Persian,Blue,0107,Open,GC Sire,"
        "A Dam,,Ren\xC3\xA9"
        "e Dvo\xC5\x99\xC3\xA1k,3 Rue Street,Toledo,OH,43604,(419) 555-0902,renee@example.net,First,"
        "$50.00,yes\n");
    for (int n = 16; n <= 33; ++n) add(NewCat(n));
    s.csv = csv.str();
    EXPECT_EQ(row, 40);
    return s;
}

class ImportFortyRows : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk", m_dir.File("show.rsk"));
        std::filesystem::copy_file(std::string(SHOWRITE_TEST_DATA) + "/master/master.cdm", m_dir.File("rosk.cdm"));
        m_scenario = FortyRows();
        CTempDir::WriteFile(m_dir.File("entries.csv"), m_scenario.csv);
    }

    CCliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"-C", m_dir.Path().string()});
        return RunShowriteCli(args);
    }
    CCliRun Keys(const std::string& script) {
        CTempDir::WriteFile(m_dir.File("script.txt"), script);
        return Cli({"keys", "show.rsk", "script.txt"});
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    CTempDir m_dir;
    CScenario m_scenario;
};

TEST_F(ImportFortyRows, StagedReviewedAndKeyedThroughEveryCheckOfSave) {
    const std::string showBefore = CTempDir::ReadFile(m_dir.File("show.rsk"));

    // The dry run prints the staging table and writes nothing.
    const CCliRun dry = Cli({"import", "show.rsk", "entries.csv", "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_TRUE(Has(dry.out, "staged=38\nalready=1\nrefused=1\n")) << dry.out;
    EXPECT_TRUE(Has(dry.out, "21|refused|a quoted field is never closed on its row (line 22)||\n")) << dry.out;
    EXPECT_TRUE(Has(dry.out, "16|staged|same registration number as a master data file cat|birth_date|\n")) << dry.out;
    EXPECT_TRUE(Has(dry.out, "17|staged|same registration number as show entry #3|class,entry_type|\n")) << dry.out;
    EXPECT_TRUE(Has(dry.out, "18|staged|owner known||\n")) << dry.out;
    EXPECT_TRUE(Has(dry.out, "22|staged|new cat||letters the show file cannot hold were made plain letters in: Owner"))
        << dry.out;
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("show.import")));
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("show.rsk")), showBefore);

    const CCliRun staged = Cli({"import", "show.rsk", "entries.csv"});
    ASSERT_EQ(staged.exitCode, 0) << staged.err;
    EXPECT_EQ(Lines(staged.out).size(), Lines(dry.out).size() + 1);  // and the staging file's name

    // The clerk: the master cat with the birth date of the form, Lady Lynx
    // in her new class, the accented row, then every new row; Save All Clean.
    // The staged rows: 1-15, 16 master, 17 Lady Lynx, 18, 19 (the kitten),
    // 20 (the accents), 21-38.
    const CCliRun review = Keys(
        "{pick 16}{into Take Source: Birth date}{button Accept}"
        "{pick 17}{into Take Source: Class}{button Accept}"
        "{pick 20}{button Accept}"
        "{button Accept All New}{button Save All Clean}"
        "{menu File/Import Entries...}"
        // Stopped at the kitten, left on the form: Save gives the form's own message.
        "{F3}"
        // The clerk rejects it with the reason and saves the rest, then the show.
        "{pick 19}{into Reason: too old for kitten class, phoned the owner}{button Reject}{button Save All Clean}"
        "{yes}{Shift+F8}"
        "{menu File/Save}");
    ASSERT_EQ(review.exitCode, 0) << review.err << review.out;
    EXPECT_TRUE(Has(review.out, "status=Imported row 20 of 40: check and Save\n")) << review.out;
    EXPECT_TRUE(Has(review.out,
                    "message=18 imported entries saved. Row 20 is on the form for you to check and save:\n"
                    "Cat too old. Must be less than 8 months old. Please check birth date.\n"))
        << review.out;
    EXPECT_TRUE(Has(review.out, "message=Cat too old. Must be less than 8 months old. Please check birth date.\n"))
        << review.out;
    EXPECT_TRUE(Has(review.out, "message=Form has been modified. Do you want to clear it?\nanswer=yes\n"))
        << review.out;
    EXPECT_TRUE(Has(review.out, "status=19 imported entries saved.\n")) << review.out;

    // Reopened as the program opens it: the show's eight and 36 new ones.
    const CCliRun check = Cli({"check", "show.rsk"});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_TRUE(Has(check.out, "entries=44\n")) << check.out;
    const CCliRun order = Cli({"order", "show.rsk"});
    ASSERT_EQ(order.exitCode, 0) << order.err;
    for (int n = 1; n <= 33; ++n) EXPECT_TRUE(Has(order.out, Format("|0106-%06d|Blue Moon %d|", 300000 + n, n))) << n;
    EXPECT_TRUE(Has(order.out, "|0181-034567|Lady Lynx|6|3|0181|8\n")) << order.out;  // Grand Champion now
    EXPECT_TRUE(Has(order.out, "|0180-012346|Bramblewood Oliver Twist|")) << order.out;
    EXPECT_FALSE(Has(order.out, "Too Old Tom"));
    EXPECT_FALSE(Has(order.out, "Broken Quote"));
    const std::string show = CTempDir::ReadFile(m_dir.File("show.rsk"));
    EXPECT_TRUE(Has(show, "|Ch\xE9rie|")) << "the Latin-1 name";
    EXPECT_TRUE(Has(show,
                    "Dvor\xE1k, Ren\xE9"
                    "e|"))
        << "the owner, plain where Latin-1 has no letter";
    EXPECT_TRUE(Has(show, "|5/17/2000|") || Has(show, "|5/17/00|")) << "the master cat's birth date from the form";
    EXPECT_TRUE(Has(show, "|04-18-01|")) << "the date received is the form's submission time";
    // The e-mail owner is the show's Jane Smith, not a new person.
    const CCliRun people = Cli({"report", "exhibitor-list", "show.rsk", "--text", m_dir.File("exhibitors.txt")});
    ASSERT_EQ(people.exitCode, 0) << people.err;
    const std::string exhibitors = CTempDir::ReadFile(m_dir.File("exhibitors.txt"));
    EXPECT_TRUE(Has(exhibitors,
                    "Dvor\xE1k, Ren\xE9"
                    "e (4) OH"))
        << exhibitors;

    // The journal names each outcome with its time and clerk.
    const std::string staging = CTempDir::ReadFile(m_dir.File("show.import"));
    EXPECT_TRUE(Has(staging, "|Carol Clerk|rejected|too old for kitten class, phoned the owner|")) << staging;
    EXPECT_TRUE(Has(staging, "|Carol Clerk|accepted|source values: Birth date|")) << staging;

    // The same file again stages nothing.
    const CCliRun again = Cli({"import", "show.rsk", "entries.csv"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(Has(again.out, "staged=0\nalready=39\n")) << again.out;
}

TEST_F(ImportFortyRows, SaveCleanFromTheShellStopsAtTheRowThatNeedsTheClerk) {
    const CCliRun run = Cli({"import", "show.rsk", "entries.csv", "--accept", "new", "--save-clean"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "saved.1=saved as entry #9\n")) << run.out;
    EXPECT_TRUE(Has(run.out, "saved.18=saved as entry #24\n")) << run.out;
    EXPECT_TRUE(Has(run.out,
                    "saved.20=needs the clerk: Cat too old. Must be less than 8 months old. Please check "
                    "birth date.\nsaved=16\n"))
        << run.out;
    EXPECT_TRUE(Has(run.err, "error=row 20 needs the clerk: Cat too old.")) << run.err;
    const CCliRun check = Cli({"check", "show.rsk"});
    EXPECT_TRUE(Has(check.out, "entries=24\n")) << check.out;
}

}  // namespace

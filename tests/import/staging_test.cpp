// Staging a source beside the show: each bad input either staged with its
// problem named or refused with its row number, the rest still staged, and
// nothing of the show changed; the staging file kept line by line with its
// checks, so an import is taken up again where it stopped.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/document.h"
#include "import/import_session.h"
#include "support/form_keys.h"
#include "support/temp_dir.h"

namespace {

// Writes small source files next to a show, stages them through an import session and checks the
// rows, their problems, their matches and what reaches the entry form. The fixture opens one
// session on the show loaded by the form keys and remembers the show file's bytes. A row goes from
// Stage to Accept, together with the result of Compare, and then to KeyRow, which fills the form;
// it counts as done only once the form is saved. Tests about resuming open a further session on
// the same App, which reads what the first one left in the staging file.
constexpr const char* kHeader =
    "Submitted,Cat Name,Registration,Birth Date,Sex,Breed,Color,Color Class,Class,Sire,Dam,Owner,Street,City,State,"
    "Zip,Phone,Email,Entry Type,Paid,Signed\n";

class ImportStaging : public testing::Test {
protected:
    // The show's bytes are read after Open, so the later comparison covers staging alone and not
    // the opening of the session.
    ImportStaging() : m_keys(0, "buckeye.rsk", "master.cdm"), m_import(m_keys.Session().App()) {
        std::string error;
        EXPECT_TRUE(m_import.Open(error)) << error;
        m_showBytes = CTempDir::ReadFile(m_keys.ShowPath());
    }

    // The file goes into the show's own folder. Calls that keep the default name replace the file
    // of the call before, so a test that needs two sources side by side must name them apart.
    CStageResult Stage(const std::string& bytes, EDateOrder order = EDateOrder::Unknown,
                       const std::string& name = "entries.csv") {
        const std::string path = (std::filesystem::path(m_keys.ShowPath()).parent_path() / name).string();
        CTempDir::WriteFile(path, bytes);
        return m_import.Stage(path, "", order);
    }

    // Tells three cases apart: "not staged" for a row the session does not hold, an empty text for
    // a row without problems, and otherwise each problem followed by ";". A comparison with the
    // whole text therefore also proves that the row has no second problem.
    std::string ProblemsOf(int row) {
        const CStagedRow* staged = m_import.Staging().FindRow(row);
        std::string text;
        if (!staged) return "not staged";
        for (const std::string& problem : staged->problems) text += problem + ";";
        return text;
    }

    // Must stay declared before m_import, which is built from this object's App: members are
    // constructed in the order of their declaration and destroyed in reverse.
    CFormKeys m_keys;
    CImportSession m_import;
    std::string m_showBytes;
};

TEST_F(ImportStaging, BadInputIsRefusedOrStagedWithItsProblemNamed) {
    // Whole files refused with their reason.
    const struct {
        const char* name;
        // A std::string with an explicit length where the bytes hold NULs, since a plain literal
        // would end at the first one. The UTF-16 case is 12 bytes: the two-byte mark, then five
        // characters of two bytes each.
        std::string bytes;
        const char* error;
    } refused[] = {
        {"empty", "", "no header row"},
        {"blank lines only", "\n\n  \n", "no header row"},
        {"no column known", "Colour of the sky,Favourite food\nblue,fish\n", "names no column the program knows"},
        {"utf-16", std::string("\xFF\xFEN\0a\0m\0e\0\n\0", 12), "UTF-16"},
        {"binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\0\0",
                     12) +
             std::string(200, '\0'),
         "binary data"},
        {"dates both ways",
         std::string(kHeader) + ",A,,13/01/2000,M,,,,,,,,,,,,,,,,\n,B,,01/13/2000,M,,,,,,,,,,,,,,,,\n",
         "both month/day and day/month"},
    };
    // In the last case 13/01/2000 can only be day/month and 01/13/2000 only month/day. No single
    // order reads both rows, so the whole file is refused instead of the order being asked for.
    for (const auto& c : refused) {
        const CStageResult result = Stage(c.bytes);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.name << ": " << result.error;
    }
    // A column no field takes is named, the rest read.
    const CStageResult extra = Stage("Cat Name,Favourite food\nFelix,fish\n", EDateOrder::Unknown, "extra.csv");
    ASSERT_TRUE(extra.ok) << extra.error;
    EXPECT_EQ(extra.unmapped, (std::vector<std::string>{"Favourite food"}));
    // Takes Felix out of the list in memory. Otherwise the check below for an empty list would
    // fail, and rows[0] would be his row and not Ann's.
    m_import.Staging().rows.clear();

    // An order the dates cannot tell is asked, and nothing staged until told.
    const std::string ambiguous = std::string(kHeader) + ",Ann,,03/04/2000,F,,,,,,,,,,,,,,,,\n";
    // 03/04/2000 is a date in either order, so the result has both ok false and needsDateOrder
    // true, which sets a question to the clerk apart from a plain refusal.
    const CStageResult asked = Stage(ambiguous);
    EXPECT_FALSE(asked.ok);
    EXPECT_TRUE(asked.needsDateOrder);
    EXPECT_TRUE(m_import.Staging().rows.empty());
    ASSERT_TRUE(Stage(ambiguous, EDateOrder::DayMonth).ok);
    // Read as day/month, 03/04/2000 is the 3rd of April; month/day would have given 2000-03-04.
    // The staged value is already in year-month-day form.
    EXPECT_EQ(m_import.Staging().rows[0].Value(EImportField::BirthDate), "2000-04-03");

    // Rows: each staged with its problem, or refused with its number.
    const std::string rows =
        std::string(kHeader) +
        "2001-04-01 10:00,Good Row,0106-200001,2000-01-05,M,Solid Color Persian,Blue,0106,Open,S,D,"
        "Ann Ray,5 Lake Rd,Toledo,OH,43601,(419) 555-0001,ann@example.net,First,$50,yes\n"
        ",Too Few,0106-200002\n"
        ",Too Many,,,,,,,,,,,,,,,,,,,,,extra\n"
        ",\"Never Closed,,2000-01-05,M,,,,,,,,,,,,,,,,\n"
        ",Bad Reg,01O6-2x,2000-01-05,M,,,,,,,,,,,,,,,,\n"
        ",Odd Phone,,2000-01-05,M,,,,,,,,,,,,03-5555-0103,,,,\n"
        ",Odd Date,,2000-02-31,M,,,,,,,,,,,,,,,,\n"
        ",Spelled Reg,101 s 200003,2000-01-05,m,Solid Color Persian,Mauve,,Open,,,,,,,,,,,,\n";
    const CStageResult result = Stage(rows, EDateOrder::Unknown, "rows.csv");
    // Refused rows do not make the file fail: ok stays true and the count of them is kept apart.
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.refused, 3);
    std::vector<std::pair<int, std::string>> refusedRows;
    for (const CRowProblem& bad : m_import.Staging().refused) refusedRows.emplace_back(bad.row, bad.message);
    // Rows are counted from 1 at the first line after the header, so "Too Few" is row 2. The quote
    // left open in row 4 must not swallow the lines below it, or rows 5 to 8 would be missing from
    // the checks that follow.
    EXPECT_EQ(refusedRows,
              (std::vector<std::pair<int, std::string>>{{2, "the row has 3 fields, the header 21"},
                                                        {3, "the row has 23 fields, the header 21"},
                                                        {4, "a quoted field is never closed on its row"}}));
    EXPECT_EQ(ProblemsOf(1), "");
    EXPECT_EQ(ProblemsOf(5), "the registration number \"01O6-2x\" cannot be read;");
    // Searches for the one problem instead of comparing the whole text, so further problems on the
    // same row do not disturb the check.
    EXPECT_NE(ProblemsOf(6).find("the phone \"03-5555-0103\" is in a layout the program does not know"),
              std::string::npos);
    EXPECT_EQ(ProblemsOf(7), "the birth date \"2000-02-31\" is not a date;");
    EXPECT_NE(ProblemsOf(8).find("the color \"Mauve\" is not in the color table"), std::string::npos);
    // The staged value keeps the exhibitor's own spelling, and only SourceText brings it into the
    // program's form: "101 s 200003" gains a leading zero, a capital S and a hyphen and becomes
    // "0101S-200003".
    EXPECT_EQ(m_import.Staging().FindRow(8)->Value(EImportField::Registration), "101 s 200003");
    EXPECT_EQ(SourceText(*m_import.Staging().FindRow(8), EImportField::Registration, EDateOrder::MonthDay),
              "0101S-200003");

    // Nothing of the show changed: not in memory, not on disk.
    EXPECT_EQ(m_keys.Session().App().Document().Entries().Size(), 8u);
    EXPECT_EQ(CTempDir::ReadFile(m_keys.ShowPath()), m_showBytes);
}

TEST_F(ImportStaging, AHundredMegabyteFileIsRefusedBeforeItIsRead) {
    const std::string path = (std::filesystem::path(m_keys.ShowPath()).parent_path() / "huge.csv").string();
    CTempDir::WriteFile(path, kHeader);
    // Grows the file from its header to 104,857,600 bytes without writing them out here. The
    // header itself is a good one, so only the size can be the reason given, and it has to be
    // found before any complaint about the filler bytes.
    std::filesystem::resize_file(path, 100ull << 20);
    const CStageResult result = m_import.Stage(path, "", EDateOrder::Unknown);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("is larger than 32 MB"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("nothing was imported"), std::string::npos) << result.error;
}

// Each row carries just enough to be matched in one way: by registration number despite other
// spacing, by a similar cat name with the owner's name, by e-mail in other capitals, or by phone
// with other punctuation. The last row has nothing known and must come out as a new cat.
TEST_F(ImportStaging, RowsMatchTheShowTheMasterFileAndKnownOwners) {
    const std::string rows = std::string(kHeader) +
                             // the show's Sunny Boy, spelled another way
                             ",Sunny Boy,180-12345,,,,,,Champion,,,,,,,,,,,,\n"
                             // a cat of the master data file
                             ",Bramblewood Oliver Twist,0180 012346,,,,,,,,,,,,,,,,,,\n"
                             // no registration number, but the show's Lady Lynx of Bob Jones
                             ",Lady Lynks,,,,,,,,,,Bob Jones,,,,,,,,,\n"
                             // a new cat of an owner the show knows by e-mail
                             ",New Kitten,,,,,,,,,,Jane Smith,,,,,,JANE@example.com,,,\n"
                             // ... and one the master file knows by phone
                             ",Another,,,,,,,,,,,,,,,860.555.0101,,,,\n"
                             ",Nobody's Cat,,,,,,,,,,Nobody,,,,,,,,,\n";
    const CStageResult result = Stage(rows);
    ASSERT_TRUE(result.ok) << result.error;
    std::vector<std::string> matches;
    for (const CStagedRow& row : m_import.Staging().rows) matches.push_back(MatchText(row));
    EXPECT_EQ(matches, (std::vector<std::string>{"same registration number as show entry #1",
                                                 "same registration number as a master data file cat",
                                                 "probably entry #3", "owner known", "owner known", "new cat"}));
    // MatchText says "owner known" for both of these rows, so only ownerKind shows whether the
    // person came from the show or from the master data file.
    EXPECT_EQ(m_import.Staging().rows[3].ownerKind, EOwnerKind::ShowPerson);
    EXPECT_EQ(m_import.Staging().rows[4].ownerKind, EOwnerKind::MasterPerson);

    // The comparison: the class the exhibitor asks for against the one keyed,
    // the show's by default.
    const std::vector<CFieldComparison> fields = m_import.Compare(m_import.Staging().rows[0]);
    // Points into the vector above, which must outlive it. It stays null when no Class field is
    // compared, and the ASSERT stops the test before it is followed.
    const CFieldComparison* cls = nullptr;
    for (const CFieldComparison& field : fields)
        if (field.field == EImportField::Class) cls = &field;
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->source, "Champion");
    EXPECT_EQ(cls->existing, "Kitten");
    EXPECT_TRUE(cls->differs);
    // A differing value from the source does not replace the show's own unless somebody chooses
    // it, so accepting a comparison unchanged keeps "Kitten".
    EXPECT_EQ(cls->choice, EChoice::Existing);
}

TEST_F(ImportStaging, TheStagingFileIsResumedAndTheSameRowsStageNothingNew) {
    const std::string rows = std::string(kHeader) + ",Ann's Cat,,,,,,,,,,,,,,,,,,,\n" +
                             ",Bob's Cat,,,,,,,,,,,,,,,,,,,\n" + ",Ann's Cat,,,,,,,,,,,,,,,,,,,\n";
    // The first and third rows are the same text, so three rows read give two staged and one
    // counted as already there.
    CStageResult first = Stage(rows);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(first.already, 1);  // the duplicate row
    // The reason holds a "|" and a line break on purpose. They come back below as "/" and a blank,
    // so that free text cannot break up the record it is kept in.
    m_import.Reject(m_import.Staging().rows[1], "entered twice | by phone\nalready");
    m_import.Accept(m_import.Staging().rows[0], m_import.Compare(m_import.Staging().rows[0]));

    // Taken up again by another session, as after a restart.
    CImportSession again(m_keys.Session().App());
    std::string error;
    ASSERT_TRUE(again.Open(error)) << error;
    ASSERT_EQ(again.Staging().rows.size(), 2u);
    EXPECT_EQ(again.Staging().rows[0].state, ERowState::Accepted);
    const CStagedRow& rejected = again.Staging().rows[1];
    EXPECT_EQ(rejected.state, ERowState::Rejected);
    ASSERT_EQ(rejected.journal.size(), 2u);
    EXPECT_EQ(rejected.journal[1].action, "rejected");
    EXPECT_EQ(rejected.journal[1].reason, "entered twice / by phone already");
    EXPECT_EQ(rejected.journal[1].clerk, "Carol Clerk");
    const std::string path = (std::filesystem::path(m_keys.ShowPath()).parent_path() / "entries.csv").string();
    const CStageResult second = again.Stage(path, "", EDateOrder::Unknown);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.added, 0);
    // Counts rows read and not cats: both of Ann's and the one of Bob's. A rejected row is still
    // known, so staging the same file again does not bring it back as new.
    EXPECT_EQ(second.already, 3);

    // A line changed by hand fails its check: the file is not taken.
    std::string text = CTempDir::ReadFile(again.StagingPath());
    const std::size_t at = text.find("Bob's Cat");
    ASSERT_NE(at, std::string::npos);
    // Makes "Bob's Cat" into "Rob's Cat". The length and layout of the line stay the same, so only
    // a check over its content can notice.
    text[at] = 'R';
    CTempDir::WriteFile(again.StagingPath(), text);
    CImportSession damaged(m_keys.Session().App());
    EXPECT_FALSE(damaged.Open(error));
    EXPECT_NE(error.find("fails its check"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST_F(ImportStaging, ARowSavedIntoAShowClosedWithoutSavingIsAcceptedAgain) {
    const std::string rows =
        std::string(kHeader) +
        "2001-04-01 10:00,Good Row,0106-200001,2000-01-05,M,Solid Color Persian,Blue,0106,Open,S,D,"
        "Ann Ray,5 Lake Rd,Toledo,OH,43601,(419) 555-0001,ann@example.net,First,$50,yes\n";
    ASSERT_TRUE(Stage(rows).ok);
    // A reference into the list of rows: staging more while it is in use could move the rows and
    // leave it dangling.
    CStagedRow& row = m_import.Staging().rows[0];
    m_import.Accept(row, m_import.Compare(row));
    ASSERT_TRUE(m_import.KeyRow(m_keys.View(), row));
    EXPECT_EQ(m_keys.Text(1), "Good Row");
    // KeyRow has only filled the form. Saving with F3 is what turns the row to Done and notes its
    // entry number, 9 after the show's eight.
    m_keys.Keys("{F3}");
    EXPECT_EQ(row.state, ERowState::Done);
    EXPECT_EQ(row.savedEntry, 9);

    // The show is opened again without saving: the entry is not in it.
    m_keys.Keys("{no}{file show.rsk}{menu File/Open...}");
    EXPECT_EQ(m_keys.Session().App().Document().Entries().Size(), 8u);
    CImportSession again(m_keys.Session().App());
    std::string error;
    ASSERT_TRUE(again.Open(error)) << error;
    // The staging file still had the row as Done with entry 9, but the reopened show ends at 8.
    // Open compares the two and puts the row back to Accepted, so it can be keyed again and is not
    // lost.
    EXPECT_EQ(again.Staging().rows[0].state, ERowState::Accepted);
    EXPECT_EQ(again.Staging().rows[0].journal.back().reason, "its saved entry is not in the show data file");
}

}  // namespace

namespace {

// A save must be credited to the row only while that row is on the form. Otherwise the next entry
// saved, whatever cat it is for, would mark the row as done and the exhibitor's entry would be
// missed.
TEST_F(ImportStaging, AnEntryTheClerkKeysInsteadDoesNotMakeTheRowDone) {
    const std::string rows =
        std::string(kHeader) +
        "2001-04-01 10:00,Good Row,0106-200001,2000-01-05,M,Solid Color Persian,Blue,0106,Open,S,D,"
        "Ann Ray,5 Lake Rd,Toledo,OH,43601,(419) 555-0001,ann@example.net,First,$50,yes\n";
    ASSERT_TRUE(Stage(rows).ok);
    CStagedRow& row = m_import.Staging().rows[0];
    m_import.Accept(row, m_import.Compare(row));
    ASSERT_TRUE(m_import.KeyRow(m_keys.View(), row));
    // The clerk clears the row away and keys a paper form instead.
    m_keys.Keys("{yes}{F2}");
    EXPECT_EQ(m_keys.Text(1), "");
    m_keys.Keys(
        "{click 2}0101-999001{click 1}felix{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam"
        "{click 16}419{click 17}555-7777{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601"
        "{click 62}{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}");
    // Proves that the paper form really was saved as the ninth entry; without that, the unchanged
    // state of the row would show nothing.
    ASSERT_EQ(m_keys.Session().App().Document().Entries().Size(), 9u);
    EXPECT_EQ(row.state, ERowState::Accepted);
    // Zero means that no staged row is on the form, which is why row numbers can start at 1.
    EXPECT_EQ(m_import.RowOnForm(), 0);
}

}  // namespace

namespace {

TEST_F(ImportStaging, NamesAndAddressesAreCapitalizedAsTheFormCapitalizesTyping) {
    // The sire is quoted because its titles contain a comma, which would otherwise split it into
    // two fields.
    const std::string rows = std::string(kHeader) +
                             ",Felix,,,,,,,,\"gc, gp tom of ohio\",ch eve,JOHN O'NEIL,po box 5,dayton,OH,45402,,,,,\n";
    ASSERT_TRUE(Stage(rows).ok);
    ASSERT_EQ(m_import.Staging().rows.size(), 1u);
    CStagedRow& row = m_import.Staging().rows[0];
    m_import.Accept(row, m_import.Compare(row));
    ASSERT_TRUE(m_import.KeyRow(m_keys.View(), row));
    // Titles go to capitals and lose the blank after the comma, while "of" stays small. The owner
    // shows the other direction: "JOHN" is lowered to "John".
    EXPECT_EQ(m_keys.Text(11), "GC,GP Tom of Ohio");
    EXPECT_EQ(m_keys.Text(15), "John O'Neil");
    EXPECT_EQ(m_keys.Text(18), "PO Box 5");
    EXPECT_EQ(m_keys.Text(19), "Dayton");
    EXPECT_EQ(std::string(m_keys.View().OwnerCopy().Name()), "O'Neil, John");

    // With Auto Capitalize off they go in as the exhibitor wrote them.
    m_keys.Keys("{yes}{F2}{menu Edit/Auto Capitalize}");
    // The row was cleared from the form without being saved, so it is still accepted and can be
    // keyed a second time.
    ASSERT_TRUE(m_import.KeyRow(m_keys.View(), row));
    EXPECT_EQ(m_keys.Text(11), "gc, gp tom of ohio");
    EXPECT_EQ(m_keys.Text(18), "po box 5");
}

}  // namespace

namespace {

// Keys such as "cat_name" take the place of the header row, so the first line is already row 1 and
// the bad third line is refused as row 3. A number is accepted as a value, 40 becoming "$40.00",
// but a list is not.
TEST_F(ImportStaging, AJsonLinesFileIsStagedLikeACsvExport) {
    const CStageResult result = Stage(
        "{\"submitted\": \"2001-04-01 10:00\", \"cat_name\": \"Sunny Boy\", \"registration\": \"180 12345\", "
        "\"class\": \"Champion\"}\n"
        "{\"cat_name\": \"Copper Penny\", \"owner\": \"Jane Smith\", \"email\": \"jane@example.com\", \"paid\": 40}\n"
        "{\"cat_name\": [\"not\", \"a text\"]}\n",
        EDateOrder::Unknown, "entries.jsonl");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.refused, 1);
    ASSERT_EQ(m_import.Staging().rows.size(), 2u);
    EXPECT_EQ(MatchText(m_import.Staging().rows[0]), "same registration number as show entry #1");
    EXPECT_EQ(MatchText(m_import.Staging().rows[1]), "owner known");
    EXPECT_EQ(SourceText(m_import.Staging().rows[1], EImportField::Paid, EDateOrder::MonthDay), "$40.00");
    EXPECT_EQ(m_import.Staging().refused[0].row, 3);
}

}  // namespace

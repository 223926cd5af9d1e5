// showrite-cli report: the summary as PDF, text copy and drawing record,
// and the refusal of bad options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/report_registry.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Runs the summary report on one stored show and checks what reaches the PDF, the text copy and
// the drawing record, then which options and output paths are turned down. Each run gets a
// temporary folder through -C, since the report also leaves a file in its working folder. Exit
// code 2 marks bad options and unusable paths, while 1 marks a page range the finished document
// cannot meet. The last test ties the help text to the registry of report kinds.
const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

TEST(CliReportTest, SummaryAsPdfAndTextCopy) {
    CTempDir dir;
    const std::string pdf = dir.File("out.pdf");
    const std::string text = dir.File("out.txt");
    const CCliRun run =
        RunShowriteCli({"-C", dir.Path().string(), "report", "summary", kShow, "--pdf", pdf, "--text", text});
    // Stops here on failure, because the checks below read files that a failed run may not have
    // written.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "pages=1\n");

    const std::string copy = CTempDir::ReadFile(text);
    // The text copy must match the stored summary byte for byte, blanks and line ends included.
    EXPECT_EQ(copy, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/summary/buckeye_summary.txt"));
    // As the window does, the summary is also left in "summary.txt".
    EXPECT_EQ(CTempDir::ReadFile(dir.File("summary.txt")), copy);
    // The PDF is held to the text copy by way of WordLines on both sides, not as raw bytes.
    EXPECT_EQ(WordLines(PdfText(pdf)), WordLines(PreformattedBody(copy)));
}

// The copy goes to the file asked for and nowhere else: the text log of
// the work folder is not written, and a later copy replaces the earlier.
TEST(CliReportTest, ATextCopyGoesToItsFileAndNotIntoTheLog) {
    CTempDir dir;
    const std::string text = dir.File("out.txt");
    CTempDir::WriteFile(text, "an older copy\n");
    std::string copies[2];
    for (std::string& copy : copies) {
        const CCliRun run =
            RunShowriteCli({"-C", dir.Path().string(), "report", "exhibitor-list", kShow, "--text", text});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        copy = CTempDir::ReadFile(text);
    }
    EXPECT_EQ(copies[0].find("an older copy"), std::string::npos);
    EXPECT_NE(copies[0].find("Exhibitor"), std::string::npos) << copies[0];
    EXPECT_EQ(copies[1], copies[0]) << "the second copy replaces the first";
    EXPECT_FALSE(std::filesystem::exists(dir.File("trace.txt")));
}

TEST(CliReportTest, RecordPlacesTheSummaryAtTheResolutionAndPaperAsked) {
    struct CCase {
        std::vector<std::string> options;
        const char* firstText;  // an inch from the left edge, a quarter inch from the top
    };
    // Positions follow the resolution: x is one inch and y a quarter of it, so 300 dots an inch
    // gives 300 and 75, and 1200 gives 1200 and 300. The first case names no resolution and lands
    // on 600 and 150, which shows the default is 600. The paper does not move the starting point.
    // A range of 1-3 is accepted on a one-page document because page 1 lies in it.
    const CCase cases[] = {
        {{}, "text 600 150   Show Summary"},
        {{"--dpi", "300", "--paper", "legal"}, "text 300 75   Show Summary"},
        {{"--dpi", "1200", "--paper", "fanfold12", "--pages", "1-3"}, "text 1200 300   Show Summary"},
    };
    for (const CCase& c : cases) {
        // A folder for each case means the record read below can only come from this run.
        CTempDir dir;
        const std::string record = dir.File("out.rec");
        std::vector<std::string> args = {"-C", dir.Path().string(), "report", "summary", kShow, "--record", record};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CCliRun run = RunShowriteCli(args);
        SCOPED_TRACE(c.firstText);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string lines = CTempDir::ReadFile(record);
        EXPECT_EQ(lines.rfind("page 1\n", 0), 0u) << lines;
        // The newline in front ties the match to the start of a record line, so the coordinates
        // cannot be found in the middle of another one.
        EXPECT_NE(lines.find(std::string("\n") + c.firstText + "      Kitten"), std::string::npos) << lines;
        EXPECT_NE(lines.find("  Show Totals........   1 |   0   1   0   2 |   0   1   0   1 | 1 |   7\n"),
                  std::string::npos);
    }

    // A range beyond the one page is refused, not an empty success.
    CTempDir dir;
    // The range is well formed, so this is no usage error: the run ends with 1, and no pages= line
    // is printed.
    const CCliRun run = RunShowriteCli(
        {"-C", dir.Path().string(), "report", "summary", kShow, "--record", dir.File("out.rec"), "--pages", "2-3"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("error=pages 2-3: the document ends at page 1\n"), std::string::npos) << run.err;
}

// The record is written while the job draws, yet reaches its name only
// when the job ends well: a refused job leaves the record there was, and
// nothing beside it.
TEST(CliReportTest, ARecordReachesItsNameOnlyWhenTheJobEndsWell) {
    CTempDir dir;
    const std::string record = dir.File("out.rec");
    CTempDir::WriteFile(record, "the record of before\n");
    const CCliRun refused =
        RunShowriteCli({"-C", dir.Path().string(), "report", "summary", kShow, "--record", record, "--pages", "2-3"});
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_EQ(CTempDir::ReadFile(record), "the record of before\n");
    // (The summary also leaves its own "summary.txt", as in the window.)
    for (const auto& item : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = item.path().filename();
        EXPECT_TRUE(name == "out.rec" || name.find("out.rec") == std::string::npos) << name;
    }

    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "report", "summary", kShow, "--record", record});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string drawn = CTempDir::ReadFile(record);
    EXPECT_EQ(drawn.rfind("page 1\n", 0), 0u) << drawn;
    EXPECT_EQ(drawn.substr(drawn.size() - 8), "endpage\n");

    // A record that cannot be written stops the job before it starts.
    const CCliRun nowhere = RunShowriteCli(
        {"-C", dir.Path().string(), "report", "summary", kShow, "--record", dir.File("no such folder/out.rec")});
    EXPECT_NE(nowhere.exitCode, 0);
    EXPECT_NE(nowhere.err.find("cannot write the record"), std::string::npos) << nowhere.err;
}

TEST(CliReportTest, BadOptionsAreUsageErrors) {
    CTempDir dir;
    const std::string out = dir.File("out");
    const std::vector<std::vector<std::string>> cases = {
        {"report"},
        {"report", "summary"},
        {"report", "summary", kShow, "extra"},
        {"report", "confirmations", kShow},
        {"report", "summary", kShow, "--pages", "3-1"},
        {"report", "summary", kShow, "--pages", "0-2"},
        {"report", "summary", kShow, "--pages", "a-b"},
        {"report", "summary", kShow, "--dpi", "0"},
        {"report", "summary", kShow, "--dpi", "12x"},
        {"report", "summary", kShow, "--paper", "a3"},
        {"report", "summary", kShow, "--pdf"},
        {"report", "summary", kShow, "--pdf", out, "--record", out},
        {"report", "summary", kShow, "--colour", "red"},
        {"report", "summary", dir.File("missing.rsk"), "--text", out},
        {"report", "summary", kShow, "--text", dir.File("no/such/folder/out.txt")},
    };
    for (std::vector<std::string> args : cases) {
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        SCOPED_TRACE(shown);
        args.insert(args.begin(), {"-C", dir.Path().string()});
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.out, "");
    }
}

// An output never replaces the show being read, nor any other file the
// program keeps as data; a path the system refuses is an I/O error, not an abort.
TEST(CliReportTest, OutputsThatWouldReplaceDataFilesAreRefused) {
    CTempDir dir;
    // The show is copied into the temporary folder, so a run that did overwrite its input would
    // spoil the copy and not the shared test data.
    const std::string show = dir.File("x.rsk");
    const std::string bytes = CTempDir::ReadFile(kShow);
    const std::string link = dir.File("link.html");
    // The link's name ends in .html, so nothing in it hints at a show file. The refusal has to
    // come from where the link leads.
    std::filesystem::create_symlink(show, link);
    // The name is 304 characters long, past the 255 bytes that common Linux file systems allow for
    // one name, so the system itself refuses it.
    const std::string tooLong = dir.File(std::string(300, 'n') + ".txt");
    // The show is named by full path, by relative path and through a link, and each must be
    // recognised as the file being read. BACKUP03.rsk and rosk.cdm do not exist beforehand, so the
    // name alone is enough for a refusal, and other.RSK shows that the ending counts in capitals
    // too.
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"--text", show}, "is the show data file being read"},
        {{"--text", "x.rsk"}, "is the show data file being read"},
        {{"--text", link}, "is the show data file being read"},
        {{"--pdf", show}, "is the show data file being read"},
        {{"--record", dir.File("BACKUP03.rsk")}, "would replace one of the program's data files"},
        {{"--text", dir.File("rosk.cdm")}, "would replace one of the program's data files"},
        {{"--text", dir.File("other.RSK")}, "would replace one of the program's data files"},
        {{"--text", dir.File("trace.txt")}, "would replace one of the program's data files"},
        {{"--text", tooLong}, "cannot write the text copy"},
        {{"--record", tooLong}, "cannot write the record"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.options[1]);
        // Written anew before each run, so damage done in one case cannot carry over into the
        // next.
        CTempDir::WriteFile(show, bytes);
        // The show is given as a bare name that is resolved in the -C folder, while most outputs
        // are full paths, so comparing the two as typed would miss a match.
        std::vector<std::string> args = {"-C", dir.Path().string(), "report", "summary", "x.rsk"};
        args.insert(args.end(), test.options.begin(), test.options.end());
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(test.says), std::string::npos) << run.err;
        EXPECT_EQ(CTempDir::ReadFile(show), bytes);
        // A refusal must come before the output is opened, otherwise an empty file would be left
        // under the protected name.
        EXPECT_FALSE(std::filesystem::exists(dir.File("BACKUP03.rsk")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("rosk.cdm")));
    }
}

TEST(CliReportTest, HelpNamesTheKindsThatExist) {
    std::string kinds;
    for (const CReportCommandInfo* info : AvailableReportCommands()) {
        // A registry entry with an empty command line name cannot be asked for here, so the help
        // is not expected to list it.
        if (*info->cliName == '\0') continue;
        // The comma goes in front of each name but the first, giving "a, b" with nothing trailing.
        kinds += (kinds.empty() ? "" : ", ") + std::string(info->cliName);
    }
    // Guards the final comparison: with an empty list it would be looking for "(kinds: )" and
    // prove nothing.
    ASSERT_NE(kinds.find("summary"), std::string::npos);
    const CCliRun run = RunShowriteCli({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // The help wraps its lines: read it as running text.
    std::string text;
    for (char c : run.out) {
        if (c == '\n' || c == ' ') {
            // A run of blanks and newlines becomes one space, and leading ones are dropped: "a,\n
            // b" turns into "a, b", the form in which the list was joined above.
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += c;
        }
    }
    // The brackets close the list at both ends, so a kind that is missing, added or out of
    // registry order fails the search.
    EXPECT_NE(text.find("(kinds: " + kinds + ")"), std::string::npos) << run.out;
}

// The reminder to load the label paper is for paper only: a PDF has none to
// load, though a PDF page too short for the labels is still told. Each
// message stands on its own line of the error output, the reminder first.
TEST(CliReportTest, TheLabelPaperReminderIsForPaperOnly) {
    const std::string reminder =
        "message=Please make sure to select 12\" Fanfold paper for 3 1/2\" x 15/16\" labels.\n";
    const std::string notFanfold =
        "message=12\" Fanfold paper should be selected but doesn't appear to be.\\nLabels will most likely not "
        "print correctly.\n";
    struct Case {
        const char* kind;
        bool pdf;
        const char* paper;
        std::string err;
    };
    const Case cases[] = {
        {"benching-labels", true, "fanfold12", ""},
        {"checkin-labels", true, "fanfold12", ""},
        {"benching-labels", true, "letter", notFanfold},
        {"benching-labels", false, "fanfold12", reminder},
        {"checkin-labels", false, "letter", reminder + notFanfold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.pdf ? " as PDF on " : " recorded on ") + c.paper);
        CTempDir dir;
        const std::string out = dir.File(c.pdf ? "labels.pdf" : "labels.rec");
        const CCliRun run =
            RunShowriteCli({"report", c.kind, kShow, c.pdf ? "--pdf" : "--record", out, "--paper", c.paper});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "pages=1\n");
        EXPECT_EQ(run.err, c.err);
        const std::string printed = c.pdf ? PdfText(out) : CTempDir::ReadFile(out);
        EXPECT_NE(printed.find("Sunny Boy"), std::string::npos) << printed;
    }
}

}  // namespace

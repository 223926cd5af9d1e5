// The judge's book and the absentee list from the Reports menu of a
// keystroke script: the ring asked through the text prompt, every ring
// offered; one ring, every ring, or a refusal that prints nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/show.h"
#include "platform/settings_store.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Ring 1 allbreed, ring 2 specialty with two judges.
const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(BookRingMenuTest, TheMenuAsksTheRingAndPrintsWhatTheClerkChose) {
    // An empty "has" list marks a row that must print nothing.
    struct CCase {
        const char* script;
        std::vector<std::string> has;     // in the PDF
        std::vector<std::string> hasNot;  // not in the PDF
        const char* said;                 // what the clerk is told; nullptr: nothing printed, nothing said
    };
    // The script gives its answer before the menu command that asks for it. Spaces and case around
    // "all" do not matter, as "  ALL " shows. The judge's book has a heading for each judge, so
    // ring 2 appears under Bert Judge and under Cleo Judge, while the absentee list names both in
    // one heading.
    const CCase cases[] = {
        {"{text 2}{menu Reports/Judge's Book}",
         {"Ring 2   Judge: Cleo Judge", "SHORTHAIR CHAMPIONSHIP (SH)"},
         {"Ring 1"},
         "printed=judges-book"},
        {"{text all}{menu Reports/Judge's Book}",
         {"Ring 1   Judge: Alice Judge", "Ring 2   Judge: Bert Judge"},
         {},
         "printed=judges-book"},
        {"{text  ALL }{menu Reports/Absentees and Transfers}",
         {"Ring 1   Judge: Alice Judge", "Ring 2   Judge: Bert Judge, Cleo Judge"},
         {},
         "printed=absentees"},
        {"{text 1}{menu Reports/Absentees and Transfers}",
         {"Ring 1   Judge: Alice Judge"},
         {"Ring 2"},
         "printed=absentees"},
        {"{text 3}{menu Reports/Judge's Book}",
         {},
         {},
         "message='3' is not a ring of the show: type a ring number from 1 to 2, or all."},
        {"{text ring two}{menu Reports/Judge's Book}",
         {},
         {},
         "message='ring two' is not a ring of the show: type a ring number from 1 to 2, or all."},
        // Cancelled: nothing printed.
        {"{text }{menu Reports/Judge's Book}", {}, {}, nullptr},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.script);
        // A new folder for each row, so an out.pdf found in it can only come from this run.
        CTempDir dir;
        const std::string show = dir.File("show.rsk");
        // The program works on a copy, which keeps the shared test show as it is for other tests.
        CTempDir::WriteFile(show, CTempDir::ReadFile(kShow));
        const std::string script = dir.File("script.txt");
        CTempDir::WriteFile(script, c.script);
        const std::string pdf = dir.File("out.pdf");
        const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "keys", show, script, "--pdf", pdf});
        // A refused or cancelled ring is not a failure of the run: the program still ends with 0,
        // and only its output tells the cases apart.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        if (c.said) {
            EXPECT_TRUE(Contains(run.out, c.said)) << run.out;
        }
        // Both signs of printing must be missing, the file and the "printed=" line. There is then
        // no PDF to read, so the row ends here.
        if (c.has.empty()) {
            EXPECT_FALSE(std::filesystem::exists(pdf)) << run.out;
            EXPECT_FALSE(Contains(run.out, "printed=")) << run.out;
            continue;
        }
        const std::string text = PdfText(pdf);
        for (const std::string& part : c.has) EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
        // These parts show that one ring was printed alone: asking for ring 2 must leave no "Ring
        // 1" anywhere in the PDF.
        for (const std::string& part : c.hasNot) EXPECT_FALSE(Contains(text, part)) << part << "\n" << text;
    }
}

// A third ring whose judges are not set yet has no book to print.
TEST(BookRingMenuTest, ARingWithoutAJudgeIsRefused) {
    CTempDir dir;
    const std::string show = dir.File("show.rsk");
    // The document is used directly here to make the show, since the test data has only two rings.
    // Its settings live in memory, and the backup path lies in the temporary folder.
    CMemorySettingsStore store;
    CStoreDocSettings docSettings(store, dir.File("BACKUP00.rsk"));
    CScriptedHost host;
    CRoskDoc doc(host, docSettings);
    ASSERT_TRUE(doc.Open(kShow));
    // Raising the count from 2 to 3 adds a ring without setting its judges. The number 3 is then
    // in range, so the refusal must come from the missing judge and not from the range check.
    doc.Show().SetNumberOfRings(3);
    // Saved under a new path, so the show opened from the test data is not written.
    ASSERT_TRUE(doc.Save(show));
    const std::string script = dir.File("script.txt");
    CTempDir::WriteFile(script, "{text 3}{menu Reports/Judge's Book}");
    const std::string pdf = dir.File("out.pdf");
    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "keys", show, script, "--pdf", pdf});
    // As with a wrong ring number, the refusal is a message to the clerk and the run itself
    // succeeds.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.out, "message=Ring 3 has no judge: set its judges in Show Info.")) << run.out;
    EXPECT_FALSE(Contains(run.out, "printed=")) << run.out;
    // The refusal comes before any output file is made.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace

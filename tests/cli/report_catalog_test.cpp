// showrite-cli report catalog-full and catalog-master on a show data file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "reports/report_kind.h"
#include "reports/report_registry.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Runs the two catalog reports on one stored show and checks page counts and selected phrases in
// the text copy, the drawing record and the PDF. The fixture skips the tests when either kind is
// not registered and gives each test its own temporary folder. PDF output is turned back into text
// by an external pdftotext, so the same phrase search serves the three output forms.
std::string Show(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/shows/" + name; }

std::string PdfText(const std::string& pdf) {
    std::string text;
    // The final "-" makes pdftotext write to standard output, which the pipe reads, and the single
    // quotes hold a path with blanks together as one argument. If the pipe cannot be opened the
    // result is empty text, as it is when the tool yields nothing.
    std::FILE* pipe = popen(("pdftotext -layout '" + pdf + "' -").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    // Closing waits for the tool to end. Its exit status is not looked at, so a failed conversion
    // shows up as missing phrases in the callers' checks.
    pclose(pipe);
    return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CliReportCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A catalog kind missing from the registry is a fault of the build, not a reason to pass.
        ASSERT_TRUE(HasReportPage(EReportKind::CatalogFull)) << "the full catalog is not in the report registry";
        ASSERT_TRUE(HasReportPage(EReportKind::CatalogMaster)) << "the master catalog is not in the report registry";
    }
    CTempDir m_dir;
};

TEST_F(CliReportCatalogTest, FullCatalogAsTextCopyAndRecord) {
    const std::string text = m_dir.File("catalog.txt");
    const std::string record = m_dir.File("catalog.rec");
    const CCliRun run =
        RunShowriteCli({"report", "catalog-full", Show("buckeye.rsk"), "--text", text, "--record", record});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Four front pages, the summary, then a page per section.
    EXPECT_EQ(run.out, "pages=9\n");
    const std::string copy = CTempDir::ReadFile(text);
    EXPECT_TRUE(Contains(copy, "LONGHAIR KITTENS")) << copy;
    EXPECT_TRUE(Contains(copy, "CLASS 0180K - Chocolate Point (BIRMAN) Male\n"));
    EXPECT_TRUE(Contains(copy, "Household Pet Finals\n"));
    // The text copy puts two blanks before a one-digit page number, whereas the record below has
    // one.
    EXPECT_TRUE(Contains(copy, "page  4\n"));
    EXPECT_TRUE(Contains(copy, "page  9\n"));
    const std::string drawing = CTempDir::ReadFile(record);
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
    // prefix.
    EXPECT_EQ(drawing.rfind("page 1\n", 0), 0u);
    EXPECT_TRUE(Contains(drawing, "page 9\n"));
    // With page 9 present and page 10 absent, the record agrees with the pages=9 on standard
    // output.
    EXPECT_FALSE(Contains(drawing, "page 10\n"));

    // One page alone.
    const CCliRun one =
        RunShowriteCli({"report", "catalog-full", Show("buckeye.rsk"), "--pages", "6-6", "--record", record});
    // Four front pages and the summary take pages 1 to 5, so page 6 is the first section page. The
    // count printed is of pages put out, 1, and not of the document's 9.
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, "pages=1\n");
    EXPECT_TRUE(Contains(CTempDir::ReadFile(record), "Sunny Boy"));
}

// The ring blanks are underlined blanks: one rule each in the PDF, so its
// text holds no underscores, while the text copy keeps them as printed.
TEST_F(CliReportCatalogTest, RingBlanksPrintAsOneRuleEach) {
    const std::string pdf = m_dir.File("catalog.pdf");
    const std::string text = m_dir.File("catalog.txt");
    const CCliRun run = RunShowriteCli({"report", "catalog-full", Show("buckeye.rsk"), "--pdf", pdf, "--text", text});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string printed = PdfText(pdf);
    // This must come before the underscore check: empty text from a failed conversion would hold
    // no underscores either and pass it.
    EXPECT_TRUE(Contains(printed, "Sunny Boy")) << printed;
    EXPECT_FALSE(Contains(printed, "_")) << printed;
    EXPECT_TRUE(Contains(CTempDir::ReadFile(text), " ____ ____"));
}

TEST_F(CliReportCatalogTest, MasterClerkCatalogAsPdf) {
    const std::string pdf = m_dir.File("master.pdf");
    const CCliRun run = RunShowriteCli({"report", "catalog-master", Show("buckeye.rsk"), "--pdf", pdf});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "pages=4\n");
    // A file is no impact printer: the driver's question is not asked.
    EXPECT_FALSE(Contains(run.err, "Epson Compatible")) << run.err;
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Contains(text, "LONGHAIR KITTENS")) << text;
    EXPECT_TRUE(Contains(text, ">> 2 entries")) << text;
    EXPECT_TRUE(Contains(text, "Sunny Boy")) << text;
    EXPECT_TRUE(Contains(text, "Buckeye Cat Fanciers")) << text;
}

}  // namespace

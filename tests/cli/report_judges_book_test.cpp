// showrite-cli report judges-book and absentees: a ring's book or every
// ring's, as PDF on letter and A4, and the refusal of a ring the show
// cannot print a book for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/ring.h"
#include "platform/settings_store.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Ring 1 allbreed with one judge for every slot; ring 2 specialty with two
// judges; two rings in all.
const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each row prints one book and looks at three things: the page count on standard output, the text
// taken out of the PDF, and the page width.
TEST(CliJudgesBookTest, OneRingOrAllAsPdfOnLetterAndA4) {
    CTempDir dir;
    struct CCase {
        const char* ring;
        const char* paper;
        // Points are 72 to the inch: letter is 8.5 inches, 612 points, and A4 is 210 mm, about
        // 595.3, which the tolerance of 1 lets match 595.
        double widthPt;
        const char* out;  // the pages printed
        std::vector<std::string> has;
        // Text from the other ring, which would show that a book for one ring took in more than it
        // was asked for.
        std::vector<std::string> hasNot;
    };
    // The counts depend on each other: ring 1 gives 9 pages and ring 2 gives 10, so all rings give
    // 19. A change to one ring's book must change the last row as well.
    const CCase cases[] = {
        {"1",
         "letter",
         612,
         // Five sections and four finals, each on its own page.
         "pages=9\n",
         {"Ring 1   Judge: Alice Judge", "LONGHAIR KITTENS (AB)", "KITTEN FINALS", "HOUSEHOLD PET FINALS",
          "page 9 of 9", "No show-day events yet"},
         {"Ring 2", "LONGHAIR KITTEN FINALS"}},
        {"2",
         "a4",
         595,
         "pages=10\n",
         {"Ring 2   Judge: Cleo Judge", "LONGHAIR KITTEN FINALS", "SHORTHAIR CHAMPIONSHIP (SH)", "page 1 of 10"},
         {"Ring 1", "Alice"}},
        {"all", "letter", 612, "pages=19\n", {"Ring 1   Judge: Alice Judge", "Ring 2   Judge: Bert Judge"}, {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.ring);
        const std::string pdf = dir.File(std::string("book-") + c.ring + ".pdf");
        const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "report", "judges-book", kShow, "--ring", c.ring,
                                            "--paper", c.paper, "--pdf", pdf});
        // A failed run leaves no PDF worth reading, so the test stops here, skipping the remaining
        // rows too.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        const std::string text = PdfText(pdf);
        for (const std::string& part : c.has) EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
        for (const std::string& part : c.hasNot) EXPECT_FALSE(Contains(text, part)) << part << "\n" << text;
        // Catalog numbers only: no owner, no cat's name.
        for (const char* name : {"Smith", "Jones", "Sunny Boy", "Lady Lynx"})
            EXPECT_FALSE(Contains(text, name)) << name;
        const CPdfPages pages = PdfPages(pdf);
        EXPECT_NEAR(pages.widthPt, c.widthPt, 1);
    }
}

// Through the program's own show day: the marks the journal keeps reach
// the book, the list and the catalogs.
TEST(CliJudgesBookTest, TheDaysJournalReachesTheBookTheListAndTheCatalog) {
    // The day is entered by separate runs of the program, and the reports are further runs, so the
    // marks can reach them only through what the program left on disk.
    CTempDir dir;
    const std::string show = dir.File("show.rsk");
    // The day's commands work on a copy, not on the fixture that the other tests read.
    CTempDir::WriteFile(show, CTempDir::ReadFile(kShow));
    // Only the first element spells out its type; the loop takes the list's element type from it,
    // since bare braces alone give nothing to deduce.
    for (const std::vector<std::string>& day :
         {std::vector<std::string>{"freeze"}, {"absent", "2", "--reason", "stayed home"}, {"withdrawn", "5"}}) {
        std::vector<std::string> args = {"-C", dir.Path().string(), "day", show};
        args.insert(args.end(), day.begin(), day.end());
        const CCliRun run = RunShowriteCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const std::string pdf = dir.File("book.pdf");
    ASSERT_EQ(RunShowriteCli({"-C", dir.Path().string(), "report", "judges-book", show, "--ring", "1", "--pdf", pdf})
                  .exitCode,
              0);
    const std::string book = PdfText(pdf);
    EXPECT_TRUE(Contains(book, "2 ABS")) << book;
    EXPECT_TRUE(Contains(book, "5 WD")) << book;
    // Freeze, absent and withdrawn are three commands, and the book names event 3, the last of
    // them. Another command added to the loop would move this number.
    EXPECT_TRUE(Contains(book, "Show day event 3,")) << book;

    const std::string list = dir.File("absentees.txt");
    ASSERT_EQ(RunShowriteCli({"-C", dir.Path().string(), "report", "absentees", show, "--ring", "1", "--text", list})
                  .exitCode,
              0);
    const std::string text = CTempDir::ReadFile(list);
    // The leading blanks belong to the match: they pin the column layout of the text copy as well
    // as the entry's number, mark and class.
    EXPECT_TRUE(Contains(text, "    2  ABSENT      0181 Champion Female")) << text;
    EXPECT_TRUE(Contains(text, "Reason: stayed home")) << text;
    EXPECT_TRUE(Contains(text, "    5  WITHDRAWN   0381 Premier Spay")) << text;

    const std::string catalog = dir.File("catalog.txt");
    ASSERT_EQ(RunShowriteCli({"-C", dir.Path().string(), "report", "catalog-full", show, "--text", catalog}).exitCode,
              0);
    const std::string printed = CTempDir::ReadFile(catalog);
    // The line break after the mark requires it to end its line in the catalog.
    EXPECT_TRUE(Contains(printed, " ABS\n")) << printed;
    EXPECT_TRUE(Contains(printed, " WD\n")) << printed;
}

// The show comes straight from the fixture with no day command run before, so the list has nothing
// to report and must still print one page saying so.
TEST(CliJudgesBookTest, TheAbsenteeListOfAShowWithoutADaySaysSo) {
    CTempDir dir;
    const std::string text = dir.File("absentees.txt");
    const CCliRun run =
        RunShowriteCli({"-C", dir.Path().string(), "report", "absentees", kShow, "--text", text, "--ring", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "pages=1\n");
    const std::string copy = CTempDir::ReadFile(text);
    // The list names both judges of the ring on one line, while the book test above finds Cleo
    // Judge alone right after "Judge:".
    EXPECT_TRUE(Contains(copy, "Ring 2   Judge: Bert Judge, Cleo Judge\n")) << copy;
    EXPECT_TRUE(Contains(copy, "No absentees, withdrawals, transfers or late entries.")) << copy;
    EXPECT_TRUE(Contains(copy, "page 1 of 1\n")) << copy;
}

// Two kinds of refusal are told apart by exit code. A well-formed number the show does not have,
// such as 9 where there are 2 rings, gives 1; a malformed value such as 0 or "one", or the option
// on another report, gives 2.
TEST(CliJudgesBookTest, ARingWithoutABookIsRefused) {
    CTempDir dir;
    const std::string pdf = dir.File("book.pdf");
    struct CCase {
        std::vector<std::string> args;
        int exitCode;
        const char* error;
    };
    const CCase cases[] = {
        {{"judges-book", kShow, "--ring", "9"}, 1, "error=--ring 9: the show has 2 rings\n"},
        {{"absentees", kShow, "--ring", "3"}, 1, "error=--ring 3: the show has 2 rings\n"},
        {{"judges-book", kShow, "--ring", "0"}, 2, "--ring needs a ring number or all, not '0'"},
        {{"judges-book", kShow, "--ring", "one"}, 2, "--ring needs a ring number or all, not 'one'"},
        {{"catalog-full", kShow, "--ring", "1"}, 2, "--ring is for judges-book and absentees only"},
    };
    for (const CCase& c : cases) {
        std::vector<std::string> args = {"-C", dir.Path().string(), "report"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Every row asks for a PDF, so that the check for a missing file at the end of the loop
        // has something to prove.
        args.insert(args.end(), {"--pdf", pdf});
        SCOPED_TRACE(c.error);
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(Contains(run.err, c.error)) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

// The show saved again by the program with a third ring whose judges are
// not set yet, and then with no judge in any ring.
TEST(CliJudgesBookTest, ARingOrAShowWithoutAJudgeIsRefused) {
    // The document stays open through both halves: it is saved with a third ring, reported on,
    // then changed further and saved over the same file. The second report therefore sees the
    // later state only.
    CTempDir dir;
    const std::string file = dir.File("judges.rsk");
    CMemorySettingsStore store;
    // The settings are built on the store, and the document on the host and the settings, so this
    // order of declaration has to stay.
    CStoreDocSettings docSettings(store, dir.File("BACKUP00.rsk"));
    CScriptedHost host;
    CRoskDoc doc(host, docSettings);
    ASSERT_TRUE(doc.Open(kShow));
    // Rings 1 and 2 keep their judges here, so the refusal below concerns ring 3 alone.
    doc.Show().SetNumberOfRings(3);
    ASSERT_TRUE(doc.Save(file));
    const CCliRun third = RunShowriteCli({"-C", dir.Path().string(), "report", "judges-book", file, "--ring", "3"});
    EXPECT_EQ(third.exitCode, 1);
    // Standard error is compared whole, so an extra message would fail the test as surely as a
    // wrong one.
    EXPECT_EQ(third.err, "error=--ring 3: the ring has no judge: set its judges in Show Info\n");
    EXPECT_EQ(third.out, "");

    // Rings count from 1 and slots from 0; judge number 0 leaves a slot without a judge.
    for (int ring = 1; ring <= 3; ++ring)
        for (int slot = 0; slot < kRingSlots; ++slot) doc.Show().Ring(ring)->SetJudge(slot, 0);
    ASSERT_TRUE(doc.Save(file));
    // With no ring named, the refusal speaks of the whole show instead of one ring.
    const CCliRun none = RunShowriteCli({"-C", dir.Path().string(), "report", "absentees", file});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "error=no ring of the show has a judge: set the rings' judges in Show Info\n");
}

}  // namespace

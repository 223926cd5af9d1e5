// Amounts in a show data file that no writer puts down, read by the real
// program: bounded to what a show can hold, and no sign on nothing.
#include <gtest/gtest.h>

#include <string>

#include "persistence/show_section.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// The fixture with Sunny Boy's due amount replaced by due; the line's check
// and the entry section's check are set to 0, which turns them off, as a
// hand-made file may do.
std::string WithDue(const std::string& due) {
    std::string bytes = CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    const std::string line = "0|0180-012345|Sunny Boy|12/1/00|Copper |0|180|1|4|1|1|$50.00|$0.00|04-01-01|18";
    const std::size_t at = bytes.find(line);
    EXPECT_NE(at, std::string::npos);
    bytes.replace(at, line.size(),
                  "0|0180-012345|Sunny Boy|12/1/00|Copper |0|180|1|4|1|1|$50.00|" + due + "|04-01-01|00");
    const std::size_t trailer = bytes.find("#$D64E73F0");
    EXPECT_NE(trailer, std::string::npos);
    bytes.replace(trailer, 10, "#$00000000");
    return bytes;
}

TEST(CliHostileAmounts, AnAmountPastWhatAShowHoldsReadsAsDamagedWithItsLine) {
    struct CCase {
        const char* due;
        int exitCode;
        const char* dueSum;  // "due=" of check when it opens
    } const cases[] = {
        {"$340000000000000000000000000000000000000.00", 1, nullptr},
        {"$-340000000000000000000000000000000000000.00", 1, nullptr},
        {"$100000.00", 1, nullptr},
        {"$99999.99", 0, "due=100014.99\n"},
        {"$-0", 0, "due=15.00\n"},
        {"$0.004", 0, "due=15.00\n"},
        {"$-0.004", 0, "due=15.00\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.due);
        CTempDir dir;
        const std::string show = dir.File("show.rsk");
        CTempDir::WriteFile(show, WithDue(c.due));
        const CCliRun check = RunShowriteCli({"-C", dir.Path().string(), "check", show});
        EXPECT_EQ(check.exitCode, c.exitCode) << check.err;
        if (!c.dueSum) {
            EXPECT_NE(check.err.find("error=Error reading entries"), std::string::npos) << check.err;
            const std::string trace = CTempDir::ReadFile(dir.File("trace.txt"));
            EXPECT_NE(trace.find("is more than a show can hold ($99999.99 at most); the line is read as damaged: "
                                 "0|0180-012345|Sunny Boy|"),
                      std::string::npos)
                << trace;
            continue;
        }
        EXPECT_NE(check.out.find(c.dueSum), std::string::npos) << check.out;
        // Saved again, nothing is written with a sign or a fraction of a cent.
        CTempDir::WriteFile(dir.File("script.txt"), "{Tab}");
        const CCliRun saved =
            RunShowriteCli({"-C", dir.Path().string(), "keys", show, dir.File("script.txt"), "--save"});
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        const std::string bytes = CTempDir::ReadFile(show);
        EXPECT_EQ(bytes.find("$-0"), std::string::npos);
        if (std::string(c.due) != "$99999.99") {
            EXPECT_NE(bytes.find("|Sunny Boy|12/1/00|Copper |0|180|1|4|1|1|$50.00|$0.00|"), std::string::npos);
        }
    }
}

}  // namespace

namespace {

TEST(CliHostileNumbers, AFirstCatalogPageOfThousandsIsReadAsTheLastOneACatalogStartsOn) {
    CTempDir dir;
    std::string bytes = CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk");
    const std::string settings = "2|3|5/10/2001|0|5|C  2|9C";
    ASSERT_NE(bytes.find(settings), std::string::npos);
    bytes.replace(bytes.find(settings), settings.size(), "2|3|5/10/2001|0|32767|C  2|00");
    const std::string show = dir.File("show.rsk");
    CTempDir::WriteFile(show, bytes);
    const std::string record = dir.File("catalog.rec");
    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "report", "catalog-full", show, "--record", record});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(CTempDir::ReadFile(dir.File("trace.txt")).find("First catalog page 32767 read as 999\n"),
              std::string::npos);
    // Not the 32,780 pages the first page asked for: the front pages, then the catalog's few.
    const std::size_t at = run.out.find("pages=");
    ASSERT_NE(at, std::string::npos) << run.out;
    const int pages = std::stoi(run.out.substr(at + 6));
    EXPECT_GE(pages, kMaxFirstCatalogPage);
    EXPECT_LT(pages, kMaxFirstCatalogPage + 20);
}

}  // namespace

// showrite-cli check and order on show data files written by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Runs showrite-cli as a process and compares its exit code, output and error text in full. Two
// tests read shows from the test data folder through Show; the third makes damaged, missing and
// irregular files in a temporary folder. Exit code 1 stands for a show whose content is refused, 2
// for a file that cannot be opened or is not accepted, and for wrong arguments.
std::string Show(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/shows/" + name; }

TEST(CliCheckOrderTest, CheckPrintsTheCountsAndCounters) {
    const CCliRun run = RunShowriteCli({"check", Show("buckeye.rsk")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // One of the eight entries is not live, hence live=7; the order test lists those same seven.
    EXPECT_EQ(run.out,
              "people=8\nentries=8\nlive=7\n"
              "counter0=1\ncounter1=0\ncounter2=0\ncounter3=0\ncounter4=1\ncounter5=0\ncounter6=0\ncounter7=1\n"
              "counter8=1\ncounter9=1\ncounter10=7\ncounter11=1\ncounter12=1\ncounter13=0\ncounter14=1\n"
              "counter15=0\ncounter16=1\ncounter17=1\ncounter18=1\n"
              "paid=245.00\ndue=15.00\n");
}

TEST(CliCheckOrderTest, OrderListsTheLiveEntriesInCatalogOrder) {
    // The lines rise by the fourth column and, where that is equal, by the fifth: 6|3, 6|164,
    // 6|173, then 7|173. An entry without a serial ends its second column at the hyphen, as 0380-
    // does.
    const struct {
        const char* file;
        const char* out;
    } cases[] = {
        {"buckeye.rsk",
         "1|0180-012345|Sunny Boy|1|3|0180|1\n"
         "2|0181-034567|Lady Lynx|6|3|0181|7\n"
         "3|0199-056789|Odd Colors|6|164|0199|13\n"
         "4|0380-|Novice Ned|6|173|0380|15\n"
         "5|0381-045678|Spayed Sue|7|173|0381|10\n"
         "6|0-|Patches|8|398|0893|2\n"
         "7|8001-|Show Only|9|0|8000|5\n"},
        {"older_layout.rsk",
         "1|0180-000778|Young Timer|1|3|0180|1\n"
         "2|0181-000777|Old Timer|6|3|0181|7\n"},
    };
    for (const auto& test : cases) {
        const CCliRun run = RunShowriteCli({"order", Show(test.file)});
        EXPECT_EQ(run.exitCode, 0) << test.file;
        EXPECT_EQ(run.err, "") << test.file;
        EXPECT_EQ(run.out, test.out) << test.file;
    }
}

TEST(CliCheckOrderTest, RefusedAndUnreadableFiles) {
    CTempDir dir;
    std::string damaged = CTempDir::ReadFile(Show("buckeye.rsk"));
    // Both texts are 15 characters long, so the damage is one changed digit and no shift. If the
    // show no longer held this text, find would give npos and replace would throw, so the test
    // cannot go on with an undamaged file.
    damaged.replace(damaged.find("|11|60| | | |24"), 15, "|11|60| | | |25");
    CTempDir::WriteFile(dir.File("damaged.rsk"), damaged);
    const std::string missing = dir.File("missing.rsk");
    const std::string fifo = dir.File("pipe.rsk");
    // Opening a pipe for reading blocks until a writer comes, and none ever does here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string sparse = dir.File("sparse.rsk");
    CTempDir::WriteFile(sparse, "");
    // 2^40 bytes in size but without data blocks on a file system with sparse files: 16384 times
    // the 64 MB limit at no cost in disk space.
    ASSERT_EQ(truncate(sparse.c_str(), off_t{1} << 40), 0);
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"check", dir.File("damaged.rsk")}, 1, "error=Error reading entries after 'Sunny Boy' (record 1)\n"},
        {{"order", dir.File("damaged.rsk")}, 1, "error=Error reading entries after 'Sunny Boy' (record 1)\n"},
        {{"check", missing}, 2, "error=Could not open the show data file " + missing + ": No such file or directory\n"},
        {{"order", missing}, 2, "error=Could not open the show data file " + missing + ": No such file or directory\n"},
        {{"check"}, 2, "showrite-cli: check needs one show data file\n"},
        {{"order", "a.rsk", "b.rsk"}, 2, "showrite-cli: order needs one show data file\n"},
        // Endless, blocking or sized at will: refused before a byte is read.
        {{"check", "/dev/zero"}, 2, "error=Could not open the show data file /dev/zero: not a regular file\n"},
        {{"check", fifo}, 2, "error=Could not open the show data file " + fifo + ": not a regular file\n"},
        {{"order", dir.Path().string()},
         2,
         "error=Could not open the show data file " + dir.Path().string() + ": not a regular file\n"},
        {{"check", sparse},
         2,
         "error=Could not open the show data file " + sparse + ": larger than 64 MB, more than this program reads\n"},
    };
    for (const auto& test : cases) {
        // A reader of /dev/zero would grow without end, one of a pipe wait for ever.
        const CCliRun run = RunShowriteCli(test.args, {rlim_t{1} << 30, 20, 20});
        EXPECT_EQ(run.exitCode, test.exitCode) << test.args[0];
        // A refusal prints no partial result: the damaged show gives no line even for Sunny Boy,
        // which was read before the error.
        EXPECT_EQ(run.out, "") << test.args[0];
        EXPECT_EQ(run.err, test.err) << test.args[0];
    }
}

}  // namespace

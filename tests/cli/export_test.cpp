// showrite-cli export: both association files of a show data file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

std::string Show(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/shows/" + name; }

TEST(CliExportTest, WritesBothFilesIntoTheFolder) {
    CTempDir dir;
    const CCliRun run = RunShowriteCli({"export", Show("buckeye.rsk"), dir.Path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The paths appear in a fixed order, then the number of records. The show holds 8 entries and
    // 7 are exported.
    EXPECT_EQ(run.out, "showrite=" + dir.File("showrite.txt") + "\nosr=" + dir.File("OSR.txt") + "\nrecords=7\n");

    const std::string osr = CTempDir::ReadFile(dir.File("OSR.txt"));
    // The first record in catalog order: a kitten whose agent does not
    // matter, owned by Jane Smith; then the closing lines.
    EXPECT_TRUE(osr.starts_with("1\r\nSunny Boy\r\n0180-012345\r\n12-01-00\r\n0180K\r\nA\r\n")) << osr.substr(0, 80);
    EXPECT_NE(osr.find("\r\nJane Smith\r\n4\r\nJane\r\nSmith\r\n12 Oak Street\r\nSpringfield\r\nIL\r\n62701\r\n"
                       "217-555-1234\r\n\r\n*\r\n"),
              std::string::npos);
    // Entries without a serial keep their prefix and letter.
    EXPECT_NE(osr.find("\r\nNovice Ned\r\n0380-\r\n"), std::string::npos);
    EXPECT_NE(osr.find("\r\nPatches\r\n0000-\r\n"), std::string::npos);
    // This entry of the show must not reach the association.
    EXPECT_EQ(osr.find("Gone Girl"), std::string::npos);
    // The file must end exactly here, so anything written after the closing lines fails the test.
    // Its lines end in CR LF, while showrite.txt below uses LF alone.
    EXPECT_TRUE(
        osr.ends_with("\r\n*\r\n9999\r\nEND OF FILE\r\nProduced by Showrite for Buckeye Cat Fanciers - 5/10/2001\r\n"
                      "Please send this file to the OSR central office with the show's results.\r\n"))
        << osr.substr(osr.size() - 200);

    const std::string showrite = CTempDir::ReadFile(dir.File("showrite.txt"));
    EXPECT_TRUE(showrite.starts_with("// Buckeye Cat Fanciers   05-10-01\n")) << showrite.substr(0, 60);
    // Only the entries with a registration serial are in the master format.
    EXPECT_NE(showrite.find("|0181-034567|Lady Lynx|"), std::string::npos);
    // Novice Ned has only the prefix "0380-" and no serial, so he is in OSR.txt but not here.
    EXPECT_EQ(showrite.find("Novice Ned"), std::string::npos);
}

TEST(CliExportTest, RefusedShowAndBadArguments) {
    CTempDir dir;
    std::string damaged = CTempDir::ReadFile(Show("buckeye.rsk"));
    // Changes one digit, 24 to 25, and keeps the length of 15 characters, so the file differs in a
    // value and not in its layout. If the text were not found, replace would throw and the test
    // would fail.
    damaged.replace(damaged.find("|11|60| | | |24"), 15, "|11|60| | | |25");
    CTempDir::WriteFile(dir.File("damaged.rsk"), damaged);
    // A show that is refused ends with 1; a folder that does not exist or is not given counts as a
    // usage error and ends with 2.
    const struct {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"export", dir.File("damaged.rsk"), dir.Path().string()}, 1},
        {{"export", Show("buckeye.rsk"), dir.File("no-such-folder")}, 2},
        {{"export", Show("buckeye.rsk")}, 2},
    };
    for (const auto& c : cases) {
        const CCliRun run = RunShowriteCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        EXPECT_EQ(run.out, "") << c.args.back();
    }
    // Only the first row names this folder as its target, so this shows that a refused show leaves
    // no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("OSR.txt")));
}
TEST(CliExportTest, AFolderInAFilesPlaceStopsBothFilesAndStays) {
    CTempDir dir;
    // A folder with the name of one of the two files makes that file impossible to write.
    std::filesystem::create_directory(dir.File("OSR.txt"));
    const CCliRun run = RunShowriteCli({"export", Show("buckeye.rsk"), dir.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("error=the association files were not written: " + dir.File("OSR.txt") +
                           ": it is not a regular file"),
              std::string::npos)
        << run.err;
    // The obstacle is neither removed nor replaced.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("OSR.txt")));
    // The pair is written whole or not at all.
    EXPECT_FALSE(std::filesystem::exists(dir.File("showrite.txt")));
}
}  // namespace

// showrite-cli master on master data files, good and damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

// Runs the command line program's master command on master data files and checks exit code,
// standard output and standard error against fixed expectations. Damaged input is made at run
// time: a good scrambled file is read, one bit is flipped at a chosen place and the copy is
// written to a temporary folder. Tables of cases then drive the runs, covering good, damaged and
// absent files, wrong argument counts, and paths that are not readable files of a sensible size.
std::string Master(const std::string& name) { return std::string(SHOWRITE_TEST_DATA) + "/master/" + name; }

// Flips one bit of a byte: as the scrambler only flips bits, the plain line
// changes the same way and fails its check.
std::string FlipBit(std::string bytes, std::size_t at) {
    // The vector of bytes came in by value, so both damaged files can be made from the same intact
    // text. XOR with 1 changes the lowest bit alone: 0x41 becomes 0x40, and the length stays as it
    // was.
    bytes[at] ^= 0x01;
    return bytes;
}

// The start of the line after the one that holds position at.
std::size_t NextLine(const std::string& bytes, std::size_t at) { return bytes.find('\n', at) + 1; }

TEST(CliMasterTest, PrintsCountsOrTheDamage) {
    CTempDir dir;
    const std::string scrambled = CTempDir::ReadFile(Master("master.cdm"));
    // The entry section follows the people trailer; its second entry starts
    // two lines further on.
    const std::size_t secondEntry = NextLine(scrambled, NextLine(scrambled, NextLine(scrambled, scrambled.find("#$"))));
    // Five bytes past the line start keeps the flip inside the second entry's own line, so the
    // first entry still reads well and the run can report entries=1.
    CTempDir::WriteFile(dir.File("bad_entry.cdm"), FlipBit(scrambled, secondEntry + 5));
    // Byte 40 falls in the first name record, so reading stops before anyone is counted.
    CTempDir::WriteFile(dir.File("bad_name.cdm"), FlipBit(scrambled, 40));

    const struct {
        const char* what;
        std::vector<std::string> args;
        // 0 means the file was read to its end, 1 that reading stopped at a record, 2 that the
        // file could not be opened.
        int exitCode;
        // The counts cover what was read before the damage: a bad second entry gives people=5 and
        // entries=1. The missing file prints no counts.
        std::string out;
        std::string err;
    } cases[] = {
        {"scrambled", {"master", Master("master.cdm")}, 0, "people=5\nentries=4\n", ""},
        {"plain with --plain", {"master", Master("plain.cdm"), "--plain"}, 0, "people=5\nentries=4\n", ""},
        {"plain without --plain",
         {"master", Master("plain.cdm")},
         1,
         "people=0\nentries=0\n",
         "log=Error in 'rosk.cdm' before (or on) first name record.\n"
         "message=Error reading name in 'rosk.cdm'. See 'trace.txt' for details.\n"},
        {"scrambled with --plain",
         {"master", "--plain", Master("master.cdm")},
         1,
         "people=0\nentries=0\n",
         "log=Error in 'rosk.cdm' before (or on) first name record.\n"
         "message=Error reading name in 'rosk.cdm'. See 'trace.txt' for details.\n"},
        {"first person damaged",
         {"master", dir.File("bad_name.cdm")},
         1,
         "people=0\nentries=0\n",
         "log=Error in 'rosk.cdm' before (or on) first name record.\n"
         "message=Error reading name in 'rosk.cdm'. See 'trace.txt' for details.\n"},
        {"second entry damaged",
         {"master", dir.File("bad_entry.cdm")},
         1,
         "people=5\nentries=1\n",
         "log=Error in 'rosk.cdm' after entry 'Silverlake Misty' (record 1).\n"
         "message=Error reading entry in 'rosk.cdm'. See 'trace.txt' for details.\n"},
        {"missing file",
         {"master", dir.File("rosk.cdm")},
         2,
         "",
         "message=Could not open Master data file (rosk.cdm).\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each run keeps the trace.txt of an earlier case from being taken for
        // this one's.
        CTempDir work;
        std::vector<std::string> args = {"-C", work.Path().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        // The message sends the clerk to the text log: the detail is there.
        const bool named = c.err.find("See 'trace.txt'") != std::string::npos;
        // Cuts the log line's text out of the expected output: it skips the 4 characters of "log="
        // and stops before the first newline, which works because the log line comes first. Cases
        // without the hint expect an empty log.
        const std::string log = named ? c.err.substr(4, c.err.find('\n') - 4) : std::string();
        EXPECT_EQ(CTempDir::ReadFile(work.File("trace.txt")), log);
    }
}

TEST(CliMasterTest, UsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"master"}, std::vector<std::string>{"master", "a.cdm", "b.cdm"}}) {
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
    }
}
TEST(CliMasterTest, WhatIsNotAFileToReadIsAnIOErrorWithTheProgramsMessage) {
    CTempDir dir;
    const std::string sparse = dir.File("sparse.cdm");
    CTempDir::WriteFile(sparse, "");
    ASSERT_EQ(truncate(sparse.c_str(), off_t{1} << 40), 0);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        // A folder reports a huge size, which once went into reserving room.
        {dir.Path().string(), "message=Could not open Master data file (rosk.cdm): it is not a regular file.\n"},
        {"/dev/zero", "message=Could not open Master data file (rosk.cdm): it is not a regular file.\n"},
        {sparse, "message=Master data file (rosk.cdm) is larger than 256 MB and has not been read.\n"},
    };
    for (const auto& test : cases) {
        // In the test's own folder: the reader notes each refusal in the text log there.
        const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "master", test.path}, {rlim_t{1} << 30, 20, 20});
        EXPECT_EQ(run.exitCode, 2) << test.path;
        EXPECT_EQ(run.out, "people=0\nentries=0\n") << test.path;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << test.path << ": " << run.err;
    }
}

}  // namespace

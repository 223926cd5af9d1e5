// showrite-cli as a shell user meets it: the help, global options on
// either side of the command, a quiet standard error, and no output file
// left behind by a job that did not end well.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

const std::string kShow = std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk";

TEST(CliGlobalOptionsTest, TheHelpKeepsToEightyColumns) {
    const CCliRun run = RunShowriteCli({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_NE(run.out.find("--answer yes|no  answer every question yes or no instead of taking its"), std::string::npos)
        << run.out;
}

TEST(CliGlobalOptionsTest, GlobalOptionsMayFollowTheCommand) {
    struct CCase {
        const char* what;
        std::vector<std::string> before;  // with the options before the command
        std::vector<std::string> after;   // the same with them after it
    };
    CTempDir dir;
    const std::string work = dir.Path().string();
    const CCase cases[] = {
        {"-C", {"-C", work, "check", kShow}, {"check", "-C", work, kShow}},
        {"--answer no",
         {"--answer", "no", "report", "catalog-master", kShow, "--record", dir.File("a.rec")},
         {"report", "catalog-master", kShow, "--record", dir.File("a.rec"), "--answer", "no"}},
        {"both", {"-C", work, "--answer", "yes", "check", kShow}, {"check", kShow, "--answer", "yes", "-C", work}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CCliRun before = RunShowriteCli(c.before);
        const CCliRun after = RunShowriteCli(c.after);
        EXPECT_EQ(after.exitCode, before.exitCode);
        EXPECT_EQ(after.out, before.out);
        EXPECT_EQ(after.err, before.err);
    }
    // The question of the master clerk catalog was answered no: refused.
    EXPECT_EQ(RunShowriteCli(cases[1].after).exitCode, 1);
    EXPECT_EQ(RunShowriteCli({"check", kShow, "--answer", "maybe"}).exitCode, 2);
}

// Qt's own warnings (no runtime folder in a cron or ssh session) would
// stand among the tool's message= and error= lines.
TEST(CliGlobalOptionsTest, DrawingWithoutARuntimeFolderKeepsStandardErrorToTheTool) {
    struct CSavedVariable {
        const char* name;
        bool set;
        std::string value;
    };
    CSavedVariable saved[] = {{"XDG_RUNTIME_DIR", false, ""}, {"TMPDIR", false, ""}};
    for (CSavedVariable& variable : saved) {
        const char* value = std::getenv(variable.name);
        variable.set = value != nullptr;
        if (value) variable.value = value;
    }
    CTempDir dir;
    CTempDir temp;
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", temp.Path().c_str(), 1);
    const CCliRun run = RunShowriteCli({"-C", dir.Path().string(), "report", "summary", kShow, "--pdf", "out.pdf"});
    for (const CSavedVariable& variable : saved) {
        if (variable.set)
            setenv(variable.name, variable.value.c_str(), 1);
        else
            unsetenv(variable.name);
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(dir.File("out.pdf")));
    // The folder made for the run goes with it.
    EXPECT_TRUE(std::filesystem::is_empty(temp.Path()));
}

TEST(CliGlobalOptionsTest, ARefusedJobLeavesNoOutputAndKeepsAnOlderFile) {
    struct CCase {
        const char* what;
        const char* kind;  // refused: no confirmed entries, or the printer driver's question answered No
        const char* option;
        const char* existing;  // the file already there, or nullptr
    };
    const CCase cases[] = {
        {"new pdf", "confirmation", "--pdf", nullptr},
        {"older pdf", "confirmation", "--pdf", "an older PDF"},
        {"new text copy", "catalog-master", "--text", nullptr},
        {"older text copy", "catalog-master", "--text", "an older copy"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        CTempDir dir;
        const std::string out = dir.File("out");
        if (c.existing) CTempDir::WriteFile(out, c.existing);
        const CCliRun run =
            RunShowriteCli({"-C", dir.Path().string(), "--answer", "no", "report", c.kind, kShow, c.option, out});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        if (c.existing)
            EXPECT_EQ(CTempDir::ReadFile(out), c.existing);
        else
            EXPECT_FALSE(std::filesystem::exists(out));
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
        EXPECT_EQ(files, c.existing ? 1u : 0u) << "no half-written file stays beside it";
    }
}

}  // namespace

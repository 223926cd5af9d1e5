// Runs the built showrite-cli as a process, as scripts use it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_cli.h"

namespace {

// Runs showrite-cli class on single color class codes and checks either the five lines it prints
// or its refusal. The first table holds codes that are converted, kept or unknown, the second the
// argument lists that end as usage errors.
TEST(CliClassTest, PlacesCodesAsTheCatalogDoes) {
    struct CCase {
        const char* code;
        const char* out;
    };
    // A well-formed code without a class is no error: 1234 gives code 0000 and still exit code 0.
    // 1737m loses its letter, 7737M keeps it.
    const CCase cases[] = {
        // Converted by its hundreds, then grouped.
        {"3150", "row=147\ncode=1113\nbreed=45\ncolor=539\ndefault=0\n"},
        {"0418", "row=165\ncode=0481\nbreed=49\ncolor=0\ndefault=0\n"},
        // A class of its own: its default color.
        {"0180", "row=3\ncode=0181\nbreed=1\ncolor=2\ndefault=2\n"},
        {"1737m", "row=84\ncode=1737\nbreed=3\ncolor=29\ndefault=0\n"},
        {"7737M", "row=41\ncode=7737M\nbreed=2\ncolor=200\ndefault=200\n"},
        {"1234", "row=399\ncode=0000\nbreed=0\ncolor=0\ndefault=0\n"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.code);
        const CCliRun run = RunShowriteCli({"class", c.code});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CliClassTest, UnreadableCodeIsAUsageError) {
    // Too few digits, too many, a wrong letter, text after the letter, two codes and none are all
    // refused alike.
    const std::vector<std::vector<std::string>> cases = {
        {"class"},         {"class", "180"},    {"class", "01800"},        {"class", "0180X"},
        {"class", "abcd"}, {"class", "0180M7"}, {"class", "0180", "0181"}, {"class", ""},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.size() > 1 ? args[1] : "(none)");
        const CCliRun run = RunShowriteCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("color class code"), std::string::npos) << run.err;
    }
}

}  // namespace

/*
 * Writes through the program-wide log and reads the files back to check appending, switching of
 * files, formatting, and what happens when a file cannot be opened. Each test works in a temporary
 * folder. Holds are tested for when their text must have reached the file: at the release, at a
 * switch of names or at a flush.
 */
#include "persistence/text_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

// The log's file name is program-wide: every test starts and ends on "trace.txt".
class TextLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder comes first, since the log's names are relative and would otherwise land
        // wherever the tests were started.
        m_dir.WorkIn();
        LogResetName();
    }
    void TearDown() override { LogResetName(); }

    static std::string Read(const std::string& name) { return CTempDir::ReadFile(name); }

    CTempDir m_dir;
};

}  // namespace

TEST_F(TextLogTest, AppendsToWhatEarlierRunsWrote) {
    CTempDir::WriteFile("trace.txt", "from the last run\n");
    // Log adds no line feed of its own, so the next message continues on this line.
    Log("Error in '%s' after name '%s' (record %d, id %d).", "rosk.cdm", "Smith, John", 12, 7);
    Log("====> new color class (%u): %ld, for '%s'\n", 2398u, 123456L, "Sunny");
    EXPECT_EQ(Read("trace.txt"),
              "from the last run\n"
              "Error in 'rosk.cdm' after name 'Smith, John' (record 12, id 7)."
              "====> new color class (2398): 123456, for 'Sunny'\n");
}

TEST_F(TextLogTest, OutsideTextIsNeverAFormat) {
    // Percent signs inside an argument are copied, not read as conversions.
    Log("%s\n", "100% %s %n sure");
    // LogText takes no arguments; read as a format, this text would ask for a number nobody
    // passed.
    LogText("50%d off\n");
    EXPECT_EQ(Read("trace.txt"), "100% %s %n sure\n50%d off\n");
}

TEST_F(TextLogTest, StartSwitchesAndEmptiesResetOnlySwitchesBack) {
    Log("before\n");
    CTempDir::WriteFile("summary.txt", "an older summary\n");
    LogStart("summary.txt");
    EXPECT_EQ(LogFileName(), "summary.txt");
    // LogStart empties the file at once, before anything is logged.
    EXPECT_EQ(Read("summary.txt"), "");
    Log("<html>%s", "summary");
    Log("</html>\n");
    LogResetName();
    Log("after\n");

    EXPECT_EQ(LogFileName(), kDefaultLogName);
    EXPECT_EQ(Read("summary.txt"), "<html>summary</html>\n");
    EXPECT_EQ(Read("trace.txt"), "before\nafter\n");

    // Starting the file that is already current empties it as well, while LogResetName above kept
    // "before".
    LogStart("trace.txt");
    EXPECT_EQ(Read("trace.txt"), "");
}

TEST_F(TextLogTest, AFileThatCannotBeOpenedLosesTheMessageSilently) {
    std::filesystem::create_directory("folder");
    // The first name lies in a folder that does not exist, the second is itself a folder. Both
    // stay the current name although nothing can be written.
    for (const char* name : {"missing/log.txt", "folder"}) {
        LogStart(name);
        Log("lost %d\n", 1);
        LogText("lost too\n");
        EXPECT_EQ(LogFileName(), name);
    }
    EXPECT_FALSE(std::filesystem::exists("missing"));
    EXPECT_TRUE(std::filesystem::is_directory("folder"));
    EXPECT_TRUE(std::filesystem::is_empty("folder"));

    LogResetName();
    Log("found\n");
    EXPECT_EQ(Read("trace.txt"), "found\n");
}

// A job holds the log open; what it wrote is all there once the job lets go
// (or switches the name back), and a switch inside the hold keeps each
// file's own lines.
TEST_F(TextLogTest, AHeldLogWritesEverythingByTheRelease) {
    Log("before\n");
    {
        CLogHold hold;
        LogStart("copy.txt");
        for (int line = 1; line <= 3; ++line) Log("line %d\n", line);
        LogResetName();
        // Read while the hold still lasts: the switch away must already have written these lines.
        EXPECT_EQ(Read("copy.txt"), "line 1\nline 2\nline 3\n");
        Log("inside\n");
        {
            // A hold inside a hold must not upset the outer one.
            CLogHold nested;
            Log("nested\n");
        }
    }
    EXPECT_EQ(Read("trace.txt"), "before\ninside\nnested\n");
    Log("after\n");
    EXPECT_EQ(Read("trace.txt"), "before\ninside\nnested\nafter\n");
}

TEST_F(TextLogTest, AHeldLogThatCannotBeOpenedLosesItsMessagesSilently) {
    CLogHold hold;
    LogStart("no/such/folder/copy.txt");
    Log("lost\n");
    LogResetName();
    Log("kept\n");
    // The hold lasts to the end of the test, so the text is flushed before it is read.
    LogFlush();
    EXPECT_EQ(Read("trace.txt"), "kept\n");
}

// The clerk's name on the Show Day menu: set through the text prompt of a
// keystroke script, it is the clerk of the journal's next event; an empty
// answer keeps the name the events carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

class ClerkNameTest : public testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), Show(), reason))
            << reason;
    }

    std::string Show() const { return m_dir.File("demo.rsk"); }

    CCliRun Keys(const std::string& script) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        return RunShowriteCli({"-C", m_dir.Path().string(), "keys", Show(), path, "--save"});
    }

    // The clerk field of each event of the journal, in order.
    std::vector<std::string> Clerks() {
        const CCliRun log = RunShowriteCli({"-C", m_dir.Path().string(), "day", Show(), "log"});
        EXPECT_EQ(log.exitCode, 0) << log.err;
        std::vector<std::string> clerks;
        std::istringstream in(log.out);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            std::istringstream cut(line);
            for (std::string field; std::getline(cut, field, '|');) fields.push_back(field);
            if (fields.size() >= 4) clerks.push_back(fields[2]);
        }
        return clerks;
    }

    CTempDir m_dir;
};

TEST_F(ClerkNameTest, TheNextEventCarriesTheNameGiven) {
    const std::string mark = "{into Catalog Number: 1}{button Present}{button Close}{menu Show Day/Check-In...}";
    struct CCase {
        const char* answer;  // the text prompt's answer
        const char* clerk;   // the clerk of the event that follows
        const char* status;  // what the clerk is told
    };
    // The demo show's entry clerk makes the events until a name is given.
    const CCase cases[] = {
        {"{text   Pat Desk  }", "Pat Desk", "status=The show day's events are now kept as made by Pat Desk."},
        {"{text }", "Gibson, Katherine", nullptr},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.answer);
        // A fresh show each time, without the last case's journal.
        std::filesystem::remove(m_dir.File("demo.day"));
        SetUp();
        ASSERT_EQ(Keys("{menu Show Day/Freeze Catalog Numbers}").exitCode, 0);
        const CCliRun run = Keys(std::string(c.answer) + "{menu Show Day/Clerk Name...}" + mark);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        if (c.status) {
            EXPECT_NE(run.out.find(c.status), std::string::npos) << run.out;
        }
        const std::vector<std::string> clerks = Clerks();
        ASSERT_EQ(clerks.size(), 2u);
        EXPECT_EQ(clerks[0], "Gibson, Katherine");
        EXPECT_EQ(clerks[1], c.clerk);
    }
}

}  // namespace

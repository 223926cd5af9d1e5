// showrite-cli keys and form-image as scripts use them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_cli.h"
#include "support/temp_dir.h"

namespace {

class CliKeysTest : public testing::Test {
protected:
    void SetUp() override {
        m_show = m_dir.File("show.rsk");
        CTempDir::WriteFile(m_show, CTempDir::ReadFile(std::string(SHOWRITE_TEST_DATA) + "/shows/buckeye.rsk"));
    }

    CCliRun Keys(const std::string& script, std::vector<std::string> options = {}) {
        const std::string path = m_dir.File("script.txt");
        CTempDir::WriteFile(path, script);
        std::vector<std::string> args = {"-C", m_dir.Path().string(), "keys", m_show, path};
        args.insert(args.end(), options.begin(), options.end());
        return RunShowriteCli(args);
    }

    CTempDir m_dir;
    std::string m_show;
};

TEST_F(CliKeysTest, PrintsMessagesStatusTextsAndWhereTheFormStands) {
    const CCliRun run = Keys("0101{Tab}fe|lix\n{Ctrl+Enter}{Tab}{Tab}05");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "message='|' is reserved and cannot be used in entry information.\n"
              "answer=ok\n"
              "status=unknown char, code = 10\n"
              "current=5\n");
}

TEST_F(CliKeysTest, FieldsShowEveryTextOnTheForm) {
    const CCliRun run = Keys("0101{Tab}felix", {"--fields", "--scale", "4"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"current=1\nfield.1=FELIX\nfield.2=0101-\n", "field.44=x\n", "field.63=CLEAR\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("field.79=7\n"), std::string::npos);  // the show's entries
    EXPECT_NE(run.out.find("field.87=$245.00\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nmarks=44\nclass=108\nregion=0\n"), std::string::npos);
}

TEST_F(CliKeysTest, SaveWritesTheShowAsFileSaveDoes) {
    const std::string before = CTempDir::ReadFile(m_show);
    EXPECT_EQ(Keys("abc").exitCode, 0);
    EXPECT_EQ(CTempDir::ReadFile(m_show), before);
    // The backup's slot follows the number of entries: eight here.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("BACKUP08.rsk")));
    EXPECT_EQ(Keys("abc", {"--save"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("BACKUP08.rsk")));
    EXPECT_EQ(RunShowriteCli({"check", m_show}).exitCode, 0);
}

TEST_F(CliKeysTest, RefusedScriptsAndFiles) {
    struct CCase {
        const char* script;
        const char* error;
    };
    const CCase cases[] = {
        {"ab\n  {Shift+Foo}", "line 2, column 3: unknown key or command {Shift+Foo}"},
        {"{yes}abc", "line 1, column 1: no message box or dialog asked for this answer"},
        {"{text Felix}", "line 1, column 1: no message box or dialog asked for this answer"},
        {"{menu Form/Nowhere}", "line 1, column 1: no menu command Form/Nowhere"},
    };
    for (const CCase& c : cases) {
        const CCliRun run = Keys(c.script);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    EXPECT_EQ(Keys("a", {"--scale", "5"}).exitCode, 2);
    const CCliRun missing = RunShowriteCli({"keys", m_dir.File("none.rsk"), m_dir.File("none.txt")});
    EXPECT_EQ(missing.exitCode, 2);
    CTempDir::WriteFile(m_dir.File("script.txt"), "a");
    const CCliRun refused = RunShowriteCli({"keys", m_dir.File("none.rsk"), m_dir.File("script.txt")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("error="), std::string::npos);
}

// The PNG's size, from its header.
void PngSize(const std::string& bytes, int& width, int& height) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    width = (at(16) << 24) | (at(17) << 16) | (at(18) << 8) | at(19);
    height = (at(20) << 24) | (at(21) << 16) | (at(22) << 8) | at(23);
}

TEST_F(CliKeysTest, FormImageDrawsTheFormAtItsScale) {
    CTempDir::WriteFile(m_dir.File("script.txt"), "felix");
    const std::string image = m_dir.File("form.png");
    const CCliRun run = RunShowriteCli(
        {"-C", m_dir.Path().string(), "form-image", m_show, image, "--scale", "4", "--keys", m_dir.File("script.txt")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = CTempDir::ReadFile(image);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    int width = 0, height = 0;
    PngSize(bytes, width, height);
    EXPECT_EQ(width, 1236);
    EXPECT_EQ(height, 832);
}

}  // namespace

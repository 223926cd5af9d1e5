#include "app/email_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

namespace {

// A stand-in for the desktop's mail program that writes down its arguments,
// one a line: a file name with blanks and a quote must arrive as one
// argument, untouched by any shell.
TEST(EmailData, TheShowFileGoesToTheMailProgramAsOneArgument) {
    CTempDir dir;
    const std::string program = dir.File(kMailProgram);
    const std::string args = dir.File("args.txt");
    CTempDir::WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + args + ".tmp'\nmv '" + args +
                                     ".tmp' '" + args + "'\n");
    chmod(program.c_str(), 0755);

    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    setenv("PATH", (dir.Path().string() + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_EQ(FindMailProgram(), program);
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(FindMailProgram(), "");
    setenv("PATH", saved.c_str(), 1);

    const std::string show = dir.File("my show's; file.rsk");
    ASSERT_TRUE(EmailData(program, show));
    for (int wait = 0; wait < 100 && !std::filesystem::exists(args); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(CTempDir::ReadFile(args), "--attach\n" + show + "\n");
    EXPECT_FALSE(EmailData("", show));
}

}  // namespace

// Reading a file whole: every byte, in one string of the file's size, and a
// file over the limit refused whole.
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

// The limit itself is still allowed: 70000 bytes pass at a limit of 70000 and 70001 do not. The
// large file checks that reading goes on after the first block.
TEST(ReadWholeFile, GivesEveryByteUpToTheLimit) {
    CTempDir dir;
    const struct {
        const char* what;
        std::size_t size;
        std::uint64_t limit;
        bool reads;
    } cases[] = {
        {"empty", 0, 1000, true},
        {"one byte", 1, 1000, true},
        {"over many read blocks", 300000, 1000000, true},
        {"exactly the limit", 70000, 70000, true},
        {"one byte over the limit", 70001, 70000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string contents(c.size, '\0');
        // The pattern repeats every 53 bytes, so a block of a power-of-two size that is read twice
        // or misplaced changes the contents.
        for (std::size_t i = 0; i < c.size; ++i) contents[i] = static_cast<char>('A' + i * 7 % 53);
        const std::string path = dir.File("show.rsk");
        CTempDir::WriteFile(path, contents);
        // Old text in the result must be replaced, not added to; for the empty file it must be
        // gone.
        std::string bytes = "left from before";
        std::string reason;
        EXPECT_EQ(ReadWholeFile(path, bytes, reason, c.limit), c.reads) << reason;
        if (c.reads) {
            EXPECT_EQ(bytes, contents);
            EXPECT_EQ(bytes.size(), c.size);
        } else {
            EXPECT_NE(reason.find("more than this program reads"), std::string::npos) << reason;
        }
    }
}

TEST(ReadWholeFile, AMissingFileSaysWhy) {
    CTempDir dir;
    std::string bytes, reason;
    // Called without a limit, so the default applies.
    EXPECT_FALSE(ReadWholeFile(dir.File("none.rsk"), bytes, reason));
    EXPECT_FALSE(reason.empty());
}

}  // namespace

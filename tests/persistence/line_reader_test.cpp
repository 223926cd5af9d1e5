#include "persistence/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "persistence/line_check.h"
#include "persistence/read_limits.h"

namespace {

std::vector<std::string> ReadAll(CLineReader& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.ReadLine(line)) lines.emplace_back(line);
    EXPECT_TRUE(line.empty());
    return lines;
}

// The same bytes, read from memory and from a file.
std::vector<std::string> ReadBoth(const std::string& bytes) {
    CLineReader memory(bytes);
    std::vector<std::string> fromMemory = ReadAll(memory);
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    CLineReader blocks(file);
    std::vector<std::string> fromFile = ReadAll(blocks);
    std::fclose(file);
    EXPECT_EQ(fromMemory, fromFile);
    return fromMemory;
}

using CLines = std::vector<std::string>;

TEST(LineReader, LineEndsEmptyLinesAndComments) {
    struct Case {
        std::string bytes;
        CLines lines;
    };
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},  // a carriage return alone ends a line; the last needs no end
        {"\n\n\r\na\n\n\nb\n\n", {"a", "b"}},
        {"// note\na\n//\nb\n", {"a", "b"}},
        {" //a\n/x\n", {" //a", "/x"}},  // only "//" at the very start makes a comment
        {"", {}},
        {"\r\n\r\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadBoth(c.bytes), c.lines) << c.bytes;
}

TEST(LineReader, LongLinesReadWholeAcrossBlocks) {
    // Longer than any old line buffer, and longer than a read block.
    const std::string line5000 = "1|" + std::string(5000, 'x') + "|";
    const std::string line200k(200000, 'y');
    std::string bytes = line5000 + "\r\n" + line200k + "\nshort\n";
    // Put line ends right around the block size, where a line is split.
    for (int i = 0; i < 3; ++i) bytes += std::string(65535 - 1 + i, 'z') + "\n";
    CLines lines = ReadBoth(bytes);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], line5000);
    EXPECT_EQ(lines[1], line200k);
    EXPECT_EQ(lines[2], "short");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[3 + i], std::string(65535 - 1 + i, 'z'));
}

TEST(LineReader, ALineKeepsItsFirstMegabyteAndAFileItsLimit) {
    // One endless line (a device, a file of zeros) takes no more than the longest line kept.
    const std::string endless(kMaxLineBytes + 200000, 'y');
    CLines lines = ReadBoth(endless + "\nnext\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], endless.substr(0, kMaxLineBytes));
    EXPECT_EQ(lines[1], "next");

    // A file read no further than its limit ends there, inside a line or not.
    std::FILE* file = std::tmpfile();
    const std::string bytes = "first\nsecond\nthird\n";
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    CLineReader limited(file, 9);
    EXPECT_EQ(ReadAll(limited), (CLines{"first", "sec"}));
    std::fclose(file);
}

TEST(LineReader, FileCheckCoversCountedLinesOnly) {
    CLineReader in(std::string_view("abc\n// a comment\n\r\nde\n"));
    std::string_view line;
    in.StartFileCheck();
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_EQ(in.FileCheck(), 0x000190A3u);
    ASSERT_TRUE(in.ReadLine(line));
    EXPECT_EQ(line, "de");
    EXPECT_EQ(in.FileCheck(), FileCheckStep(FileCheckStep(0, "abc"), "de"));
    in.StartFileCheck();
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_EQ(in.FileCheck(), 0u);
}

}  // namespace

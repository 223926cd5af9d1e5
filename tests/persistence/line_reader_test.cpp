#include "persistence/line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "persistence/line_check.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler.h"

namespace {

std::vector<std::string> ReadAll(CLineReader& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.ReadLine(line)) lines.emplace_back(line);
    EXPECT_TRUE(line.empty());
    return lines;
}

std::FILE* FileOf(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// The same bytes, read from memory, from a file, and from a file with a
// second thread reading ahead.
std::vector<std::string> ReadBoth(const std::string& bytes) {
    CLineReader memory(bytes);
    std::vector<std::string> fromMemory = ReadAll(memory);
    std::FILE* file = FileOf(bytes);
    CLineReader blocks(file);
    std::vector<std::string> fromFile = ReadAll(blocks);
    std::rewind(file);
    std::vector<std::string> fromAhead;
    {
        CLineReader ahead(file);
        EXPECT_TRUE(ahead.ReadAheadOnThread());
        fromAhead = ReadAll(ahead);
    }
    std::fclose(file);
    EXPECT_EQ(fromMemory, fromFile);
    EXPECT_EQ(fromMemory, fromAhead);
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
    std::rewind(file);
    {
        CLineReader limitedAhead(file, 9);
        ASSERT_TRUE(limitedAhead.ReadAheadOnThread());
        EXPECT_EQ(ReadAll(limitedAhead), (CLines{"first", "sec"}));
    }
    std::fclose(file);
}

// Everything a caller can see of a line: its text and both checks, with
// the scrambler switched and the file check started afresh at set lines,
// as the master file's sections do.
struct CSeen {
    std::string line;
    unsigned recordCheck;
    std::uint32_t fileCheck;
    bool operator==(const CSeen&) const = default;
};

std::vector<CSeen> ReadSwitching(CLineReader& in, CLineScrambler& scrambler, bool ahead) {
    in.SetScrambler(&scrambler);
    in.SetUpScrambler(true);
    if (ahead) {
        EXPECT_TRUE(in.ReadAheadOnThread());
    }
    std::vector<CSeen> seen;
    std::string_view line;
    for (int i = 0;; ++i) {
        if (i % 997 == 500) in.StartFileCheck();
        if (i % 1500 == 1499) in.ScramblerOff();
        if (i % 1500 == 3) in.SetUpScrambler(true);
        if (!in.ReadLine(line)) break;
        seen.push_back({std::string(line), in.RecordCheck(), in.FileCheck()});
    }
    // At the end it stays at the end, whatever is set.
    in.StartFileCheck();
    EXPECT_FALSE(in.ReadLine(line));
    in.SetScrambler(nullptr);
    EXPECT_FALSE(in.ReadLine(line));
    return seen;
}

TEST(LineReader, ReadingAheadOnAThreadSeesWhatOneThreadSees) {
    // Many chunks' worth, with comments, empty lines, both line ends, a
    // line longer than a read block and one just below a chunk.
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes += std::to_string(i) + "|Person " + std::to_string(i * 7) + "|Street|" + std::to_string(i % 256) + "|";
        bytes += i % 3 == 0 ? "\r\n" : "\n";
        if (i % 101 == 0) bytes += "// a comment\n\n";
        if (i == 7000) bytes += std::string(100000, 'q') + "\n";
        if (i == 12000) bytes += std::string((1 << 18) - 1, 'r') + "\r";
    }
    std::FILE* file = FileOf(bytes);
    std::vector<CSeen> expected, seen;
    {
        CLineScrambler alone("A key for the test", 43);
        CLineReader one(file);
        expected = ReadSwitching(one, alone, false);
    }
    ASSERT_GT(expected.size(), 20000u);
    std::rewind(file);
    {
        CLineScrambler beside("A key for the test", 43);
        CLineReader two(file);
        seen = ReadSwitching(two, beside, true);
    }
    std::fclose(file);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        ASSERT_TRUE(seen[i] == expected[i])
            << "line " << i << ": " << seen[i].line.substr(0, 40) << " against " << expected[i].line.substr(0, 40);
    }

    // Only a reader of a file, before its first line, reads ahead.
    CLineReader memory(std::string_view("a\n"));
    EXPECT_FALSE(memory.ReadAheadOnThread());
}

// A caller that took lines past the one it wanted goes back to it: the next
// line, read plain as a trailer is, and the file check are those of a
// reader that stopped there, at the start of the file, in a chunk's middle
// and at its end.
TEST(LineReader, GoingBackToAMarkReadsOnAsIfStoppedThere) {
    CLines lines;
    for (int i = 0; i < 30000; ++i) lines.push_back("line " + std::to_string(i) + "|some text|");
    std::string bytes;
    {
        CLineScrambler scrambler("A key for the test", 43);
        scrambler.SetUp(true);
        for (std::string line : lines) {
            scrambler.Apply(line);
            bytes += line + "\n";
        }
    }
    std::FILE* file = FileOf(bytes);
    for (std::size_t stop : {std::size_t{0}, std::size_t{1}, std::size_t{5000}, std::size_t{29998}}) {
        SCOPED_TRACE(stop);
        // The one-thread reader: stop lines in, then the next line plain.
        std::rewind(file);
        CLineScrambler alone("A key for the test", 43);
        CLineReader one(file);
        one.SetScrambler(&alone);
        one.SetUpScrambler(true);
        std::string_view line;
        for (std::size_t i = 0; i < stop; ++i) ASSERT_TRUE(one.ReadLine(line));
        const std::uint32_t check = one.FileCheck();
        one.SetUpScrambler(false);
        ASSERT_TRUE(one.ReadLine(line));
        const std::string plainNext(line);

        std::rewind(file);
        CLineScrambler beside("A key for the test", 43);
        CLineReader ahead(file);
        ASSERT_TRUE(ahead.ReadAheadOnThread());
        ahead.SetScrambler(&beside);
        ahead.SetUpScrambler(true);
        CLineReader::CMark mark = ahead.Mark();
        for (std::size_t i = 0; i < stop; ++i) {
            ASSERT_TRUE(ahead.ReadLine(line));
            mark = ahead.Mark();
        }
        ASSERT_TRUE(ahead.ReadsAhead());
        for (int i = 0; i < 700 && ahead.ReadLine(line); ++i) {
        }
        ahead.RewindForReset(mark);
        EXPECT_EQ(ahead.FileCheck(), check);
        ahead.SetUpScrambler(false);
        ASSERT_TRUE(ahead.ReadLine(line));
        EXPECT_EQ(line, plainNext);
    }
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

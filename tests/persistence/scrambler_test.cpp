#include "persistence/scrambler.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "persistence/line_check.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"

namespace {
const std::string kKeyText = "Every cat in its class, every class in its ring. 7";

// Scrambles the lines one after another from one set-up, as a section is
// written, each followed by a line feed.
std::string ScrambleLines(CLineScrambler& scrambler, const std::vector<std::string>& lines) {
    scrambler.SetUp(true);
    std::string out;
    for (std::string line : lines) {
        scrambler.Apply(line);
        out += line + "\n";
    }
    return out;
}

std::vector<std::string> ReadAll(CLineReader& reader) {
    std::vector<std::string> lines;
    std::string_view line;
    while (reader.ReadLine(line)) lines.emplace_back(line);
    return lines;
}

// Hand-worked walks of short keys: where the key ends, where a key byte
// turns zero, and how each used key byte grows by the addend.
struct CWalkCase {
    const char* what;
    std::string keyText;
    std::uint8_t addend;
    std::vector<std::string> plain;
    std::vector<std::string> scrambled;
};

TEST(LineScramblerTest, WalksTheKeyAndRestartsAtItsZeroByte) {
    const CWalkCase cases[] = {
        // Key 'B','C': masks 2, 3, then back to the start where 'B' has become
        // 'C' (mask 3), then 'C' has become 'D' (4), and so on.
        {"restart at the key's end", "AB", 1, {"aaaaa"}, {"cbbee"}},
        // The position runs on from one line to the next.
        {"position carries over lines", "AB", 1, {"aa", "aaa"}, {"cb", "bee"}},
        // A zero byte inside the text ends the key: 'B' is never used.
        {"zero byte inside the text",
         std::string("A\xFF"
                     "B",
                     3),
         1,
         {"aaa"},
         {"cbe"}},
        // A key byte that grows to zero ends the key there: 255 + 1 wraps to
        // 0, so the walk restarts at once and that first byte grows to 1, 2.
        {"key byte grows to zero", "\xFE", 1, {"aaaa"}, {"~a`c"}},
        // An empty key (or one whose first byte is zero) starts with mask 0,
        // then its first byte grows by the addend each time round.
        {"empty key", "", 1, {"aaaa"}, {"a`cb"}},
    };
    for (const CWalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        CLineScrambler scrambler(c.keyText, c.addend);
        scrambler.SetUp(true);
        for (std::size_t i = 0; i < c.plain.size(); ++i) {
            std::string line = c.plain[i];
            scrambler.Apply(line);
            EXPECT_EQ(line, c.scrambled[i]);
        }
    }
}

TEST(LineScramblerTest, SetUpStartsAfreshAndOffLeavesLinesAlone) {
    CLineScrambler scrambler(kKeyText, 0x2B);
    const std::vector<std::string> lines = {
        "12|Smith, Mary|12 Oak Lane|Springfield|IL|62701|217|555-0100|6|mary@example.org|03-04-05|0|5A",
        "0",
        std::string(300, 'x'),
        "\x7f\x80\xff printable stays printable",
    };
    const std::string once = ScrambleLines(scrambler, lines);
    const std::string twice = ScrambleLines(scrambler, lines);
    EXPECT_EQ(once, twice) << "set-up(on) must rebuild the key, not go on with the changed one";

    // Unscrambling is the same step from a fresh set-up.
    scrambler.SetUp(true);
    std::size_t start = 0;
    for (const std::string& plain : lines) {
        const std::size_t end = once.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        std::string line = once.substr(start, end - start);
        EXPECT_NE(line, plain);
        for (char c : line) EXPECT_FALSE(c == '\n' || c == '\r');
        scrambler.Apply(line);
        EXPECT_EQ(line, plain);
        start = end + 1;
    }
    EXPECT_EQ(start, once.size());

    scrambler.SetUp(false);
    EXPECT_FALSE(scrambler.IsOn());
    EXPECT_EQ(scrambler.Position(), -1);
    std::string line = "left alone";
    scrambler.Apply(line);
    EXPECT_EQ(line, "left alone");
}

TEST(LineScramblerTest, WriterAndReaderRoundTripWithPlainFileCheck) {
    CLineScrambler writing(kKeyText, 0x2B);
    std::string bytes;
    CLineWriter writer(bytes);
    writer.SetScrambler(&writing);
    writing.SetUp(true);
    writer.StartFileCheck();
    writer.WriteRecord("1|Lee, Ann| |");
    writer.WriteRecord("-3|Jones, Bob|9 Elm St|");
    writer.WriteClosingLine("0");
    writing.SetUp(false);
    writer.WriteTrailer("#$00000000");

    std::string plainBytes;
    CLineWriter plain(plainBytes);
    plain.StartFileCheck();
    plain.WriteRecord("1|Lee, Ann| |");
    plain.WriteRecord("-3|Jones, Bob|9 Elm St|");
    plain.WriteClosingLine("0");
    EXPECT_EQ(writer.FileCheck(), plain.FileCheck());
    EXPECT_NE(bytes.substr(0, 10), plainBytes.substr(0, 10));

    CLineScrambler reading(kKeyText, 0x2B);
    CLineReader reader(bytes);
    reader.SetScrambler(&reading);
    reading.SetUp(true);
    reader.StartFileCheck();
    CLineReader plainReader(plainBytes);
    const std::vector<std::string> expected = ReadAll(plainReader);
    ASSERT_EQ(expected.size(), 3u);
    std::string_view line;
    for (const std::string& want : expected) {
        ASSERT_TRUE(reader.ReadLine(line));
        EXPECT_EQ(line, want);
    }
    EXPECT_EQ(reader.FileCheck(), plain.FileCheck());
    reader.ScramblerOff();
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "#$00000000");

    // Another key reads nothing but damaged lines.
    CLineScrambler other("Another text entirely, of the same fifty letters..", 0x2B);
    CLineReader wrong(bytes);
    wrong.SetScrambler(&other);
    other.SetUp(true);
    ASSERT_TRUE(wrong.ReadLine(line));
    EXPECT_NE(line.substr(0, 2), "1|");
}

TEST(LineScramblerTest, CommentLinesMustBeScrambledAndStillMoveTheKey) {
    CLineScrambler scrambler(kKeyText, 0x2B);
    // A scrambled comment between two lines: skipped after unscrambling, and
    // its bytes move the key, so the last line reads only because the
    // reader unscrambled the comment too.
    const std::string withComment = ScrambleLines(scrambler, {"first|", "// a note from the clerk", "second|"});
    CLineReader reader(withComment);
    reader.SetScrambler(&scrambler);
    scrambler.SetUp(true);
    reader.StartFileCheck();
    EXPECT_EQ(ReadAll(reader), (std::vector<std::string>{"first|", "second|"}));
    EXPECT_EQ(reader.FileCheck(), FileCheckStep(FileCheckStep(0, "first|"), "second|"));

    // A plain comment in a scrambled file is not recognised: it is
    // unscrambled like any line, and the lines after it no longer read.
    scrambler.SetUp(true);
    std::string first = "first|";
    std::string second = "second|";
    scrambler.Apply(first);
    scrambler.Apply(second);
    const std::string plainComment = first + "\n// a note\n" + second + "\n";
    CLineReader plainReader(plainComment);
    plainReader.SetScrambler(&scrambler);
    scrambler.SetUp(true);
    const std::vector<std::string> read = ReadAll(plainReader);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], "first|");
    EXPECT_NE(read[1].substr(0, 2), "//");
    EXPECT_NE(read[2], "second|");
}
}  // namespace

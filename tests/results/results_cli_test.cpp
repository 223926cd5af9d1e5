// A ring's results keyed from its judge's book through the real program:
// showrite-cli results on the demo show after the freeze, the journal and
// the results file read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/format.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

struct CBox {
    std::string key;
    std::string award;
    int number = 0;
    std::vector<int> contenders;
};

std::vector<std::string> Fields(const std::string& line, char separator = '|') {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    if (!line.empty() && line.back() == separator) fields.push_back("");
    return fields;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line check, computed here on its own: the running value rotated
// right by one bit within 8 bits, each byte added.
unsigned Check(const std::string& text) {
    unsigned value = 0;
    for (unsigned char c : text) value = (((value >> 1) | (value << 7)) & 0xFF) + c, value &= 0xFF;
    return value;
}

// The section's file check, computed here on its own: per byte, the value
// times 32, plus its top five bits with the sign copied, plus the byte as
// a signed number.
void FileCheck(std::uint32_t& check, const std::string& line) {
    for (unsigned char c : line) {
        const std::uint32_t high = static_cast<std::uint32_t>(static_cast<std::int32_t>(check) >> 27);
        check = check * 32u + high + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    }
}

class ResultsCliTest : public testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), Show(), reason))
            << reason;
    }

    std::string Show() const { return m_dir.File("demo.rsk"); }
    std::string Journal() const { return m_dir.File("demo.day"); }

    CCliRun Cli(std::vector<std::string> args) {
        std::vector<std::string> all = {"-C", m_dir.Path().string()};
        all.insert(all.end(), args.begin(), args.end());
        return RunShowriteCli(all);
    }
    CCliRun Results(int ring, std::vector<std::string> args) {
        std::vector<std::string> all = {"results", Show(), "--ring", std::to_string(ring)};
        all.insert(all.end(), args.begin(), args.end());
        return Cli(all);
    }
    void Freeze() {
        const CCliRun run = Cli({"day", Show(), "freeze"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    std::vector<CBox> Boxes(int ring) {
        const CCliRun run = Results(ring, {"--list"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ParseBoxes(run.out);
    }

    static std::vector<CBox> ParseBoxes(const std::string& out) {
        const CCliRun run{0, out, {}};
        std::vector<CBox> boxes;
        for (const std::string& line : Lines(run.out)) {
            if (!line.starts_with("box=")) continue;
            const std::vector<std::string> fields = Fields(line.substr(4));
            EXPECT_EQ(fields.size(), 4u) << line;
            if (fields.size() != 4) continue;
            CBox box{fields[0], fields[1], fields[2].empty() ? 0 : std::stoi(fields[2]), {}};
            std::istringstream numbers(fields[3]);
            for (int n; numbers >> n;) box.contenders.push_back(n);
            boxes.push_back(box);
        }
        return boxes;
    }

    // The effective class of each catalog number, as `order` prints it.
    std::map<int, int> Classes() {
        const CCliRun run = Cli({"order", Show()});
        std::map<int, int> classes;
        for (const std::string& line : Lines(run.out)) {
            const std::vector<std::string> fields = Fields(line);
            if (fields.size() == 7) classes[std::stoi(fields[0])] = std::stoi(fields[6]);
        }
        return classes;
    }

    // A ring judged as a careful clerk keys it from the book: in each group
    // the contenders in book order; Best of Color the first class's 1st;
    // Best of Breed its first Best of Color; Best CH or PR the first
    // champion or premier.
    std::vector<std::string> BookKeyedInOrder(int ring) {
        const std::map<int, int> classes = Classes();
        std::vector<std::string> sets;
        for (const CBox& box : Boxes(ring)) {
            const std::string& key = box.key;
            const std::string last = key.substr(key.rfind('.') + 1);
            int number = 0;
            if (last == "bch" || last == "bpr") {
                for (int n : box.contenders)
                    if (classes.at(n) == (last == "bch" ? 7 : 10)) {
                        number = n;
                        break;
                    }
                if (number == 0) continue;  // no champion present: the box stays empty
            } else if (last == "hs" || last == "boc" || last == "bob") {
                number = box.contenders.at(0);
            } else if (last == "2boc" || last == "2bob") {
                number = box.contenders.at(1);
            } else {
                const std::size_t place = std::stoul(last);
                number = box.contenders.at(place - 1);
            }
            sets.push_back("--set");
            sets.push_back(key + "=" + std::to_string(number));
        }
        return sets;
    }

    CTempDir m_dir;
};

TEST_F(ResultsCliTest, AnAllbreedAndASpecialtyRingKeyedFromTheirBooksGiveNoMessageAndReachTheFile) {
    Freeze();
    std::map<std::string, int> keyed;
    for (int ring : {1, 5}) {
        SCOPED_TRACE(ring);
        const std::vector<std::string> sets = BookKeyedInOrder(ring);
        ASSERT_GT(sets.size(), 40u);
        std::vector<std::string> args = sets;
        args.push_back("--check");
        const CCliRun run = Results(ring, args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("warning="), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("error="), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("problems=0\n"), std::string::npos) << run.out;
        for (std::size_t i = 1; i < sets.size(); i += 2) {
            const std::size_t equals = sets[i].find('=');
            keyed[std::to_string(ring) + " " + sets[i].substr(0, equals)] = std::stoi(sets[i].substr(equals + 1));
            EXPECT_NE(run.out.find("set=" + sets[i] + "\n"), std::string::npos) << sets[i];
        }
        // The book now shows every number where it was keyed.
        for (const CBox& box : Boxes(ring)) {
            auto it = keyed.find(std::to_string(ring) + " " + box.key);
            EXPECT_EQ(box.number, it == keyed.end() ? 0 : it->second) << box.key;
        }
    }
    // The specialty ring's finals are its halves'.
    EXPECT_TRUE(keyed.count("5 final.lhch.1") && keyed.count("5 final.shch.1"));
    EXPECT_TRUE(keyed.count("1 final.ch.1") && !keyed.count("1 final.lhch.1"));

    const CCliRun exported = Cli({"results", Show(), "--export", m_dir.File("out")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_NE(exported.out.find("results=" + std::to_string(keyed.size()) + "\n"), std::string::npos);

    // An independent reading of results.txt: each record's fields and line
    // check, the file check of the section, every result once.
    const std::vector<std::string> lines = Lines(CTempDir::ReadFile(m_dir.File("out/results.txt")));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(lines[0].starts_with("// Showrite results: "));
    std::uint32_t fileCheck = 0;
    std::map<std::string, int> read;
    std::size_t at = 1;
    for (; at < lines.size() && lines[at] != "-1"; ++at) {
        const std::string& line = lines[at];
        FileCheck(fileCheck, line);
        const std::size_t bar = line.rfind('|');
        ASSERT_NE(bar, std::string::npos) << line;
        EXPECT_EQ(std::stoul(line.substr(bar + 1), nullptr, 16), Check(line.substr(0, bar + 1))) << line;
        const std::vector<std::string> fields = Fields(line.substr(0, bar));
        if (at == 1) {
            ASSERT_EQ(fields.size(), 6u) << line;
            EXPECT_EQ(fields[0], "S");
            EXPECT_EQ(std::stoul(fields[5]), keyed.size());
            EXPECT_GT(std::stoi(fields[3]), 1);  // the journal's last event
            continue;
        }
        ASSERT_EQ(fields.size(), 8u) << line;
        EXPECT_EQ(fields[0], "R");
        EXPECT_TRUE(std::regex_match(fields[5], std::regex("[0-9]{4}[MTS]?-[0-9]{6}"))) << line;
        const bool titled = fields[2].ends_with(".bch") || fields[2].ends_with(".bpr");
        EXPECT_EQ(fields[7] != " ", titled) << line;
        EXPECT_TRUE(read.emplace(fields[1] + " " + fields[2], std::stoi(fields[4])).second) << line;
    }
    ASSERT_LT(at + 1, lines.size());
    FileCheck(fileCheck, lines[at]);
    EXPECT_EQ(
        lines[at + 1].substr(0, 10), std::string("#$") + [&] {
            char hex[9];
            std::snprintf(hex, sizeof hex, "%8.8X", static_cast<unsigned>(fileCheck));
            return std::string(hex);
        }());
    EXPECT_EQ(read, keyed);

    // The spreadsheet copy holds the same results, one row each.
    const std::vector<std::string> rows = Lines(CTempDir::ReadFile(m_dir.File("out/results.csv")));
    EXPECT_EQ(rows.size(), keyed.size() + 1);

    // The association export writes them beside its own files.
    std::filesystem::create_directory(m_dir.File("association"));
    const CCliRun association = Cli({"export", Show(), m_dir.File("association")});
    ASSERT_EQ(association.exitCode, 0) << association.err;
    EXPECT_NE(association.out.find("results=" + std::to_string(keyed.size()) + "\n"), std::string::npos)
        << association.out;
    const std::vector<std::string> again = Lines(CTempDir::ReadFile(m_dir.File("association/results.txt")));
    ASSERT_EQ(again.size(), lines.size());
    // The same lines, but for the trailer's time of writing.
    EXPECT_EQ(std::vector<std::string>(again.begin(), again.end() - 1),
              std::vector<std::string>(lines.begin(), lines.end() - 1));
    EXPECT_TRUE(std::filesystem::exists(m_dir.File("association/OSR.txt")));
}

// A show copy with its trailer's time of writing taken out: two copies
// written a moment apart may differ in it and in nothing else.
std::string WithoutWritingTime(const std::string& text) {
    const std::size_t trailer = text.rfind("\n#$");
    const std::size_t time = trailer == std::string::npos ? trailer : text.find(" | ", trailer);
    if (time == std::string::npos) return text;
    const std::size_t end = text.find('\n', time);
    return text.substr(0, time) + (end == std::string::npos ? std::string() : text.substr(end));
}

// The ring cells of a catalog line: the words after its text, in ring
// order, each without its blank's underscores.
std::vector<std::string> RingCells(const std::string& line, const std::string& text) {
    std::istringstream words(line.substr(line.find(text) + text.size()));
    std::vector<std::string> cells;
    for (std::string word; words >> word;) {
        while (!word.empty() && word.back() == '_') word.pop_back();
        cells.push_back(word);
    }
    return cells;
}

TEST_F(ResultsCliTest, TheMarkedCatalogCarriesEveryAwardOnItsLineAndEveryFinalsPlacing) {
    Freeze();
    std::vector<std::string> sets = BookKeyedInOrder(1);
    const std::vector<std::string> specialty = BookKeyedInOrder(5);
    sets.insert(sets.end(), specialty.begin(), specialty.end());
    std::vector<std::string> one(sets.begin(), sets.begin() + static_cast<long>(BookKeyedInOrder(1).size()));
    std::vector<std::string> five(sets.begin() + static_cast<long>(one.size()), sets.end());
    ASSERT_EQ(Results(1, one).exitCode, 0);
    ASSERT_EQ(Results(5, five).exitCode, 0);
    std::map<std::string, std::string> labels;  // "ring key" -> award
    for (int ring : {1, 5})
        for (const CBox& box : Boxes(ring)) labels[std::to_string(ring) + " " + box.key] = box.award;

    const CCliRun text = Cli({"report", "catalog-marked", Show(), "--text", m_dir.File("marked.txt")});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = Lines(CTempDir::ReadFile(m_dir.File("marked.txt")));
    // Every Best, 2nd Best and Best CH or PR keyed stands in its ring's
    // column of that award's line, and no award line holds any other.
    std::multiset<std::string> expected, printed;
    for (std::size_t i = 1; i < sets.size(); i += 2) {
        const std::string& set = sets[i];
        const std::string key = set.substr(0, set.find('='));
        const std::string last = key.substr(key.rfind('.') + 1);
        if (last != "bob" && last != "2bob" && last != "bch" && last != "bpr") continue;
        const int ring = i < one.size() ? 1 : 5;
        const std::string award = labels.at(std::to_string(ring) + " " + key);
        expected.insert(std::to_string(ring) + "|" + award.substr(award.find(", ") + 2) + "|" +
                        set.substr(set.find('=') + 1));
    }
    for (const std::string& line : lines) {
        const std::size_t best = line.find("Best ");
        if (best == std::string::npos || line.find("____") == std::string::npos) continue;
        if (line.find("Household") != std::string::npos) continue;
        std::size_t start = line.find("2nd Best ");
        if (start == std::string::npos) start = best;
        // The award's text runs to the ring columns at 42.
        std::string award = line.substr(start, 42 - start);
        while (!award.empty() && award.back() == ' ') award.pop_back();
        const std::vector<std::string> cells = RingCells(line, award);
        ASSERT_EQ(cells.size(), 6u) << line;
        for (int ring = 1; ring <= 6; ++ring)
            if (!cells[static_cast<std::size_t>(ring - 1)].empty())
                printed.insert(std::to_string(ring) + "|" + award + "|" + cells[static_cast<std::size_t>(ring - 1)]);
    }
    EXPECT_EQ(printed, expected);

    // Each entry's cell of ring 1 starts with its class place there.
    std::map<int, std::string> firsts;
    for (std::size_t i = 1; i < one.size(); i += 2)
        if (one[i].find(".1=") != std::string::npos && !one[i].starts_with("final"))
            firsts[std::stoi(one[i].substr(one[i].find('=') + 1))] = "1";
    int placed = 0;
    for (const std::string& line : lines) {
        for (const auto& [number, place] : firsts) {
            const std::string tag = Format(" %3d  ", number);
            if (line.find(tag) == std::string::npos || line.find("____") == std::string::npos) continue;
            const std::vector<std::string> cells = RingCells(line, tag);
            ASSERT_FALSE(cells.empty()) << line;
            EXPECT_EQ(cells[0].substr(0, 1), place) << line;
            ++placed;
        }
    }
    EXPECT_EQ(placed, static_cast<int>(firsts.size()));

    // The household pet block's highest scoring pet: each ring's in its
    // column; the catalog without results keeps the one blank.
    std::map<int, std::string> highest;
    for (std::size_t i = 1; i < sets.size(); i += 2)
        if (sets[i].starts_with("final.hhp.hs="))
            highest[i < one.size() ? 1 : 5] = sets[i].substr(sets[i].find('=') + 1);
    ASSERT_EQ(highest.size(), 2u);
    int highestLines = 0;
    for (const std::string& line : lines) {
        if (line.find("Highest Scoring Household Pet") == std::string::npos || line.find("____") == std::string::npos)
            continue;
        ++highestLines;
        const std::vector<std::string> cells = RingCells(line, "Highest Scoring Household Pet");
        ASSERT_EQ(cells.size(), 6u) << line;
        for (int ring = 1; ring <= 6; ++ring)
            EXPECT_EQ(cells[static_cast<std::size_t>(ring - 1)], highest.count(ring) ? highest[ring] : "") << line;
    }
    EXPECT_EQ(highestLines, 1);
    const CCliRun plain = Cli({"report", "catalog-full", Show(), "--text", m_dir.File("plain.txt")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(CTempDir::ReadFile(m_dir.File("plain.txt")).find("Highest Scoring Household Pet:  ____\n"),
              std::string::npos);

    // The finals after the last breed, read back from the PDF.
    const CCliRun pdf = Cli({"report", "catalog-marked", Show(), "--pdf", m_dir.File("marked.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    const std::string pdfText = PdfText(m_dir.File("marked.pdf"));
    const std::vector<std::string> words = WordLines(pdfText);
    for (const char* final : {"RING 1 CHAMPIONSHIP FINALS", "RING 1 KITTEN FINALS",
                              "RING 5 LONGHAIR CHAMPIONSHIP FINALS", "RING 5 SHORTHAIR KITTEN FINALS"})
        EXPECT_NE(std::find(words.begin(), words.end(), final), words.end()) << final;
    for (std::size_t i = 1; i < sets.size(); i += 2) {
        if (!sets[i].starts_with("final.ch.") || i >= one.size()) continue;
        const std::string place = sets[i].substr(9, sets[i].find('=') - 9);
        const std::string number = sets[i].substr(sets[i].find('=') + 1);
        const std::string name = place == "1" ? "Best" : place == "2" ? "2nd" : place == "3" ? "3rd" : place + "th";
        bool found = false;
        for (const std::string& line : words) {
            const std::string padded = " " + line + " ";
            if (padded.find(" " + name + " " + number + " ") != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << sets[i];
    }
}

// The show summary gains its results page only once finals are keyed:
// before, the summary is the one of the show before the freeze, line for
// line; after, each ring's finals follow it, every placing keyed.
TEST_F(ResultsCliTest, TheSummaryGivesEachRingsFinalsOnAResultsPageOnceTheyAreKeyed) {
    const auto summary = [&](const std::string& name) {
        const CCliRun run = Cli({"report", "summary", Show(), "--text", m_dir.File(name)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return CTempDir::ReadFile(m_dir.File(name));
    };
    const std::string before = summary("before.txt");
    ASSERT_NE(before.find("Show Totals"), std::string::npos);
    Freeze();
    EXPECT_EQ(summary("frozen.txt"), before);

    std::vector<std::string> finals;
    for (int ring : {1, 5}) {
        const std::vector<std::string> sets = BookKeyedInOrder(ring);
        ASSERT_EQ(Results(ring, sets).exitCode, 0);
        for (std::size_t i = 1; i < sets.size(); i += 2)
            if (sets[i].starts_with("final.")) finals.push_back(std::to_string(ring) + " " + sets[i]);
    }
    const std::string after = summary("after.txt");
    // The counts as before, the page of the finals after them, and the
    // text copy's page closed once, at its end.
    const std::size_t close = before.find("</pre>");
    ASSERT_NE(close, std::string::npos);
    EXPECT_EQ(after.substr(0, close), before.substr(0, close));
    EXPECT_TRUE(after.ends_with(before.substr(close))) << after;
    EXPECT_EQ(after.find("</pre>"), after.rfind("</pre>"));
    for (const char* title : {"Show Results", "RING 1  CHAMPIONSHIP FINALS", "RING 1  KITTEN FINALS",
                              "RING 5  LONGHAIR CHAMPIONSHIP FINALS", "RING 5  SHORTHAIR KITTEN FINALS"})
        EXPECT_NE(after.find(title), std::string::npos) << title;
    // Each final's placings on the lines after its title, in place order.
    const std::vector<std::string> lines = Lines(after);
    for (const std::string& final : finals) {
        SCOPED_TRACE(final);
        const std::string ring = final.substr(0, final.find(' '));
        const std::string key = final.substr(final.find(' ') + 1);
        const std::string place = key.substr(key.rfind('.') + 1, key.find('=') - key.rfind('.') - 1);
        const std::string number = key.substr(key.find('=') + 1);
        if (place == "hs") continue;
        const std::string name = place == "1" ? "Best" : place == "2" ? "2nd" : place == "3" ? "3rd" : place + "th";
        bool found = false;
        std::string within;
        for (const std::string& line : lines) {
            if (line.find("RING ") != std::string::npos) within = line.substr(line.find("RING ") + 5, ring.size() + 1);
            std::istringstream words(line);
            std::vector<std::string> tokens;
            for (std::string word; words >> word;) tokens.push_back(word);
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
                if (within == ring + " " && tokens[i] == name && tokens[i + 1] == number) found = true;
        }
        EXPECT_TRUE(found);
    }

    // The printed page too, read back from the PDF.
    const CCliRun pdf = Cli({"report", "summary", Show(), "--pdf", m_dir.File("summary.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
    const std::vector<std::string> words = WordLines(PdfText(m_dir.File("summary.pdf")));
    EXPECT_NE(std::find(words.begin(), words.end(), "RING 5 LONGHAIR CHAMPIONSHIP FINALS"), words.end());

    // The Reports menu's Summary prints the same page, in a script as in
    // the window.
    const std::string script = m_dir.File("summary.keys");
    CTempDir::WriteFile(script, "{menu Reports/Summary}");
    const CCliRun keyed = Cli({"keys", Show(), script, "--pdf", m_dir.File("menu.pdf")});
    ASSERT_EQ(keyed.exitCode, 0) << keyed.err;
    EXPECT_EQ(WordLines(PdfText(m_dir.File("menu.pdf"))), words);
}

// The clerk at the Ring Results dialog, as a keystroke script: the
// numbers typed box after box with Enter, a wrong number told and typed
// again, a warning answered no and then yes.
TEST_F(ResultsCliTest, TheRingResultsDialogTakesTheBookBoxByBoxWithEnter) {
    // Before the freeze the ring has no boxes to key.
    EXPECT_EQ(Results(5, {"--list"}).exitCode, 1);
    Freeze();
    const std::vector<CBox> book = Boxes(5);
    ASSERT_GE(book.size(), 4u);
    std::string script = "{into Ring: 5}";
    // The first box: a number of no entry is told, and the box waits.
    script += "{into Catalog Number: 999}{button Enter}";
    for (std::size_t i = 0; i < 3; ++i)
        script += "{into Catalog Number: " + std::to_string(book[i].contenders.at(0)) + "}{button Enter}";
    script += "{button Close}{menu Show Day/Ring Results...}";
    const std::string path = m_dir.File("script.txt");
    CTempDir::WriteFile(path, script);
    const CCliRun run = Cli({"keys", Show(), path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("status=Ring 5: " + std::to_string(book.size()) + " boxes in its judge's book."),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        run.out.find("message=Ring 5, " + book[0].award + ": no entry of ring 5's classes has catalog number 999."),
        std::string::npos)
        << run.out;
    const std::vector<CBox> after = Boxes(5);
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].number, i < 3 ? book[i].contenders.at(0) : 0) << after[i].key;

    // A final's Best to a kitten that won nothing in the ring: asked; the
    // clerk says no and the box stays empty, then yes and it is kept.
    std::size_t final = 0;
    while (final < after.size() && after[final].key != "final.lhk.1") ++final;
    ASSERT_LT(final, after.size());
    int loser = 0;
    for (int number : after[final].contenders)
        if (number != book[0].contenders.at(0)) loser = number;
    ASSERT_NE(loser, 0);
    std::string asked = "{into Ring: 5}";
    for (std::size_t i = 0; i < final; ++i) asked += "{button Next}";
    const std::string typed = "{into Catalog Number: " + std::to_string(loser) + "}{button Enter}";
    asked += typed + typed + "{button Close}{no}{yes}{menu Show Day/Ring Results...}";
    CTempDir::WriteFile(path, asked);
    const CCliRun kept = Cli({"keys", Show(), path});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.out.find("won nothing in ring 5 before the final.\nKeep the result?"), std::string::npos)
        << kept.out;
    EXPECT_NE(kept.out.find("status=The result was not kept"), std::string::npos) << kept.out;
    for (const CBox& box : Boxes(5))
        if (box.key == "final.lhk.1") {
            EXPECT_EQ(box.number, loser);
        }
    const std::string journal = CTempDir::ReadFile(Journal());
    EXPECT_NE(journal.find("|5 final.lhk.1|kept final-won-nothing"), std::string::npos) << journal;
}

// "Save O.S.R. disk" on the File menu, as a keystroke script: the
// question answered, the folder chosen, and the two files the same as the
// command-line export's; once the numbers are frozen the results follow
// into the chosen folder, and a results file that cannot be written is told.
TEST_F(ResultsCliTest, SaveOsrDiskOnTheFileMenuWritesTheAssociationFilesAndOnceFrozenTheResults) {
    const std::string script = m_dir.File("script.txt");
    const auto saveDisk = [&](const std::string& answers) {
        CTempDir::WriteFile(script, answers + "{menu File/Save O.S.R. disk}");
        return Cli({"keys", Show(), script});
    };
    const auto exportTo = [&](const std::string& folder) {
        std::filesystem::create_directory(m_dir.File(folder));
        const CCliRun run = Cli({"export", Show(), m_dir.File(folder)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
    };
    std::filesystem::create_directory(m_dir.File("disk"));
    exportTo("cli");
    ASSERT_TRUE(CTempDir::ReadFile(m_dir.File("cli/OSR.txt")).ends_with("\r\n"));

    struct CRun {
        const char* what;
        std::string answers;
        bool osrWritten;
    } runs[] = {
        {"OK and a folder", "{ok}{file disk}", true},
        {"Cancel at the question", "{cancel}", false},
        {"no folder chosen", "{ok}", false},
    };
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.what);
        std::filesystem::remove(m_dir.File("disk/OSR.txt"));
        std::filesystem::remove(m_dir.File("showrite.txt"));
        const CCliRun keyed = saveDisk(run.answers);
        ASSERT_EQ(keyed.exitCode, 0) << keyed.err;
        EXPECT_NE(keyed.out.find("message=Preparing to write data files, insert formatted disk into drive A:"),
                  std::string::npos)
            << keyed.out;
        // The copy goes into the work folder whatever the answer.
        EXPECT_EQ(WithoutWritingTime(CTempDir::ReadFile(m_dir.File("showrite.txt"))),
                  WithoutWritingTime(CTempDir::ReadFile(m_dir.File("cli/showrite.txt"))));
        EXPECT_EQ(std::filesystem::exists(m_dir.File("disk/OSR.txt")), run.osrWritten);
        if (run.osrWritten) {
            EXPECT_EQ(CTempDir::ReadFile(m_dir.File("disk/OSR.txt")), CTempDir::ReadFile(m_dir.File("cli/OSR.txt")));
        }
        // Before the freeze there are no results to send.
        EXPECT_FALSE(std::filesystem::exists(m_dir.File("disk/results.txt")));
        EXPECT_EQ(keyed.out.find("results written"), std::string::npos) << keyed.out;
    }

    Freeze();
    const std::vector<std::string> sets = BookKeyedInOrder(1);
    ASSERT_EQ(Results(1, sets).exitCode, 0);
    const std::size_t results = sets.size() / 2;
    exportTo("frozen");
    const CCliRun frozen = saveDisk("{ok}{file disk}");
    ASSERT_EQ(frozen.exitCode, 0) << frozen.err;
    EXPECT_NE(frozen.out.find("status=" + std::to_string(results) +
                              " results written to disk/results.txt and disk/results.csv.\n"),
              std::string::npos)
        << frozen.out;
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("disk/OSR.txt")), CTempDir::ReadFile(m_dir.File("frozen/OSR.txt")));
    EXPECT_EQ(WithoutWritingTime(CTempDir::ReadFile(m_dir.File("showrite.txt"))),
              WithoutWritingTime(CTempDir::ReadFile(m_dir.File("frozen/showrite.txt"))));
    // The export's results, line for line but for the trailer's time.
    const std::vector<std::string> written = Lines(CTempDir::ReadFile(m_dir.File("disk/results.txt")));
    const std::vector<std::string> exported = Lines(CTempDir::ReadFile(m_dir.File("frozen/results.txt")));
    ASSERT_EQ(written.size(), results + 4);
    ASSERT_EQ(written.size(), exported.size());
    EXPECT_EQ(std::vector<std::string>(written.begin(), written.end() - 1),
              std::vector<std::string>(exported.begin(), exported.end() - 1));
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("disk/results.csv")), CTempDir::ReadFile(m_dir.File("frozen/results.csv")));

    // A link planted in a results file's place is refused and told; the
    // association's files are written all the same.
    CTempDir::WriteFile(m_dir.File("target.txt"), "not ours");
    std::filesystem::remove(m_dir.File("disk/results.csv"));
    std::filesystem::create_symlink(m_dir.File("target.txt"), m_dir.File("disk/results.csv"));
    std::filesystem::remove(m_dir.File("disk/OSR.txt"));
    const CCliRun linked = saveDisk("{ok}{file disk}");
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_NE(linked.out.find("message=The results were not written beside OSR.txt: disk/results.csv was not written"),
              std::string::npos)
        << linked.out;
    EXPECT_EQ(linked.out.find("results written"), std::string::npos) << linked.out;
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("target.txt")), "not ours");
    EXPECT_EQ(CTempDir::ReadFile(m_dir.File("disk/OSR.txt")), CTempDir::ReadFile(m_dir.File("frozen/OSR.txt")));
}

TEST_F(ResultsCliTest, ACorrectionIsANewEventAndTheOldResultStaysInTheJournal) {
    Freeze();
    const std::vector<CBox> boxes = Boxes(1);
    const CBox* final = nullptr;
    for (const CBox& box : boxes)
        if (box.key == "final.ch.1") final = &box;
    ASSERT_NE(final, nullptr);
    ASSERT_GE(final->contenders.size(), 2u);
    const std::string first = std::to_string(final->contenders[0]);
    const std::string second = std::to_string(final->contenders[1]);
    ASSERT_EQ(Results(1, {"--set", "final.ch.1=" + first, "--clerk", "Ring Clerk"}).exitCode, 0);
    ASSERT_EQ(Results(1, {"--set", "final.ch.1=" + second, "--clerk", "Ring Clerk"}).exitCode, 0);
    const std::string journal = CTempDir::ReadFile(Journal());
    EXPECT_NE(journal.find("|Ring Clerk|result|" + first + "|"), std::string::npos) << journal;
    EXPECT_NE(journal.find("|Ring Clerk|result|" + second + "|"), std::string::npos) << journal;
    // The correction names the number it replaces.
    EXPECT_NE(journal.find("|" + first + "|1 final.ch.1|"), std::string::npos) << journal;
    for (const CBox& box : Boxes(1))
        if (box.key == "final.ch.1") {
            EXPECT_EQ(box.number, final->contenders[1]);
        }
}

TEST_F(ResultsCliTest, BadInputIsRefusedWithItsCauseAndWritesNothing) {
    // Before the freeze a catalog number names no cat for good.
    const CCliRun early = Results(1, {"--set", "final.ch.1=1"});
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_NE(early.err.find("error=Results are keyed by catalog number, and the catalog numbers are not frozen"),
              std::string::npos)
        << early.err;
    Freeze();
    const std::string before = CTempDir::ReadFile(Journal());
    struct CCase {
        int ring;
        std::string set;
        const char* said;
    };
    const CCase cases[] = {
        {7, "final.ch.1=1", "error=The show has rings 1 to 6: there is no ring 7."},
        {1, "final.ch.1=999", "no entry of ring 1's classes has catalog number 999"},
        {1, "final.lhch.1=1", "ring 1's book holds no such award (no longhair championship final"},
        {1, "final.ch.1=abc", "error=\"abc\" is not a catalog number."},
        {1, "bogus=1", "error=\"bogus\" is not the name of an award box"},
        {1, "final.ch.1=1,2,3,4,5,6,7,8,9,10,11", "final.ch.1 takes 1 numbers at most"},
    };
    for (const CCase& row : cases) {
        SCOPED_TRACE(row.set);
        const CCliRun run = Results(row.ring, {"--set", row.set});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.err.find(row.said), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("set="), std::string::npos) << run.out;
    }
    EXPECT_EQ(CTempDir::ReadFile(Journal()), before);

    // A journal damaged before its last line makes the show day read-only.
    CTempDir::WriteFile(Journal(), "garbage|\n" + before);
    const CCliRun damaged = Results(1, {"--set", "final.ch.1=1"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("is damaged"), std::string::npos) << damaged.err;
}

TEST_F(ResultsCliTest, AResultCutShortByACrashIsDroppedAndEveryWholeOneKept) {
    Freeze();
    std::vector<std::string> sets = BookKeyedInOrder(1);
    sets.resize(6);  // three results
    ASSERT_EQ(Results(1, sets).exitCode, 0);
    const std::string whole = CTempDir::ReadFile(Journal());
    const std::size_t lastStart = whole.rfind('\n', whole.size() - 2) + 1;
    const std::string lastKey = sets[5].substr(0, sets[5].find('='));
    // A kill -9 mid-write leaves the last line cut at any byte.
    for (std::size_t cut = lastStart + 1; cut < whole.size(); cut += 7) {
        SCOPED_TRACE(cut);
        CTempDir::WriteFile(Journal(), whole.substr(0, cut));
        const CCliRun run = Results(1, {"--list"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("was cut short"), std::string::npos) << run.err;
        std::map<std::string, int> shown;
        for (const CBox& box : ParseBoxes(run.out)) shown[box.key] = box.number;
        for (std::size_t i = 1; i < sets.size(); i += 2) {
            const std::string key = sets[i].substr(0, sets[i].find('='));
            const int number = std::stoi(sets[i].substr(sets[i].find('=') + 1));
            EXPECT_EQ(shown[key], key == lastKey ? 0 : number) << key;
        }
    }
    // The next result goes after the last whole line.
    CTempDir::WriteFile(Journal(), whole.substr(0, whole.size() - 3));
    ASSERT_EQ(Results(1, {sets[4], sets[5]}).exitCode, 0);
    EXPECT_EQ(CTempDir::ReadFile(Journal()).substr(0, lastStart), whole.substr(0, lastStart));
    const CCliRun after = Results(1, {"--list"});
    EXPECT_EQ(after.err.find("cut short"), std::string::npos) << after.err;
}

}  // namespace

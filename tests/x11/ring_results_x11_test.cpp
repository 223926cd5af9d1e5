// Two rings' results keyed from their judge's books in the real window
// with real X keys, on the demo show frozen and checked in by the
// command-line tool: an allbreed ring and a specialty ring, a wrong
// number refused and typed again, a warning kept; then the tool's check,
// its results file and the marked catalog read back.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "day/day_of_show.h"
#include "support/run_cli.h"
#include "tools/generated_files.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;

struct CBox {
    std::string key;
    std::string award;
    int number = 0;
    std::vector<int> contenders;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
    if (!line.empty() && line.back() == '|') fields.push_back("");
    return fields;
}

bool EndsWith(const std::string& key, const char* last) { return key.substr(key.rfind('.') + 1) == last; }

class RingResultsX11 : public WindowX11 {
protected:
    void WriteShow() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), m_show, reason))
            << reason;
        const CCliRun frozen = Cli({"day", m_show, "freeze"});
        ASSERT_EQ(frozen.exitCode, 0) << frozen.err;
        // Every cat checked in at the desk.
        for (const auto& [number, cls] : Classes()) {
            const CCliRun present = Cli({"day", m_show, "present", std::to_string(number)});
            ASSERT_EQ(present.exitCode, 0) << present.err;
        }
    }

    CCliRun Cli(std::vector<std::string> args) {
        args.insert(args.begin(), {"-C", m_dir.Path().string()});
        return RunShowriteCli(args);
    }

    std::map<int, int> Classes() {
        std::map<int, int> classes;
        for (const std::string& line : Lines(Cli({"order", m_show}).out)) {
            const std::vector<std::string> fields = Fields(line);
            if (fields.size() == 7) classes[std::stoi(fields[0])] = std::stoi(fields[6]);
        }
        return classes;
    }

    std::vector<CBox> Book(int ring) {
        const CCliRun run = Cli({"results", m_show, "--ring", std::to_string(ring), "--list"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<CBox> boxes;
        for (const std::string& line : Lines(run.out)) {
            if (!line.starts_with("box=")) continue;
            const std::vector<std::string> fields = Fields(line.substr(4));
            if (fields.size() != 4) continue;
            CBox box{fields[0], fields[1], fields[2].empty() ? 0 : std::stoi(fields[2]), {}};
            std::istringstream numbers(fields[3]);
            for (int n; numbers >> n;) box.contenders.push_back(n);
            boxes.push_back(box);
        }
        return boxes;
    }

    // What the judge wrote in each box, in the book's order (0: a box left
    // empty): each group's contenders in order, Best of Color and of Breed
    // the first, their 2nd the second, Best CH or PR the first champion or
    // premier.
    std::vector<int> Judged(const std::vector<CBox>& book) {
        const std::map<int, int> classes = Classes();
        std::vector<int> numbers;
        for (const CBox& box : book) {
            int number = 0;
            if (EndsWith(box.key, "bch") || EndsWith(box.key, "bpr")) {
                for (int n : box.contenders)
                    if (number == 0 && classes.at(n) == (EndsWith(box.key, "bch") ? 7 : 10)) number = n;
            } else if (EndsWith(box.key, "hs") || EndsWith(box.key, "boc") || EndsWith(box.key, "bob")) {
                number = box.contenders.at(0);
            } else if (EndsWith(box.key, "2boc") || EndsWith(box.key, "2bob")) {
                number = box.contenders.at(1);
            } else {
                number = box.contenders.at(std::stoul(box.key.substr(box.key.rfind('.') + 1)) - 1);
            }
            numbers.push_back(number);
        }
        return numbers;
    }
};

// Answers each message box that opens with a real key, its text kept.
void AnswerBoxes(std::vector<QString> keys, std::shared_ptr<QStringList> seen, int tries = 200) {
    if (keys.empty()) return;
    QTimer::singleShot(50, [keys, seen, tries]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isActiveWindow()) {
            *seen << box->text();
            const QString key = keys.front();
            keys.erase(keys.begin());
            XdoTool({"key", key});
            AnswerBoxes(std::move(keys), seen);
        } else if (tries > 0) {
            AnswerBoxes(std::move(keys), seen, tries - 1);
        }
    });
}

// The numbers typed box after box, Enter after each; an empty box passed by.
void TypeBoxes(const std::vector<int>& numbers, std::size_t from, std::size_t to) {
    // In runs of a few boxes, each run one call of xdotool.
    for (std::size_t at = from; at < to; at += 12) {
        QStringList keys = {"key", "--delay", "10"};
        for (std::size_t i = at; i < std::min(to, at + 12); ++i) {
            if (numbers[i])
                for (QChar digit : QString::number(numbers[i])) keys << digit;
            keys << "Return";
        }
        XdoTool(keys);
    }
}

void TypeNumber(int number) { TypeBoxes({number}, 0, 1); }

TEST_F(RingResultsX11, TwoRingsKeyedFromTheirBooksReachTheCheckTheResultsFileAndTheMarkedCatalog) {
    ASSERT_TRUE(View().DayOfShow().IsFrozen());
    struct CRing {
        int ring;
        std::vector<CBox> book;
        std::vector<int> judged;
        std::size_t slip = 0;  // the box where the clerk slips
    };
    std::vector<CRing> rings;
    for (int ring : {1, 5}) rings.push_back({ring, Book(ring), {}, 0});
    for (CRing& ring : rings) {
        ASSERT_GT(ring.book.size(), 40u) << ring.ring;
        ring.judged = Judged(ring.book);
    }
    // Ring 1: the kitten final's Best typed again as its 2nd Best, refused.
    // Ring 5: a 2nd Best of a breed keyed while its Best is still empty,
    // kept, and the Best keyed after it.
    const auto find = [](const CRing& ring, const std::string& key) {
        std::size_t at = 0;
        while (at < ring.book.size() && ring.book[at].key != key) ++at;
        return at;
    };
    rings[0].slip = find(rings[0], "final.k.2");
    ASSERT_LT(rings[0].slip, rings[0].book.size());
    for (std::size_t at = 0; at + 1 < rings[1].book.size() && !rings[1].slip; ++at)
        if (EndsWith(rings[1].book[at].key, "bob") && EndsWith(rings[1].book[at + 1].key, "2bob")) rings[1].slip = at;
    ASSERT_NE(rings[1].slip, 0u);

    auto seen = std::make_shared<QStringList>();
    for (const CRing& ring : rings) {
        SCOPED_TRACE(ring.ring);
        auto done = std::make_shared<bool>(false);
        WhenActive("Ring Results", [&ring, seen, done] {
            TypeNumber(ring.ring);
            const std::vector<int>& judged = ring.judged;
            const std::size_t slip = ring.slip;
            TypeBoxes(judged, 0, slip);
            if (ring.ring == 1) {
                // Best's number again for 2nd Best: told, and the box waits
                // for the right number, typed over the refused one.
                AnswerBoxes({"Return"}, seen);
                TypeBoxes(judged, slip - 1, slip);
                TypeBoxes(judged, slip, judged.size());
            } else {
                // Best passed by, 2nd Best kept when asked, then Up to Best.
                XdoTool({"key", "Return"});
                AnswerBoxes({"y"}, seen);
                TypeBoxes(judged, slip + 1, slip + 2);
                XdoTool({"key", "Up"});
                XdoTool({"key", "Up"});
                TypeBoxes(judged, slip, slip + 1);
                XdoTool({"key", "Down"});
                TypeBoxes(judged, slip + 2, judged.size());
            }
            XdoTool({"key", "Escape"});
            *done = true;
        });
        XdoTool({"key", "alt+d"});
        XdoTool({"key", "r"});
        for (int wait = 0; wait < 1200 && !*done; ++wait) QTest::qWait(50);
        ASSERT_TRUE(*done);
    }
    ASSERT_EQ(seen->size(), 2) << seen->join("\n").toStdString();
    const std::string refused = seen->at(0).toStdString();
    EXPECT_NE(refused.find("Ring 1, " + rings[0].book[rings[0].slip].award + ": entry " +
                           std::to_string(rings[0].judged[rings[0].slip - 1]) + " is "),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find(" of the same group already"), std::string::npos) << refused;
    const std::string kept = seen->at(1).toStdString();
    EXPECT_NE(kept.find("Ring 5, " + rings[1].book[rings[1].slip + 1].award + ": entry "), std::string::npos) << kept;
    EXPECT_NE(kept.find("is empty.\nKeep the result?"), std::string::npos) << kept;
    const std::string journal = CTempDir::ReadFile(m_dir.File("show.day"));
    EXPECT_NE(journal.find("|5 " + rings[1].book[rings[1].slip + 1].key + "|kept second-without-first"),
              std::string::npos)
        << journal;

    // The tool finds every box as the judge wrote it and no error in either ring.
    std::map<std::string, int> keyed;     // "ring key" -> number
    std::multiset<std::string> expected;  // "ring|award|number" of the breeds' awards
    for (const CRing& ring : rings) {
        SCOPED_TRACE(ring.ring);
        const std::vector<CBox> after = Book(ring.ring);
        ASSERT_EQ(after.size(), ring.book.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].number, ring.judged[i]) << after[i].key;
            if (!ring.judged[i]) continue;
            keyed[std::to_string(ring.ring) + " " + after[i].key] = ring.judged[i];
            const std::string& key = after[i].key;
            if (EndsWith(key, "bob") || EndsWith(key, "2bob") || EndsWith(key, "bch") || EndsWith(key, "bpr"))
                expected.insert(std::to_string(ring.ring) + "|" + after[i].award.substr(after[i].award.find(", ") + 2) +
                                "|" + std::to_string(ring.judged[i]));
        }
        const CCliRun check = Cli({"results", m_show, "--ring", std::to_string(ring.ring), "--check"});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_EQ(check.out.find("|error|"), std::string::npos) << check.out;
    }

    // The results file carries every award once.
    const CCliRun exported = Cli({"results", m_show, "--export", m_dir.File("out")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    std::map<std::string, int> written;
    for (const std::string& line : Lines(CTempDir::ReadFile(m_dir.File("out/results.txt")))) {
        if (!line.starts_with("R|")) continue;
        const std::vector<std::string> fields = Fields(line);
        ASSERT_GE(fields.size(), 5u) << line;
        EXPECT_TRUE(written.emplace(fields[1] + " " + fields[2], std::stoi(fields[4])).second) << line;
    }
    EXPECT_EQ(written, keyed);

    // The marked catalog: every breed's award in its ring's column of its
    // own award line, and no award line holds another.
    const CCliRun text = Cli({"report", "catalog-marked", m_show, "--text", m_dir.File("marked.txt")});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    std::multiset<std::string> printed;
    for (const std::string& line : Lines(CTempDir::ReadFile(m_dir.File("marked.txt")))) {
        const std::size_t best = line.find("Best ");
        if (best == std::string::npos || line.find("____") == std::string::npos) continue;
        if (line.find("Household") != std::string::npos) continue;
        std::size_t start = line.find("2nd Best ");
        if (start == std::string::npos) start = best;
        // The award's text runs to the ring columns at 42.
        std::string award = line.substr(start, 42 - start);
        while (!award.empty() && award.back() == ' ') award.pop_back();
        std::istringstream words(line.substr(start + award.size()));
        int ring = 0;
        for (std::string word; words >> word;) {
            ++ring;
            while (!word.empty() && word.back() == '_') word.pop_back();
            if (!word.empty()) printed.insert(std::to_string(ring) + "|" + award + "|" + word);
        }
        EXPECT_EQ(ring, 6) << line;
    }
    EXPECT_EQ(printed, expected);
}

}  // namespace

// A show morning on the demo show with real X keys: the catalog frozen from
// the Show Day menu, the desk's clerk named, the cats checked in at the
// Check-In desk, two late
// entries keyed on the form and saved, the show saved and the program left.
// Then, through showrite-cli, each ring's judge's book is read back and
// compared with what the show's rings and the catalog order say that ring's
// judge does, and the late entries' numbers with every catalog.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "day/day_of_show.h"
#include "headless/scripted_host.h"
#include "model/breeds.h"
#include "model/competitive_class.h"
#include "model/ring.h"
#include "platform/settings_store.h"
#include "support/pdf_text.h"
#include "support/run_cli.h"
#include "tools/generated_files.h"
#include "x11/x11_window.h"

namespace {
using namespace x11;

// The demo's rings 1 to 4 are allbreed and 5 and 6 specialty, one judge
// each; ring 4 is made a longhair-only ring, and ring 6's shorthair half
// gets ring 1's judge, so that every way of judging is in the show.
class ShowDayX11 : public WindowX11 {
protected:
    void WriteShow() override {
        std::string reason;
        ASSERT_TRUE(WriteGeneratedFiles(1, CMasterSpec{}, CShowSpec{}, m_dir.File("rosk.cdm"), m_show, reason))
            << reason;
        CMemorySettingsStore store;
        CStoreDocSettings docSettings(store, m_dir.File("BACKUP00.rsk"));
        CScriptedHost host;
        CRoskDoc doc(host, docSettings);
        ASSERT_TRUE(doc.Open(m_show));
        CShow& show = doc.Show();
        ASSERT_EQ(show.NumberOfRings(), 6);
        CRing& longhair = *show.Ring(4);
        for (int slot = 0; slot < 6; slot += 2) longhair.SetJudgingType(slot, kJudgingLonghair);
        for (int slot = 1; slot < 6; slot += 2) longhair.SetJudge(slot, 0);
        CRing& specialty = *show.Ring(6);
        for (int slot = 1; slot < 6; slot += 2) specialty.SetJudge(slot, show.Ring(1)->Judge(0));
        ASSERT_TRUE(doc.Save(m_show));
    }

    std::string Cli(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"-C", m_dir.Path().string()};
        all.insert(all.end(), args.begin(), args.end());
        const CCliRun run = RunShowriteCli(all);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    }
};

// Runs keys once the modal window of that title is open and active.
void WhenOpen(const QString& title, std::function<void()> keys, int tries = 200) {
    QTimer::singleShot(50, [title, keys = std::move(keys), tries]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->windowTitle() == title && modal->isActiveWindow())
            keys();
        else if (tries > 0)
            WhenOpen(title, std::move(keys), tries - 1);
    });
}

// One line of `showrite-cli order`.
struct COrderLine {
    int number;
    std::string name;
    int section;
    int key;
    std::string code;
    int competitiveClass;
};

std::vector<COrderLine> OrderLines(const std::string& out) {
    std::vector<COrderLine> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream cut(line);
        for (std::string field; std::getline(cut, field, '|');) fields.push_back(field);
        if (fields.size() != 7) continue;
        lines.push_back({std::stoi(fields[0]), fields[2], std::stoi(fields[3]), std::stoi(fields[4]), fields[5],
                         std::stoi(fields[6])});
    }
    return lines;
}

// The ring slot an entry of the catalog is judged in, -1 for none: by its
// catalog section and, for kittens, championship and premiership, by the
// hair length of its breed.
int SlotOf(const COrderLine& line) {
    const int breed = Breeds().ClassRowOf(Breeds().RowCode(line.key)).breed;
    const int longhair = Breeds().DivisionDigit(breed) == '1' ? 0 : 1;
    switch (line.section) {
        case 1: return longhair;
        case 2:
        case 3:
        case 4: return 6;
        case 5: return 7;
        case 6: return 2 + longhair;
        case 7: return 4 + longhair;
        case 8: return 8;
        default: return -1;  // exhibition: shown, not judged
    }
}

bool Judged(const CRing& ring, int slot) {
    return slot >= 0 && ring.Judge(slot) != 0 && (slot > 5 || ring.JudgingType(slot) != kJudgingNone);
}

// Male before female: the last digit of the code is odd for a female.
int SexOf(const std::string& code) {
    const auto last = code.find_last_of("0123456789");
    return (code[last] - '0') % 2;
}

// The catalog numbers a ring's judge does, in judging order: the catalog's
// sections and color classes as the catalog orders them, within a color
// class by class (novice first) and then sex.
std::vector<int> JudgingOrder(const std::vector<COrderLine>& order, const CRing& ring) {
    struct CKey {
        int group;
        int key;
        int classRank;
        int sex;
        int position;
        int number;
    };
    std::vector<CKey> keys;
    std::map<std::pair<int, int>, int> groups;  // (section, slot) in order of first appearance
    for (std::size_t i = 0; i < order.size(); ++i) {
        const COrderLine& line = order[i];
        const int slot = SlotOf(line);
        if (!Judged(ring, slot)) continue;
        const auto group = groups.emplace(std::make_pair(line.section, slot), static_cast<int>(groups.size())).first;
        const int classRank =
            line.competitiveClass == static_cast<int>(EClass::NoviceChamp) ? -1 : line.competitiveClass;
        keys.push_back({group->second, line.key, classRank, SexOf(line.code), static_cast<int>(i), line.number});
    }
    std::sort(keys.begin(), keys.end(), [](const CKey& a, const CKey& b) {
        return std::tie(a.group, a.key, a.classRank, a.sex, a.position) <
               std::tie(b.group, b.key, b.classRank, b.sex, b.position);
    });
    std::vector<int> numbers;
    for (const CKey& key : keys) numbers.push_back(key.number);
    return numbers;
}

// What one ring's pages of a book say: the class lines' numbers in order
// with their marks ("3 ABS"), and each final's title and numbers.
struct CBookText {
    std::vector<std::string> classEntries;
    std::map<std::string, std::vector<int>> finals;
    std::map<std::string, std::string> judgeOf;  // section title: the judge its pages name
    std::string firstJudge;                      // the judge of the book's first page
};

std::map<int, CBookText> ReadBooks(const std::string& text) {
    std::map<int, CBookText> books;
    const std::regex header(R"(^Ring (\d+)   Judge: (.*\S))");
    const std::regex number(R"((^|\s)(\d+)( (ABS|WD|TR))?(?=\s|$))");
    std::istringstream in(text);
    int ring = 0;
    std::string section, judge;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '\f') line.erase(0, 1);
        if (std::regex_match(line, match, header)) {
            ring = std::stoi(match[1]);
            judge = match[2];
            if (books[ring].firstJudge.empty()) books[ring].firstJudge = judge;
            section.clear();
            continue;
        }
        if (ring == 0 || line.empty() || line.starts_with("Ring ") || line.starts_with("CLASS ") ||
            line.find(">>") != std::string::npos || line.find("Entries in this final") != std::string::npos)
            continue;
        if (std::isupper(static_cast<unsigned char>(line[0]))) {
            section = line.substr(0, line.find_last_not_of(' ') + 1);
            books[ring].judgeOf[section] = judge;
            continue;
        }
        const std::string numbers = line.substr(0, line.find("1st ["));
        const bool final = section.find("FINALS") != std::string::npos;
        for (auto at = std::sregex_iterator(numbers.begin(), numbers.end(), number); at != std::sregex_iterator();
             ++at) {
            const std::smatch& found = *at;
            if (final)
                books[ring].finals[section].push_back(std::stoi(found[2]));
            else
                books[ring].classEntries.push_back(found[2].str() + (found[4].matched ? " " + found[4].str() : ""));
        }
    }
    return books;
}

// A late entry keyed on the form: registration (class code and number),
// name, birth date, the owner by phone, the class by the Form menu's
// letter, the first entry fee; saved with F3.
void KeyEntry(CRoskView& view, const std::string& registration, const std::string& name, const std::string& born,
              const std::string& phone, const char* classLetter) {
    Type(QString::fromStdString(registration));
    XdoTool({"key", "Tab"});
    Type(QString::fromStdString(name));
    XdoTool({"key", "Tab"});
    Type(QString::fromStdString(born));
    XdoTool({"key", "Tab"});
    Type("gc sire");
    XdoTool({"key", "Tab"});
    Type("ch dam");
    XdoTool({"key", "Tab", "Tab"});
    ASSERT_EQ(view.CurrentField(), 16);
    Type(QString::fromStdString(phone));
    XdoTool({"key", "Tab"});
    XdoTool({"key", "alt+m", "l", classLetter});
    XdoTool({"key", "F9"});
    XdoTool({"key", "alt+m", "f", "f", "Return", "f"});
    XdoTool({"key", "F3"});
    EXPECT_FALSE(view.IsFormModified()) << registration << " was not saved";
    XdoTool({"key", "F4"});
}

TEST_F(ShowDayX11, AShowMorningReachesEveryJudgesBookAndEveryCatalog) {
    CRoskView& view = View();
    XdoTool({"key", "alt+d"});
    XdoTool({"key", "f"});
    ASSERT_TRUE(view.DayOfShow().IsFrozen());

    // The desk's clerk by name, from then on the clerk of every event.
    auto named = std::make_shared<QString>();
    WhenOpen("Clerk Name", [named] {
        if (auto* edit = QApplication::activeModalWidget()->findChild<QLineEdit*>()) *named = edit->text();
        XdoTool({"key", "ctrl+a"});
        Type("Pat Desk");
        XdoTool({"key", "Return"});
    });
    XdoTool({"key", "alt+d"});
    XdoTool({"key", "n"});
    for (int wait = 0; wait < 100 && !m_window->isActiveWindow(); ++wait) QTest::qWait(50);
    EXPECT_EQ(*named, "Gibson, Katherine");
    EXPECT_EQ(m_settings->GetText("Settings", "Clerk Name", ""), "Pat Desk");

    // 1, 2 and 4 present (Enter, P), 3 and 25 absent, 30 withdrawn, and 17
    // marked absent by mistake and corrected to present with F2.
    auto done = std::make_shared<bool>(false);
    WhenOpen("Check-In", [done] {
        for (const char* present : {"1", "2", "4"}) {
            Type(present);
            XdoTool({"key", present[0] == '1' ? "Return" : "p"});
        }
        for (const char* absent : {"3", "25"}) {
            Type(absent);
            XdoTool({"key", "a"});
        }
        Type("30");
        XdoTool({"key", "w"});
        Type("17");
        XdoTool({"key", "a"});
        XdoTool({"key", "F2"});
        XdoTool({"key", "p"});
        XdoTool({"key", "Escape"});
        *done = true;
    });
    XdoTool({"key", "alt+d"});
    XdoTool({"key", "c"});
    for (int wait = 0; wait < 200 && !*done; ++wait) QTest::qWait(50);
    ASSERT_TRUE(*done);
    for (int wait = 0; wait < 100 && !m_window->isActiveWindow(); ++wait) QTest::qWait(50);
    ASSERT_TRUE(m_window->isActiveWindow());
    m_window->Form().setFocus();

    // The owner of the late entries: one of the show's exhibitors, found by
    // the area code and phone typed into the owner's phone.
    std::string phone;
    for (const CPerson* person : view.Document().People()) {
        if (person->Id() <= 0 || person->AreaCode() == 0 || std::string(person->Phone()).empty()) continue;
        phone = std::to_string(person->AreaCode()) + std::string(person->Phone());
        break;
    }
    ASSERT_FALSE(phone.empty());
    // A longhair champion (a Birman) and a shorthair kitten (a Bombay).
    const size_t entries = view.Document().Entries().Size();
    KeyEntry(view, "0182-000301", "late galahad", "010224", phone, "c");
    KeyEntry(view, "0410-000302", "late kitten", "100126", phone, "k");
    ASSERT_EQ(view.Document().Entries().Size(), entries + 2);
    EXPECT_EQ(view.Document().Entries().At(entries).CatalogNumber(), 39);
    EXPECT_EQ(view.Document().Entries().At(entries + 1).CatalogNumber(), 40);

    XdoTool({"key", "alt+f", "s"});
    XdoTool({"key", "alt+f", "x"});
    for (int wait = 0; wait < 100 && m_window->isVisible(); ++wait) QTest::qWait(50);
    ASSERT_FALSE(m_window->isVisible());
    m_ui.reset();

    // Reopened from the file by the command line: the journal and the order.
    const std::string log = Cli({"day", m_show, "log"});
    EXPECT_NE(log.find("events=11\n"), std::string::npos) << log;
    // Each mark as the desk took it, the mistaken one kept and corrected.
    for (const char* event : {"|present|1|", "|present|2|", "|present|4|", "|absent|3|", "|absent|25|",
                              "|withdrawn|30|", "|absent|17|", "|present|17|0990-900018|absent|present|"})
        EXPECT_NE(log.find(event), std::string::npos) << event << "\n" << log;
    EXPECT_NE(log.find("frozen=yes"), std::string::npos) << log;
    EXPECT_NE(log.find("|Gibson, Katherine|frozen|"), std::string::npos) << log;
    EXPECT_EQ(log.find("|Gibson, Katherine|present|"), std::string::npos) << log;
    EXPECT_NE(log.find("|Pat Desk|absent|3|"), std::string::npos) << log;
    for (const char* late : {"|late entry|39|0182-000301|", "|late entry|40|0410-000302|"})
        EXPECT_NE(log.find(late), std::string::npos) << late << "\n" << log;
    const std::vector<COrderLine> order = OrderLines(Cli({"order", m_show}));
    ASSERT_EQ(order.size(), 40u);
    std::set<int> numbers;
    for (const COrderLine& line : order) numbers.insert(line.number);
    EXPECT_EQ(numbers.size(), 40u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 40);

    // The rings as the show info holds them, read from the saved file.
    CMemorySettingsStore store;
    CStoreDocSettings docSettings(store, m_dir.File("BACKUP01.rsk"));
    CScriptedHost host;
    CRoskDoc saved(host, docSettings);
    ASSERT_TRUE(saved.Open(m_show));
    const CShow& show = saved.Show();

    const std::string pdf = m_dir.File("books.pdf");
    Cli({"report", "judges-book", m_show, "--ring", "all", "--pdf", pdf});
    const std::map<int, CBookText> books = ReadBooks(PdfText(pdf));
    ASSERT_EQ(books.size(), 6u);
    const std::map<int, const char*> marks = {{3, " ABS"}, {25, " ABS"}, {30, " WD"}};
    for (int number = 1; number <= show.NumberOfRings(); ++number) {
        SCOPED_TRACE("ring " + std::to_string(number));
        const CRing& ring = *show.Ring(number);
        std::vector<std::string> expected;
        for (int entry : JudgingOrder(order, ring))
            expected.push_back(std::to_string(entry) + (marks.count(entry) ? marks.at(entry) : ""));
        ASSERT_TRUE(books.count(number));
        const CBookText& book = books.at(number);
        EXPECT_EQ(book.classEntries, expected);
        // Each final: the entries of its half, or of both halves where one
        // allbreed judge does both; provisional and miscellaneous have none.
        std::map<std::string, std::vector<int>> finals;
        const char* kinds[] = {"KITTEN FINALS", "CHAMPIONSHIP FINALS", "PREMIERSHIP FINALS"};
        for (const COrderLine& line : order) {
            const int slot = SlotOf(line);
            if (!Judged(ring, slot) || slot == 6 || slot == 7) continue;
            if (slot == 8) {
                finals["HOUSEHOLD PET FINALS"].push_back(line.number);
                continue;
            }
            const int pair = slot / 2 * 2;
            const bool together =
                Judged(ring, pair) && Judged(ring, pair + 1) && ring.Judge(pair) == ring.Judge(pair + 1) &&
                ring.JudgingType(pair) == kJudgingAllbreed && ring.JudgingType(pair + 1) == kJudgingAllbreed;
            const std::string half = together ? "" : slot % 2 == 0 ? "LONGHAIR " : "SHORTHAIR ";
            finals[half + kinds[slot / 2]].push_back(line.number);
        }
        std::map<std::string, std::vector<int>> printed = book.finals;
        for (auto& [title, finalEntries] : printed) std::sort(finalEntries.begin(), finalEntries.end());
        for (auto& [title, finalEntries] : finals) std::sort(finalEntries.begin(), finalEntries.end());
        EXPECT_EQ(printed, finals);
        // Each half's pages name the judge of that half.
        for (const auto& [title, judge] : book.judgeOf) {
            const bool otherJudge = number == 6 && title.starts_with("SHORTHAIR");
            EXPECT_EQ(judge, books.at(otherJudge ? 1 : number).firstJudge) << title;
        }
    }
    EXPECT_NE(books.at(6).firstJudge, books.at(1).firstJudge);
    for (const auto& [title, judge] : books.at(4).judgeOf) EXPECT_FALSE(title.starts_with("SHORTHAIR")) << title;

    // Every catalog prints each entry with the number it was frozen with or
    // given as a late entry; the late ones under their own heading.
    const std::regex catalogLine(R"(^(.*\S)\s+(\d+)  ____.*)");
    const std::regex sheetLine(R"(^ *(\d+) +\S+ (.*\S)\s*$)");
    struct CKind {
        const char* kind;
        const std::regex& line;
        int nameAt;
        bool lateHeading;
    };
    for (const CKind& kind :
         {CKind{"catalog-full", catalogLine, 1, true}, CKind{"catalog-master", catalogLine, 1, true},
          CKind{"checkin-sheets", sheetLine, 2, false}}) {
        SCOPED_TRACE(kind.kind);
        const std::string file = m_dir.File(std::string(kind.kind) + ".txt");
        Cli({"report", kind.kind, m_show, "--text", file});
        const std::string text = CTempDir::ReadFile(file);
        std::map<std::string, int> printedNumber;
        std::istringstream in(text);
        std::smatch match;
        for (std::string line; std::getline(in, line);)
            if (std::regex_match(line, match, kind.line))
                printedNumber[match[kind.nameAt]] = std::stoi(match[kind.nameAt == 1 ? 2 : 1]);
        for (const COrderLine& line : order) {
            ASSERT_TRUE(printedNumber.count(line.name)) << line.name << "\n" << text;
            EXPECT_EQ(printedNumber.at(line.name), line.number) << line.name;
        }
        if (kind.lateHeading) {
            const auto heading = text.find("LATE ENTRIES");
            ASSERT_NE(heading, std::string::npos);
            for (const char* late : {"Late Galahad", "Late Kitten"}) EXPECT_GT(text.find(late), heading) << late;
        }
    }
}

}  // namespace

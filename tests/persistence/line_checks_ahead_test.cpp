// The line and file checks of a show in memory found on a second thread
// (CLineReader::ChecksOnThread) against one thread reading alone: every line,
// its checks, the end, and what the show's loaders make of good and damaged
// files must be the same, whichever lines the thread had ready.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cat.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/read_limits.h"
#include "persistence/scrambler.h"
#include "persistence/show_file.h"
#include "persistence/show_section.h"
#include "platform/clock.h"

namespace {

// Which lines the caller reads alone although the thread may have them, as
// when the thread starts late or falls behind.
using CTakeAlone = bool (*)(std::uint32_t line);
// One schedule for the caller. A null takeAlone forces no line on the caller; the name appears
// only in failure messages.
struct CPattern {
    const char* name;
    CTakeAlone takeAlone;
};
const CPattern kPatterns[] = {
    {"as the thread has them", nullptr},
    {"every other line alone", [](std::uint32_t line) { return line % 2 == 1; }},
    {"the first 700 lines alone", [](std::uint32_t line) { return line < 700; }},
    {"runs of 300 alone and 500 from the thread", [](std::uint32_t line) { return line % 800 < 300; }},
    {"a single line alone now and then", [](std::uint32_t line) { return line % 1009 == 17; }},
    {"every line alone", [](std::uint32_t) { return true; }},
};

struct CSeen {
    std::string line;
    // Where the line lies in the caller's bytes (no copy), or -1 for a copy
    // of the reader's own: a line unscrambled, or a last line without its
    // end.
    long at;
    // Both checks belong to the line just read, so they are taken before the next ReadLine. The
    // defaulted comparison covers them together with the text and the place.
    unsigned recordCheck;
    std::uint32_t fileCheck;
    bool operator==(const CSeen&) const = default;
};

// Everything a caller sees, with the file check started afresh and the
// scrambler switched at set lines, as the sections of a file do.
long WhereIn(std::string_view bytes, std::string_view line) {
    // The addresses are compared as integers because ordering pointers into different objects
    // gives no specified result, and a copied line does lie in another object.
    const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto at = reinterpret_cast<std::uintptr_t>(line.data());
    return at >= from && at < from + bytes.size() ? static_cast<long>(at - from) : -1;
}

// Runs one fixed script of switches over a reader. Because the switches hang on the count of lines
// returned, two readers of the same bytes meet them at the same lines, and their results can be
// compared one by one.
std::vector<CSeen> ReadSwitching(std::string_view bytes, CLineReader& in, CLineScrambler& scrambler) {
    in.SetScrambler(&scrambler);
    std::vector<CSeen> seen;
    std::string_view line;
    in.StartFileCheck();
    for (int i = 0;; ++i) {
        if (i % 4999 == 2500) in.StartFileCheck();
        // The scrambler is on for 100 lines at a time: 1000 to 1099, 8000 to 8099, 15000 to 15099.
        // The bytes are plain, so these lines come out garbled, which does no harm as only
        // equality between readers counts.
        if (i % 7000 == 1000) in.SetUpScrambler(true);
        if (i % 7000 == 1100) {
            in.ScramblerOff();
            in.StartFileCheck();
        }
        if (!in.ReadLine(line)) break;
        // The text is copied, since the view is reused for the next line, but WhereIn needs the
        // view itself: the address of the copy would say nothing about the caller's bytes.
        seen.push_back({std::string(line), WhereIn(bytes, line), in.RecordCheck(), in.FileCheck()});
    }
    // At the end it stays at the end, whatever is set.
    EXPECT_EQ(in.RecordCheck(), 0u);
    in.StartFileCheck();
    EXPECT_FALSE(in.ReadLine(line));
    EXPECT_TRUE(line.empty());
    return seen;
}

TEST(LineChecksAhead, EveryLineAndCheckAsOneThreadSeesThem) {
    // Both line ends, a lone carriage return, comments, empty lines, a line
    // cut at the longest kept, and no end after the last line.
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        bytes += std::to_string(i) + "|Person " + std::to_string(i * 7) + "|Street|" + std::to_string(i % 256) + "|";
        bytes += i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r";
        if (i % 101 == 0) bytes += "// a comment\n\n\r\n";
        if (i == 9000) bytes += std::string(kMaxLineBytes + 10, 'q') + "\n";
    }
    bytes += "last|line";
    std::vector<CSeen> expected;
    {
        // Each run gets a new scrambler with the same key, so no state left by an earlier reader
        // can reach the next one.
        CLineScrambler scrambler("A key for the test", 43);
        CLineReader alone(bytes);
        expected = ReadSwitching(bytes, alone, scrambler);
    }
    ASSERT_GT(expected.size(), 20000u);
    EXPECT_EQ(expected.back().line, "last|line");
    EXPECT_EQ(expected.back().at, -1);
    EXPECT_EQ(expected[100].at, static_cast<long>(bytes.find("100|")));
    for (const CPattern& pattern : kPatterns) {
        CLineScrambler scrambler("A key for the test", 43);
        CLineReader beside(bytes);
        beside.ChecksOnThread(0, pattern.takeAlone);
        const std::vector<CSeen> seen = ReadSwitching(bytes, beside, scrambler);
        // The sizes must agree before the loop, which indexes both vectors by the same i. The loop
        // asserts too, so one slip does not report thousands of lines after it.
        ASSERT_EQ(seen.size(), expected.size()) << pattern.name;
        for (std::size_t i = 0; i < seen.size(); ++i)
            ASSERT_TRUE(seen[i] == expected[i]) << pattern.name << ", line " << i << ": " << seen[i].line.substr(0, 40)
                                                << " against " << expected[i].line.substr(0, 40);
    }
}

TEST(LineChecksAhead, ShortInputsAndTheThreshold) {
    // Four of these hold no line to return: the empty text, the two with only line ends, and the
    // lone comment. "a" has no line end, and the fifth returns two lines.
    const std::string cases[] = {"", "\n\n", "a", "// only a comment\n", "a|\nb|\r\n\r\n", std::string(100, '\n')};
    for (const std::string& bytes : cases) {
        CLineReader alone(bytes), beside(bytes);
        beside.ChecksOnThread(0);
        for (CLineReader* in : {&alone, &beside}) in->StartFileCheck();
        std::string_view a, b;
        for (;;) {
            const bool gotA = alone.ReadLine(a), gotB = beside.ReadLine(b);
            ASSERT_EQ(gotA, gotB) << bytes;
            EXPECT_EQ(WhereIn(bytes, a), WhereIn(bytes, b)) << bytes;
            EXPECT_EQ(std::string(a), std::string(b));
            EXPECT_EQ(a.size(), b.size());
            EXPECT_EQ(alone.RecordCheck(), beside.RecordCheck());
            EXPECT_EQ(alone.FileCheck(), beside.FileCheck());
            // Leaving only after the comparisons means the state at the end, with its empty line
            // and both checks, is compared as well.
            if (!gotA) break;
        }
    }
}

// The show's three sections as the document reads them, and what a caller
// can see of the result.
struct CLoaded {
    int showError = 0;
    std::size_t people = 0, entries = 0;
    // A stored check is the one the section's trailer carries, a computed one is found from the
    // lines read. A difference between them is how damage shows when the lines themselves still
    // parse.
    std::uint32_t peopleStored = 0, peopleComputed = 0, entriesStored = 0, entriesComputed = 0;
    int highest = 0;
    // The whole show written out again after loading. Comparing this text covers the fields that
    // reach the file without naming them here.
    std::string stored;
    bool operator==(const CLoaded&) const = default;
};

CLoaded Load(const std::string& bytes, bool beside, CTakeAlone takeAlone) {
    // The same fixed time as in LargeShow. Whatever is written from the clock then comes out
    // alike, which the comparison of the rewritten show with the good bytes needs.
    CFixedClock clock(1018300000);
    CShow show("Default Club");
    CPeople people;
    CCatList entries;
    entries.SetFormat(ECatFormat::Show);
    CLineReader in(bytes);
    if (beside) in.ChecksOnThread(0, takeAlone);
    LoadShow(in, show);
    CLoaded loaded;
    loaded.showError = show.LoadError();
    // After an error in the show section the other two are not read, so people and entries stay
    // empty in the result.
    if (loaded.showError == 0) {
        LoadPeople(in, people);
        LoadEntries(in, entries, clock);
    }
    loaded.people = people.Size();
    loaded.entries = entries.Size();
    loaded.peopleStored = people.StoredCheck();
    loaded.peopleComputed = people.ComputedCheck();
    loaded.entriesStored = entries.StoredCheck();
    loaded.entriesComputed = entries.ComputedCheck();
    loaded.highest = entries.HighestExhibitorNumber();
    for (CPerson* person : people) person->MarkUsed();
    CLineWriter out(loaded.stored);
    StoreShowFile(out, show, people, entries, clock);
    return loaded;
}

std::string LargeShow() {
    CFixedClock clock(1018300000);
    CShow show("Default Club");
    show.SetClubName("Cat Club of Hartford");
    CPeople people;
    CCatList entries;
    for (int id = 1; id <= 1500; ++id) {
        CPersonFields fields;
        fields.id = id;
        fields.name = "Owner" + std::to_string(id) + ", Anne";
        fields.street = std::to_string(id) + " Oak Lane";
        fields.dateChanged = "01-02-03";
        people.Add(CPerson::AsRead(fields)).MarkUsed();
    }
    for (int i = 0; i < 3000; ++i) {
        auto cat = std::make_unique<CCat>();
        CCat::CLoadScope loading(*cat);
        cat->SetName("Grand Champion Cat " + std::to_string(i));
        // With 3000 cats and 1500 people each person owns two: cats 0 and 1500 both belong to
        // person 1. Exhibitor numbers pair neighbors instead, cats 0 and 1 sharing number 1, up to
        // 1500.
        cat->SetOwner(1 + i % 1500);
        cat->SetBirthYear(2001);
        cat->SetSire("Sire of " + std::to_string(i));
        cat->SetNote("a note");
        cat->SetExhibitorNumber(1 + i / 2);
        // Only the pointer moves; the cat stays where it is, so the load scope still refers to it
        // when it ends after this line.
        entries.Append(std::move(cat));
    }
    std::string bytes;
    CLineWriter out(bytes);
    StoreShowFile(out, show, people, entries, clock);
    return bytes;
}

// The byte offset of the line holding text, from its start.
std::size_t LineHolding(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    // On the first line rfind finds no line feed and returns npos; adding 1 wraps to 0, the start
    // of the file.
    return bytes.rfind('\n', at) + 1;
}

TEST(LineChecksAhead, GoodAndDamagedShowsLoadAlikeOnBothPaths) {
    const std::string good = LargeShow();
    ASSERT_GT(good.size(), CLineReader::kChecksOnThreadFromBytes);
    struct CDamage {
        const char* name;
        std::string bytes;
    };
    std::vector<CDamage> damages;
    damages.push_back({"good", good});
    // Each change works on its own copy of the good bytes, so damages never add up.
    const auto with = [&](const char* name, auto change) {
        std::string bytes = good;
        change(bytes);
        damages.push_back({name, bytes});
    };
    with("an entry's byte changed", [&](std::string& b) { b[LineHolding(b, "Cat 1234|") + 3] ^= 0x01; });
    with("a person's byte changed", [&](std::string& b) { b[LineHolding(b, "Owner777,") + 2] ^= 0x04; });
    with("a line of the show section changed", [&](std::string& b) { b[2] ^= 0x02; });
    with("cut inside the entries", [&](std::string& b) { b.resize(LineHolding(b, "Cat 2000|") + 17); });
    with("cut inside the people", [&](std::string& b) { b.resize(LineHolding(b, "Owner1400,") + 5); });
    // The entries come last in the file, so the last "#$" is their trailer and not that of the
    // people.
    with("the entries' trailer gone", [&](std::string& b) { b.resize(b.rfind("#$")); });
    with("the entries' trailer wrong", [&](std::string& b) { b[b.rfind("#$") + 3] ^= 0x01; });
    // Both lines keep their bytes, so a check over a single line cannot notice the swap; the file
    // check can, as it depends on order.
    with("an entry's line swapped with the next", [&](std::string& b) {
        const std::size_t first = LineHolding(b, "Cat 1500|");
        const std::size_t second = b.find('\n', first) + 1;
        const std::size_t third = b.find('\n', second) + 1;
        b = b.substr(0, first) + b.substr(second, third - second) + b.substr(first, second - first) + b.substr(third);
    });
    with("comments and empty lines among the entries",
         [&](std::string& b) { b.insert(LineHolding(b, "Cat 2500|"), "// kept aside\n\n\r\n"); });
    with("carriage returns for line feeds", [&](std::string& b) {
        for (std::size_t at = LineHolding(b, "Cat 100|"); at < b.size(); ++at)
            if (b[at] == '\n' && at % 3 == 0) b[at] = '\r';
    });
    with("a byte of the entries made zero", [&](std::string& b) { b[LineHolding(b, "Cat 2999|") + 6] = '\0'; });
    // Twelve texts under six patterns make 72 loads with the thread. Each is held against one
    // thread reading the same damaged bytes, not against the good show.
    for (const CDamage& damage : damages) {
        const CLoaded expected = Load(damage.bytes, false, nullptr);
        for (const CPattern& pattern : kPatterns)
            EXPECT_TRUE(Load(damage.bytes, true, pattern.takeAlone) == expected) << damage.name << ", " << pattern.name;
    }
    // The good show reads whole; each damage is seen.
    const CLoaded read = Load(good, false, nullptr);
    EXPECT_EQ(read.entries, 3000u);
    EXPECT_EQ(read.people, 1500u);
    EXPECT_EQ(read.entriesStored, read.entriesComputed);
    EXPECT_EQ(read.stored, good);
    // Without this loop a change that had no effect would pass the comparison above. It starts at
    // 1 because the first text is the good one, and it excuses by name the two changes that leave
    // the counted lines as they were.
    for (std::size_t i = 1; i < damages.size(); ++i) {
        const CLoaded damaged = Load(damages[i].bytes, false, nullptr);
        EXPECT_TRUE(damaged.showError != 0 || damaged.peopleStored != damaged.peopleComputed ||
                    damaged.entriesStored != damaged.entriesComputed || damaged.entries != 3000u ||
                    damages[i].name == std::string("comments and empty lines among the entries") ||
                    damages[i].name == std::string("carriage returns for line feeds"))
            << damages[i].name;
    }
}

}  // namespace

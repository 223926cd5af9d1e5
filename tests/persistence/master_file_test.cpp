#include "persistence/master_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/cat.h"
#include "persistence/line_reader.h"
#include "persistence/scrambler.h"
#include "platform/clock.h"

namespace {
// Scramble and Load both default to this key and share the addend below. Unscrambling repeats the
// same walk over the key, so the two sides must start from equal values or no line comes back as
// it was.
const std::string kKey = "Every cat in its class, every class in its ring. 7";
constexpr std::uint8_t kAddend = 43;

using CLines = std::vector<std::string>;

void AddPerson(CPeople& people, std::int32_t id, const std::string& name, const std::string& street) {
    CPersonFields fields;
    fields.id = id;
    fields.name = name;
    fields.street = street;
    fields.city = "Hartford";
    fields.state = "CT";
    fields.postalCode = "06103";
    fields.areaCode = 860;
    fields.phone = "555-0101";
    fields.dateChanged = "01-02-27";
    // The people writer drops a person who is neither used nor a judge. Without this mark Adams
    // and Brown would be missing from the file and the line indexes would shift.
    people.Add(std::make_unique<CPerson>(fields)).MarkUsed();
}

void AddCat(CCatList& cats, const std::string& name, std::int32_t serial, std::int32_t owner) {
    auto cat = std::make_unique<CCat>();
    // The scope is bound to the cat object, not to the pointer, so moving the pointer into the
    // list below does not disturb it. It ends after the append and needs the list to keep the cat
    // alive until then.
    CCat::CLoadScope loading(*cat);
    cat->SetName(name);
    cat->SetRegistrationPrefix(180);
    cat->SetRegistrationSerial(serial);
    cat->SetClassCode(181);
    cat->SetOwner(owner);
    cat->SetRegion(1);
    cat->SetCompetitiveClass(EClass::Champion);
    cat->SetBirthMonth(3);
    cat->SetBirthDay(4);
    cat->SetBirthYear(2022);
    cat->SetSire("GC Moonfall Jasper");
    cat->SetDam("Silverlake Luna");
    cat->SetBreeder("Adams, Ann");
    cat->SetDateChanged("01-02-27");
    cats.Append(std::move(cat));
}

// The plain lines of a small master data file: three people (a judge
// among them), three cats.
CLines PlainMasterLines() {
    CFixedClock clock(1800000000);
    CPeople people;
    AddPerson(people, 2, "Brown, Bob", "9 Elm Street");
    AddPerson(people, -1, "Zeller, Zoe", "1 Judges Row");
    AddPerson(people, 1, "Adams, Ann", "12 Oak Lane");
    CCatList cats;
    AddCat(cats, "Cat One", 100001, 1);
    AddCat(cats, "Cat Two", 100002, 2);
    AddCat(cats, "Cat Three", 100003, 2);
    std::istringstream in(StoreMasterFile(people, cats, nullptr, clock));
    CLines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Scrambles the lines as the file holds them: the key starts afresh for
// each section and the trailers stay plain.
std::string Scramble(const CLines& lines, const std::string& key = kKey) {
    CLineScrambler scrambler(key, kAddend);
    scrambler.SetUp(true);
    std::string bytes;
    // Taken by value because Apply changes the line in place and the caller's lines must stay
    // plain. The line feed is added after scrambling, so it stays readable as the end of the line.
    for (std::string line : lines) {
        if (line.rfind("#$", 0) == 0) {
            // The trailer uses up no key bytes. Setting up again here makes the first cat line
            // start from the fresh key, just as the first person line did.
            scrambler.SetUp(true);
        } else {
            scrambler.Apply(line);
        }
        bytes += line + "\n";
    }
    return bytes;
}

std::string Plain(const CLines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\n";
    return bytes;
}

struct CLoaded {
    CPeople people;
    CCatList cats;
    CMasterLoad load;
};

// All that a load leaves: its outcome, every person and every entry.
std::string Describe(const CLoaded& loaded) {
    std::string text = std::to_string(static_cast<int>(loaded.load.error)) + "\n" + loaded.load.logText + "\n" +
                       loaded.load.message + "\n";
    for (const auto& person : loaded.people)
        text += std::to_string(person->Id()) + " " + std::string(person->Name()) + " " + std::string(person->Street()) +
                "\n";
    for (std::size_t i = 0; i < loaded.cats.Size(); ++i) {
        const CCat& cat = loaded.cats.At(i);
        text += std::string(cat.Name()) + " " + std::to_string(cat.Owner()) + " " +
                std::to_string(cat.RegistrationSerial()) + " " + std::string(cat.Sire()) + "\n";
    }
    return text;
}

// The ways a file is parsed besides the one thread: batches of a line or
// an entry each, of a few lines, and larger, on one to three threads.
const CMasterParsing kParsings[] = {{1, 1}, {3, 1}, {2, 64}, {3, 300}, {3, 1 << 14}};

CMasterLoad LoadFile(const std::string& bytes, CLineScrambler& scrambler, bool plain, CLoaded& loaded,
                     const CMasterParsing* parsing) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    CMasterLoad load = parsing ? LoadMasterFile(file, scrambler, plain, loaded.people, loaded.cats, *parsing)
                               : LoadMasterFile(file, scrambler, plain, loaded.people, loaded.cats);
    std::fclose(file);
    return load;
}

// Loads from memory, and from a file as start-up does (the lines read
// ahead on a second thread, and parsed on others in batches); every way
// must leave the same.
std::unique_ptr<CLoaded> Load(const std::string& bytes, bool plain, const std::string& key = kKey) {
    auto loaded = std::make_unique<CLoaded>();
    CLineScrambler scrambler(key, kAddend);
    CLineReader in(bytes);
    loaded->load = LoadMasterFile(in, scrambler, plain, loaded->people, loaded->cats);
    EXPECT_FALSE(scrambler.IsOn());

    std::vector<const CMasterParsing*> ways = {nullptr};
    for (const CMasterParsing& parsing : kParsings) ways.push_back(&parsing);
    for (const CMasterParsing* parsing : ways) {
        SCOPED_TRACE(parsing ? "threads " + std::to_string(parsing->threads) + ", batches of " +
                                   std::to_string(parsing->batchBytes) + " bytes"
                             : std::string("as start-up picks"));
        CLoaded fromFile;
        fromFile.load = LoadFile(bytes, scrambler, plain, fromFile, parsing);
        EXPECT_FALSE(scrambler.IsOn());
        EXPECT_EQ(Describe(fromFile), Describe(*loaded));
    }
    return loaded;
}

// Indexes of the plain lines: people 0 to 2 (name order), "0", trailer,
// then two lines per cat, "-1", trailer.
constexpr int kBrownLine = 1;
constexpr int kPeopleTrailer = 4;
constexpr int kFirstCatLine = 5;
constexpr int kSecondCatLine = 7;
constexpr int kEntryTrailer = 12;

// One letter or digit of the second field changed.
void ChangeSecondField(std::string& line) { line[line.find('|') + 2] ^= 0x01; }
// A damaged field: the line's own check no longer matches.
void Spoil(CLines& lines, int index) { ChangeSecondField(lines[static_cast<std::size_t>(index)]); }
// An edit by hand with the check digits set to 00, which turns the line's
// own test off; only the section's file check sees it.
void EditWithoutCheck(CLines& lines, int index) {
    std::string& line = lines[static_cast<std::size_t>(index)];
    ChangeSecondField(line);
    // Works only on a line that ends in its two check digits, so it must not be used on a closing
    // line or a trailer.
    line.replace(line.size() - 2, 2, "00");
}

// One row of the damage table: the change to make and the full result expected. An empty logText
// means that nothing is to be logged.
struct CDamageCase {
    const char* what;
    std::function<void(CLines&)> damage;
    EMasterError error;
    std::string logText;
    int people;  // -1: not looked at
    int cats;
};

TEST(MasterFileTest, ReadsWhatItCanAndNamesTheDamage) {
    const char* kNamesMessage = "Error reading name in 'rosk.cdm'. See 'trace.txt' for details.";
    const char* kEntriesMessage = "Error reading entry in 'rosk.cdm'. See 'trace.txt' for details.";
    const CDamageCase cases[] = {
        {"good file", [](CLines&) {}, EMasterError::None, "", 3, 3},
        {"scrambled comment line", [](CLines& l) { l.insert(l.begin() + 1, "// from the 2026 shows"); },
         EMasterError::None, "", 3, 3},
        {"first person damaged", [](CLines& l) { Spoil(l, 0); }, EMasterError::Names,
         "Error in 'rosk.cdm' before (or on) first name record.", 0, -1},
        {"second person damaged", [](CLines& l) { Spoil(l, kBrownLine); }, EMasterError::Names,
         "Error in 'rosk.cdm' after name 'Adams, Ann' (record 1, id 1).", 1, -1},
        // All three read, so the last in name order is the judge.
        {"person edited by hand", [](CLines& l) { EditWithoutCheck(l, kBrownLine); }, EMasterError::Names,
         "Error in 'rosk.cdm' after name 'Zeller, Zoe' (record 3, id -1).", 3, 3},
        {"people trailer check 0",
         [](CLines& l) {
             EditWithoutCheck(l, kBrownLine);
             l[kPeopleTrailer] = "#$00000000";
         },
         EMasterError::None, "", 3, 3},
        {"people trailer missing", [](CLines& l) { l.erase(l.begin() + kPeopleTrailer); }, EMasterError::Names,
         "Error in 'rosk.cdm' after name 'Zeller, Zoe' (record 3, id -1).", 3, -1},
        {"first cat damaged", [](CLines& l) { Spoil(l, kFirstCatLine); }, EMasterError::Entries,
         "Error in 'rosk.cdm' before (or on) first entry record.", 3, 0},
        {"second cat damaged", [](CLines& l) { Spoil(l, kSecondCatLine); }, EMasterError::Entries,
         "Error in 'rosk.cdm' after entry 'Cat One' (record 1).", 3, 1},
        {"second line of a cat damaged", [](CLines& l) { Spoil(l, kSecondCatLine + 1); }, EMasterError::Entries,
         "Error in 'rosk.cdm' after entry 'Cat One' (record 1).", 3, 1},
        {"entry trailer check 0",
         [](CLines& l) {
             EditWithoutCheck(l, kSecondCatLine);
             l[kEntryTrailer] = "#$00000000 | 01-02-27 10:00:00";
         },
         EMasterError::None, "", 3, 3},
    };
    for (const CDamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since the damage is done in place and must not carry over to
        // the next one.
        CLines lines = PlainMasterLines();
        // A different line count would make the index constants point at the wrong lines, so the
        // case stops here instead of failing in a confusing way.
        ASSERT_EQ(lines.size(), 13u);
        c.damage(lines);
        auto loaded = Load(Scramble(lines), false);
        EXPECT_EQ(loaded->load.error, c.error);
        EXPECT_EQ(loaded->load.logText, c.logText);
        // The message depends only on the section that failed; how far reading got stands in
        // logText alone.
        EXPECT_EQ(loaded->load.message, c.error == EMasterError::Names     ? kNamesMessage
                                        : c.error == EMasterError::Entries ? kEntriesMessage
                                                                           : "");
        // When a person line is damaged, the entry section is read out of step, so those cases
        // leave the cat count open with -1.
        if (c.people >= 0) {
            EXPECT_EQ(static_cast<int>(loaded->people.Size()), c.people);
        }
        if (c.cats >= 0) {
            EXPECT_EQ(static_cast<int>(loaded->cats.Size()), c.cats);
        }
    }
}

// A file of many chunks, damaged far into a section: the lines read ahead
// past the damage must not change what is kept or what is said.
TEST(MasterFileTest, ALargeFileReadsTheSameDamagedOrNot) {
    CPeople people;
    CCatList cats;
    for (int i = 1; i <= 4000; ++i) {
        AddPerson(people, i, "Person" + std::to_string(100000 + i) + ", Ann", std::to_string(i) + " Oak Lane");
        AddCat(cats, "Cat " + std::to_string(i), 100000 + i, i);
        AddCat(cats, "Kit " + std::to_string(i), 200000 + i, i);
    }
    std::istringstream stored(StoreMasterFile(people, cats, nullptr, CFixedClock(1800000000)));
    CLines lines;
    for (std::string line; std::getline(stored, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4000u + 2 + 16000 + 2);
    const int firstCat = 4002;
    const struct {
        const char* what;
        std::function<void(CLines&)> damage;
        EMasterError error;
    } cases[] = {
        {"good", [](CLines&) {}, EMasterError::None},
        {"person damaged", [](CLines& l) { Spoil(l, 3100); }, EMasterError::Names},
        {"person edited by hand", [](CLines& l) { EditWithoutCheck(l, 2500); }, EMasterError::Names},
        {"cat damaged", [](CLines& l) { Spoil(l, firstCat + 12001); }, EMasterError::Entries},
        {"cat edited by hand", [](CLines& l) { EditWithoutCheck(l, firstCat + 9000); }, EMasterError::Entries},
        {"file cut short", [](CLines& l) { l.resize(firstCat + 7001); }, EMasterError::Entries},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CLines damaged = lines;
        c.damage(damaged);
        auto loaded = Load(Scramble(damaged), false);
        EXPECT_EQ(loaded->load.error, c.error);
        if (c.error == EMasterError::None) {
            EXPECT_EQ(loaded->people.Size(), 4000u);
            EXPECT_EQ(loaded->cats.Size(), 8000u);
        }
    }
}

TEST(MasterFileTest, KeepsWhatWasReadInOrder) {
    auto loaded = Load(Scramble(PlainMasterLines()), false);
    ASSERT_EQ(loaded->load.error, EMasterError::None);
    EXPECT_EQ(loaded->cats.Format(), ECatFormat::Master);
    // People come back in name order although Brown was added first; the judge, Zeller, is last.
    EXPECT_EQ(loaded->people.At(0).Name(), "Adams, Ann");
    EXPECT_EQ(loaded->people.At(2).Id(), -1);
    ASSERT_EQ(loaded->cats.Size(), 3u);
    EXPECT_EQ(loaded->cats.At(0).Name(), "Cat One");
    // Cats keep the order in which they were appended. By name "Cat Three" would come before "Cat
    // Two", so this would fail if the list were sorted.
    EXPECT_EQ(loaded->cats.At(2).Name(), "Cat Three");
    EXPECT_EQ(loaded->cats.At(2).RegistrationSerial(), 100003);
    EXPECT_EQ(loaded->cats.At(1).Owner(), 2);
    EXPECT_EQ(loaded->cats.At(1).Sire(), "GC Moonfall Jasper");

    // A damaged person keeps the people before it; the entry section is
    // still read (here it reads nothing, as the lines are out of step).
    CLines lines = PlainMasterLines();
    Spoil(lines, 2);
    auto damaged = Load(Scramble(lines), false);
    ASSERT_EQ(damaged->people.Size(), 2u);
    EXPECT_EQ(damaged->people.At(1).Name(), "Brown, Bob");
}

TEST(MasterFileTest, PlainTextReadsOnlyInPlainMode) {
    const std::string plain = Plain(PlainMasterLines());
    auto asPlain = Load(plain, true);
    EXPECT_EQ(asPlain->load.error, EMasterError::None);
    EXPECT_EQ(asPlain->people.Size(), 3u);
    EXPECT_EQ(asPlain->cats.Size(), 3u);

    auto unscrambled = Load(plain, false);
    EXPECT_EQ(unscrambled->load.error, EMasterError::Names);
    EXPECT_EQ(unscrambled->load.logText, "Error in 'rosk.cdm' before (or on) first name record.");

    // A file scrambled with another key is damaged from its first line on.
    auto otherKey = Load(Scramble(PlainMasterLines()), false, "Quite another text, fifty characters long, as it is");
    EXPECT_EQ(otherKey->load.error, EMasterError::Names);
    EXPECT_TRUE(otherKey->people.IsEmpty());

    // The scrambling writer and the scrambling reader agree.
    CLineScrambler scrambler(kKey, kAddend);
    CPeople people;
    CCatList cats;
    AddPerson(people, 7, "Lee, Ann/Lee, Bob", "3 Pine Court");
    AddCat(cats, "Cat Seven", 100007, 7);
    auto roundTrip = Load(StoreMasterFile(people, cats, &scrambler, SystemClock()), false);
    EXPECT_EQ(roundTrip->load.error, EMasterError::None);
    ASSERT_EQ(roundTrip->people.Size(), 1u);
    EXPECT_EQ(roundTrip->people.At(0).Name(), "Lee, Ann/Lee, Bob");
    ASSERT_EQ(roundTrip->cats.Size(), 1u);
    EXPECT_EQ(roundTrip->cats.At(0).Name(), "Cat Seven");
}

}  // namespace

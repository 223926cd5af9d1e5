// A large show's later entries parsed on a second thread
// (SetLaterEntriesPercents) against one thread reading every entry: the
// entries, their order and every field, the counts, the file checks and the
// notes for the log must be the same for good and damaged shows, wherever
// the later part starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cat.h"
#include "model/money.h"
#include "persistence/entry_lines.h"
#include "persistence/entry_section.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/people_section.h"
#include "persistence/show_file.h"
#include "persistence/show_section.h"
#include "persistence/text_log.h"
#include "platform/clock.h"

namespace {

struct CLoaded {
    int showError = 0;
    std::size_t people = 0;
    std::uint32_t entriesStored = 0, entriesComputed = 0;
    int highest = 0;
    // Each entry as its lines store it, and its texts and numbers as read.
    std::vector<std::string> entries;
    std::string notes;
    // The rest of the input after the section, as the next reader sees it.
    std::string after;
    bool operator==(const CLoaded&) const = default;
};

std::string Described(const CCat& cat) {
    std::string text;
    CLineWriter out(text);
    StoreEntry(out, cat);
    const CCat::CTexts t = cat.Texts();
    for (std::string_view part :
         {t.name, t.sire, t.dam, t.breeder, t.dateReceived, t.dateChanged, t.eyeColor, t.customColor, t.benchWith,
          t.note, t.agentName, t.agentPhone, t.agentStreet, t.agentCity, t.agentState, t.agentPostalCode}) {
        text += '[';
        text += part;
        text += ']';
    }
    for (long number : {long{cat.CatalogNumber()}, long{cat.Owner()}, long{cat.ExhibitorNumber()},
                        long{cat.ClassCode()}, long{cat.IsModified()}, long{cat.Paid().Cents()}})
        text += ' ' + std::to_string(number);
    return text;
}

// Loads the show with the line checks on a thread (as the document does)
// and the later parts of the entries on a thread each, from each share of
// the entries' bytes on (none: on the one thread).
CLoaded Load(const std::string& bytes, const std::vector<int>& percents) {
    SetLaterEntriesPercents(percents);
    CFixedClock clock(1018300000);
    CShow show("Default Club");
    CPeople people;
    CCatList entries;
    entries.SetFormat(ECatFormat::Show);
    CLoaded loaded;
    {
        const CLogCapture capture(loaded.notes);
        CLineReader in(bytes);
        in.ChecksOnThread(0);
        LoadShow(in, show);
        loaded.showError = show.LoadError();
        if (loaded.showError == 0) {
            LoadPeople(in, people);
            LoadEntries(in, entries, clock);
            std::string_view line;
            for (int i = 0; i < 3 && in.ReadLine(line); ++i) loaded.after.append(line).append("\n");
        }
    }
    SetLaterEntriesPercentsAsShipped();
    loaded.people = people.Size();
    loaded.entriesStored = entries.StoredCheck();
    loaded.entriesComputed = entries.ComputedCheck();
    loaded.highest = entries.HighestExhibitorNumber();
    for (const CCat* cat : entries) loaded.entries.push_back(Described(*cat));
    return loaded;
}

// 3,000 entries of 1,500 owners; the entry at hugeAt (if any) with an
// amount more than a show can hold, which reads as a damaged line and a
// note for the log.
std::string LargeShow(int hugeAt = -1) {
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
        cat->SetCatalogNumber(static_cast<std::int16_t>(i % 700));
        cat->SetName("Grand Champion Cat " + std::to_string(i) + (i % 7 == 0 ? ", Sr" : ""));
        cat->SetOwner(1 + i % 1500);
        cat->SetBirthYear(2001);
        cat->SetSire("Sire of " + std::to_string(i));
        cat->SetBenchWith(i % 5 == 0 ? "Smith, Jane, " : "");
        cat->SetNote(i % 3 == 0 ? "a note" : "");
        cat->SetPaid(CMoney::FromCents(i == hugeAt ? std::int64_t{4'000'000'000'000} : 100 * (i % 90)));
        cat->SetDeleted(i % 11 == 0);
        cat->SetExhibitorNumber(1 + (i * 7) % 2999);
        entries.Append(std::move(cat));
    }
    std::string bytes;
    CLineWriter out(bytes);
    StoreShowFile(out, show, people, entries, clock);
    return bytes;
}

std::size_t LineHolding(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return bytes.rfind('\n', at) + 1;
}

TEST(LaterEntries, GoodAndDamagedShowsLoadAsOnOneThreadWhereverTheLaterPartStarts) {
    const std::string good = LargeShow();
    struct CDamage {
        std::string name;
        std::string bytes;
    };
    std::vector<CDamage> damages;
    damages.push_back({"good", good});
    damages.push_back({"an amount too large early on", LargeShow(400)});
    damages.push_back({"an amount too large late", LargeShow(2700)});
    damages.push_back({"an amount too large in the last entry", LargeShow(2999)});
    const auto with = [&](const std::string& name, auto change) {
        std::string bytes = good;
        change(bytes);
        damages.push_back({name, bytes});
    };
    // Every line of an entry, early, at about two thirds and late.
    for (int cat : {300, 1990, 2000, 2010, 2900}) {
        const std::string at = "Cat " + std::to_string(cat) + "|";
        const std::string name = "cat " + std::to_string(cat);
        with(name + ": line 1's byte changed", [&](std::string& b) { b[LineHolding(b, at) + 3] ^= 0x01; });
        with(name + ": line 2's byte changed", [&](std::string& b) {
            const std::size_t second = b.find('\n', LineHolding(b, at)) + 1;
            b[second + 2] ^= 0x02;
        });
        with(name + ": line 3's byte changed", [&](std::string& b) {
            std::size_t third = b.find('\n', LineHolding(b, at)) + 1;
            third = b.find('\n', third) + 1;
            b[third + 1] ^= 0x04;
        });
        with(name + ": a line taken out", [&](std::string& b) {
            const std::size_t first = LineHolding(b, at);
            b.erase(first, b.find('\n', first) + 1 - first);
        });
        with(name + ": a comment inserted", [&](std::string& b) { b.insert(LineHolding(b, at), "// kept aside\n\n"); });
        with(name + ": cut there", [&](std::string& b) { b.resize(LineHolding(b, at) + 9); });
    }
    with("the closing line gone", [&](std::string& b) { b.erase(LineHolding(b, "\n-1") + 1, 3); });
    with("the entries' trailer wrong", [&](std::string& b) { b[b.rfind("#$") + 3] ^= 0x01; });
    with("no final line end", [&](std::string& b) { b.pop_back(); });
    with("cut after the last entry", [&](std::string& b) { b.resize(b.rfind("\n-1") + 1); });
    with("carriage returns for line feeds", [&](std::string& b) {
        for (std::size_t at = LineHolding(b, "Cat 100|"); at < b.size(); ++at)
            if (b[at] == '\n' && at % 3 == 0) b[at] = '\r';
    });
    for (const CDamage& damage : damages) {
        const CLoaded expected = Load(damage.bytes, {});
        // One part or more, their starts at or between the damages, the
        // same start twice, starts out of order.
        const std::vector<std::vector<int>> splits = {
            {1},      {33},     {66},    {99}, {100}, {45, 72}, {40, 60, 80}, {30, 50, 70, 85}, {1, 2, 3, 4, 5, 6},
            {66, 66}, {80, 20}, {0, 100}};
        for (const std::vector<int>& percents : splits) {
            std::string percent;
            for (int p : percents) percent += std::to_string(p) + " ";
            const CLoaded loaded = Load(damage.bytes, percents);
            EXPECT_EQ(loaded.showError, expected.showError) << damage.name << ", " << percent;
            EXPECT_EQ(loaded.notes, expected.notes) << damage.name << ", " << percent;
            EXPECT_EQ(loaded.entries.size(), expected.entries.size()) << damage.name << ", " << percent;
            EXPECT_TRUE(loaded == expected) << damage.name << ", " << percent;
        }
    }
    // The good show reads whole, the amounts as damaged lines with a note.
    const std::vector<int> four = {30, 50, 70, 85};
    const CLoaded read = Load(good, four);
    EXPECT_EQ(read.entries.size(), 3000u);
    EXPECT_EQ(read.entriesStored, read.entriesComputed);
    EXPECT_TRUE(read.notes.empty());
    const CLoaded huge = Load(damages[2].bytes, four);
    EXPECT_EQ(huge.entries.size(), 2700u);
    EXPECT_NE(huge.notes.find("more than a show can hold"), std::string::npos) << huge.notes;
}

}  // namespace

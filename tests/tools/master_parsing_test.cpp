// The master data file parsed on several threads leaves the very lists that
// the reading on one thread leaves: every field of every person and entry,
// their order, the id look-up, the next id, the file checks and what the
// load says; for the demo's master data file and a larger generated one,
// whole and damaged in many places.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/master_scrambler.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "persistence/entry_compare.h"
#include "persistence/master_file.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

// Holds what one load leaves behind, so two loads of the same bytes can be compared. The bytes
// come from a generated file; Variants damages them, and LoadBytes reads each variant first with
// CMasterParsing{0} as the reference and then with several thread and batch settings.
// ExpectSameLists sets each of those results against the reference.
struct CLoaded {
    CPeople people;
    CCatList cats;
    CMasterLoad load;
};

// The loader reads from a FILE*, so the bytes pass through a temporary file, rewound because
// writing leaves the position at its end. Settings, scrambler and lists are made anew for each
// call, so nothing carries over from one load to the next.
std::unique_ptr<CLoaded> LoadBytes(const std::string& bytes, bool plain, const CMasterParsing& parsing) {
    auto loaded = std::make_unique<CLoaded>();
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    loaded->load = LoadMasterFile(file, scrambler, plain, loaded->people, loaded->cats, parsing);
    std::fclose(file);
    // Checked for damaged and cut files too: a load that gives up early must still leave the
    // scrambler off.
    EXPECT_FALSE(scrambler.IsOn());
    return loaded;
}

// Puts a person into one string, so a single comparison covers all the values and a failure prints
// both sides in full.
std::string DescribePerson(const CPeople& people, const CPerson& person) {
    const CPersonFields f = person.Fields();
    // The id look-up answers with the first person of the id in name order.
    const CPerson* found = people.FindById(person.Id());
    // Size() stands for "not in this list". The position is compared between loads because the
    // addresses differ; two persons sharing an id both show the position of the one found.
    std::size_t foundAt = people.Size();
    for (std::size_t i = 0; i < people.Size(); ++i)
        if (&people.At(i) == found) foundAt = i;
    return Format("%d|%s|%s|%s|%s|%s|%d|%d|%d|%s|%s|%s|used %d|modified %d|clock %d|found at %zu", f.id, f.name.c_str(),
                  f.street.c_str(), f.city.c_str(), f.state.c_str(), f.postalCode.c_str(), f.region, f.typeCode,
                  f.areaCode, f.phone.c_str(), f.email.c_str(), f.dateChanged.c_str(), person.UsedMark(),
                  person.IsModified() ? 1 : 0, person.DatingClock() ? 1 : 0, foundAt);
}

// The load's results and the checks use EXPECT, so one run reports all that differ. An ASSERT
// leaves only this function, so the caller has to look for a fatal failure itself.
void ExpectSameLists(const CLoaded& parsed, const CLoaded& alone) {
    EXPECT_EQ(parsed.load.error, alone.load.error);
    EXPECT_EQ(parsed.load.logText, alone.load.logText);
    EXPECT_EQ(parsed.load.message, alone.load.message);
    EXPECT_EQ(parsed.people.NextId(), alone.people.NextId());
    EXPECT_EQ(parsed.people.ComputedCheck(), alone.people.ComputedCheck());
    EXPECT_EQ(parsed.people.StoredCheck(), alone.people.StoredCheck());
    EXPECT_EQ(parsed.cats.ComputedCheck(), alone.cats.ComputedCheck());
    EXPECT_EQ(parsed.cats.StoredCheck(), alone.cats.StoredCheck());
    EXPECT_EQ(parsed.cats.Format(), alone.cats.Format());
    // Must hold before the loop, which uses one list's size to index both.
    ASSERT_EQ(parsed.people.Size(), alone.people.Size());
    for (std::size_t i = 0; i < alone.people.Size(); ++i)
        ASSERT_EQ(DescribePerson(parsed.people, parsed.people.At(i)), DescribePerson(alone.people, alone.people.At(i)))
            << "person " << i;
    ASSERT_EQ(parsed.cats.Size(), alone.cats.Size());
    for (std::size_t i = 0; i < alone.cats.Size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        ExpectSameEntry(parsed.cats.At(i), alone.cats.At(i));
        EXPECT_EQ(parsed.cats.At(i).IsModified(), alone.cats.At(i).IsModified());
        // Stops after the first entry once anything in the test has failed, rather than repeating
        // it for thousands of entries.
        if (::testing::Test::HasFailure()) return;
    }
}

// The file as it is, then with one byte changed at each of several places
// (a line's text, a line end, a trailer), cut short, and with its two
// sections' lines shifted by a line removed.
std::vector<std::pair<std::string, std::string>> Variants(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> variants = {{"whole", bytes}};
    for (int percent : {0, 3, 20, 27, 50, 71, 90, 99}) {
        std::string damaged = bytes;
        // Multiplied before dividing, so small percentages aren't rounded away: 27% of 20000 bytes
        // is offset 5400. With 99 as the highest percentage, the offset stays inside any text that
        // isn't empty.
        const std::size_t at = damaged.size() * static_cast<std::size_t>(percent) / 100;
        // Flipping one bit makes the byte differ whatever it was: 'A' (0x41) becomes 'E' (0x45),
        // and a line end (0x0A) becomes 0x0E.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x04);
        variants.push_back({Format("a byte changed at %d%%", percent), damaged});
    }
    const std::size_t firstEnd = bytes.find('\n');
    std::string lineEnd = bytes;
    // Joins the first two lines while the file's length stays the same.
    lineEnd[firstEnd] = 'x';
    variants.push_back({"the first line end changed", lineEnd});
    for (int percent : {10, 60}) {
        std::string cut = bytes.substr(0, bytes.size() * static_cast<std::size_t>(percent) / 100);
        variants.push_back({Format("cut at %d%%", percent), cut});
    }
    std::string shifted = bytes;
    const std::size_t middle = shifted.find('\n', shifted.size() * 2 / 3);
    const std::size_t next = shifted.find('\n', middle + 1);
    // Takes out one line end and the line after it, and keeps that line's own end: "ab\ncd\nef\n"
    // with middle 2 and next 5 becomes "ab\nef\n".
    shifted.erase(middle, next - middle);
    variants.push_back({"a line taken out", shifted});
    return variants;
}

// Thirteen variants, each read plain and not plain, once for the reference and once per setting:
// 130 loads in a call.
void ExpectSameEveryWay(const std::string& bytes) {
    // Thread count, then batch size. The sizes run from a single byte to 65536, so batch borders
    // fall at very different places in the lines.
    const CMasterParsing parsings[] = {{3, 1 << 16}, {2, 700}, {1, 1}, {4, 1 << 12}};
    for (const auto& [what, variant] : Variants(bytes)) {
        SCOPED_TRACE(what);
        for (bool plain : {false, true}) {
            const auto alone = LoadBytes(variant, plain, CMasterParsing{0});
            // Each change is seen, as a scrambled file is read only so.
            EXPECT_EQ(alone->load.error == EMasterError::None, what == "whole" && !plain);
            for (const CMasterParsing& parsing : parsings) {
                SCOPED_TRACE(Format("plain %d, threads %u, batches of %zu bytes", plain ? 1 : 0, parsing.threads,
                                    parsing.batchBytes));
                ExpectSameLists(*LoadBytes(variant, plain, parsing), *alone);
                // Ends the run at the first fatal difference; the traces name the variant and the
                // setting it came from.
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

// Writes a master data file and a show into the folder and returns only the master's bytes, so
// later loads don't need the file.
std::string GeneratedMaster(CTempDir& dir, const CMasterSpec& spec) {
    SilenceTextLog();
    std::string reason;
    const std::string master = dir.File("rosk.cdm");
    EXPECT_TRUE(WriteGeneratedFiles(1, spec, CShowSpec{}, master, dir.File("show.rsk"), reason)) << reason;
    return CTempDir::ReadFile(master);
}

TEST(MasterParsingTest, TheDemoMasterDataFileReadsTheSameOnEveryThread) {
    CTempDir dir;
    const std::string bytes = GeneratedMaster(dir, CMasterSpec{});
    ASSERT_GT(bytes.size(), 10000u);
    const auto alone = LoadBytes(bytes, false, CMasterParsing{0});
    // The reference must have loaded without error; otherwise two loads failing alike would pass
    // as equal.
    ASSERT_EQ(alone->load.error, EMasterError::None);
    ASSERT_EQ(alone->cats.Size(), 600u);
    ExpectSameEveryWay(bytes);
}

TEST(MasterParsingTest, ALargerGeneratedMasterDataFileReadsTheSameOnEveryThread) {
    CTempDir dir;
    CMasterSpec spec;
    spec.exhibitors = 3000;
    spec.cats = 8000;
    const std::string bytes = GeneratedMaster(dir, spec);
    // More than 1 << 20 bytes is over sixteen times the largest batch size used, 1 << 16.
    ASSERT_GT(bytes.size(), std::size_t{1} << 20);
    const auto alone = LoadBytes(bytes, false, CMasterParsing{0});
    ASSERT_EQ(alone->load.error, EMasterError::None);
    ASSERT_EQ(alone->cats.Size(), 8000u);
    ExpectSameEveryWay(bytes);
}

}  // namespace

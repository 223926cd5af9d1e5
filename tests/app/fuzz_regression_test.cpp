// Inputs the fuzz targets found faults with, read again as the readers read
// them (under the sanitizers in build-asan/). A new finding is one more file
// in tests/data/fuzz-regressions/<reader>/ and one more row in its reader's
// table saying what it must give; a fault it found is checked beside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/master_scrambler.h"
#include "doc_fixture.h"
#include "model/cat.h"
#include "model/person.h"
#include "persistence/master_file.h"

namespace {

std::filesystem::path Regressions(const char* reader) {
    return std::filesystem::path(SHOWRITE_TEST_DATA) / "fuzz-regressions" / reader;
}

// The file names in a reader's folder, which must hold some.
std::set<std::string> FilesOf(const char* reader) {
    std::set<std::string> files;
    for (const auto& item : std::filesystem::directory_iterator(Regressions(reader)))
        if (item.is_regular_file()) files.insert(item.path().filename().string());
    EXPECT_FALSE(files.empty()) << Regressions(reader);
    return files;
}

// Every file of a reader's folder has its row in the table, and every row
// its file, so that a new finding cannot go unchecked.
template <typename CExpected>
void ExpectOneRowPerFile(const char* reader, const std::vector<CExpected>& table) {
    std::set<std::string> named;
    for (const auto& row : table) named.insert(row.file);
    EXPECT_EQ(FilesOf(reader), named) << reader;
}

// As start-up reads it, or parsed in batches of a line or an entry on
// threads; a name ending ".plain.cdm" is read as plain text.
CMasterLoad LoadMaster(const std::filesystem::path& path, CPeople& people, CCatList& cats, bool onThreads = false) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {EMasterError::Names, "cannot open " + path.string(), ""};
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    const bool plain = path.string().ends_with(".plain.cdm");
    CMasterLoad load = onThreads ? LoadMasterFile(file, scrambler, plain, people, cats, CMasterParsing{3, 1})
                                 : LoadMasterFile(file, scrambler, plain, people, cats);
    std::fclose(file);
    return load;
}

struct CShowFinding {
    const char* file;
    const char* loadMessage;  // "" for a file that loads without complaint
    std::size_t people;
    std::size_t entries;
};

const std::vector<CShowFinding> kShowFindings = {
    {"agent_name_comma_as_found.rsk", "", 2, 2},   {"agent_name_ending_in_comma.rsk", "", 2, 2},
    {"bench_with_comma_as_found.rsk", "", 2, 6},   {"bench_with_of_only_a_comma_as_found.rsk", "", 2, 15},
    {"legacy_name_of_only_a_comma.rsk", "", 2, 2}, {"person_with_the_largest_id.rsk", "", 3, 2},
};

TEST_F(CDocTest, EveryShowFileFindingLoadsAsExpectedAndAGoodOneComesBackUnchanged) {
    ExpectOneRowPerFile("show_file", kShowFindings);
    for (const CShowFinding& finding : kShowFindings) {
        SCOPED_TRACE(finding.file);
        m_doc.Load(CTempDir::ReadFile((Regressions("show_file") / finding.file).string()));
        EXPECT_EQ(m_doc.LoadMessage(), finding.loadMessage);
        EXPECT_EQ(m_doc.People().Size(), finding.people);
        EXPECT_EQ(m_doc.Entries().Size(), finding.entries);
        if (!m_doc.LoadMessage().empty()) continue;
        // As the fuzz target does: every person is kept, not only the used ones.
        for (CPerson* person : m_doc.People()) person->MarkUsed();
        const std::string stored = m_doc.Store();
        CRoskDoc again(m_host, m_settings, m_clock);
        again.Load(stored);
        EXPECT_EQ(again.LoadMessage(), "");
        for (CPerson* person : again.People()) person->MarkUsed();
        EXPECT_EQ(again.Store(), stored);
    }
}

struct CMasterFinding {
    const char* file;
    EMasterError error;
    std::size_t people;
    std::size_t entries;
};

const std::vector<CMasterFinding> kMasterFindings = {
    {"person_with_the_largest_id.cdm", EMasterError::None, 3, 4},
    {"person_with_the_largest_id.plain.cdm", EMasterError::None, 3, 4},
};

TEST(MasterFileFindings, EveryOneLoadsAsExpected) {
    ExpectOneRowPerFile("master_file", kMasterFindings);
    for (const CMasterFinding& finding : kMasterFindings) {
        for (bool onThreads : {false, true}) {
            SCOPED_TRACE(std::string(finding.file) + (onThreads ? " on threads" : ""));
            CPeople people;
            CCatList cats;
            const CMasterLoad load = LoadMaster(Regressions("master_file") / finding.file, people, cats, onThreads);
            EXPECT_EQ(load.error, finding.error) << load.logText;
            EXPECT_EQ(people.Size(), finding.people);
            EXPECT_EQ(cats.Size(), finding.entries);
        }
    }
}

// A person with the largest id there is: the next id must not wrap round to
// the negative ids of the judges, however the file was read.
constexpr std::int32_t kLastId = std::numeric_limits<std::int32_t>::max();

TEST_F(CDocTest, APersonWithTheLargestIdLeavesNoNegativeIdForTheNext) {
    auto expectNoWrap = [](CPeople& people, const std::string& what) {
        ASSERT_NE(people.FindById(kLastId), nullptr) << what;
        EXPECT_EQ(people.NextId(), kLastId) << what;
        EXPECT_GT(people.Add(CPerson()).Id(), 0) << what;
        EXPECT_GT(people.Add(CPerson()).Id(), 0) << what;
        EXPECT_GT(people.NextId(), 0) << what;
    };

    ASSERT_TRUE(m_doc.Open((Regressions("show_file") / "person_with_the_largest_id.rsk").string()));
    expectNoWrap(m_doc.People(), "show data file");

    for (const char* name : {"person_with_the_largest_id.cdm", "person_with_the_largest_id.plain.cdm"}) {
        for (bool onThreads : {false, true}) {
            CPeople people;
            CCatList cats;
            const CMasterLoad load = LoadMaster(Regressions("master_file") / name, people, cats, onThreads);
            ASSERT_EQ(load.error, EMasterError::None) << name << ": " << load.logText;
            expectNoWrap(people, std::string(name) + (onThreads ? " on threads" : ""));
        }
    }
}

// An agent or bench-with name that itself ends in a comma was written with
// the blank that marks names stored last name first, and came back as
// " Doe" from "Doe,".
TEST_F(CDocTest, ANameEndingInACommaSurvivesSaveAndOpen) {
    ASSERT_TRUE(m_doc.Open((Regressions("show_file") / "agent_name_ending_in_comma.rsk").string()));
    ASSERT_EQ(m_doc.Entries().At(0).AgentName(), "Doe,");
    m_doc.Entries().At(1).SetBenchWith("Lee, Ann,");
    const std::string path = m_dir.File("show.rsk");
    ASSERT_TRUE(m_doc.Save(path));
    CRoskDoc again(m_host, m_settings, m_clock);
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.Entries().At(0).AgentName(), "Doe,");
    EXPECT_EQ(again.Entries().At(1).BenchWith(), "Lee, Ann,");
    EXPECT_EQ(again.Store(), CTempDir::ReadFile(path));
}

// ", " alone is a name stored last name first with both parts empty: it
// read as a blank, which the next save and open turned into nothing.
TEST_F(CDocTest, ALastNameFirstNameOfEmptyPartsReadsAsNoName) {
    ASSERT_TRUE(m_doc.Open((Regressions("show_file") / "legacy_name_of_only_a_comma.rsk").string()));
    EXPECT_EQ(m_doc.Entries().At(0).BenchWith(), "");
}

}  // namespace

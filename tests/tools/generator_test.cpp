/*
 * Generates a master data file and a show file from a seed, then reads them back with the
 * program's own reader and document class to see what they hold. MakeDemo writes each pair with
 * the default specs into the test's own folder, and the tests work from the two paths it returns.
 * The exact counts and the set of catalog sections belong to those specs and seeds, so a change to
 * the generator's defaults can call for new numbers here.
 */
#include "tools/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/master_data.h"
#include "headless/scripted_host.h"
#include "model/breeds.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "persistence/master_file.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "support/temp_dir.h"
#include "tools/generated_files.h"

namespace {

struct CDemoFiles {
    std::string master;
    std::string show;
};

CDemoFiles MakeDemo(CTempDir& dir, std::uint64_t seed) {
    SilenceTextLog();
    // The seed is part of both names, so files of different seeds can share a folder: seed 2 gives
    // rosk2.cdm and demo2.rsk. The cast matches %llu on platforms where uint64_t is another type.
    const CDemoFiles files{dir.File(Format("rosk%llu.cdm", static_cast<unsigned long long>(seed))),
                           dir.File(Format("demo%llu.rsk", static_cast<unsigned long long>(seed)))};
    std::string reason;
    // Not fatal, as the function returns a value; the reason is reported and the caller goes on
    // with the paths.
    EXPECT_TRUE(WriteGeneratedFiles(seed, CMasterSpec{}, CShowSpec{}, files.master, files.show, reason)) << reason;
    return files;
}

TEST(GeneratorTest, OneSeedGivesTheSameFiles) {
    CTempDir dir;
    const CDemoFiles first = MakeDemo(dir, 1);
    const CDemoFiles firstAgain = MakeDemo(dir, 1);
    const CDemoFiles second = MakeDemo(dir, 2);
    EXPECT_EQ(CTempDir::ReadFile(first.master), CTempDir::ReadFile(firstAgain.master));
    EXPECT_EQ(CTempDir::ReadFile(first.show), CTempDir::ReadFile(firstAgain.show));
    EXPECT_NE(CTempDir::ReadFile(first.master), CTempDir::ReadFile(second.master));
    EXPECT_NE(CTempDir::ReadFile(first.show), CTempDir::ReadFile(second.show));
}

TEST(GeneratorTest, DemoFilesReadAsTheProgramReadsThem) {
    CTempDir dir;
    const CDemoFiles files = MakeDemo(dir, 7);

    // The master data file: judges -1 and down, exhibitors 1 and up, a cat
    // of every breed that has a color class.
    CMemorySettingsStore settings;
    CPeople masterPeople;
    CCatList masterCats;
    const auto load = ReadMasterDataFile(files.master, settings, false, masterPeople, masterCats);
    // The result has to hold a value before its error can be looked at, so both checks are fatal
    // and in this order.
    ASSERT_TRUE(load.has_value());
    ASSERT_EQ(load->error, EMasterError::None) << load->logText;
    // Judges and exhibitors share one list: with 12 judges at -1 to -12, 300 of the 312 are left
    // for the others.
    EXPECT_EQ(masterPeople.Size(), 312u);
    EXPECT_EQ(masterCats.Size(), 600u);
    for (int judge = -1; judge >= -12; --judge) EXPECT_NE(masterPeople.FindById(judge), nullptr) << judge;
    std::set<int> breedsWithRows, breedsOfCats;
    // The breeds asked for come from the class table itself, so a breed added there must also turn
    // up among the generated cats.
    for (const auto& row : Breeds().ClassRows()) breedsWithRows.insert(row.breed);
    // The master format does not keep the breed; the color class code gives it.
    for (const CCat* cat : masterCats) {
        EXPECT_GT(cat->Owner(), 0);
        EXPECT_NE(masterPeople.FindById(cat->Owner()), nullptr);
        breedsOfCats.insert(Breeds().CatalogPosition(cat->ClassCode(), true).breed);
    }
    for (int breed : breedsWithRows) EXPECT_TRUE(breedsOfCats.contains(breed)) << Breeds().BreedName(breed);

    // The show opens as the program opens it, with deleted entries, agents,
    // fees, exhibitor numbers, and every division of the breed table.
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings docSettings(store, dir.File("BACKUP00.rsk"));
    CRoskDoc doc(host, docSettings);
    std::string message;
    ASSERT_EQ(doc.OpenQuietly(files.show, message), EOpenStatus::Opened) << message;
    int deleted = 0, agents = 0, unpaid = 0;
    std::set<char> divisions;
    for (const CCat* cat : doc.Entries()) {
        const CPerson* owner = doc.People().FindById(cat->Owner());
        // Fatal, because the next line reads the owner's name.
        ASSERT_NE(owner, nullptr);
        // A person keeps one id in both files, so looking it up in either list must give the same
        // name.
        EXPECT_EQ(masterPeople.FindById(cat->Owner())->Name(), owner->Name());
        // Deleted entries are counted and left here, so numbers, fees and a division are asked of
        // live entries only.
        if (cat->Deleted()) {
            ++deleted;
            continue;
        }
        EXPECT_GT(cat->ExhibitorNumber(), 0);
        EXPECT_GT(cat->CatalogNumber(), 0);
        EXPECT_NE(cat->FeeKind(), EFeeKind::None);
        // The sum lets an entry pass whether it is paid in full, in part or not at all; one with
        // money still due is counted as unpaid below.
        EXPECT_GT((cat->Paid() + cat->Due()).Cents(), 0);
        agents += !cat->AgentName().empty();
        unpaid += cat->Due().Cents() > 0;
        divisions.insert(Breeds().DivisionDigit(cat->Breed()));
    }
    // Size counts the deleted entries too: 40 less the 2 deleted leaves 38 live ones.
    EXPECT_EQ(doc.Entries().Size(), 40u);
    EXPECT_EQ(deleted, 2);
    EXPECT_GT(agents, 0);
    EXPECT_GT(unpaid, 0);
    // Filled from live entries only, so a division held by nothing but a deleted entry would be
    // missing here.
    EXPECT_EQ(divisions, (std::set<char>{'1', '2', '3', '4', '5'}));
    // The clerk can mail the confirmations.
    const CPerson* clerk = doc.People().FindById(doc.Show().EntryClerk());
    ASSERT_NE(clerk, nullptr);
    EXPECT_FALSE(clerk->Email().empty()) << clerk->Name();
    // Rings are numbered from 1 but judge slots from 0; only the first slot of each ring is looked
    // at.
    for (int ring = 1; ring <= doc.Show().NumberOfRings(); ++ring)
        EXPECT_NE(doc.People().FindById(doc.Show().Ring(ring)->Judge(0)), nullptr) << ring;
}

// The section of the catalog an entry stands in: the class's kind, and the
// hair length where the catalog parts by it.
std::string CatalogSectionOf(CCat& cat) {
    // Every division digit other than 1 counts as shorthair here.
    const bool longhair = Breeds().DivisionDigit(cat.Breed()) == '1';
    const std::string hair = longhair ? " LH" : " SH";
    switch (cat.EffectiveClass()) {
        case EClass::Kitten:
        case EClass::AovKitten: return "kitten" + hair;
        case EClass::Hhp: return "household pet";
        case EClass::Provisional: return "provisional";
        case EClass::Miscellaneous: return "miscellaneous";
        case EClass::Exhibition: return "exhibition";
        case EClass::OpenPrem:
        case EClass::Premier:
        case EClass::GrandPremier:
        case EClass::AovPrem: return "premiership" + hair;
        // A class without a case of its own lands in championship, so a class added with its own
        // catalog section needs a case above.
        default: return "championship" + hair;
    }
}

// A generated show has what each report can show: bench-with requests and
// an agent naming exhibitors of the show as the form keeps names (last name
// first), a deleted entry and an exhibitor without a first entry; the demo
// show has an entry in every section of the catalog.
TEST(GeneratorTest, TheShowHasWhatEveryReportCanShow) {
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        CTempDir dir;
        const CDemoFiles files = MakeDemo(dir, seed);
        CScriptedHost host;
        CMemorySettingsStore store;
        CStoreDocSettings docSettings(store, dir.File("BACKUP00.rsk"));
        CRoskDoc doc(host, docSettings);
        std::string message;
        ASSERT_EQ(doc.OpenQuietly(files.show, message), EOpenStatus::Opened) << message;

        std::set<std::string> exhibitors;
        // A first pass over all entries, deleted ones included, because an entry may name the
        // owner of a later one in its bench-with or agent field.
        for (const CCat* cat : doc.Entries()) {
            const CPerson* owner = doc.People().FindById(cat->Owner());
            if (!owner) continue;
            const std::string name(owner->Name());
            // Keeps the name up to its first slash: "Lee, Ann/Bob" gives "Lee, Ann". Without a
            // slash find returns npos, and substr then keeps the whole name.
            exhibitors.insert(name.substr(0, name.find('/')));
        }
        int benchWith = 0, agentsOfTheShow = 0, deleted = 0;
        std::map<std::int32_t, std::pair<int, int>> liveAndFirst;  // by owner
        std::set<std::string> sections;
        for (CCat* cat : doc.Entries()) {
            if (cat->Deleted()) {
                ++deleted;
                continue;
            }
            if (!cat->BenchWith().empty()) {
                ++benchWith;
                EXPECT_TRUE(exhibitors.contains(std::string(cat->BenchWith()))) << cat->BenchWith();
            }
            // Adds 1 for an agent who is also an exhibitor. An agent from outside the show is
            // allowed and just not counted, unlike a bench-with name, which must be found.
            agentsOfTheShow += exhibitors.contains(std::string(cat->AgentName()));
            for (const std::string& name : {std::string(cat->BenchWith()), std::string(cat->AgentName())}) {
                if (!name.empty()) {
                    EXPECT_NE(name.find(", "), std::string::npos) << "last name first: " << name;
                }
            }
            // Household pets stay out of the tally, so an owner who shows nothing else gets no row
            // and cannot meet the check on first entries below.
            if (cat->EffectiveClass() != EClass::Hhp) {
                ++liveAndFirst[cat->Owner()].first;
                // The row was made with zeros by the line above, so this adds to a count that
                // starts at 0.
                liveAndFirst[cat->Owner()].second += cat->FeeKind() == EFeeKind::First;
            }
            sections.insert(CatalogSectionOf(*cat));
        }
        EXPECT_GE(benchWith, 2);
        EXPECT_GE(agentsOfTheShow, 1);
        EXPECT_GE(deleted, 1);
        // One such owner is enough. Two live entries, both of a kind other than First, give (2, 0)
        // and pass; (2, 1) has its first entry, and (1, 0) has too few entries to count.
        EXPECT_TRUE(std::any_of(liveAndFirst.begin(), liveAndFirst.end(), [](const auto& owner) {
            return owner.second.first >= 2 && owner.second.second == 0;
        })) << "an exhibitor without a first entry";
        // The sets must be equal, so an unexpected section fails as surely as an absent one. The
        // other seeds need only meet the checks above.
        if (seed == 1) {
            EXPECT_EQ(sections, (std::set<std::string>{"kitten LH", "kitten SH", "championship LH", "championship SH",
                                                       "premiership LH", "premiership SH", "household pet",
                                                       "provisional", "miscellaneous", "exhibition"}));
        }
    }
}
}  // namespace

// The clerk's operations on the large generated files of make_large (a show
// of 10,000 entries and 5,000 people, a master data file of 200,000 cats and
// 100,000 people), read from the files themselves so that `wc -l` can be
// timed on the same bytes. Each benchmark reports the process's peak
// resident memory; run one at a time (--benchmark_filter) for a figure that
// belongs to that operation alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "app/master_scrambler.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/person.h"
#include "persistence/master_file.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"

namespace {

std::string DataFile(const char* name) { return std::string(SHOWRITE_BENCH_DATA) + "/" + name; }

void ReportFile(benchmark::State& state, const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["maxrss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A document in a scratch folder of its own, as the program has it.
struct CBenchDoc {
    CBenchDoc() : folder(scratch.Path()), settings(store, (folder / "BACKUP00.rsk").string()), doc(host, settings) {
        std::filesystem::create_directories(folder);
        LogStart("/dev/null");
    }
    CScratchFolder scratch{"showrite_bench_doc"};
    std::filesystem::path folder;
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings;
    CRoskDoc doc;
};

void BM_OpenLargeShow(benchmark::State& state) {
    const std::string path = DataFile("large.rsk");
    std::size_t entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<CBenchDoc>();
        state.ResumeTiming();
        if (!bench->doc.Open(path)) {
            state.SkipWithError("large.rsk did not open (run make_large first)");
            break;
        }
        entries = bench->doc.Entries().Size();
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
    ReportFile(state, path);
    ReportPeakMemory(state);
}
BENCHMARK(BM_OpenLargeShow)->Unit(benchmark::kMillisecond);

// Save writes the rotating backup and then replaces the file.
void BM_SaveLargeShow(benchmark::State& state) {
    CBenchDoc bench;
    if (!bench.doc.Open(DataFile("large.rsk"))) {
        state.SkipWithError("large.rsk did not open (run make_large first)");
        return;
    }
    const std::string target = (bench.folder / "large.rsk").string();
    for (auto _ : state) {
        if (!bench.doc.Save(target)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    ReportFile(state, target);
    ReportPeakMemory(state);
}
BENCHMARK(BM_SaveLargeShow)->Unit(benchmark::kMillisecond);

void BM_NumberCatalogLargeShow(benchmark::State& state) {
    CBenchDoc bench;
    if (!bench.doc.Open(DataFile("large.rsk"))) {
        state.SkipWithError("large.rsk did not open (run make_large first)");
        return;
    }
    std::size_t numbered = 0;
    for (auto _ : state) {
        CCatList catalog(EOwnership::Referring);
        bench.doc.Entries().NumberCatalog(catalog, bench.doc.ShowDate());
        numbered = catalog.Size();
    }
    state.counters["numbered"] = static_cast<double>(numbered);
    ReportPeakMemory(state);
}
BENCHMARK(BM_NumberCatalogLargeShow)->Unit(benchmark::kMillisecond);

struct CMasterLists {
    CPeople people;
    CCatList cats;
    bool loaded = false;
};

// As start-up reads it, or with its lines parsed as they are taken, on the
// thread that takes them (parsing nullptr: as start-up picks).
bool LoadLargeMaster(CMasterLists& lists, const CMasterParsing* parsing = nullptr) {
    std::FILE* file = std::fopen(DataFile("rosk.cdm").c_str(), "rb");
    if (!file) return false;
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    const CMasterLoad load = parsing ? LoadMasterFile(file, scrambler, false, lists.people, lists.cats, *parsing)
                                     : LoadMasterFile(file, scrambler, false, lists.people, lists.cats);
    std::fclose(file);
    return load.error == EMasterError::None;
}

void LoadLargeMasterRepeatedly(benchmark::State& state, const CMasterParsing* parsing) {
    LogStart("/dev/null");
    std::size_t people = 0, cats = 0;
    for (auto _ : state) {
        auto lists = std::make_unique<CMasterLists>();
        if (!LoadLargeMaster(*lists, parsing)) {
            state.SkipWithError("rosk.cdm did not load (run make_large first)");
            break;
        }
        people = lists->people.Size();
        cats = lists->cats.Size();
        state.PauseTiming();
        lists.reset();
        state.ResumeTiming();
    }
    state.counters["people"] = static_cast<double>(people);
    state.counters["cats"] = static_cast<double>(cats);
    ReportFile(state, DataFile("rosk.cdm"));
    ReportPeakMemory(state);
}

void BM_LoadLargeMaster(benchmark::State& state) { LoadLargeMasterRepeatedly(state, nullptr); }
BENCHMARK(BM_LoadLargeMaster)->Unit(benchmark::kMillisecond);

// The same with the lines parsed on the thread that takes them, as before
// the parsing threads: beside the above in one run.
void BM_LoadLargeMasterParsedOnOneThread(benchmark::State& state) {
    const CMasterParsing oneThread{0};
    LoadLargeMasterRepeatedly(state, &oneThread);
}
BENCHMARK(BM_LoadLargeMasterParsedOnOneThread)->Unit(benchmark::kMillisecond);

// Loaded once for the look-ups.
CMasterLists& LargeMaster() {
    static CMasterLists lists;
    if (!lists.loaded) {
        LogStart("/dev/null");
        lists.loaded = LoadLargeMaster(lists);
    }
    return lists;
}

// Runs one look-up per iteration for records picked across the whole list,
// so the figure is an average over where they stand; lookUp gives how many
// it found.
template <typename TList, typename TLookUp>
void LookUpAcross(benchmark::State& state, const TList& list, const char* counter, TLookUp lookUp) {
    if (!LargeMaster().loaded || list.IsEmpty()) {
        state.SkipWithError("rosk.cdm did not load (run make_large first)");
        return;
    }
    std::mt19937 random(7);
    std::vector<std::size_t> wanted;
    for (int i = 0; i < 256; ++i)
        wanted.push_back(std::uniform_int_distribution<std::size_t>(0, list.Size() - 1)(random));
    std::size_t next = 0, found = 0;
    for (auto _ : state) found += lookUp(list.At(wanted[next++ % wanted.size()]));
    state.counters[counter] = static_cast<double>(found) / static_cast<double>(state.iterations());
    ReportPeakMemory(state);
}

// The form's look-up of a typed registration number.
void BM_FindCatByRegistration(benchmark::State& state) {
    const CCatList& cats = LargeMaster().cats;
    LookUpAcross(state, cats, "found_per_lookup", [&cats](const CCat& cat) {
        return std::size_t{cats.FindByRegistration(cat.RegistrationPrefix(), cat.RegistrationSerial()) != nullptr};
    });
}
BENCHMARK(BM_FindCatByRegistration)->Unit(benchmark::kMicrosecond);

// The form's look-up of the owner by the phone number typed first.
void BM_FindOwnersByPhone(benchmark::State& state) {
    const CPeople& people = LargeMaster().people;
    LookUpAcross(state, people, "found_per_lookup", [&people](const CPerson& person) {
        return people.FindByPhone(person.AreaCode(), person.Phone()).size();
    });
}
BENCHMARK(BM_FindOwnersByPhone)->Unit(benchmark::kMicrosecond);

}  // namespace

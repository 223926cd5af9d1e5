// Reading the master data file at start-up: the 200,000 cats and 100,000
// people of make_large, scrambled, from the file, as start-up reads it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/master_data.h"
#include "app/master_scrambler.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"

namespace {

// The path is built once and used for the read and for both size calculations, so all of them
// refer to the same file.
const std::string kLargeMaster = std::string(SHOWRITE_BENCH_DATA) + "/rosk.cdm";

void BM_LoadMasterFile(benchmark::State& state) {
    LogStart("/dev/null");
    CMemorySettingsStore settings;
    // Kept outside the loop because the lists they are read from are gone before the counters are
    // set.
    std::size_t people = 0, cats = 0;
    for (auto _ : state) {
        auto masterPeople = std::make_unique<CPeople>();
        auto masterCats = std::make_unique<CCatList>();
        const auto load = ReadMasterDataFile(kLargeMaster, settings, false, *masterPeople, *masterCats);
        // SkipWithError does not leave the loop by itself, hence the break after it.
        if (!load || load->error != EMasterError::None) {
            state.SkipWithError("rosk.cdm did not load (run make_large first)");
            break;
        }
        people = masterPeople->Size();
        cats = masterCats->Size();
        // Freeing the people and cats is not part of a start-up read, so it happens with the clock
        // stopped. They are held by unique_ptr so that they can be freed here and not at the end
        // of the pass, when the clock runs again.
        state.PauseTiming();
        masterPeople.reset();
        masterCats.reset();
        state.ResumeTiming();
    }
    state.counters["people"] = static_cast<double>(people);
    state.counters["cats"] = static_cast<double>(cats);
    std::error_code error;
    // The overload with an error_code does not throw, so a missing file ends in the skip message
    // above and not in an exception.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(kLargeMaster, error)));
}
BENCHMARK(BM_LoadMasterFile)->Unit(benchmark::kMillisecond);

// The scrambler's share of it: as many bytes, in lines of a typical length.
void BM_UnscrambleMasterBytes(benchmark::State& state) {
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    std::string line(90, 'x');
    std::error_code error;
    // 91 is the 90 characters of the test line plus its line feed: a file of 9,100,000 bytes gives
    // 100,000 lines. The division drops a remainder.
    const auto lines = static_cast<std::int64_t>(std::filesystem::file_size(kLargeMaster, error) / 91);
    for (auto _ : state) {
        scrambler.SetUp(true);
        for (std::int64_t i = 0; i < lines; ++i) scrambler.Apply(line);
        benchmark::DoNotOptimize(line.data());
    }
    // Counts the 90 characters handed to the scrambler per line, without the line feed.
    state.SetBytesProcessed(state.iterations() * lines * 90);
}
BENCHMARK(BM_UnscrambleMasterBytes)->Unit(benchmark::kMillisecond);

}  // namespace

// A ring's result typed and checked on a show of 10,000 entries, as the
// results desk does it: the ring's book built once when the ring is taken
// up, then for each result the mechanics checks and the journal's line,
// flushed to the disk. The check alone and the whole ring's check are
// measured beside it, so that the disk's share shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "day/day_of_show.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "results/show_results.h"
#include "scratch_folder.h"

namespace {

const std::string kLargeShow = std::string(SHOWRITE_BENCH_DATA) + "/large.rsk";

struct CFrozenShow {
    CFrozenShow() : folder("results-bench"), settings(store, folder.Path() + "/BACKUP00.rsk"), doc(host, settings) {
        const std::string path = folder.Path() + "/large.rsk";
        std::error_code error;
        std::filesystem::copy_file(kLargeShow, path, error);
        std::string message;
        good = !error && doc.OpenQuietly(path, message) == EOpenStatus::Opened;
        day.Load(true);
        good = good && day.Freeze(message) && desk.OpenRing(1, message);
        if (!good) return;
        for (const CAwardRef& box : desk.Index().Boxes())
            if (box.award == EBookAward::FinalPlace) finals.push_back(box);
    }

    CScratchFolder folder;
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings;
    CRoskDoc doc;
    CDayOfShow day{doc};
    CShowResultsDesk desk{day};
    std::vector<CAwardRef> finals;
    bool good = false;
};

// Places in a final, each time another contender, so that every result
// is a change the journal keeps.
void BM_ResultTypedAndChecked(benchmark::State& state) {
    CFrozenShow show;
    if (!show.good || show.finals.empty()) return state.SkipWithError("the large show did not open or freeze");
    const CAwardRef& box = show.finals.front();
    const std::vector<int> contenders = show.desk.Index().ContendersOf(box);
    std::size_t next = 0;
    for (auto _ : state) {
        const int number = contenders[next++ % contenders.size()];
        const CResultOutcome outcome = show.desk.SetBox(box, number);
        benchmark::DoNotOptimize(outcome.written);
    }
    state.counters["entries"] = static_cast<double>(show.desk.Catalog().Size());
}
BENCHMARK(BM_ResultTypedAndChecked)->Unit(benchmark::kMillisecond);

void BM_ResultCheckedOnly(benchmark::State& state) {
    CFrozenShow show;
    if (!show.good || show.finals.empty()) return state.SkipWithError("the large show did not open or freeze");
    const CAwardRef& box = show.finals.front();
    const std::vector<int> contenders = show.desk.Index().ContendersOf(box);
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(show.desk.Try(box, contenders[next++ % contenders.size()]));
}
BENCHMARK(BM_ResultCheckedOnly)->Unit(benchmark::kMillisecond);

// The same check when every box of the ring holds its result already: the
// checks walk what the ring has won, so a full ring is the slow case.
void BM_ResultCheckedOnFullRing(benchmark::State& state) {
    CFrozenShow show;
    if (!show.good || show.finals.empty()) return state.SkipWithError("the large show did not open or freeze");
    const CBookIndex& index = show.desk.Index();
    CResultSheet sheet(index);
    for (const CAwardRef& box : index.Boxes()) {
        const std::vector<int> contenders = index.ContendersOf(box);
        const std::size_t at = box.place > 0 ? static_cast<std::size_t>(box.place - 1) : 0;
        if (at < contenders.size()) sheet.Set(box, contenders[at]);
    }
    const CAwardRef& box = show.finals.front();
    const std::vector<int> contenders = index.ContendersOf(box);
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CheckResult(sheet, box, contenders[next++ % contenders.size()]));
    state.counters["results"] = static_cast<double>(sheet.Filled().size());
}
BENCHMARK(BM_ResultCheckedOnFullRing)->Unit(benchmark::kMillisecond);

// Taking up a ring: the catalog, the book and its index.
void BM_RingTakenUp(benchmark::State& state) {
    CFrozenShow show;
    if (!show.good) return state.SkipWithError("the large show did not open or freeze");
    std::string message;
    for (auto _ : state) benchmark::DoNotOptimize(show.desk.OpenRing(1, message));
}
BENCHMARK(BM_RingTakenUp)->Unit(benchmark::kMillisecond);

}  // namespace

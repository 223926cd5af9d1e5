// Reading and writing a show data file of 10,000 entries and 5,000 people,
// as Open and Save do. Compare the reading figure with `wc -l` on the same
// file (printed as the file's path in the counters' label).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "persistence/line_reader.h"
#include "persistence/line_writer.h"
#include "persistence/show_file.h"
#include "platform/clock.h"
#include "scratch_folder.h"
#include "tools/generated_files.h"
#include "tools/generator.h"
#include "tools/random.h"

namespace {

// Generated once per run, into a folder removed when the run ends.
const std::string& LargeShowFile() {
    // Declared before the path, whose initialiser asks the folder for its name; the folder is
    // removed when the statics are destroyed at exit.
    static CScratchFolder folder("showrite_bench_show");
    static const std::string path = [] {
        SilenceTextLog();
        const std::string file = folder.Path() + "/showrite_bench_show.rsk";
        const CShowSpec spec = LargeShowSpec();
        const CShowDate today = DaysBefore(spec.showDate, 3);
        // The fixed seed makes the same draws on each run. The master data and the show draw from
        // this one sequence in turn, so swapping the two calls would change the file.
        CRandom random(1);
        CPeople masterPeople;
        CCatList masterCats;
        GenerateMasterData(random, CMasterSpec{20, 6000, 12000, true}, today, masterPeople, masterCats);
        CShow show;
        CPeople people;
        CCatList entries;
        GenerateShow(random, spec, masterPeople, masterCats, show, people, entries);
        std::string reason;
        if (!WriteShowDataFile(file, show, people, entries, today, reason))
            std::fprintf(stderr, "%s\n", reason.c_str());
        return file;
    }();
    return path;
}

// Fetching the path before the loop keeps the generating of the file, done on the first call, out
// of the timing. Opening and closing the file are timed with the reading.
void BM_LoadShowFile(benchmark::State& state) {
    const std::string& path = LargeShowFile();
    std::size_t entries = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // New objects for each pass, so that a load never adds to the lists of the one before.
        auto show = std::make_unique<CShow>("Club");
        auto people = std::make_unique<CPeople>();
        auto cats = std::make_unique<CCatList>();
        CLineReader in(file);
        LoadShowFile(in, *show, *people, *cats, SystemClock());
        std::fclose(file);
        if (show->LoadError() != 0) state.SkipWithError("show section did not read");
        entries = cats->Size();
        // Freeing the two lists is not part of reading, so the clock stands still for it. They go
        // in the order in which the locals would be destroyed anyway, cats first.
        state.PauseTiming();
        cats.reset();
        people.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
    state.SetLabel(path);
}
BENCHMARK(BM_LoadShowFile)->Unit(benchmark::kMillisecond);

// The show is read once, untimed; each pass then writes it to a string in memory, so no disk write
// is in the figure.
void BM_StoreShowFile(benchmark::State& state) {
    const std::string& path = LargeShowFile();
    CShow show("Club");
    CPeople people;
    CCatList cats;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    CLineReader in(file);
    LoadShowFile(in, show, people, cats, SystemClock());
    std::fclose(file);
    for (CPerson* person : people) person->MarkUsed();
    std::size_t size = 0;
    for (auto _ : state) {
        // Starts empty on each pass, so the string's growth is timed too.
        std::string bytes;
        CLineWriter out(bytes);
        StoreShowFile(out, show, people, cats, SystemClock());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // Counts the bytes the last pass produced, not the size of the file read.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_StoreShowFile)->Unit(benchmark::kMillisecond);

}  // namespace

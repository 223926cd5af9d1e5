// Giving out exhibitor numbers as the first print of a show does (the start
// of a benching or check-in layout): a show of 30,000 entries whose
// exhibitors have no numbers yet against the same show with its numbers
// given. The two should cost about the same.
#include <benchmark/benchmark.h>

#include "headless/scripted_host.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/paper.h"
#include "reports/benching.h"
#include "reports/exhibitor_of.h"
#include "reports/report_frame.h"
#include "tools/generated_files.h"
#include "tools/generator.h"
#include "tools/random.h"

namespace {

struct CHugeShow {
    CHugeShow() {
        SilenceTextLog();
        CRandom random(3);
        CShowSpec spec = LargeShowSpec();
        spec.entries = 30000;
        spec.exhibitors = 15000;
        CMasterSpec masterSpec;
        masterSpec.judges = 20;
        masterSpec.exhibitors = 18000;
        masterSpec.cats = 36000;
        CPeople masterPeople;
        CCatList masterCats;
        GenerateMasterData(random, masterSpec, DaysBefore(spec.showDate, 3), masterPeople, masterCats);
        GenerateShow(random, spec, masterPeople, masterCats, show, people, entries);
        entries.NumberCatalog(catalog, spec.showDate);
    }

    void ClearNumbers() {
        for (CCat* entry : entries) entry->SetExhibitorNumber(0);
        entries.SetHighestExhibitorNumber(0);
    }

    CShow show;
    CPeople people;
    CCatList entries;
    CCatList catalog{EOwnership::Referring};
    CScriptedHost host;
};

CHugeShow& HugeShow() {
    static CHugeShow show;
    return show;
}

void BM_StartLayout(benchmark::State& state) {
    const bool numbered = state.range(0) != 0;
    CHugeShow& show = HugeShow();
    CExhibitorGroups groups(show.entries, show.people, show.catalog, show.host);
    groups.StartLayout();
    for (auto _ : state) {
        // Clearing is the same small linear walk in both runs.
        if (!numbered) show.ClearNumbers();
        groups.StartLayout();
    }
    state.SetLabel(numbered ? "numbers given" : "no numbers yet");
}
BENCHMARK(BM_StartLayout)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The whole first print of the benching list (every page laid out), which
// starts by giving out the numbers.
void BM_FirstBenchingList(benchmark::State& state) {
    const bool numbered = state.range(0) != 0;
    CHugeShow& show = HugeShow();
    CBenchingPage routine(show.entries, show.people, show.catalog, show.host);
    CReportFrame frame;
    frame.ApplyPrinterMetrics(PaperCaps(EPaper::Letter, 600), CPageSettings{}, true);
    frame.SetRings(show.show.NumberOfRings());
    frame.SetDrawing(false);
    int pages = 0;
    for (auto _ : state) {
        if (!numbered) show.ClearNumbers();
        routine.Reset(frame);
        pages = 1;
        while (!routine.LayOutPage(frame, pages)) ++pages;
    }
    state.counters["pages"] = pages;
    state.SetLabel(numbered ? "numbers given" : "no numbers yet");
}
BENCHMARK(BM_FirstBenchingList)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// What the clearing alone costs, to take it out of the second run's figure.
void BM_ClearNumbers(benchmark::State& state) {
    CHugeShow& show = HugeShow();
    for (auto _ : state) show.ClearNumbers();
}
BENCHMARK(BM_ClearNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

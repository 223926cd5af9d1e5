// The exhibitor list, the address list and the two funds reports of a show
// of 10,000 entries and 5,000 people: each laid out from its first page to
// its last, as a print job does. Argument 0 lays the pages out without
// drawing (what a preview's jump to the last page costs); 1 prints every
// page onto a recording device, as `showrite-cli report --record` does.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "reports/print_ui.h"
#include "reports/report_command.h"
#include "reports/report_job.h"
#include "reports/report_registry.h"
#include "tools/generated_files.h"
#include "tools/generator.h"
#include "tools/random.h"

namespace {

struct CLargeDocument {
    CLargeDocument() : docSettings(store, "/dev/null"), document(host, docSettings) {
        SilenceTextLog();
        const CShowSpec spec = LargeShowSpec();
        CRandom random(1);
        CPeople masterPeople;
        CCatList masterCats;
        GenerateMasterData(random, CMasterSpec{20, 6000, 12000, true}, DaysBefore(spec.showDate, 3), masterPeople,
                           masterCats);
        GenerateShow(random, spec, masterPeople, masterCats, document.Show(), document.People(), document.Entries());
    }

    CMemorySettingsStore store;
    CStoreDocSettings docSettings;
    CScriptedHost host;
    CRoskDoc document;
};

CLargeDocument& LargeDocument() {
    static CLargeDocument large;
    return large;
}

void LayOutList(benchmark::State& state, EReportCommand command) {
    CLargeDocument& large = LargeDocument();
    CDocumentReportSource source(large.document, large.host, large.store);
    const bool draw = state.range(0) != 0;
    int pages = 0;
    for (auto _ : state) {
        CRecordingDevice device(CRecordingDevice::LetterCaps(600));
        CFixedPrintUi ui(&device);
        ui.SetChosenRange({1, 100000});
        CReportFrame frame;
        CReportJob job(frame, source, ui, large.host);
        if (!job.Begin(ReportRequestFor(command, false, false))) {
            state.SkipWithError("the job did not start");
            break;
        }
        if (draw) {
            pages = job.Print();
        } else {
            job.PageExists(job.Pages().to);
            pages = frame.PageCounter();
        }
        job.End();
        benchmark::DoNotOptimize(device.Lines().size());
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(large.document.Entries().Size()));
}

void BM_ExhibitorList10000(benchmark::State& state) { LayOutList(state, EReportCommand::ExhibitorList); }
void BM_AddressList10000(benchmark::State& state) { LayOutList(state, EReportCommand::AddressList); }
void BM_FundsByExhibitor10000(benchmark::State& state) { LayOutList(state, EReportCommand::FundsByExhibitor); }
void BM_FundsByEntry10000(benchmark::State& state) { LayOutList(state, EReportCommand::FundsByEntry); }

BENCHMARK(BM_ExhibitorList10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressList10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FundsByExhibitor10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FundsByEntry10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

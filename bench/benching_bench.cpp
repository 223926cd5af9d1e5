// The benching list and labels and the check-in labels and sheets of a
// show of 10,000 entries and 5,000 people: laying out every page (the walk
// a print or a preview that pages back makes), and printing the pages a
// job allows on the recording device.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "platform/paper.h"
#include "reports/benching.h"
#include "reports/benching_labels.h"
#include "reports/checkin_labels.h"
#include "reports/checkin_sheets.h"
#include "reports/print_ui.h"
#include "reports/report_frame.h"
#include "reports/report_job.h"
#include "reports/report_kind.h"
#include "reports/show_report_source.h"
#include "tools/generated_files.h"
#include "tools/generator.h"
#include "tools/random.h"

namespace {

constexpr int kDpi = 600;
// Where a job puts the foot of a 12" fanfold sheet.
constexpr int kFanfoldBottom = 15000;

// The large show, numbered for the catalog, made once.
struct CLargeShow {
    // One fixed seed feeds both generators in this order, so swapping the calls would change the
    // show being measured. The master lists serve only as material for GenerateShow and are gone
    // when the constructor returns. Numbering comes last because it needs the finished entries.
    CLargeShow() {
        SilenceTextLog();
        CRandom random(1);
        const CShowSpec spec = LargeShowSpec();
        CMasterSpec masterSpec;
        masterSpec.judges = 20;
        masterSpec.exhibitors = 6000;
        masterSpec.cats = 12000;
        CPeople masterPeople;
        CCatList masterCats;
        GenerateMasterData(random, masterSpec, DaysBefore(spec.showDate, 3), masterPeople, masterCats);
        GenerateShow(random, spec, masterPeople, masterCats, show, people, entries);
        entries.NumberCatalog(catalog, spec.showDate);
    }

    CShow show;
    CPeople people;
    CCatList entries;
    // Declared after entries, so it is destroyed before the list it refers to.
    CCatList catalog{EOwnership::Referring};
    CScriptedHost host;
};

// The benchmark library may call a benchmark function several times while it settles the iteration
// count; the static keeps the show from being generated anew each time. The callers fetch it ahead
// of their timed loops, so generation stays out of the figures.
CLargeShow& LargeShow() {
    static CLargeShow show;
    return show;
}

// Wraps the constructor call in a plain function, so that one CMaker pointer type can stand for
// any page class taking these four arguments.
template <class TPage>
std::unique_ptr<CReportPage> Make(CLargeShow& show) {
    return std::make_unique<TPage>(show.entries, show.people, show.catalog, show.host);
}

using CMaker = std::unique_ptr<CReportPage> (*)(CLargeShow&);

// Every page from the first, nothing drawn.
void LayOutAll(benchmark::State& state, CMaker make, EPaper paper) {
    CLargeShow& show = LargeShow();
    std::unique_ptr<CReportPage> routine = make(show);
    CReportFrame frame;
    frame.ApplyPrinterMetrics(PaperCaps(paper, kDpi), CPageSettings{}, true);
    // The fanfold foot replaces the bottom that came with the printer metrics, so it has to be set
    // after them.
    if (paper == EPaper::Fanfold12) frame.SetBottom(frame.UnitY(kFanfoldBottom));
    frame.SetRings(show.show.NumberOfRings());
    frame.SetDrawing(false);
    int pages = 0;
    for (auto _ : state) {
        routine->Reset(frame);
        // LayOutPage answers true on the last page: a three-page report gives false, false, true,
        // and pages ends at 3.
        pages = 1;
        while (!routine->LayOutPage(frame, pages)) ++pages;
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(show.catalog.Size()));
}

// Hands every report kind the one page routine it was given, which must outlive it. NumberCatalog
// does nothing because CLargeShow has numbered the catalog already, so the timed jobs leave that
// work out.
class CLargeShowSource : public CShowReportSource {
public:
    CLargeShowSource(CLargeShow& show, CReportPage& routine)
        : CShowReportSource(show.show, CPageSettings{}), m_routine(routine) {}
    bool IsConfirmListEmpty() const override { return true; }
    void NumberCatalog() override {}
    CReportPage* PageRoutine(EReportKind) override { return &m_routine; }

private:
    CReportPage& m_routine;
};

// A whole print job: preparation, the pages a job may print, drawn.
void PrintJob(benchmark::State& state, CMaker make, EReportKind kind, EPaper paper) {
    CLargeShow& show = LargeShow();
    std::unique_ptr<CReportPage> routine = make(show);
    CLargeShowSource source(show, *routine);
    int pages = 0;
    for (auto _ : state) {
        // A new device for each job, so PageCount covers one job only; its recording of the
        // drawing is part of the time. No page range is chosen, so the count can be lower than
        // LayOutAll's for the same report.
        CRecordingDevice device(PaperCaps(paper, kDpi));
        CFixedPrintUi ui(&device);
        CReportFrame frame;
        CReportRequest request;
        request.kind = kind;
        RunReportJob(frame, source, ui, show.host, request);
        pages = device.PageCount();
        benchmark::DoNotOptimize(device.Lines().data());
    }
    state.counters["pages"] = pages;
}

// Labels go on 12" fanfold, the list and the sheets on letter paper. The print benchmarks below
// use the same pairs, so each can be held against its layout figure.
void BM_LayOutBenchingList(benchmark::State& state) { LayOutAll(state, &Make<CBenchingPage>, EPaper::Letter); }
void BM_LayOutBenchingLabels(benchmark::State& state) {
    LayOutAll(state, &Make<CBenchingLabelsPage>, EPaper::Fanfold12);
}
void BM_LayOutCheckinLabels(benchmark::State& state) { LayOutAll(state, &Make<CCheckinLabelsPage>, EPaper::Fanfold12); }
void BM_LayOutCheckinSheets(benchmark::State& state) { LayOutAll(state, &Make<CCheckinSheetsPage>, EPaper::Letter); }

void BM_PrintBenchingList(benchmark::State& state) {
    PrintJob(state, &Make<CBenchingPage>, EReportKind::Benching, EPaper::Letter);
}
void BM_PrintBenchingLabels(benchmark::State& state) {
    PrintJob(state, &Make<CBenchingLabelsPage>, EReportKind::BenchingLabels, EPaper::Fanfold12);
}
void BM_PrintCheckinLabels(benchmark::State& state) {
    PrintJob(state, &Make<CCheckinLabelsPage>, EReportKind::CheckinLabels, EPaper::Fanfold12);
}
void BM_PrintCheckinSheets(benchmark::State& state) {
    PrintJob(state, &Make<CCheckinSheetsPage>, EReportKind::CheckinSheets, EPaper::Letter);
}

BENCHMARK(BM_LayOutBenchingList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutBenchingLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutCheckinLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutCheckinSheets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintBenchingList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintBenchingLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCheckinLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintCheckinSheets)->Unit(benchmark::kMillisecond);

}  // namespace

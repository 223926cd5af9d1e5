// Laying out the whole catalog of a show of 10,000 entries, full and master
// clerk, and the judge's books of all its rings, page after page as a print
// job does, onto a printer page that draws nothing (the figure is the
// layout's, not a driver's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "headless/recording_device.h"
#include "headless/scripted_host.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/ring.h"
#include "model/show.h"
#include "reports/catalog.h"
#include "reports/judges_book.h"
#include "reports/print_ui.h"
#include "reports/report_job.h"
#include "reports/show_report_source.h"
#include "reports/show_summary.h"
#include "tools/generated_files.h"
#include "tools/generator.h"
#include "tools/random.h"

namespace {

// A letter page at 600 dpi that only counts what it is asked to draw.
class CCountingDevice : public CPrintDevice {
public:
    CCountingDevice() : m_caps(CRecordingDevice::LetterCaps(600)) {}
    const CDeviceCaps& Caps() const override { return m_caps; }
    void StartPage() override { ++pages; }
    void EndPage() override {}
    void SelectFont(const CFontSpec&) override {}
    // CharWidths and TextWidth must agree: both take 50 for a character, so a ten-character text
    // is 500 wide whichever way it is measured. The font is ignored, so line breaks and page
    // counts can differ from a real printer's.
    std::vector<int> CharWidths() override { return std::vector<int>(256, 50); }
    int TextWidth(const std::string& text) override { return 50 * static_cast<int>(text.size()); }
    void SetTextColor(ESysColor) override {}
    void SetTextColorRef(CColorRef) override {}
    void TextOut(int, int, const std::string&) override { ++texts; }
    void DrawText(const CRect&, const std::string&, unsigned) override { ++texts; }
    void Line(int, int, int, int, ESysColor, int) override {}
    void Rectangle(const CRect&, ESysColor, int) override {}
    void RoundRect(const CRect&, int, int, ESysColor) override {}
    void Ellipse(const CRect&, ESysColor, bool) override {}
    void FillRect(const CRect&, ESysColor) override {}
    void InvertRect(const CRect&) override {}
    void SetPixel(int, int, CColorRef) override {}
    void StretchBitmap(const CRect&, const CBitmapData&) override {}

    // Both counts run from the device's creation; a fresh device for each job makes them that
    // job's own.
    int pages = 0;
    long texts = 0;

private:
    CDeviceCaps m_caps;
};

struct CLargeShow {
    // The fixed seed and the order of the two generators settle the data, which lets EightRingShow
    // build a second show from the same material with this constructor. The catalog is left
    // unnumbered here; each source has a list of its own for that.
    CLargeShow() {
        SilenceTextLog();
        const CShowSpec spec = LargeShowSpec();
        CRandom random(1);
        CPeople masterPeople;
        CCatList masterCats;
        GenerateMasterData(random, CMasterSpec{20, 6000, 12000, true}, DaysBefore(spec.showDate, 3), masterPeople,
                           masterCats);
        GenerateShow(random, spec, masterPeople, masterCats, show, people, entries);
    }

    CShow show;
    CPeople people;
    CCatList entries;
};

// Built on the first call, which the benchmarks make before their timed loops, and shared by them
// afterwards. One that needs different rings must therefore make its own show, as EightRingShow
// does.
CLargeShow& LargeShow() {
    static CLargeShow large;
    return large;
}

class CBenchSource : public CShowReportSource {
public:
    // The lambda keeps a pointer to this object, and the page is handed m_catalog and m_host, so a
    // source must stay where it was built. The summary is printed from the show's own entries
    // rather than from the numbered catalog.
    explicit CBenchSource(CLargeShow& large)
        : CShowReportSource(large.show, CPageSettings{}),
          m_large(large),
          m_page(m_catalog, large.show, large.people, nullptr, m_host, [this](CReportFrame& frame) {
              static const CSummaryCredits credits;
              PrintShowSummary(frame, m_large.entries, m_large.show.CatalogListing(), credits);
          }) {}

    bool IsConfirmListEmpty() const override { return true; }
    // Fills m_catalog from the show when a job asks for it, so the numbering then counts in the
    // timed work. The date goes in as month, day, year.
    void NumberCatalog() override {
        m_large.entries.NumberCatalog(m_catalog,
                                      {m_large.show.ShowMonth(), m_large.show.ShowDay(), m_large.show.ShowYear()});
    }
    CReportPage* PageRoutine(EReportKind) override { return &m_page; }

private:
    CLargeShow& m_large;
    CScriptedHost m_host;
    CCatList m_catalog{EOwnership::Referring};
    // Declared last because its constructor is given m_catalog and m_host, and members are built
    // in the order of declaration.
    CCatalogPage m_page;
};

void LayOutCatalog(benchmark::State& state, EReportKind kind) {
    CLargeShow& large = LargeShow();
    CBenchSource source(large);
    CScriptedHost host;
    int pages = 0;
    for (auto _ : state) {
        CCountingDevice device;
        CFixedPrintUi ui(&device);
        // More pages than a job offers unasked: the clerk picks the range.
        ui.SetChosenRange({1, 100000});
        CReportFrame frame;
        CReportRequest request;
        request.kind = kind;
        // Only the full catalog asks for variant 1. PageRoutine gives both catalogs the same page,
        // so the request's kind and variant are what tell them apart.
        request.variant = kind == EReportKind::CatalogFull ? 1 : 0;
        RunReportJob(frame, source, ui, host, request);
        pages = device.pages;
        benchmark::DoNotOptimize(device.texts);
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(large.entries.Size()));
}

void BM_CatalogFull10000(benchmark::State& state) { LayOutCatalog(state, EReportKind::CatalogFull); }
void BM_CatalogMasterClerk10000(benchmark::State& state) { LayOutCatalog(state, EReportKind::CatalogMaster); }

BENCHMARK(BM_CatalogFull10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogMasterClerk10000)->Unit(benchmark::kMillisecond);

// The judge's books of every ring of the same show in one job, as
// `report judges-book --ring all` prints them: the figure to hold against
// the full catalog's above.
class CBookBenchSource : public CShowReportSource {
public:
    // LayOutJudgesBooks here is the report's function from the included headers: the benchmark
    // helper of the same name is declared further down and is not yet visible. m_page is built
    // from m_day and m_allRings and so is declared after them.
    explicit CBookBenchSource(CLargeShow& large)
        : CShowReportSource(large.show, CPageSettings{}),
          m_large(large),
          m_page(m_catalog, large.show, large.people, m_day, m_allRings, &LayOutJudgesBooks) {}

    bool IsConfirmListEmpty() const override { return true; }
    void NumberCatalog() override {
        m_large.entries.NumberCatalog(m_catalog,
                                      {m_large.show.ShowMonth(), m_large.show.ShowDay(), m_large.show.ShowYear()});
    }
    CReportPage* PageRoutine(EReportKind) override { return &m_page; }

private:
    CLargeShow& m_large;
    CCatList m_catalog{EOwnership::Referring};
    CDayState m_day;
    int m_allRings = 0;
    CRingPagesReport m_page;
};

// The same show with eight rings, the most a show has: rings 7 and 8 are
// judged as the first and the fifth but by other judges, ring 7 split into
// a longhair and a shorthair judge.
CLargeShow& EightRingShow() {
    // A show of its own, so the ring changes below leave LargeShow as it was. It is never deleted
    // and lasts until the process ends.
    static CLargeShow* large = [] {
        auto* show = new CLargeShow;
        CShow& record = show->show;
        // The old count is read before it is raised to kMaxRings, because the min calls below must
        // pick rings that were generated: with four of them, ring 8 would copy its judging types
        // from ring 4 instead of ring 5.
        const int rings = record.NumberOfRings();
        record.SetNumberOfRings(kMaxRings);
        const std::int32_t first = record.Ring(1)->Judge(0);
        const std::int32_t second = record.Ring(std::min(2, rings))->Judge(0);
        for (int slot = 0; slot < kRingSlots; ++slot) {
            // Even slots go to the longhair judge and odd slots to the shorthair judge, matching
            // the judging types set below.
            record.Ring(7)->SetJudge(slot, slot % 2 == 0 ? second : first);
            record.Ring(8)->SetJudge(slot, second);
            // Slots from kTypedSlots on get a judge but no judging type.
            if (slot >= kTypedSlots) continue;
            record.Ring(7)->SetJudgingType(slot, slot % 2 == 0 ? kJudgingLonghair : kJudgingShorthair);
            record.Ring(8)->SetJudgingType(slot, record.Ring(std::min(5, rings))->JudgingType(slot));
        }
        return show;
    }();
    return *large;
}

// Repeats LayOutCatalog's loop for the full catalog on the eight-ring show, so that its figure
// beside BM_CatalogFull10000's shows what the changed rings cost.
void BM_CatalogFullEightRings10000(benchmark::State& state) {
    CLargeShow& large = EightRingShow();
    CBenchSource source(large);
    CScriptedHost host;
    int pages = 0;
    for (auto _ : state) {
        CCountingDevice device;
        CFixedPrintUi ui(&device);
        ui.SetChosenRange({1, 100000});
        CReportFrame frame;
        CReportRequest request;
        request.kind = EReportKind::CatalogFull;
        request.variant = 1;
        RunReportJob(frame, source, ui, host, request);
        pages = device.pages;
        benchmark::DoNotOptimize(device.texts);
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(large.entries.Size()));
}

// Takes the show as a parameter so that one body serves both ring set-ups. The rings counter is
// reported as well because the item count covers only the entries, however many rings each of them
// is printed for.
void LayOutJudgesBooks(benchmark::State& state, CLargeShow& large) {
    CBookBenchSource source(large);
    CScriptedHost host;
    int pages = 0;
    for (auto _ : state) {
        CCountingDevice device;
        CFixedPrintUi ui(&device);
        ui.SetChosenRange({1, 100000});
        CReportFrame frame;
        CReportRequest request;
        request.kind = EReportKind::JudgesBook;
        RunReportJob(frame, source, ui, host, request);
        pages = device.pages;
        benchmark::DoNotOptimize(device.texts);
    }
    state.counters["pages"] = pages;
    state.counters["rings"] = large.show.NumberOfRings();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(large.entries.Size()));
}

void BM_JudgesBooksAllRings10000(benchmark::State& state) { LayOutJudgesBooks(state, LargeShow()); }
// EightRingShow is evaluated as an argument, so a show still to be generated is made before the
// timed loop starts.
void BM_JudgesBooksEightRings10000(benchmark::State& state) { LayOutJudgesBooks(state, EightRingShow()); }

BENCHMARK(BM_JudgesBooksAllRings10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogFullEightRings10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JudgesBooksEightRings10000)->Unit(benchmark::kMillisecond);

}  // namespace

// Staging an online form's export of 5,000 entries against the full-size
// master data file (200,000 cats, 100,000 people of make_large): read,
// mapped, converted, matched by the master's registration index and the
// people's indexes, and written to the staging file, as Import File does.
// Against it, a plain read of the same file (what `cat` does) on the same
// run: the ratio is the staging's time over the read's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/document.h"
#include "app/master_data.h"
#include "app/rosk_app.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "import/import_session.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/registration_number.h"
#include "platform/format.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"
#include "tools/generated_files.h"

namespace {

const std::string kLargeMaster = std::string(SHOWRITE_BENCH_DATA) + "/rosk.cdm";
constexpr int kRows = 5000;

// The buckeye show with the master data file read into the application,
// and a source of 5,000 rows made from it: a third the master's cats by
// registration number, a third new cats of master owners known by e-mail
// or phone, a third new cats of new owners.
struct CImportBench {
    CImportBench() {
        if (!folder.Entered()) return;
        SilenceTextLog();
        session = std::make_unique<CFormSession>(host, store);
        std::string message;
        if (!session->Start(std::string(SHOWRITE_SOURCE_DIR) + "/tests/data/shows/buckeye.rsk", 0, message)) return;
        CRoskApp& app = session->App();
        const auto load = ReadMasterDataFile(kLargeMaster, store, false, app.MasterPeople(), app.MasterEntries());
        if (!load || load->error != EMasterError::None) return;
        app.MasterEntries().IndexRegistrations();
        // Staged beside a copy, so that the test data stays as it is.
        app.Document().SetPathName(folder.Path() + "/show.rsk");
        std::ostringstream csv;
        csv << "Timestamp,Cat Name,Registration Number,Birth Date,Sex,Breed,Class,Sire,Dam,Owner Name,Street,City,"
               "State,Zip,Phone,Email\n";
        const CCatList& cats = app.MasterEntries();
        const CPeople& people = app.MasterPeople();
        for (int i = 0; i < kRows; ++i) {
            const CCat& cat = cats.At(static_cast<std::size_t>(i) * 37 % cats.Size());
            const CPerson& owner = people.At(static_cast<std::size_t>(i) * 19 % people.Size());
            const int kind = i % 3;
            const std::string reg =
                kind == 0 ? RegistrationNumberText(cat.RegistrationPrefix(), cat.RegistrationSerial(), 0) : "";
            csv << Format(
                "11/%02d/2026 10:%02d,\"%s%s\",%s,%02d/%02d/%04d,Female,Birman,Open,\"GC Sire\",Dam,\"%s\","
                "\"%s\",%s,%s,%s,(%d) %s,%s\n",
                1 + i % 28, i % 60, std::string(cat.Name()).c_str(), kind == 0 ? "" : " II", reg.c_str(), 1 + i % 12,
                1 + i % 28, 2020 + i % 5,
                kind == 2 ? Format("New Owner%d", i).c_str() : std::string(owner.Name()).c_str(),
                std::string(owner.Street()).c_str(), std::string(owner.City()).c_str(),
                std::string(owner.State()).c_str(), std::string(owner.PostalCode()).c_str(),
                kind == 2 ? 555 : owner.AreaCode(),
                kind == 2 ? Format("555-%04d", i % 10000).c_str() : std::string(owner.Phone()).c_str(),
                kind == 1 ? std::string(owner.Email()).c_str() : "");
        }
        source = folder.Path() + "/entries.csv";
        std::ofstream(source, std::ios::binary) << csv.str();
        bytes = csv.str().size();
        started = true;
    }
    CScratchFolder folder{"showrite-import-bench", true};
    CReplayHost host;
    CMemorySettingsStore store;
    std::unique_ptr<CFormSession> session;
    std::string source;
    std::size_t bytes = 0;
    bool started = false;
};

CImportBench& Bench() {
    static CImportBench bench;
    return bench;
}

void BM_StageFiveThousandRows(benchmark::State& state) {
    CImportBench& bench = Bench();
    if (!bench.started) return state.SkipWithError("the master data file did not load (run make_large first)");
    int staged = 0, matched = 0;
    for (auto _ : state) {
        // A session of its own each time: the master's indexes are built
        // for each import, as the program builds them.
        CImportSession session(bench.session->App());
        std::string error;
        if (!session.Open(error)) return state.SkipWithError(error.c_str());
        const CStageResult result = session.Stage(bench.source, "", EDateOrder::Unknown);
        if (!result.ok) return state.SkipWithError(result.error.c_str());
        staged = result.added;
        matched = 0;
        for (const CStagedRow& row : session.Staging().rows) matched += row.match != EMatchKind::NewCat;
        state.PauseTiming();
        std::remove(session.StagingPath().c_str());
        state.ResumeTiming();
    }
    state.counters["rows"] = staged;
    state.counters["matched"] = matched;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bench.bytes));
}
BENCHMARK(BM_StageFiveThousandRows)->Unit(benchmark::kMillisecond);

// The baseline: the same file read whole and its lines counted, as `cat
// FILE | wc -l` does.
void BM_ReadFiveThousandRowFile(benchmark::State& state) {
    CImportBench& bench = Bench();
    if (!bench.started) return state.SkipWithError("the master data file did not load (run make_large first)");
    for (auto _ : state) {
        std::FILE* file = std::fopen(bench.source.c_str(), "rb");
        if (!file) return state.SkipWithError("cannot read the source");
        char buffer[65536];
        std::size_t lines = 0, read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            for (std::size_t i = 0; i < read; ++i) lines += buffer[i] == '\n';
        std::fclose(file);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bench.bytes));
}
BENCHMARK(BM_ReadFiveThousandRowFile)->Unit(benchmark::kMillisecond);

}  // namespace

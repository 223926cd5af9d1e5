// A keyed session's start on the large show: what keys, form-image and the
// printed entry form do before their first key (the show checked on the
// side, then the program's start-up on it).
#include <benchmark/benchmark.h>

#include <string>

#include "headless/form_session.h"
#include "headless/scripted_host.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"

namespace {

void BM_FormSessionStartLargeShow(benchmark::State& state) {
    const std::string show = std::string(SHOWRITE_BENCH_DATA) + "/large.rsk";
    // A work folder without a master data file: the start reads the show only.
    CScratchFolder folder("showrite_bench_start", true);
    if (!folder.Entered()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    for (auto _ : state) {
        CScriptedHost host;
        CMemorySettingsStore store;
        CFormSession session(host, store);
        std::string message;
        if (!session.Start(show, 0, message)) {
            state.SkipWithError(message.c_str());
            return;
        }
    }
}
BENCHMARK(BM_FormSessionStartLargeShow)->Unit(benchmark::kMillisecond);

}  // namespace

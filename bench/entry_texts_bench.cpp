// Storing the texts of the large show's 10,000 entries into a reader's
// scratch entry, reset from a fresh one for each as the reader does: one
// text at a time against all sixteen at once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/doc_settings.h"
#include "app/document.h"
#include "headless/scripted_host.h"
#include "model/cat.h"
#include "platform/clock.h"
#include "platform/settings_store.h"

namespace {

// The texts of every entry of the large show, copied out.
const std::vector<std::vector<std::string>>& LargeShowTexts() {
    // The static is filled on the first call only, and both benchmarks make that call before their
    // timed loops, so opening and copying the show stays out of the measured time.
    static const std::vector<std::vector<std::string>> texts = [] {
        std::vector<std::vector<std::string>> all;
        CScriptedHost host;
        CMemorySettingsStore store;
        CStoreDocSettings settings(store, "BACKUP00.rsk");
        CRoskDoc doc(host, settings);
        // When the show does not open, the list stays empty: the benchmarks still run but walk
        // nothing, and their "entries" counter reads 0. Check that counter before believing a very
        // small time.
        if (!doc.Open(std::string(SHOWRITE_BENCH_DATA) + "/large.rsk")) return all;
        for (const CCat* cat : doc.Entries()) {
            const CCat::CTexts t = cat->Texts();
            // A text is tied to its field only by its position here: both loops read by number,
            // such as 0 for the name, 4 for the date received and 10 to 15 for the agent. Moving
            // or inserting one means renumbering both loops. The strings own their characters, so
            // they outlast the document, which is destroyed when the lambda returns.
            all.push_back({std::string(t.name), std::string(t.sire), std::string(t.dam), std::string(t.breeder),
                           std::string(t.dateReceived), std::string(t.dateChanged), std::string(t.eyeColor),
                           std::string(t.customColor), std::string(t.benchWith), std::string(t.note),
                           std::string(t.agentName), std::string(t.agentPhone), std::string(t.agentStreet),
                           std::string(t.agentCity), std::string(t.agentState), std::string(t.agentPostalCode)});
        }
        return all;
    }();
    return texts;
}

// One iteration stores the whole list, so the reported time is for all entries together: 5,000
// microseconds over 10,000 entries would be 0.5 for each.
void BM_EntryTextsOneByOne(benchmark::State& state) {
    const auto& entries = LargeShowTexts();
    const CCat fresh(SystemClock());
    CCat scratch;
    for (auto _ : state) {
        for (const std::vector<std::string>& t : entries) {
            // This reset is timed, but it is the same in both benchmarks, so the difference
            // between them comes from the storing alone.
            scratch = fresh;
            // Opened after the reset and closed at the end of the loop body, so each entry gets a
            // scope of its own that spans every setter.
            CCat::CLoadScope loading(scratch);
            scratch.SetName(t[0]);
            scratch.SetDateReceived(t[4]);
            scratch.SetEyeColor(t[6]);
            scratch.SetCustomColor(t[7]);
            scratch.SetSire(t[1]);
            scratch.SetDam(t[2]);
            scratch.SetBreeder(t[3]);
            scratch.SetDateChanged(t[5]);
            scratch.SetBenchWith(t[8]);
            scratch.SetNote(t[9]);
            scratch.SetAgentName(t[10]);
            scratch.SetAgentPhone(t[11]);
            scratch.SetAgentStreet(t[12]);
            scratch.SetAgentCity(t[13]);
            scratch.SetAgentState(t[14]);
            scratch.SetAgentPostalCode(t[15]);
            benchmark::DoNotOptimize(scratch);
        }
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_EntryTextsOneByOne)->Unit(benchmark::kMicrosecond);

void BM_EntryTextsAtOnce(benchmark::State& state) {
    const auto& entries = LargeShowTexts();
    const CCat fresh(SystemClock());
    CCat scratch;
    for (auto _ : state) {
        for (const std::vector<std::string>& t : entries) {
            scratch = fresh;
            CCat::CLoadScope loading(scratch);
            // All sixteen texts are replaced before the single SetTexts call, in the same order as
            // the setters above, so the two loops can be checked against each other line by line.
            CCat::CTexts texts = scratch.Texts();
            texts.name = t[0];
            texts.dateReceived = t[4];
            texts.eyeColor = t[6];
            texts.customColor = t[7];
            texts.sire = t[1];
            texts.dam = t[2];
            texts.breeder = t[3];
            texts.dateChanged = t[5];
            texts.benchWith = t[8];
            texts.note = t[9];
            texts.agentName = t[10];
            texts.agentPhone = t[11];
            texts.agentStreet = t[12];
            texts.agentCity = t[13];
            texts.agentState = t[14];
            texts.agentPostalCode = t[15];
            scratch.SetTexts(texts);
            benchmark::DoNotOptimize(scratch);
        }
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_EntryTextsAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace

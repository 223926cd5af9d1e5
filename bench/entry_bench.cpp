// Keying entries into a large show: Save Entry on the show of 10,000
// entries and 5,000 people, and the look-ups of a cat by registration and
// of an owner by phone in the full-size master data file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/document.h"
#include "app/master_data.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "headless/menu_runner.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"

namespace {

const std::string kLargeShow = std::string(SHOWRITE_BENCH_DATA) + "/large.rsk";
const std::string kLargeMaster = std::string(SHOWRITE_BENCH_DATA) + "/rosk.cdm";

// The large show on the form, with one whole entry keyed and saved.
struct CLargeForm {
    CLargeForm() {
        if (!folder.Entered()) return;
        session = std::make_unique<CFormSession>(host, store);
        commands = std::make_unique<CMenuRunner>(*session, host, store);
        std::string message;
        if (!session->Start(kLargeShow, 0, message)) return;
        std::vector<CScriptStep> steps;
        std::string error;
        const std::string script =
            "{click 2}0101-999001{click 1}felix{click 3}01{click 4}02{click 5}00{click 11}gc sire{click 12}ch dam"
            "{click 16}419{click 17}555-7777{click 15}ann lee{click 18}1 oak st{click 19}toledo{click 21}43601"
            "{click 62}{menu Form/Class/Open (champ)}{F9}{menu Form/Fees/First Entry}{F3}";
        started = ParseFormScript(script, steps, error) && ReplayFormScript(*session, host, steps, error) &&
                  !session->View().IsFormModified();
    }
    CScratchFolder folder{"showrite-entry-bench", true};
    CReplayHost host;
    CMemorySettingsStore store;
    std::unique_ptr<CFormSession> session;
    std::unique_ptr<CMenuRunner> commands;
    bool started = false;
};

// The saved entry changed and saved again: every check, the owner, the
// counters.
void BM_SaveEntryUpdate(benchmark::State& state) {
    CLargeForm form;
    if (!form.started) return state.SkipWithError("the large show did not open or the entry did not save");
    CRoskView& view = form.session->View();
    for (auto _ : state) {
        view.SetFormModified(true);
        if (!view.SaveEntry()) return state.SkipWithError("the save stopped");
    }
}
BENCHMARK(BM_SaveEntryUpdate)->Unit(benchmark::kMicrosecond);

// The same entry saved as a new one each time: the list grows.
void BM_SaveEntryAppend(benchmark::State& state) {
    CLargeForm form;
    if (!form.started) return state.SkipWithError("the large show did not open or the entry did not save");
    CRoskView& view = form.session->View();
    for (auto _ : state) {
        view.SetSavedEntry(nullptr);
        view.SetFormModified(true);
        if (!view.SaveEntry()) return state.SkipWithError("the save stopped");
    }
}
BENCHMARK(BM_SaveEntryAppend)->Unit(benchmark::kMicrosecond);

struct CLargeMaster {
    CLargeMaster() {
        CMemorySettingsStore settings;
        const auto load = ReadMasterDataFile(kLargeMaster, settings, false, people, cats);
        loaded = load && load->error == EMasterError::None && cats.Size() > 0 && people.Size() > 0;
    }
    CPeople people;
    CCatList cats;
    bool loaded = false;
};

// Arg 1: the list indexed as the program indexes the master list; 0: walked.
void BM_MasterRegistrationLookUp(benchmark::State& state) {
    static CLargeMaster indexed, walked;
    CLargeMaster& master = state.range(0) ? indexed : walked;
    if (!master.loaded) return state.SkipWithError("no master data file");
    if (state.range(0)) master.cats.IndexRegistrations();
    std::size_t at = 0;
    for (auto _ : state) {
        const CCat& wanted = master.cats.At(at);
        benchmark::DoNotOptimize(
            master.cats.FindByRegistration(wanted.RegistrationPrefix(), wanted.RegistrationSerial()));
        at = (at + 7919) % master.cats.Size();
    }
}
BENCHMARK(BM_MasterRegistrationLookUp)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_MasterPhoneLookUp(benchmark::State& state) {
    static CLargeMaster master;
    if (!master.loaded) return state.SkipWithError("no master data file");
    std::size_t at = 0;
    for (auto _ : state) {
        const CPerson& wanted = master.people.At(at);
        benchmark::DoNotOptimize(master.people.FindByPhone(wanted.AreaCode(), std::string(wanted.Phone())));
        at = (at + 7919) % master.people.Size();
    }
}
BENCHMARK(BM_MasterPhoneLookUp)->Unit(benchmark::kMicrosecond);

}  // namespace

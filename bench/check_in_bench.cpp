// A mark at the check-in desk of the large show (10,000 entries): the
// number typed, the entry found, the event written and flushed to the
// journal, the day state and the desk's counts brought up to date. Beside
// it, the bare write and flush of a journal line of the same size in the
// same folder, the part of a mark the disk sets.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/doc_settings.h"
#include "app/document.h"
#include "day/check_in_desk.h"
#include "day/day_of_show.h"
#include "headless/scripted_host.h"
#include "persistence/text_log.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"

namespace {

struct CFrozenLargeShow {
    CFrozenLargeShow() : settings(store, scratch.Path() + "/BACKUP00.rsk"), doc(host, settings), day(doc) {
        LogStart("/dev/null");
        const std::string path = scratch.Path() + "/large.rsk";
        std::filesystem::copy_file(std::string(SHOWRITE_BENCH_DATA) + "/large.rsk", path);
        std::string message;
        opened = doc.Open(path) && day.Load(true).empty() && day.Freeze(message);
    }
    CScratchFolder scratch{"showrite_bench_day"};
    CScriptedHost host;
    CMemorySettingsStore store;
    CStoreDocSettings settings;
    CRoskDoc doc;
    CDayOfShow day;
    bool opened = false;
};

void BM_CheckInMarkLargeShow(benchmark::State& state) {
    CFrozenLargeShow show;
    if (!show.opened) {
        state.SkipWithError("large.rsk did not open and freeze (run make_large first)");
        return;
    }
    CCheckInDesk desk(show.day);
    const int entries = desk.NotSeenCount();
    int next = 0;
    bool absent = true;
    for (auto _ : state) {
        // Each mark a new one: round the catalog, then again correcting.
        if (next == entries) {
            next = 0;
            absent = !absent;
        }
        desk.SetNumber(std::to_string(++next));
        if (!absent) desk.StartCorrection();
        if (!desk.Mark(absent ? EDayMark::kAbsent : EDayMark::kPresent)) {
            state.SkipWithError(desk.Message().c_str());
            break;
        }
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_CheckInMarkLargeShow)->Unit(benchmark::kMillisecond);

void BM_JournalLineWriteAndFlushOnly(benchmark::State& state) {
    CScratchFolder scratch{"showrite_bench_day_flush"};
    const std::string path = scratch.Path() + "/large.day";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string line(72, 'x');
    for (auto _ : state) {
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_JournalLineWriteAndFlushOnly)->Unit(benchmark::kMillisecond);

}  // namespace

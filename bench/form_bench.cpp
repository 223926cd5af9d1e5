// The form on the screen: a full repaint at SXGA through the Qt canvas
// into an image (what the window does on a paint request), and the
// handling of one typed key with the redraw of its field.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "dialogs/main_window.h"
#include "headless/form_replay.h"
#include "headless/form_session.h"
#include "platform/settings_store.h"
#include "scratch_folder.h"
#include "ui/paint/image_surface.h"
#include "ui/paint/paint_application.h"

namespace {

// The form at SXGA on the show of the tests, in a folder of its own.
struct CSxgaForm {
    CSxgaForm() : surface(ClientSizeForScale(4).width, ClientSizeForScale(4).height) {
        if (folder.Entered()) {
            session = std::make_unique<CFormSession>(host, store, &surface);
            std::string message;
            started = session->Start(std::string(SHOWRITE_SOURCE_DIR) + "/tests/data/shows/buckeye.rsk", 4, message);
        }
    }
    CScratchFolder folder{"showrite-form-bench", true};
    CImageSurface surface;
    CReplayHost host;
    CMemorySettingsStore store;
    std::unique_ptr<CFormSession> session;
    bool started = false;
};

void BM_FormFullRepaintSxga(benchmark::State& state) {
    if (!StartPaintApplication()) return state.SkipWithError("no fonts");
    CSxgaForm form;
    if (!form.started) return state.SkipWithError("the show did not open");
    for (auto _ : state) form.session->View().Repaint();
}
BENCHMARK(BM_FormFullRepaintSxga)->Unit(benchmark::kMillisecond);

// A letter typed and taken back: two keystrokes an iteration, each
// redrawing the name field.
void BM_FormKeystrokeSxga(benchmark::State& state) {
    if (!StartPaintApplication()) return state.SkipWithError("no fonts");
    CSxgaForm form;
    if (!form.started) return state.SkipWithError("the show did not open");
    CRoskView& view = form.session->View();
    view.GoToField(1);
    for (const char c : std::string("FELIX THE CAT")) view.Char(c);
    for (auto _ : state) {
        view.Char('a');
        view.Char(8);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_FormKeystrokeSxga)->Unit(benchmark::kMicrosecond);

}  // namespace

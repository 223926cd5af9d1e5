// A typed key through the form's Qt widget, on Qt's offscreen platform: the
// key events, the field's redraw, and the paint event with the copy of the
// picture into the window, as the window program does it for each key,
// but without an X server (bench/window_keys.sh measures that too).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../scratch_folder.h"
#include "form/form_view.h"
#include "ui/app_ui.h"
#include "ui/form_widget.h"
#include "ui/main_window.h"
#include "ui/paint/fonts.h"
#include "ui/qt_settings_store.h"

namespace {

// Counts the paints the form widget gets, so that a run that paints
// nothing is seen.
class CPaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    long paints = 0;
};

void Key(QWidget& form, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&form, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&form, &release);
    // The paint the key asked for, now.
    QCoreApplication::processEvents();
}

void BM_FormWidgetKeystroke(benchmark::State& state) {
    CScratchFolder folder("showrite-widget-bench", true);
    if (!folder.Entered()) return state.SkipWithError("no scratch folder");
    std::filesystem::copy_file(std::string(SHOWRITE_SOURCE_DIR) + "/tests/data/shows/buckeye.rsk", "show.rsk");
    CQtSettingsStore settings(folder.Path() + "/Showrite.ini");
    CMainWindowQt window;
    CAppUi ui(window, settings);
    // No master data file: its message box is answered.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    if (!ui.Start(folder.Path() + "/show.rsk")) return state.SkipWithError("the show did not open");
    window.show();
    ui.MainWindow().OnScaleCommand(static_cast<int>(state.range(0)));
    CFormWidget& form = window.Form();
    form.setFocus();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    Key(form, Qt::Key_Tab, "\t");  // from the number to the name
    CPaintCount count;
    form.installEventFilter(&count);
    for (auto _ : state) {
        Key(form, Qt::Key_A, "a");
        Key(form, Qt::Key_Backspace, "\b");
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["paints_per_key"] =
        static_cast<double>(count.paints) / (2.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FormWidgetKeystroke)->Arg(1)->Arg(4)->ArgName("scale")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!RegisterEmbeddedFonts()) std::fprintf(stderr, "the embedded fonts could not be registered\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

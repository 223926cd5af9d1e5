// The Showrite program: a thin start; the application lives in ui/ and below.
#include <QApplication>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>

#include "ui/app_ui.h"
#include "ui/main_window.h"
#include "ui/paint/fonts.h"
#include "ui/qt_settings_store.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    // Under a file size limit (ulimit -f) a save past it would kill the
    // program with the clerk's unsaved entry; ignored, the save fails with
    // "File too large" and says so, and the form keeps what was keyed.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    if (!TakeWorkFolders(argc, argv, error)) {
        std::fprintf(stderr, "showrite: %s\n", error.c_str());
        return 2;
    }
    if (!HasDisplay(error)) {
        std::fprintf(stderr,
                     "showrite: %s.\n"
                     "Run it under a virtual display:\n"
                     "  xvfb-run -a showrite\n",
                     error.c_str());
        return 2;
    }
    QApplication application(argc, argv);
    // Qt takes the locale from the environment; reports and mail format money
    // with printf, which must write "12.50" whatever the clerk's locale.
    std::setlocale(LC_NUMERIC, "C");
    if (!RegisterEmbeddedFonts()) std::fprintf(stderr, "showrite: the embedded fonts could not be registered\n");
    // Qt has taken its own options; what is left names the show data file.
    const std::string showFile = argc > 1 ? argv[1] : "";

    CQtSettingsStore settings;
    CMainWindowQt window;
    CAppUi program(window, settings);
    // The window comes first; the master data file is read behind it.
    if (!program.Start(showFile, EMasterLoad::Later)) return 1;
    window.show();
    return application.exec();
}

// The Showrite program: a thin start; the application lives in ui/ and below.
#include <unistd.h>

#include <QApplication>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "showrite_build_info.h"
#include "ui/app_ui.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/paint/fonts.h"
#include "ui/qt_settings_store.h"
#include "ui/start_up.h"

namespace {
constexpr const char* kUsage =
    "usage: showrite [-C DIR] [FILE.rsk]\n"
    "       showrite --help | --version\n"
    "\n"
    "The entry clerk's program for a cat show. It opens FILE.rsk, else the show\n"
    "opened last, else a new show.\n"
    "\n"
    "  -C DIR     work in DIR instead of the current directory: the shows, the\n"
    "             master data file rosk.cdm, the backups, the lock srw.run and\n"
    "             trace.txt are kept there\n"
    "  --in-show-folder FILE.rsk\n"
    "             open FILE.rsk and work in its folder (a double-click on a\n"
    "             show in the file manager starts the program so)\n"
    "  --help     this text\n"
    "  --version  the version (and the commit it was built from)\n"
    "\n"
    "Qt's own options (-platform offscreen, -display :1) are taken as well.\n"
    "showrite(1) says more; F1 in the window opens the user guide.\n";

// --help and --version answer without a display, before Qt starts; a show
// data file is never called that.
bool AnswersAtOnce(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("showrite %s\n", SHOWRITE_VERSION_TEXT);
            return true;
        }
    }
    return false;
}

// A show opened from the file manager brings its folder along: the master
// data file, the backups and the lock belong beside the show, not in the
// folder the desktop happened to start the program in. Without a file
// (the menu entry) the program works where it was started.
bool TakeShowFolder(int& argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--in-show-folder") != 0) continue;
        for (int j = i; j + 1 <= argc; ++j) argv[j] = argv[j + 1];
        --argc;
        if (i >= argc) return true;
        std::string folder = argv[i];
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos) return true;
        folder.resize(slash == 0 ? 1 : slash);
        if (chdir(folder.c_str()) != 0) {
            error = "cannot work in " + folder + ": " + std::strerror(errno);
            return false;
        }
        argv[i] += slash + 1;
        return true;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (AnswersAtOnce(argc, argv)) return 0;
    // Under a file size limit (ulimit -f) a save past it would kill the
    // program with the clerk's unsaved entry; ignored, the save fails with
    // "File too large" and says so, and the form keeps what was keyed.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    if (!TakeShowFolder(argc, argv, error) || !TakeWorkFolders(argc, argv, error)) {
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
    InstallDialogHelpKey();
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

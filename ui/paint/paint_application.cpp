#include "ui/paint/paint_application.h"

#include <QGuiApplication>
#include <clocale>

#include "ui/paint/fonts.h"

bool StartPaintApplication() {
    if (!QCoreApplication::instance()) {
        // A tool run from a shell must not need a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "showrite-cli";
        static char* argv[] = {name, nullptr};
        static auto* application = new QGuiApplication(argc, argv);  // lives until the process ends
        std::setlocale(LC_NUMERIC, "C");                             // printf money stays "12.50" whatever the locale
        (void)application;
    }
    return RegisterEmbeddedFonts();
}

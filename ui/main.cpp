// The Showrite program: a thin start; the application lives in ui/ and below.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/paint/fonts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    RegisterEmbeddedFonts();
    CMainWindowQt window;
    window.show();
    return application.exec();
}

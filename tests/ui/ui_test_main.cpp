// The Qt tests run offscreen in one QApplication with the program's fonts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <string>

#include "ui/paint/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string runtime = "/tmp/showrite-ui-test-XXXXXX";
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtime.data()))
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    QApplication application(argc, argv);
    if (!RegisterEmbeddedFonts()) return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

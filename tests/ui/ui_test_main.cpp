// The Qt tests run offscreen in one QApplication with the program's fonts,
// and never reach the machine's printers: CUPS is pointed at a server that
// does not exist, unless they run against the private print server of
// tests/support/private_cupsd.sh. Should Qt still see a printer the tests
// did not set up, no test runs and the run fails.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <QApplication>
#include <QPrinterInfo>
#include <filesystem>
#include <string>

#include "ui/paint/fonts.h"

namespace {
constexpr char kNoPrintServer[] = "/nonexistent/showrite-tests-have-no-print-server";
}

static int RunTests(int argc, char** argv);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test runs as a process of its own: its runtime folder goes with it.
    std::string runtime = "/tmp/showrite-ui-test-XXXXXX";
    const bool ownRuntime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtime.data());
    if (ownRuntime) qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    const int status = RunTests(argc, argv);
    std::error_code ignored;
    if (ownRuntime) std::filesystem::remove_all(runtime, ignored);
    return status;
}

static int RunTests(int argc, char** argv) {
    const QString privateQueue = qEnvironmentVariable("SHOWRITE_TEST_CUPS_QUEUE");
    if (privateQueue.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER")) qputenv("CUPS_SERVER", kNoPrintServer);
    // A default printer named in the environment is not the tests' either.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication application(argc, argv);
    if (!RegisterEmbeddedFonts()) return 1;
    testing::InitGoogleTest(&argc, argv);
    if (!GTEST_FLAG_GET(list_tests)) {
        const QStringList expected = privateQueue.isEmpty() ? QStringList() : QStringList{privateQueue};
        const QStringList seen = QPrinterInfo::availablePrinterNames();
        if (seen != expected) {
            fprintf(stderr,
                    "FAILED: the Qt tests see printers they did not set up (%s) and would print on them; "
                    "CUPS_SERVER is %s. No test ran.\n",
                    qPrintable(seen.join(QStringLiteral(", "))), qgetenv("CUPS_SERVER").constData());
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}

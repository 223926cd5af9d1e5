// showrite-cli-draw: showrite-cli with Qt, for the commands that draw (a
// PDF, the form as an image) or read the window program's settings file.
#include "cli/cli_main.h"
#include "cli/draw/cli_qt_services.h"
#include "showrite_build_info.h"

int main(int argc, char** argv) {
    CCliQtServices qt;
    return RunCli(argc, argv, &qt, SHOWRITE_VERSION_TEXT);
}

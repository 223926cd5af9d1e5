// showrite-cli: the program's printing, checking and exporting from a shell,
// without Qt; a command that needs Qt runs in showrite-cli-draw.
#include "cli/cli_main.h"
#include "showrite_build_info.h"

int main(int argc, char** argv) { return RunCli(argc, argv, nullptr, SHOWRITE_VERSION_TEXT); }

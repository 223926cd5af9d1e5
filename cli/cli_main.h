#pragma once
// The whole of showrite-cli but its start: the options, --help and
// --version, and the command asked for. qt is what the tool with Qt gives
// the commands; without it a command that needs Qt is handed to
// showrite-cli-draw beside the program.
class CCliQt;

int RunCli(int argc, char** argv, CCliQt* qt, const char* versionText);

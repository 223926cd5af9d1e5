#pragma once
// Runs a built program (showrite-cli, a script) as a process, as scripts
// use it, and gives back its exit status and what it wrote on each stream.
#include <string>
#include <vector>

#include "support/child_limits.h"

struct CCliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// limits bound the process where the input may be endless or block.
CCliRun RunProgram(const std::string& path, const std::vector<std::string>& args, const CChildLimits& limits = {});
CCliRun RunShowriteCli(const std::vector<std::string>& args, const CChildLimits& limits = {});

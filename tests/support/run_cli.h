#pragma once
// Runs a built program (showrite-cli, a script) as a process, as scripts
// use it, and gives back its exit status and what it wrote on each stream.
#include <optional>
#include <string>
#include <vector>

#include "support/child_limits.h"

struct CCliRun {
    int exitCode = -1;  // 128 + the signal when one ended it
    std::string out;
    std::string err;
};

// limits bound the process where the input may be endless or block.
// input: what the program reads on standard input; none: it keeps the test's.
CCliRun RunProgram(const std::string& path, const std::vector<std::string>& args, const CChildLimits& limits = {},
                   const std::optional<std::string>& input = std::nullopt);
CCliRun RunShowriteCli(const std::vector<std::string>& args, const CChildLimits& limits = {},
                       const std::optional<std::string>& input = std::nullopt);

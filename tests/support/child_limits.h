#pragma once
// A child process for a reader given a file that is not what it claims: its
// memory and processor time are limited, and an alarm ends a reader that
// blocks without using the processor (a pipe). A child that passes a limit
// ends there instead of taking the test run with it.
#include <sys/resource.h>

#include <functional>

struct CChildLimits {
    rlim_t memoryBytes = 0;     // address space beyond what the child has at the fork; 0: none
    rlim_t cpuSeconds = 0;      // 0: none
    unsigned alarmSeconds = 0;  // 0: none
    rlim_t fileBytes = 0;       // the largest file the child may write (ulimit -f); 0: none. SIGXFSZ is
                                // then left as a fresh process has it, so the program's own handling counts
};

// False under AddressSanitizer, whose shadow memory needs the address space:
// there the memory limit is not set.
bool MemoryLimitsWork();

// Sets the limits in the calling process (the child).
void ApplyChildLimits(const CChildLimits& limits);

// Forks, applies the limits, runs body and exits with what it gives. The
// child's exit status, or 128 + the signal that ended it.
int RunInChild(const CChildLimits& limits, const std::function<int()>& body);

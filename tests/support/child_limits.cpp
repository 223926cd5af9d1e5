/*
 * Runs a function in a forked child under resource limits and folds the outcome into one int. The
 * child limits itself before the body starts, so the parent's own limits stay as they were while
 * it waits.
 */
#include "support/child_limits.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define SHOWRITE_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHOWRITE_TEST_ASAN 1
#endif
#endif

namespace {
// The process's address space now, from /proc.
rlim_t AddressSpaceBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (file) {
        if (std::fscanf(file, "%lu", &pages) != 1) pages = 0;
        std::fclose(file);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
}  // namespace

bool MemoryLimitsWork() {
#ifdef SHOWRITE_TEST_ASAN
    return false;
#else
    return true;
#endif
}

void ApplyChildLimits(const CChildLimits& limits) {
    if (limits.memoryBytes != 0 && MemoryLimitsWork()) {
        // RLIMIT_AS counts the whole address space, inherited mappings included, so the allowance
        // goes on top: 200 MB mapped plus 64 MB allowed gives 264 MB.
        const rlim_t bytes = AddressSpaceBytes() + limits.memoryBytes;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    }
    if (limits.cpuSeconds != 0) {
        // With 2 seconds, SIGXCPU comes at 2 and SIGKILL at 3, should the first be handled.
        const rlimit limit{limits.cpuSeconds, limits.cpuSeconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
    }
    if (limits.alarmSeconds != 0) alarm(limits.alarmSeconds);
    if (limits.fileBytes != 0) {
        // An ignored signal stays ignored across fork.
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{limits.fileBytes, limits.fileBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
}

int RunInChild(const CChildLimits& limits, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        ApplyChildLimits(limits);
        // _exit skips the exit handlers and stdio flush inherited from the parent.
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    // SIGKILL (9) gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

#include "app/email_data.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

std::string FindMailProgram() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty()) {
            std::string candidate = std::string(folder) + "/" + kMailProgram;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return std::string();
}

bool EmailData(const std::string& program, const std::string& path) {
    if (program.empty() || path.empty()) return false;
    // The mail program may stay open as long as the clerk writes: it runs
    // as a grandchild, so nothing waits for it and no zombie is left.
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            const char* argv[] = {program.c_str(), "--attach", path.c_str(), nullptr};
            execv(program.c_str(), const_cast<char* const*>(argv));
        }
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status);
}

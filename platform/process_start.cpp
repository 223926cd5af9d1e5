/*
 * Finds an executable by walking the PATH folders, and starts a program by forking twice, so that
 * the caller reaps just a short-lived middle process.
 */
#include "platform/process_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

std::string FindProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry, by convention the current folder, is skipped.
        if (!folder.empty()) {
            std::string candidate = std::string(folder) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        // Without this break, npos + 1 wraps to 0 and the last folder would be tried forever.
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return std::string();
}

bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& arguments) {
    // Made before the fork: the child only calls what is safe there.
    std::vector<const char*> argv;
    argv.push_back(program.c_str());
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) execv(program.c_str(), const_cast<char* const*>(argv.data()));
        // _exit leaves alone the atexit handlers and stdio buffers copied from the parent, which
        // exit would run and flush again.
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status);
}

/*
 * Forks a child whose output streams are files in a fresh folder, waits for it to end, then reads
 * those files back. Files rather than pipes mean a program that writes a lot on both streams
 * cannot fill one and stall while the parent waits.
 */
#include "support/run_cli.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

CCliRun RunProgram(const std::string& path, const std::vector<std::string>& args, const CChildLimits& limits,
                   const std::optional<std::string>& input) {
    CTempDir dir;
    const std::string outPath = dir.File("out.txt");
    const std::string errPath = dir.File("err.txt");
    const std::string inPath = dir.File("in.txt");
    if (input) CTempDir::WriteFile(inPath, *input);
    CCliRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        if (input) {
            const int in = open(inPath.c_str(), O_RDONLY);
            if (in < 0) _exit(127);
            dup2(in, STDIN_FILENO);
        }
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Applied after the fork, so the limits are asked for in the child and the test process
        // keeps its own.
        ApplyChildLimits(limits);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails; _exit leaves the exit handlers and stream buffers copied
        // from the test process alone.
        _exit(127);
    }
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid) {
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        // A child ended by signal 9 gives 137. When fork or waitpid fails, exitCode stays -1.
        if (WIFSIGNALED(status)) run.exitCode = 128 + WTERMSIG(status);
    }
    run.out = CTempDir::ReadFile(outPath);
    run.err = CTempDir::ReadFile(errPath);
    return run;
}

CCliRun RunShowriteCli(const std::vector<std::string>& args, const CChildLimits& limits,
                       const std::optional<std::string>& input) {
    return RunProgram(SHOWRITE_CLI_PATH, args, limits, input);
}

#pragma once
// A mail server on loopback for one test, on a free port of 127.0.0.1,
// stopped at the end: aiosmtpd with the capture handler of smtp_peer.py
// (plain, or with TLS and a log-in), or the faulty server of the same file
// (see there for the rules and options).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace mailtest {

inline constexpr const char* kPython = "/usr/bin/python3";

inline std::string PeerScriptDir() { return std::string(SHOWRITE_SOURCE_DIR) + "/tests/mail"; }

// A port nobody listens on right now.
inline int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port");
    close(fd);
    return ntohs(address.sin_port);
}

// Starts a program with PYTHONPATH at the peer scripts (and no other PYTHON*
// variable), its output into logPath.
inline pid_t Spawn(const std::vector<std::string>& args, const std::string& logPath) {
    std::vector<std::string> environment;
    for (char** it = environ; *it; ++it)
        if (std::strncmp(*it, "PYTHON", 6) != 0) environment.push_back(*it);
    environment.push_back("PYTHONPATH=" + PeerScriptDir());
    environment.push_back("PYTHONDONTWRITEBYTECODE=1");  // nothing written into the source tree
    std::vector<char*> argv, envp;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

// Runs a program to its end; gives its exit status.
inline int Run(const std::vector<std::string>& args, const std::string& logPath) {
    pid_t pid = Spawn(args, logPath);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Output(const std::string& command) {
    std::string text;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char block[4096];
        size_t count;
        while ((count = std::fread(block, 1, sizeof block, pipe)) > 0) text.append(block, count);
        pclose(pipe);
    }
    return text;
}

class CSmtpPeer {
public:
    enum class EKind { kAiosmtpd, kFaulty, kSecure };

    explicit CSmtpPeer(EKind kind, const std::vector<std::string>& rules = {}) {
        // Another test may take the free port first; then try another one.
        for (int attempt = 1;; ++attempt) {
            m_port = FreePort();
            std::string port = std::to_string(m_port);
            std::vector<std::string> args;
            if (kind == EKind::kAiosmtpd)
                args = {kPython, "-m", "aiosmtpd", "-n", "-l", "127.0.0.1:" + port, "-c", "smtp_peer.Capture",
                        Folder()};
            else if (kind == EKind::kSecure)
                args = {kPython, PeerScriptDir() + "/smtp_peer.py", "secure", port, Folder()};
            else
                args = {kPython, PeerScriptDir() + "/smtp_peer.py", port, Folder()};
            args.insert(args.end(), rules.begin(), rules.end());
            m_pid = Spawn(args, m_folder.File("server.log"));
            if (WaitUntilListening()) return;
            if (attempt == 3)
                throw std::runtime_error("mail server did not start: " +
                                         CTempDir::ReadFile(m_folder.File("server.log")));
        }
    }

    ~CSmtpPeer() { Stop(); }

    CSmtpPeer(const CSmtpPeer&) = delete;
    CSmtpPeer& operator=(const CSmtpPeer&) = delete;

    int Port() const { return m_port; }
    std::string Server() const { return "127.0.0.1:" + std::to_string(m_port); }
    std::string Folder() const { return m_folder.Path().string(); }

    // The n-th message the capture handler saved (from 1); empty when none came.
    std::string Message(int n) const { return CTempDir::ReadFile(m_folder.File(std::to_string(n) + ".eml")); }
    std::string Envelope(int n) const { return CTempDir::ReadFile(m_folder.File(std::to_string(n) + ".env")); }
    bool HasMessage(int n) const { return std::filesystem::exists(m_folder.File(std::to_string(n) + ".env")); }

    // What the faulty server has received and sent so far: every reply is
    // noted before it goes out.
    std::string TranscriptSoFar() const { return CTempDir::ReadFile(m_folder.File("transcript.txt")); }

    // What the faulty server received and sent, once the connection is over.
    std::string Transcript() const {
        std::string text;
        for (int wait = 0; wait < 200; ++wait) {
            text = CTempDir::ReadFile(m_folder.File("transcript.txt"));
            if (text.size() >= 5 && text.compare(text.size() - 5, 5, "end\r\n") == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return text;
    }

private:
    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

    // Listening on the port is not enough: a server of a test running beside
    // this one may have taken the same free port first, and this one then
    // failed to bind. Only a listener of our own process counts.
    bool WaitUntilListening() {
        std::string needle = "127.0.0.1:" + std::to_string(m_port);
        std::string owner = "pid=" + std::to_string(m_pid) + ",";
        std::string command = "ss -Hltnp 'sport = :" + std::to_string(m_port) + "'";
        for (int wait = 0; wait < 300; ++wait) {
            std::string listening = Output(command);
            if (listening.find(needle) != std::string::npos && listening.find(owner) != std::string::npos) return true;
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        Stop();
        return false;
    }

    CTempDir m_folder;
    int m_port = 0;
    pid_t m_pid = -1;
};

}  // namespace mailtest

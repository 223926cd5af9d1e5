#include "cli/runtime_dir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/signal_cleanup.h"

namespace {
constexpr const char* kPrefix = "showrite-cli-";
constexpr std::size_t kSuffixLength = 6;  // mkdtemp's XXXXXX
constexpr const char* kLockName = "owner.lock";
// A folder without its lock is a run's only for the moment between making
// the folder and the lock; one older than this was left by a killed run of
// a copy that kept no lock.
constexpr std::time_t kLocklessGraceSeconds = 60;

bool IsStale(const std::string& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return false;
    const std::string lock = folder + "/" + kLockName;
    const int fd = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT && std::time(nullptr) - status.st_mtime > kLocklessGraceSeconds;
    // Held: a running copy's. The lock is given back at once; a run that
    // starts now makes a folder of its own.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}
}  // namespace

void RemoveStaleRuntimeFolders(const std::string& base) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != std::string(kPrefix).size() + kSuffixLength || name.rfind(kPrefix, 0) != 0) continue;
        const std::string folder = it->path().string();
        if (!IsStale(folder)) continue;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

CPrivateRuntimeDir::CPrivateRuntimeDir() {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current) return;
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    RemoveStaleRuntimeFolders(base.string());
    std::string pattern = (base / (std::string(kPrefix) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes a new folder that only this user may enter.
    const CSignalsHeld held;
    if (!mkdtemp(name.data())) return;
    m_made = name.data();
    RemoveOnSignal(m_made, true);
    m_lockPath = m_made + "/" + kLockName;
    m_lockFd = ::open(m_lockPath.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd >= 0) {
        ::flock(m_lockFd, LOCK_EX);
        RemoveOnSignal(m_lockPath, false);
    }
    setenv("XDG_RUNTIME_DIR", m_made.c_str(), 1);
}

CPrivateRuntimeDir::~CPrivateRuntimeDir() {
    if (m_made.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(m_made, error);
    if (m_lockFd >= 0) ::close(m_lockFd);
    ForgetOnSignal(m_lockPath);
    ForgetOnSignal(m_made);
}

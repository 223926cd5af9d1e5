#include "cli/runtime_dir.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/signal_cleanup.h"

namespace {
constexpr const char* kPrefix = "showrite-cli-";
constexpr std::size_t kSuffixLength = 6;  // as mkdtemp's XXXXXX
constexpr const char* kLockName = "owner.lock";
// Not of the runs' pattern, so that a scan of the temporary folder never
// takes the parent for a run's folder.
constexpr const char* kParentPrefix = "showrite-runtime-";
// A folder without its lock is a run's only for the moment between making
// the folder and the lock; one older than this was left by a killed run of
// a copy that kept no lock.
constexpr std::time_t kLocklessGraceSeconds = 60;
// A run ending empties and removes the parent while another is about to
// make its folder there; the other then makes the parent anew.
constexpr int kParentTries = 8;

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

// The parent, opened, when it is a folder (not a link) of this user's that
// no one else may enter; made when it is not there. -1 otherwise, with
// errno ENOENT when a run ending removed it meanwhile.
int OpenParent(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
        (status.st_mode & 077) != 0) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// A new folder of the runs' pattern in the folder open as parentFd, made
// there and not where its name might lead by then; its name, or empty with
// errno set.
std::string MakeRunFolderIn(int parentFd) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[kSuffixLength];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return {};
        std::string name = kPrefix;
        for (const unsigned char byte : random) name += kLetters[byte % (sizeof kLetters - 1)];
        if (::mkdirat(parentFd, name.c_str(), 0700) == 0) return name;
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}
}  // namespace

bool RemoveStaleRuntimeFolders(const std::string& base) {
    bool found = false;
    std::error_code error;
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != std::string(kPrefix).size() + kSuffixLength || name.rfind(kPrefix, 0) != 0) continue;
        const std::string folder = it->path().string();
        if (!IsStale(folder)) continue;
        found = true;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return found;
}

std::string RuntimeParentName() { return kParentPrefix + std::to_string(::geteuid()); }

CPrivateRuntimeDir::CPrivateRuntimeDir() {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current) return;
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    const std::string parent = (base / RuntimeParentName()).string();
    // Signals held from the parent's making on, so that neither it nor the
    // run's folder is ever made without being listed for removal.
    const CSignalsHeld held;
    for (int attempt = 0; attempt < kParentTries && m_made.empty(); ++attempt) {
        const int parentFd = OpenParent(parent);
        if (parentFd < 0 && errno == ENOENT) continue;
        if (parentFd < 0) break;
        // A run's folder left in the parent shows a run that was killed;
        // copies of the tool from before the parent kept theirs in the
        // temporary folder itself, and such a run may have left one there
        // too.
        if (RemoveStaleRuntimeFolders(parent)) RemoveStaleRuntimeFolders(base.string());
        const std::string name = MakeRunFolderIn(parentFd);
        const int made = errno;
        ::close(parentFd);
        if (!name.empty()) {
            m_parent = parent;
            m_made = parent + "/" + name;
        } else if (made != ENOENT) {
            break;
        }
    }
    if (m_made.empty()) {
        // No parent of this user's own (another's name, a link): the run's
        // folder goes into the temporary folder, as mkdtemp makes it.
        RemoveStaleRuntimeFolders(base.string());
        std::string pattern = (base / (std::string(kPrefix) + "XXXXXX")).string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) return;
        m_made = name.data();
    }
    RemoveOnSignal(m_made, true);
    if (!m_parent.empty()) RemoveOnSignal(m_parent, true);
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
    // Only when empty: another run's folder keeps it.
    if (!m_parent.empty()) ::rmdir(m_parent.c_str());
    ForgetOnSignal(m_lockPath);
    ForgetOnSignal(m_made);
    ForgetOnSignal(m_parent);
}

#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/format.h"

bool CInstanceLock::Take(const std::string& path) {
    Release();
    m_foreign = false;
    m_openError = 0;
    // Never through a symbolic link, and never waiting for a reader of a
    // pipe: either would reach a file that is not the program's own. Not
    // truncated on opening: the file may be another copy's until the lock
    // says otherwise.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        struct stat status {};
        const int error = errno;
        m_foreign = error == ELOOP || (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode));
        if (!m_foreign) m_openError = error;
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_foreign = true;
        ::close(fd);
        return false;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    // An empty file is a nicety; the lock is what counts. A file with a
    // second name (a hard link to a show) keeps its bytes.
    if (status.st_nlink == 1 && status.st_size > 0 && ::ftruncate(fd, 0) != 0) {
    }
    m_fd = fd;
    return true;
}

void CInstanceLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

std::string LockRefusalMessage(const CInstanceLock& lock, const std::string& path) {
    if (lock.IsForeignFile())
        return Format(
            "The lock file %s is not a regular file (it is a link, a pipe, a folder or a device). Showrite has "
            "left it as it is; remove or rename it so that Showrite can keep its lock there.",
            path.c_str());
    if (lock.OpenError() != 0) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        const std::string folder = parent.empty() ? std::string(".") : parent.string();
        return Format(
            "Showrite cannot write in the folder %s (%s), where it keeps its lock file, backups and logs. "
            "Work in a folder that can be written.",
            folder.c_str(), std::strerror(lock.OpenError()));
    }
    return std::string();
}

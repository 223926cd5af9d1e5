#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool CInstanceLock::Take(const std::string& path) {
    Release();
    m_foreign = false;
    // Never through a symbolic link, and never waiting for a reader of a
    // pipe: either would reach a file that is not the program's own. Not
    // truncated on opening: the file may be another copy's until the lock
    // says otherwise.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        struct stat status {};
        m_foreign = errno == ELOOP || (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode));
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

#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool CInstanceLock::Take(const std::string& path) {
    Release();
    // Not truncated on opening: the file may be another copy's until the
    // lock says otherwise.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    if (::ftruncate(fd, 0) != 0) {
        // An empty file is a nicety; the lock is what counts.
    }
    m_fd = fd;
    return true;
}

void CInstanceLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
}

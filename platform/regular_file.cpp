/*
 * Opens a file, then checks kind and size on the open descriptor, so the checks hold for the very
 * file that is read even if the path changes meanwhile. Descriptor and stream share one lifetime,
 * ended by the destructor or the next Open.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/format.h"

CReadOnlyFile::~CReadOnlyFile() { Close(); }

void CReadOnlyFile::Close() {
    if (m_stream) {
        // Once a stream exists it owns the descriptor, so closing both would close the number
        // twice.
        std::fclose(m_stream);  // closes m_fd too
    } else if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_stream = nullptr;
    m_fd = -1;
}

EFileOpen CReadOnlyFile::Open(const std::string& path, std::uint64_t maxBytes) {
    Close();
    m_size = 0;
    m_reason.clear();
    // Without waiting for a writer of a pipe; what it is shows next.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        m_reason = std::strerror(errno);
        return EFileOpen::CannotOpen;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        m_reason = std::strerror(errno);
        ::close(fd);
        return EFileOpen::CannotOpen;
    }
    if (!S_ISREG(status.st_mode)) {
        m_reason = "not a regular file";
        ::close(fd);
        return EFileOpen::NotRegular;
    }
    // A file of exactly maxBytes still passes.
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        m_reason = TooLargeReason(maxBytes);
        ::close(fd);
        return EFileOpen::TooLarge;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    m_size = static_cast<std::uint64_t>(status.st_size);
    return EFileOpen::Opened;
}

std::FILE* CReadOnlyFile::Stream() {
    // Made on first request and then reused; without an open file it stays null.
    if (!m_stream && m_fd >= 0) m_stream = ::fdopen(m_fd, "rb");
    return m_stream;
}

std::string TooLargeReason(std::uint64_t maxBytes) {
    // Shifting by 20 divides by 1,048,576, dropping any fraction.
    return Format("larger than %llu MB, more than this program reads", static_cast<unsigned long long>(maxBytes >> 20));
}

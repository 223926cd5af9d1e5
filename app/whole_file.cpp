#include "app/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/temporary_files.h"
#include "platform/regular_file.h"

namespace {
// A saved symbolic link keeps pointing at the file it named.
std::string ResolveTarget(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
        if (!error) return target.string();
    }
    return path;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder itself is flushed.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason, std::uint64_t maxBytes) {
    CReadOnlyFile file;
    if (file.Open(path, maxBytes) != EFileOpen::Opened) {
        reason = file.Reason();
        return false;
    }
    // Read straight into a string of the file's size, one byte more so that
    // the end shows at once: growing it block by block copied the show
    // again and again and faulted in fresh pages each time.
    bytes.clear();
    bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), maxBytes)) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            // A file that grows while it is read stops at the same size.
            if (have > maxBytes) {
                reason = TooLargeReason(maxBytes);
                bytes.clear();
                return false;
            }
            bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(have * 2, maxBytes)) + 1);
        }
        const ssize_t got = ::read(file.Fd(), bytes.data() + have, bytes.size() - have);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            bytes.clear();
            return false;
        }
        have += static_cast<std::size_t>(got);
    }
    if (have > maxBytes) {
        reason = TooLargeReason(maxBytes);
        bytes.clear();
        return false;
    }
    bytes.resize(have);
    return true;
}

std::time_t FileModificationTime(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_mtime;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& reason, EFlush flush,
                         ELinkTarget links) {
    const std::string target = links == ELinkTarget::Follow ? ResolveTarget(path) : path;
    const std::filesystem::path targetPath(target);
    std::string folder = targetPath.parent_path().string();
    if (folder.empty()) folder = ".";
    const std::string name = targetPath.filename().string();
    std::string temp = (std::filesystem::path(folder) / TemporaryNameTemplate(name)).string();

    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // Held until the file is in place: a temporary file nobody holds is a
    // dead save's, which the next save clears away.
    ::flock(fd, LOCK_EX);
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for this user rather than mkstemp's private mode.
    struct stat old {};
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // Renamed while still open and held; the bytes are on the disk already,
    // so closing it afterwards can lose nothing.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    ::close(fd);
    if (!ok) {
        reason = std::strerror(error);
        return false;
    }
    if (flush == EFlush::FileAndFolder) SyncFolder(folder);
    RemoveStaleTemporaryFiles(folder, name);
    return true;
}

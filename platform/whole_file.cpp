#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/regular_file.h"
#include "platform/temporary_files.h"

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

// A large buffer's fresh pages faulted in by one call rather than one fault
// a page as they are first written: a third of a large show's read. Only a
// hint (kernels before 5.14 do not know it).
void PopulatePages(char* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    constexpr std::size_t kFromBytes = std::size_t{1} << 20;
    if (size < kFromBytes) return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(data) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(data) + size + page - 1) & ~(page - 1);
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    static_cast<void>(data);
    static_cast<void>(size);
#endif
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
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(file.Size(), maxBytes)) + 1;
    bytes.reserve(want);
    PopulatePages(bytes.data(), want);
    bytes.resize(want);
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

namespace {
std::int64_t ModificationNs(const struct stat& status) {
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// The stamp of what fd holds now, read from its start.
bool StampOfOpenFile(int fd, CFileStamp& stamp) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return false;
    stamp.known = true;
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.mtimeNs = ModificationNs(status);
    // A file larger than any show is not the one that was read.
    if (!S_ISREG(status.st_mode) || stamp.size > kMaxShowFileBytes) return true;
    std::string bytes;
    bytes.reserve(stamp.size);
    char block[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, block, sizeof block, static_cast<off_t>(bytes.size()));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.append(block, static_cast<std::size_t>(got));
        if (bytes.size() > kMaxShowFileBytes) break;
    }
    stamp.hash = BytesHash(bytes);
    return true;
}

// Opens and locks the file that path names now; -1 with errno when there
// is none. The file may be replaced while we wait for its lock, so the lock
// counts only once path still names the file locked.
int LockCurrentFile(const std::string& path) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return -1;
        // Another save holds it for a moment; a program that keeps it locked
        // must not hang the save: after a few seconds it fails.
        int result = -1;
        for (int attempt = 0; attempt < 500; ++attempt) {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
            if (result == 0 || (errno != EWOULDBLOCK && errno != EINTR)) break;
            ::usleep(10000);
        }
        struct stat held {
        }, now{};
        if (result == 0 && ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
            held.st_ino == now.st_ino)
            return fd;
        const int error = errno;
        ::close(fd);
        if (result != 0) {
            errno = error;
            return -1;
        }
    }
}

EReplace Replace(const std::string& path, const std::string& bytes, std::string& reason, EFlush flush,
                 ELinkTarget links, const CFileStamp* expected, CFileStamp* written) {
    if (links == ELinkTarget::Refuse) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            reason = kLinkRefusedReason;
            return EReplace::Failed;
        }
    }
    const std::string target = links == ELinkTarget::Follow ? ResolveTarget(path) : path;
    const std::filesystem::path targetPath(target);
    std::string folder = targetPath.parent_path().string();
    if (folder.empty()) folder = ".";
    const std::string name = targetPath.filename().string();
    std::string temp = (std::filesystem::path(folder) / TemporaryNameTemplate(name)).string();

    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return EReplace::Failed;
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
    EReplace failure = EReplace::Failed;
    int heldFd = -1;
    if (ok && expected) {
        heldFd = LockCurrentFile(target);
        CFileStamp onDisk;
        if (heldFd < 0 && errno != ENOENT) {
            ok = false;
            error = errno;
        } else if (heldFd >= 0 && (!StampOfOpenFile(heldFd, onDisk) || !onDisk.SameBytes(*expected))) {
            ok = false;
            failure = EReplace::ChangedOnDisk;
        }
    }
    if (ok && written) {
        struct stat status {};
        ok = ::fstat(fd, &status) == 0;
        error = errno;
        *written = CFileStamp{true, static_cast<std::uint64_t>(bytes.size()), ModificationNs(status), BytesHash(bytes)};
    }
    // Renamed while still open and held; the bytes are on the disk already,
    // so closing it afterwards can lose nothing.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    ::close(fd);
    if (heldFd >= 0) ::close(heldFd);
    if (!ok) {
        reason = failure == EReplace::ChangedOnDisk ? kChangedOnDiskReason
                 : error == EWOULDBLOCK             ? "another program keeps the file locked; try again in a moment"
                                                    : std::strerror(error);
        return failure;
    }
    if (flush == EFlush::FileAndFolder) SyncFolder(folder);
    RemoveStaleTemporaryFiles(folder, name);
    return EReplace::Done;
}
}  // namespace

std::uint64_t BytesHash(std::string_view bytes) {
    // Eight bytes a step, each mixed in by a multiply and a shift: enough to
    // tell one clerk's save from another's, at a few times the speed of a
    // byte-wise hash (a show of 10,000 entries is read and hashed in about
    // a millisecond).
    std::uint64_t hash = 14695981039346656037ull ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * 1099511628211ull;
    return hash;
}

CFileStamp StampOfRead(const std::string& path, std::string_view bytes) {
    CFileStamp stamp;
    stamp.known = true;
    stamp.hash = BytesHash(bytes);
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        stamp.size = static_cast<std::uint64_t>(status.st_size);
        stamp.mtimeNs = ModificationNs(status);
    }
    return stamp;
}

namespace {
// A temporary file beside path holding bytes, flushed and held; -1 with the
// reason when it cannot be made.
struct CPendingPart {
    std::string temp;
    int fd = -1;
};

bool WritePart(const std::string& path, const std::string& bytes, CPendingPart& part, std::string& reason) {
    const std::filesystem::path place(path);
    std::string folder = place.parent_path().string();
    if (folder.empty()) folder = ".";
    part.temp = (std::filesystem::path(folder) / TemporaryNameTemplate(place.filename().string())).string();
    part.fd = ::mkstemp(part.temp.data());
    if (part.fd < 0) {
        reason = path + ": " + std::strerror(errno);
        return false;
    }
    ::flock(part.fd, LOCK_EX);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(part.fd, 0666 & ~mask) != 0 || !WriteAll(part.fd, bytes) || ::fsync(part.fd) != 0) {
        reason = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::string AsideName(const std::string& path) {
    const std::filesystem::path place(path);
    return (place.parent_path() / ("." + place.filename().string() + ".previous")).string();
}

bool IsLink(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}
}  // namespace

bool ReplaceFilePair(const std::string& firstPath, const std::string& firstBytes, const std::string& secondPath,
                     const std::string& secondBytes, std::string& reason) {
    const std::string paths[2] = {firstPath, secondPath};
    for (const std::string& path : paths) {
        if (IsLink(path) || IsLink(AsideName(path))) {
            reason = path + ": " + kLinkRefusedReason;
            return false;
        }
        // Only a file is moved aside, never a folder or a device of that name.
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            reason = path + ": it is not a regular file";
            return false;
        }
    }
    CPendingPart parts[2];
    bool ok =
        WritePart(firstPath, firstBytes, parts[0], reason) && WritePart(secondPath, secondBytes, parts[1], reason);
    bool aside[2] = {false, false};
    for (int i = 0; ok && i < 2; ++i) {
        if (::rename(paths[i].c_str(), AsideName(paths[i]).c_str()) == 0) {
            aside[i] = true;
        } else if (errno != ENOENT) {
            reason = paths[i] + ": " + std::strerror(errno);
            ok = false;
        }
    }
    int placed = 0;
    for (; ok && placed < 2; ++placed) {
        if (::rename(parts[placed].temp.c_str(), paths[placed].c_str()) != 0) {
            reason = paths[placed] + ": " + std::strerror(errno);
            ok = false;
            break;
        }
    }
    if (!ok) {
        // Back to the old pair: the new files placed so far go again.
        for (int i = 0; i < placed; ++i) ::unlink(paths[i].c_str());
        for (int i = 0; i < 2; ++i)
            if (aside[i]) ::rename(AsideName(paths[i]).c_str(), paths[i].c_str());
    }
    for (CPendingPart& part : parts) {
        if (part.fd < 0) continue;
        if (!ok) ::unlink(part.temp.c_str());
        ::close(part.fd);
    }
    if (!ok) return false;
    for (const std::string& path : paths) {
        ::unlink(AsideName(path).c_str());
        const std::filesystem::path place(path);
        RemoveStaleTemporaryFiles(place.parent_path().empty() ? "." : place.parent_path().string(),
                                  place.filename().string());
    }
    return true;
}

bool StampOfFile(const std::string& path, CFileStamp& stamp) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = StampOfOpenFile(fd, stamp);
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& reason, EFlush flush,
                         ELinkTarget links) {
    return Replace(path, bytes, reason, flush, links, nullptr, nullptr) == EReplace::Done;
}

EReplace ReplaceUnchangedFile(const std::string& path, const std::string& bytes, const CFileStamp& expected,
                              CFileStamp& written, std::string& reason) {
    return Replace(path, bytes, reason, EFlush::FileAndFolder, ELinkTarget::Follow,
                   expected.known ? &expected : nullptr, &written);
}

/*
 * Builds and recognises the names of temporary and partial files, and clears away those whose
 * writer is gone. Both removal functions walk one folder without descending, let the matching name
 * test pick the candidates, and leave the final decision to RemoveIfStale. An error while listing
 * ends the walk without being reported.
 */
#include "app/temporary_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {
constexpr std::size_t kUniqueLength = 6;  // what mkstemp fills in

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Removes path when it is a regular file of this user that nobody holds.
void RemoveIfStale(const std::filesystem::path& path) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a named pipe with no writer from
    // stalling the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    // The lock is tried without waiting: when another holder has it, the file stays. Closing the
    // descriptor releases a lock gained here.
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}
}  // namespace

std::string TemporaryNameTemplate(const std::string& name) {
    return "." + name + "." + std::string(kUniqueLength, 'X');
}

bool IsTemporaryNameOf(const std::string& entry, const std::string& name) {
    // "." NAME "." and the six characters.
    if (entry.size() < 1 + 1 + 1 + kUniqueLength || entry[0] != '.') return false;
    // For ".show.rsk.a1B2c3", 16 characters long, dot is 9 and middle becomes "show.rsk".
    const std::size_t dot = entry.size() - kUniqueLength - 1;
    if (entry[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < entry.size(); ++i)
        if (!IsLetterOrDigit(entry[i])) return false;
    const std::string middle = entry.substr(1, dot - 1);
    if (!name.empty()) return middle == name;
    // The length test rejects a bare ".rsk" with no name before it.
    return middle.size() > 4 && middle.ends_with(".rsk");
}

void RemoveStaleTemporaryFiles(const std::string& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (IsTemporaryNameOf(it->path().filename().string(), name)) RemoveIfStale(it->path());
    }
}

std::string PartialNameTemplate(const std::string& name) { return name + ".part" + std::string(kUniqueLength, 'X'); }

bool IsPartialNameOf(const std::string& entry, const std::string& name) {
    // An empty name is no wildcard here, unlike in IsTemporaryNameOf: it matches only ".part" and
    // six characters.
    const std::string stem = name + ".part";
    if (entry.size() != stem.size() + kUniqueLength || !entry.starts_with(stem)) return false;
    for (std::size_t i = stem.size(); i < entry.size(); ++i)
        if (!IsLetterOrDigit(entry[i])) return false;
    return true;
}

void RemoveStalePartialFiles(const std::string& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (IsPartialNameOf(it->path().filename().string(), name)) RemoveIfStale(it->path());
    }
}

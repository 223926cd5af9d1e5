#include "cli/pending_file.h"

#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/temporary_files.h"
#include "cli/signal_cleanup.h"

CPendingFile::CPendingFile(std::string target) : m_target(std::move(target)) {
    const std::filesystem::path place(m_target);
    const std::string folder = place.parent_path().string();
    // What runs that were killed half-way left for this output.
    RemoveStalePartialFiles(folder.empty() ? "." : folder, place.filename().string());
    const std::string pattern = (place.parent_path() / PartialNameTemplate(place.filename().string())).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const CSignalsHeld held;
    const int fd = mkstemp(name.data());
    if (fd < 0) return;
    // Held while this run writes it: a partial file nobody holds is a dead run's.
    flock(fd, LOCK_EX);
    // mkstemp makes the file for its owner only; the finished file gets
    // the mode any new file of this user gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    m_fd = fd;
    m_temp = name.data();
    RemoveOnSignal(m_temp, false);
}

CPendingFile::~CPendingFile() {
    if (!m_temp.empty()) {
        std::remove(m_temp.c_str());
        ForgetOnSignal(m_temp);
    }
    if (m_fd >= 0) close(m_fd);
}

bool CPendingFile::Commit() {
    if (m_temp.empty()) return false;
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0) return false;
    ForgetOnSignal(m_temp);
    m_temp.clear();
    return true;
}

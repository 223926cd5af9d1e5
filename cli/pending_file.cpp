#include "cli/pending_file.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

CPendingFile::CPendingFile(std::string target) : m_target(std::move(target)) {
    std::vector<char> name(m_target.begin(), m_target.end());
    const std::string suffix = ".partXXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return;
    // mkstemp makes the file for its owner only; the finished file gets
    // the mode any new file of this user gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    m_temp = name.data();
}

CPendingFile::~CPendingFile() {
    if (!m_temp.empty()) std::remove(m_temp.c_str());
}

bool CPendingFile::Commit() {
    if (m_temp.empty()) return false;
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0) return false;
    m_temp.clear();
    return true;
}

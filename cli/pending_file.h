#pragma once
// An output file written under a temporary name beside its place and
// renamed into place only once it is complete, so that a job that stops or
// fails leaves no file behind and an older file of that name stays. A run
// ended by a usual signal removes its partial file; one killed outright
// leaves it to the next run for the same output, which removes it.
#include <string>

class CPendingFile {
public:
    explicit CPendingFile(std::string target);
    ~CPendingFile();
    CPendingFile(const CPendingFile&) = delete;
    CPendingFile& operator=(const CPendingFile&) = delete;

    // Where to write; empty when no temporary file could be made beside
    // the target (its folder is missing or not writable).
    const std::string& TempPath() const { return m_temp; }
    // Moves the written file into place; false when that failed.
    bool Commit();

private:
    std::string m_target;
    std::string m_temp;
    int m_fd = -1;  // holds the lock on m_temp
};

#pragma once
// One copy of the program per work folder: an exclusive advisory lock on
// "srw.run", held from start-up to the end of the run. The file itself
// stays on disk; only the lock says a copy is running.
#include <string>

inline constexpr const char* kLockFileName = "srw.run";
inline constexpr const char* kAnotherCopyWarning =
    "Warning: There appears to be another copy of Showrite running. Running multiple copies can result in loss of "
    "data!!";

class CInstanceLock {
public:
    CInstanceLock() = default;
    ~CInstanceLock() { Release(); }
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // Opens path for writing, creating it, and takes the lock without
    // waiting. False when another copy holds it, the file cannot be opened
    // for writing, or it is not a regular file of its own (a symbolic link,
    // a pipe, a folder, a device), which is left as it is.
    bool Take(const std::string& path);
    bool IsHeld() const { return m_fd >= 0; }
    // After a Take that failed: the path names something other than a
    // regular file.
    bool IsForeignFile() const { return m_foreign; }
    // After a Take that failed: the file could not be opened for writing
    // (a read-only folder); the system's error number, 0 otherwise.
    int OpenError() const { return m_openError; }
    void Release();

private:
    int m_fd = -1;
    bool m_foreign = false;
    int m_openError = 0;
};

// What the clerk is told after a Take of path that failed: another copy
// it is not a regular file, or the folder cannot be written; empty when
// another copy holds it (the caller has its own words for that).
std::string LockRefusalMessage(const CInstanceLock& lock, const std::string& path);

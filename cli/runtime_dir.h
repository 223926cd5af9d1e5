#pragma once
// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) for its drawing
// and warns on standard error, where the tool's own message= and error=
// lines go, when the session has none (cron, ssh, containers). Without
// one, the tool makes a private folder of its own for the run and removes
// it at the end. A lock held inside it for the run tells a later run that
// a folder left by a killed run is nobody's, and that run removes it.
#include <string>

class CPrivateRuntimeDir {
public:
    CPrivateRuntimeDir();
    ~CPrivateRuntimeDir();
    CPrivateRuntimeDir(const CPrivateRuntimeDir&) = delete;
    CPrivateRuntimeDir& operator=(const CPrivateRuntimeDir&) = delete;

private:
    std::string m_made;  // the folder made for this run, or empty
    std::string m_lockPath;
    int m_lockFd = -1;
};

// Removes from base the folders of the tool's runtime pattern that are this
// user's and that no running copy holds: left by runs that were killed.
void RemoveStaleRuntimeFolders(const std::string& base);

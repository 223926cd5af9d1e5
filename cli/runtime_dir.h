#pragma once
// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) for its drawing
// and warns on standard error, where the tool's own message= and error=
// lines go, when the session has none (cron, ssh, containers). Without
// one, the tool makes a private folder of its own for the run and removes
// it at the end. A lock held inside it for the run tells a later run that
// a folder left by a killed run is nobody's, and that run removes it.
//
// The runs' folders sit in one parent folder of this user's in the
// temporary folder, so that a run lists only that parent, not the whole
// temporary folder with everything other programs keep there. The parent
// goes with the last run that leaves it empty.
#include <string>

class CPrivateRuntimeDir {
public:
    CPrivateRuntimeDir();
    ~CPrivateRuntimeDir();
    CPrivateRuntimeDir(const CPrivateRuntimeDir&) = delete;
    CPrivateRuntimeDir& operator=(const CPrivateRuntimeDir&) = delete;

private:
    std::string m_parent;  // the parent folder the run's folder is in, or empty
    std::string m_made;    // the folder made for this run, or empty
    std::string m_lockPath;
    int m_lockFd = -1;
};

// Removes from base the folders of the tool's runtime pattern that are this
// user's and that no running copy holds: left by runs that were killed.
// True when it found one.
bool RemoveStaleRuntimeFolders(const std::string& base);

// The name of this user's parent folder of the runs' folders, in the
// temporary folder.
std::string RuntimeParentName();

#pragma once
// Qt wants a private runtime folder ($XDG_RUNTIME_DIR) for its drawing
// and warns on standard error, where the tool's own message= and error=
// lines go, when the session has none (cron, ssh, containers). Without
// one, the tool makes a private folder of its own for the run and removes
// it at the end.
#include <string>

class CPrivateRuntimeDir {
public:
    CPrivateRuntimeDir();
    ~CPrivateRuntimeDir();
    CPrivateRuntimeDir(const CPrivateRuntimeDir&) = delete;
    CPrivateRuntimeDir& operator=(const CPrivateRuntimeDir&) = delete;

private:
    std::string m_made;  // the folder made for this run, or empty
};

#include "cli/runtime_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/signal_cleanup.h"

CPrivateRuntimeDir::CPrivateRuntimeDir() {
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current) return;
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "showrite-cli-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes a new folder that only this user may enter.
    const CSignalsHeld held;
    if (!mkdtemp(name.data())) return;
    m_made = name.data();
    RemoveOnSignal(m_made, true);
    setenv("XDG_RUNTIME_DIR", m_made.c_str(), 1);
}

CPrivateRuntimeDir::~CPrivateRuntimeDir() {
    if (m_made.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::remove_all(m_made, error);
    ForgetOnSignal(m_made);
}

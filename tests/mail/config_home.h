#pragma once
// XDG_CONFIG_HOME for one test, so that a mail command reads the settings
// file the test wrote ("Showrite/Showrite.ini" under it) and never the
// machine's own; the old value comes back at the end.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace mailtest {

class CConfigHome {
public:
    explicit CConfigHome(const std::string& path) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_old = old;
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    }
    ~CConfigHome() {
        if (m_old)
            setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    CConfigHome(const CConfigHome&) = delete;
    CConfigHome& operator=(const CConfigHome&) = delete;

private:
    std::optional<std::string> m_old;
};

// A settings folder of its own with "[Settings]" holding the lines given
// ("SMTP=...", "SMTP%20Security=starttls"), in force while it lives.
class CMailSettingsFile {
public:
    explicit CMailSettingsFile(const std::string& lines) : m_home(m_folder.Path().string()) {
        std::filesystem::create_directories(m_folder.Path() / "Showrite");
        CTempDir::WriteFile(m_folder.File("Showrite/Showrite.ini"), "[Settings]\n" + lines);
    }
    const CTempDir& Folder() const { return m_folder; }

private:
    CTempDir m_folder;
    CConfigHome m_home;
};

}  // namespace mailtest

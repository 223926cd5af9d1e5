#pragma once
// What the document needs from the application object, which owns the
// settings: where the next backup goes, and the settings a save or an open
// writes back.
#include <string>

class CSettingsStore;

class CDocSettings {
public:
    virtual ~CDocSettings() = default;
    // The backup file for a document of this many entries.
    virtual std::string GetBackupPath(int entryCount) = 0;
    // The show data file to open at the next start.
    virtual void RememberShowFile(const std::string& path) = 0;
    // Writes the current display scale back to the settings.
    virtual void WriteScaling() = 0;
    // The club name a new show starts with.
    virtual std::string DefaultClubName() = 0;
};

// The same rules served straight from a settings store: "Backup Copies"
// from "Settings", the last file in "Rosk File"/"File". Used where there is
// no application object (the command-line tool, tests).
class CStoreDocSettings : public CDocSettings {
public:
    // backupBasePath is the full path of "BACKUP00.rsk" in the work folder.
    CStoreDocSettings(CSettingsStore& store, std::string backupBasePath);

    std::string GetBackupPath(int entryCount) override;
    void RememberShowFile(const std::string& path) override;
    void WriteScaling() override;
    std::string DefaultClubName() override { return m_defaultClubName; }

    void SetScale(int scale) { m_scale = scale; }
    void SetDefaultClubName(const std::string& name) { m_defaultClubName = name; }

private:
    CSettingsStore& m_store;
    std::string m_backupBasePath;
    int m_scale = 1;
    std::string m_defaultClubName;
};

#pragma once
// The File menu's list of the last four show data files opened or saved,
// newest first, kept in the settings store (section "Recent File List",
// keys "File1" to "File4").
#include <string>
#include <vector>

class CSettingsStore;

inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kRecentFileSection = "Recent File List";

class CRecentFiles {
public:
    explicit CRecentFiles(CSettingsStore& store) : m_store(store) {}

    void Load();
    // Puts path first (once) and writes the list.
    void Add(const std::string& path);
    void Remove(const std::string& path);

    const std::vector<std::string>& Files() const { return m_files; }
    // "&1 demo.rsk": the number as its shortcut, then the file's name when
    // it lies in the current directory, otherwise its whole path.
    std::string MenuText(int index) const;

private:
    void Write();

    CSettingsStore& m_store;
    std::vector<std::string> m_files;
};

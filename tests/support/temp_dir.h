#pragma once
// A fresh folder for one test, removed at the end. WorkIn() also makes it
// the current directory (the program keeps its files there) until the end.
#include <filesystem>
#include <string>

class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }
    void WorkIn();

    static std::string ReadFile(const std::string& path);
    static void WriteFile(const std::string& path, const std::string& bytes);

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

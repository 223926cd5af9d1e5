#pragma once
// A folder of its own under the temporary directory for one benchmark's
// files: made (and, when asked, made the working folder) on construction,
// removed with all it holds on destruction, so that runs leave nothing
// behind. Google Benchmark runs each benchmark function several times.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class CScratchFolder {
public:
    explicit CScratchFolder(const std::string& prefix, bool enter = false) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return;
        m_path = pattern;
        if (!enter) return;
        char previous[PATH_MAX];
        if (getcwd(previous, sizeof previous) && chdir(m_path.c_str()) == 0) m_previous = previous;
    }
    ~CScratchFolder() {
        if (!m_previous.empty() && chdir(m_previous.c_str()) != 0) (void)chdir("/");
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return m_path; }
    // Whether the folder is the working folder now, if that was asked.
    bool Entered() const { return !m_previous.empty(); }

private:
    std::string m_path;
    std::string m_previous;
};

/*
 * Creates a uniquely named folder and deletes it with its contents on destruction. The current
 * directory belongs to the whole process, so objects that both call WorkIn() must be destroyed in
 * reverse order.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

CTempDir::CTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "showrite-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

CTempDir::~CTempDir() {
    std::error_code ignored;
    // Leaves the folder before deleting it, so the process is not left in a directory that is
    // gone.
    if (!m_previous.empty()) std::filesystem::current_path(m_previous, ignored);
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void CTempDir::WorkIn() {
    // A second call keeps the directory recorded by the first.
    if (m_previous.empty()) m_previous = std::filesystem::current_path();
    std::filesystem::current_path(m_path);
}

std::string CTempDir::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void CTempDir::WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

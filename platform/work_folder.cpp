/*
 * Makes names and relative paths full against the current directory through the error_code forms
 * of std::filesystem, so a failed lookup gives the argument back instead of throwing.
 */
#include "platform/work_folder.h"

#include <filesystem>

std::string WorkFolderPath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) return name;
    return (folder / name).string();
}

std::string FullPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

/*
 * Keeps a short list of paths in memory and mirrors it to numbered keys in the settings store.
 * Load replaces the list with what the store holds. Add and Remove change the list and then
 * rewrite the stored places, so Load has to come first, or the stored paths are overwritten
 * unseen. MenuText works from the list in memory alone.
 */
#include "app/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "platform/format.h"
#include "platform/settings_store.h"

namespace {
std::string KeyOf(int index) { return Format("File%d", index + 1); }

// A "&" in a file name is a letter of the name, not a shortcut mark.
std::string MenuEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '&') escaped += '&';
        escaped += c == '\t' ? ' ' : c;
    }
    return escaped;
}

// The comparison is by path text, so a file reached through another spelling of the current
// directory shows its whole path.
std::string ShownName(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file(path);
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (!error && file.has_parent_path() && file.parent_path() == here) return file.filename().string();
    return path;
}
}  // namespace

void CRecentFiles::Load() {
    m_files.clear();
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string path = m_store.GetText(kRecentFileSection, KeyOf(i), std::string());
        // Gaps and repeats close up: places holding "a", "", "a", "b" load as "a", "b".
        if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end()) m_files.push_back(path);
    }
}

void CRecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
    m_files.insert(m_files.begin(), path);
    if (m_files.size() > static_cast<std::size_t>(kRecentFileCount)) m_files.resize(kRecentFileCount);
    Write();
}

void CRecentFiles::Remove(const std::string& path) {
    const auto end = std::remove(m_files.begin(), m_files.end(), path);
    if (end == m_files.end()) return;
    m_files.erase(end, m_files.end());
    Write();
}

std::string CRecentFiles::MenuText(int index) const {
    if (index < 0 || index >= static_cast<int>(m_files.size())) return std::string();
    return Format("&%d %s", index + 1, MenuEscaped(ShownName(m_files[index])).c_str());
}

// The store cannot delete a key; an empty text is an unused place.
void CRecentFiles::Write() {
    for (int i = 0; i < kRecentFileCount; ++i) {
        const std::string path = i < static_cast<int>(m_files.size()) ? m_files[i] : std::string();
        // A key that does not exist is not created just to hold nothing, but an existing one is
        // blanked, otherwise a removed path would return at the next Load.
        if (path.empty() && !m_store.Has(kRecentFileSection, KeyOf(i))) continue;
        m_store.SetText(kRecentFileSection, KeyOf(i), path);
    }
}

/*
 * Keeps settings as text under a section and key pair. SetInt stores decimal digits, so GetText
 * can read an integer back and GetInt parses whatever SetText stored. A write counts even when the
 * value stays the same.
 */
#include "platform/settings_store.h"

#include <cerrno>
#include <cstdlib>

bool CMemorySettingsStore::Has(const std::string& section, const std::string& key) const {
    return m_values.count({section, key}) != 0;
}

int SettingsIntOf(const std::string& text, int defaultValue) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(start, &end, 10);
    // strtol reports overflow only through errno, hence the reset before it. The explicit bounds
    // matter where long is 64 bits: 3000000000 parses there but does not fit an int. "12abc" gives
    // 12, "abc" the default.
    if (end == start || errno == ERANGE || value < -2147483647L - 1 || value > 2147483647L) return defaultValue;
    return static_cast<int>(value);
}

int CMemorySettingsStore::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    auto it = m_values.find({section, key});
    return it == m_values.end() ? defaultValue : SettingsIntOf(it->second, defaultValue);
}

std::string CMemorySettingsStore::GetText(const std::string& section, const std::string& key,
                                          const std::string& defaultValue) const {
    auto it = m_values.find({section, key});
    return it == m_values.end() ? defaultValue : it->second;
}

void CMemorySettingsStore::SetInt(const std::string& section, const std::string& key, int value) {
    m_values[{section, key}] = std::to_string(value);
    ++m_writes;
}

void CMemorySettingsStore::SetText(const std::string& section, const std::string& key, const std::string& value) {
    m_values[{section, key}] = value;
    ++m_writes;
}

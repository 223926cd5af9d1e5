#pragma once
// The per-user settings the application object keeps, with their defaults
// and limits, and when each is written back to the store.
#include <string>

#include "mail/mail_time_limits.h"

class CSettingsStore;

inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kBackupCopiesKey = "Backup Copies";
inline constexpr const char* kExtraKey = "Extra";
inline constexpr const char* kBottomKey = "Bottom";
inline constexpr const char* kLeftKey = "Left";
inline constexpr const char* kCapitalizeKey = "Capitalize";
inline constexpr const char* kColorCategoriesKey = "Color Categories";
inline constexpr const char* kMailServerKey = "SMTP";
inline constexpr const char* kScalingKey = "Scaling";
inline constexpr const char* kShowFileSection = "Rosk File";
inline constexpr const char* kShowFileKey = "File";

// A value no scale has: a first run comes up in scale 1 and writes it.
inline constexpr int kDefaultScaling = 33024;
inline constexpr std::size_t kMailServerMaxLength = 127;

class CAppSettings {
public:
    explicit CAppSettings(CSettingsStore& store) : m_store(store) {}

    // Reads every setting; what is absent takes its default.
    void Read();
    // The end of the run: the backup count as it was used.
    void WriteAtEnd();

    // 1 to 100: a stored 0 or less counts as 1, over 100 as 100.
    int BackupCopies() const { return m_backupCopies; }
    // The report page's adjustments, never written.
    int Extra() const { return m_extra; }
    int Bottom() const { return m_bottom; }
    int Left() const { return m_left; }
    CMailTimeLimits MailTimeLimits() const { return m_mailTimeLimits; }

    // Each toggle is written as it changes.
    bool Capitalize() const { return m_capitalize; }
    void SetCapitalize(bool on);
    bool ColorCategories() const { return m_colorCategories; }
    void SetColorCategories(bool on);

    // Up to 127 characters; written only when it changes.
    const std::string& MailServer() const { return m_mailServer; }
    void SetMailServer(const std::string& name);

    int StoredScaling() const;
    void WriteScaling(int scale);

    std::string LastShowFile() const;
    void SetLastShowFile(const std::string& path);

    CSettingsStore& Store() { return m_store; }

private:
    CSettingsStore& m_store;
    int m_backupCopies = 20;
    int m_extra = 0;
    int m_bottom = 300;
    int m_left = 0;
    bool m_capitalize = true;
    bool m_colorCategories = true;
    std::string m_mailServer;
    CMailTimeLimits m_mailTimeLimits;
};

/*
 * Keeps most settings as members filled by one Read and passes changes on to the store. The
 * toggles and the mail server write through at once, while the backup count waits for WriteAtEnd;
 * the scaling and the last show file have no member and go to the store on each call. Read has to
 * run before WriteAtEnd, or the member's default of 20 replaces the stored count.
 */
#include "app/app_settings.h"

#include "app/backup_path.h"
#include "platform/settings_store.h"

namespace {
std::string MailServerOf(const std::string& name) { return name.substr(0, kMailServerMaxLength); }
}  // namespace

void CAppSettings::Read() {
    // The corrected count is also what WriteAtEnd stores, so a stored 500 becomes 100 at the end
    // of the run.
    m_backupCopies = CorrectedBackupCopies(m_store.GetInt(kSettingsSection, kBackupCopiesKey, kDefaultBackupCopies));
    m_extra = m_store.GetInt(kSettingsSection, kExtraKey, 0);
    m_bottom = m_store.GetInt(kSettingsSection, kBottomKey, 300);
    m_left = m_store.GetInt(kSettingsSection, kLeftKey, 0);
    m_capitalize = m_store.GetInt(kSettingsSection, kCapitalizeKey, 1) != 0;
    m_colorCategories = m_store.GetInt(kSettingsSection, kColorCategoriesKey, 1) != 0;
    m_mailServer = MailServerOf(m_store.GetText(kSettingsSection, kMailServerKey, std::string()));
    m_mailTimeLimits = ReadMailTimeLimits(m_store);
}

void CAppSettings::WriteAtEnd() { m_store.SetInt(kSettingsSection, kBackupCopiesKey, m_backupCopies); }

void CAppSettings::SetCapitalize(bool on) {
    m_capitalize = on;
    m_store.SetInt(kSettingsSection, kCapitalizeKey, on ? 1 : 0);
}

void CAppSettings::SetColorCategories(bool on) {
    m_colorCategories = on;
    m_store.SetInt(kSettingsSection, kColorCategoriesKey, on ? 1 : 0);
}

void CAppSettings::SetMailServer(const std::string& name) {
    const std::string server = MailServerOf(name);
    // Both sides are already cut to the limit, so a name that differs only beyond it counts as
    // unchanged.
    if (server == m_mailServer) return;
    m_mailServer = server;
    m_store.SetText(kSettingsSection, kMailServerKey, m_mailServer);
}

int CAppSettings::StoredScaling() const { return m_store.GetInt(kSettingsSection, kScalingKey, kDefaultScaling); }

void CAppSettings::WriteScaling(int scale) { m_store.SetInt(kSettingsSection, kScalingKey, scale); }

std::string CAppSettings::LastShowFile() const {
    return m_store.GetText(kShowFileSection, kShowFileKey, std::string());
}

void CAppSettings::SetLastShowFile(const std::string& path) { m_store.SetText(kShowFileSection, kShowFileKey, path); }

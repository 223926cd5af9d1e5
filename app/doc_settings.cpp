/*
 * Answers the document straight from the settings store. The copy count is read afresh for each
 * backup, so a changed setting counts from the next one, and it is passed on raw because
 * BackupPathFor corrects it.
 */
#include "app/doc_settings.h"

#include "app/backup_path.h"
#include "platform/settings_store.h"

CStoreDocSettings::CStoreDocSettings(CSettingsStore& store, std::string backupBasePath)
    : m_store(store), m_backupBasePath(std::move(backupBasePath)) {}

std::string CStoreDocSettings::GetBackupPath(int entryCount) {
    const int copies = m_store.GetInt("Settings", "Backup Copies", kDefaultBackupCopies);
    return BackupPathFor(m_backupBasePath, entryCount, copies);
}

void CStoreDocSettings::RememberShowFile(const std::string& path) { m_store.SetText("Rosk File", "File", path); }

void CStoreDocSettings::WriteScaling() { m_store.SetInt("Settings", "Scaling", m_scale); }

/*
 * Picks a backup slot from the entry count and puts its number into the tail of the base path.
 */
#include "app/backup_path.h"

#include "platform/format.h"

int CorrectedBackupCopies(int copies) {
    if (copies <= 0) return 1;
    if (copies > 100) return 100;
    return copies;
}

std::string BackupPathFor(const std::string& basePath, int entryCount, int copies) {
    // With 20 copies, 45 entries give slot 5 and the tail "05.rsk"; the correction also rules out
    // a division by zero.
    const int slot = (entryCount < 0 ? 0 : entryCount) % CorrectedBackupCopies(copies);
    const std::string tail = Format("%2.2d.rsk", slot);
    const std::size_t keep = basePath.size() >= tail.size() ? basePath.size() - tail.size() : 0;
    return basePath.substr(0, keep) + tail;
}

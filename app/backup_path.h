#pragma once
// The rotating backups of the show data file: "BACKUP00.rsk" onward, one
// per entry count modulo the number of copies, so each backup holds the
// latest data for its count.
#include <string>

inline constexpr int kDefaultBackupCopies = 20;

// The number of backup copies as used: 0 or less gives 1, over 100 gives 100.
int CorrectedBackupCopies(int copies);

// The backup path for a document of entryCount entries: the two digits
// before ".rsk" at the end of basePath become entryCount modulo copies
// (already corrected).
std::string BackupPathFor(const std::string& basePath, int entryCount, int copies);

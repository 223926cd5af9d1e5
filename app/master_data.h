#pragma once
// Reading the master data file at a path, with the scrambler this
// installation's settings give.
#include <optional>
#include <string>

#include "persistence/master_file.h"

class CHost;
class CSettingsStore;

// Reads the file into the lists (plain text with plain, as with Shift held
// at start-up). Nothing when the file cannot be opened; a load with
// EMasterError::Unreadable and empty lists when it is not a regular file,
// is larger than the reader takes or does not fit in memory.
std::optional<CMasterLoad> ReadMasterDataFile(const std::string& path, const CSettingsStore& settings, bool plain,
                                              CPeople& people, CCatList& cats);

// Writes a failed load to the text log and shows its message box; nothing
// for a good load.
void ReportMasterLoad(const CMasterLoad& load, CHost& host);

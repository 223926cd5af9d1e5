#include "app/master_data.h"

#include <cstdio>

#include "app/master_scrambler.h"
#include "persistence/text_log.h"
#include "platform/host.h"

std::optional<CMasterLoad> ReadMasterDataFile(const std::string& path, const CSettingsStore& settings, bool plain,
                                              CPeople& people, CCatList& cats) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    CLineScrambler scrambler = MasterScrambler(settings);
    CMasterLoad load = LoadMasterFile(file, scrambler, plain, people, cats);
    std::fclose(file);
    return load;
}

void ReportMasterLoad(const CMasterLoad& load, CHost& host) {
    if (load.error == EMasterError::None) return;
    LogText(load.logText);
    host.MessageBox(load.message, EButtons::Ok, EIcon::Stop);
}

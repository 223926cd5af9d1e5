// The settings read at start-up, as texts of any kind a hand-edited settings
// file can hold: one value per line, given to the keys in turn. Every value
// the program takes from them must land within its limits, and the master
// data file's scrambler built from them must work on a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/app_settings.h"
#include "app/backup_path.h"
#include "app/implementer_texts.h"
#include "app/master_scrambler.h"
#include "app/scales.h"
#include "platform/settings_store.h"

namespace {

struct CKey {
    const char* section;
    const char* key;
};

const CKey kKeys[] = {
    {kSettingsSection, kBackupCopiesKey},
    {kSettingsSection, kExtraKey},
    {kSettingsSection, kBottomKey},
    {kSettingsSection, kLeftKey},
    {kSettingsSection, kCapitalizeKey},
    {kSettingsSection, kColorCategoriesKey},
    {kSettingsSection, kMailServerKey},
    {kSettingsSection, kScalingKey},
    {kSettingsSection, kSmtpConnectTimeoutKey},
    {kSettingsSection, kSmtpReplyTimeoutKey},
    {kShowFileSection, kShowFileKey},
    {kImplementerTextsSection, kScramblerKeyText.key},
    {kImplementerTextsSection, kScramblerAddend.key},
    {kImplementerTextsSection, kDefaultClubName.key},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    CMemorySettingsStore store;
    for (const CKey& key : kKeys) {
        if (rest.empty()) break;
        const std::size_t end = rest.find('\n');
        const std::string_view value = rest.substr(0, end);
        // An empty line leaves the key absent, so defaults get their turn too.
        if (!value.empty()) store.SetText(key.section, key.key, std::string(value));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    CAppSettings settings(store);
    settings.Read();
    if (settings.BackupCopies() < 1 || settings.BackupCopies() > 100) std::abort();
    if (settings.MailServer().size() > kMailServerMaxLength) std::abort();
    const CMailTimeLimits limits = settings.MailTimeLimits();
    for (const std::chrono::milliseconds limit : {limits.connect, limits.reply})
        if (limit < std::chrono::seconds(1) || limit > std::chrono::seconds(kMaxWaitSeconds)) std::abort();
    const int scale = NormalScale(settings.StoredScaling());
    if (scale < 1 || scale > kScaleCount) std::abort();
    ScaleRow(settings.StoredScaling());
    for (int entries : {0, 1, 99, 100, 12345}) {
        const std::string backup = BackupPathFor("/work/BACKUP00.rsk", entries, settings.BackupCopies());
        if (backup.size() != std::string("/work/BACKUP00.rsk").size()) std::abort();
    }
    settings.LastShowFile();

    CLineScrambler scrambler = MasterScrambler(store);
    std::string line(rest);
    scrambler.SetUp(true);
    scrambler.Apply(line);
    scrambler.Apply(line);
    scrambler.SetUp(false);
    return 0;
}

/*
 * Generates a master file and a show file from a seed and two specs, and writes both to disk.
 * Master people and cats are drawn first, then the show is built from them with the same random
 * stream, and the two writers store the results under a clock fixed at one day. The command-line
 * entry parses its arguments, silences the log and runs that same path.
 */
#include "tools/generated_files.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/master_scrambler.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "model/show.h"
#include "persistence/line_writer.h"
#include "persistence/master_file.h"
#include "persistence/show_file.h"
#include "persistence/text_log.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"
#include "tools/random.h"

namespace {
// Noon of the day, local time.
std::time_t NoonOf(const CShowDate& date) {
    std::tm day{};
    // struct tm counts years from 1900 and months from 0, so 5 March 2024 becomes 124, 2 and 5.
    day.tm_year = date.year - 1900;
    day.tm_mon = date.month - 1;
    day.tm_mday = date.day;
    day.tm_hour = 12;
    // A negative flag lets mktime work out whether daylight saving applies on that day.
    day.tm_isdst = -1;
    return std::mktime(&day);
}
}  // namespace

bool WriteMasterDataFile(const std::string& path, CPeople& people, CCatList& cats, const CShowDate& written,
                         std::string& reason) {
    CFixedClock clock(NoonOf(written));
    // A class converted as the file is written is dated by the day of writing.
    for (CCat* cat : cats) cat->SetDatingClock(&clock);
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    const bool stored = ReplaceFileContents(path, StoreMasterFile(people, cats, &scrambler, clock), reason);
    // The clock is a local of this function while the cats belong to the caller, so their pointers
    // to it are cleared whether or not the write succeeded.
    for (CCat* cat : cats) cat->SetDatingClock(nullptr);
    return stored;
}

bool WriteShowDataFile(const std::string& path, const CShow& show, CPeople& people, CCatList& entries,
                       const CShowDate& written, std::string& reason) {
    const CFixedClock clock(NoonOf(written));
    std::string bytes;
    CLineWriter out(bytes);
    StoreShowFile(out, show, people, entries, clock);
    return ReplaceFileContents(path, bytes, reason);
}

bool WriteGeneratedFiles(std::uint64_t seed, const CMasterSpec& masterSpec, const CShowSpec& showSpec,
                         const std::string& masterPath, const std::string& showPath, std::string& reason) {
    const CShowDate today = DaysBefore(showSpec.showDate, 3);
    CRandom random(seed);
    CPeople masterPeople;
    CCatList masterCats;
    // This must run before GenerateShow, which takes the filled master lists and goes on from
    // where this call leaves the random stream.
    GenerateMasterData(random, masterSpec, today, masterPeople, masterCats);
    CShow show;
    CPeople people;
    CCatList entries;
    GenerateShow(random, showSpec, masterPeople, masterCats, show, people, entries);
    // The master is written first; if that fails, the show is not written and reason is left from
    // the master. If only the show fails, the new master stays on disk.
    return WriteMasterDataFile(masterPath, masterPeople, masterCats, today, reason) &&
           WriteShowDataFile(showPath, show, people, entries, today, reason);
}

int GeneratorMain(int argc, char** argv, const char* program, const CMasterSpec& masterSpec, const CShowSpec& showSpec,
                  const char* showFileName) {
    std::string folder;
    std::uint64_t seed = 1;
    CShowSpec show = showSpec;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        const std::string arg = argv[i];
        // A trailing --seed without a value falls through to the usage branch, as does a second
        // folder.
        if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--cent-fees") {
            show.centFees = true;
        } else if (folder.empty() && !arg.empty() && arg[0] != '-') {
            folder = arg;
        } else {
            usage = true;
        }
    }
    if (usage || folder.empty()) {
        std::fprintf(stderr, "usage: %s DIR [--seed N] [--cent-fees]\n", program);
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    SilenceTextLog();
    const std::string master = (std::filesystem::path(folder) / kMasterFileName).string();
    const std::string showPath = (std::filesystem::path(folder) / showFileName).string();
    std::string reason;
    if (!WriteGeneratedFiles(seed, masterSpec, show, master, showPath, reason)) {
        std::fprintf(stderr, "%s: %s\n", program, reason.c_str());
        return 2;
    }
    std::printf("master=%s\nshow=%s\n", master.c_str(), showPath.c_str());
    return 0;
}

void SilenceTextLog() { LogStart("/dev/null"); }

// The master data file as start-up reads it. The first byte picks the plain
// reading (Shift held at start-up) or the scrambled one, and with its other
// bits how large the batches of lines are that the parsing threads take;
// the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/master_scrambler.h"
#include "model/cat.h"
#include "model/cat_list.h"
#include "model/people.h"
#include "persistence/line_reader.h"
#include "persistence/master_file.h"
#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool plain = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CMemorySettingsStore settings;
    CLineScrambler scrambler = MasterScrambler(settings);
    CPeople people;
    CCatList cats;
    CLineReader in(bytes);
    const CMasterLoad fromMemory = LoadMasterFile(in, scrambler, plain, people, cats);

    // From a file, as start-up reads it, the lines are read ahead on a
    // second thread, and parsed on others in batches: what it keeps and
    // says must be the same.
    const CMasterParsing parsings[] = {{0, 1}, {3, std::size_t{1} + (data[0] >> 1) * 8u}};
    for (const CMasterParsing& parsing : parsings) {
        std::FILE* file = std::tmpfile();
        if (!file) return 0;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
        CPeople filePeople;
        CCatList fileCats;
        const CMasterLoad fromFile = LoadMasterFile(file, scrambler, plain, filePeople, fileCats, parsing);
        std::fclose(file);
        if (fromFile.error != fromMemory.error || fromFile.logText != fromMemory.logText ||
            fromFile.message != fromMemory.message || filePeople.Size() != people.Size() ||
            fileCats.Size() != cats.Size() || filePeople.NextId() != people.NextId() ||
            filePeople.ComputedCheck() != people.ComputedCheck() || fileCats.ComputedCheck() != cats.ComputedCheck())
            std::abort();
        for (std::size_t i = 0; i < people.Size(); ++i)
            if (filePeople.At(i).Name() != people.At(i).Name() || filePeople.At(i).Id() != people.At(i).Id())
                std::abort();
        for (std::size_t i = 0; i < cats.Size(); ++i)
            if (fileCats.At(i).Name() != cats.At(i).Name() || fileCats.At(i).Sire() != cats.At(i).Sire() ||
                fileCats.At(i).RegistrationSerial() != cats.At(i).RegistrationSerial())
                std::abort();
    }
    return 0;
}

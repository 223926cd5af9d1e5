// The master data file as start-up reads it. The first byte picks the plain
// reading (Shift held at start-up) or the scrambled one; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/master_scrambler.h"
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
    LoadMasterFile(in, scrambler, plain, people, cats);
    return 0;
}

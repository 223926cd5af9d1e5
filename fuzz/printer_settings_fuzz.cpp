// The printer settings file "Showrite.pdv": whatever it holds, the reader
// gives both blocks within their lengths or nothing, and the device name is
// read from inside the names block only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/printer_settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto blocks = ParsePrinterSettings(bytes);
    if (blocks) {
        const std::size_t a = blocks->deviceMode.size(), b = blocks->deviceNames.size();
        if (a < 100 || a > 4000 || b < 32 || b > 2000 || 2 + 4 + a + 4 + b > size) std::abort();
        const std::string name = DeviceNameOf(blocks->deviceNames);
        if (name.size() > b) std::abort();
    }
    // The names block alone, as any block of bytes.
    const std::string name = DeviceNameOf(std::vector<std::uint8_t>(data, data + size));
    if (name.size() > size) std::abort();
    return 0;
}

#pragma once
// "Showrite.pdv": the printer to use, as two blocks the print set-up of
// another system produced: the device settings and the device names. The
// program only reads it; anything wrong with it leaves the default printer.
//
// Layout (integers little-endian): a 2-byte magic 14849, a 4-byte length A
// (100 to 4000), A bytes of device settings, a 4-byte length B (32 to
// 2000), B bytes of device names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kPrinterSettingsFileName = "Showrite.pdv";
inline constexpr int kPrinterSettingsMagic = 14849;

struct CPrinterBlocks {
    std::vector<std::uint8_t> deviceMode;
    std::vector<std::uint8_t> deviceNames;
};

// Both blocks, or nothing when the bytes are short, the magic is wrong or
// a length is out of range.
std::optional<CPrinterBlocks> ParsePrinterSettings(std::string_view bytes);
// The same for a file; nothing when it cannot be read.
std::optional<CPrinterBlocks> ReadPrinterSettingsFile(const std::string& path);

// The device (printer) name of a device-names block: four 16-bit words
// (offsets of the driver, device and port names, and a flags word), then
// the names, each ending in a zero. The offsets count characters from the
// start of the block: bytes, or 16-bit units when the block holds wide
// characters, which shows in a driver offset that would point into the
// four words. Empty when an offset or a name lies outside the block.
std::string DeviceNameOf(const std::vector<std::uint8_t>& deviceNames);

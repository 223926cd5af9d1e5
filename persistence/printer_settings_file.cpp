/*
 * Reads saved printer settings into two byte blocks and finds the device's name in the second. The
 * file's bytes are gathered up to a fixed limit, then parsed as a magic number and two blocks,
 * each after its length. A short read, a wrong magic or a length out of bounds gives no settings
 * at all, never half of them. The name is looked up separately, from offsets at the start of the
 * names block.
 */
#include "persistence/printer_settings_file.h"

#include <unistd.h>

#include <cerrno>
#include <new>

#include "platform/regular_file.h"

namespace {
constexpr std::uint32_t kDeviceModeMin = 100, kDeviceModeMax = 4000;
constexpr std::uint32_t kDeviceNamesMin = 32, kDeviceNamesMax = 2000;
constexpr std::size_t kNamesHeader = 8;
// Bytes past the largest good file are never looked at.
constexpr std::size_t kLargestFile = 2 + 4 + kDeviceModeMax + 4 + kDeviceNamesMax;

// Walks the bytes without owning them, so they must outlive it. A failed read moves nothing and
// leaves the output as it was.
class CByteCursor {
public:
    explicit CByteCursor(std::string_view bytes) : m_bytes(bytes) {}

    // Lowest byte first: 2C 01 gives 300. The width may be at most 4, the size of value.
    bool Read(std::size_t width, std::uint32_t& value) {
        // m_at never passes the end, so the subtraction cannot wrap, whereas adding width to m_at
        // could.
        if (m_bytes.size() - m_at < width) return false;
        value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += width;
        return true;
    }

    bool Read(std::size_t count, std::vector<std::uint8_t>& block) {
        if (m_bytes.size() - m_at < count) return false;
        block.assign(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                     m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + count));
        m_at += count;
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

unsigned Word(const std::vector<std::uint8_t>& block, std::size_t at) {
    return block[at] | (static_cast<unsigned>(block[at + 1]) << 8);
}
}  // namespace

std::optional<CPrinterBlocks> ParsePrinterSettings(std::string_view bytes) {
    CByteCursor in(bytes);
    std::uint32_t magic = 0, length = 0;
    if (!in.Read(2, magic) || magic != kPrinterSettingsMagic) return std::nullopt;
    CPrinterBlocks blocks;
    // Both bounds are allowed lengths: 4000 passes, 4001 does not.
    if (!in.Read(4, length) || length < kDeviceModeMin || length > kDeviceModeMax) return std::nullopt;
    if (!in.Read(length, blocks.deviceMode)) return std::nullopt;
    if (!in.Read(4, length) || length < kDeviceNamesMin || length > kDeviceNamesMax) return std::nullopt;
    if (!in.Read(length, blocks.deviceNames)) return std::nullopt;
    return blocks;
}

std::optional<CPrinterBlocks> ReadPrinterSettingsFile(const std::string& path) {
    // A pipe, a device or a folder there is ignored like any other bad
    // file, without waiting on it; only the bytes a good file can hold are read.
    CReadOnlyFile file;
    if (file.Open(path, UINT64_MAX) != EFileOpen::Opened) return std::nullopt;
    try {
        std::string bytes(kLargestFile, '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t part = ::read(file.Fd(), bytes.data() + got, bytes.size() - got);
            if (part < 0 && errno == EINTR) continue;
            if (part <= 0) break;
            got += static_cast<std::size_t>(part);
        }
        // Drops the zero padding, which could otherwise pass for the missing end of a short file.
        bytes.resize(got);
        return ParsePrinterSettings(bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::string DeviceNameOf(const std::vector<std::uint8_t>& deviceNames) {
    const std::size_t size = deviceNames.size();
    if (size < kNamesHeader) return std::string();
    // Offsets count characters, and text cannot start inside the 8-byte header. A first offset of
    // 4 therefore means two-byte characters, starting at byte 8.
    const bool wide = Word(deviceNames, 0) < kNamesHeader;
    const std::size_t unit = wide ? 2 : 1;
    for (std::size_t word = 0; word < 6; word += 2) {
        const std::size_t offset = Word(deviceNames, word) * unit;
        if (offset < kNamesHeader || offset >= size) return std::string();
    }
    const std::size_t start = Word(deviceNames, 2) * unit;

    std::string name;
    // The bound keeps a whole character inside the block, so an odd last byte of wide text is not
    // read.
    for (std::size_t at = start; at + unit <= size; at += unit) {
        const unsigned code = wide ? Word(deviceNames, at) : deviceNames[at];
        if (code == 0) return name;
        // Text is single-byte below the window system.
        name += static_cast<char>(code <= 0xFF ? code : '?');
    }
    return std::string();  // no end to the name inside the block
}

/*
 * Turns the bytes of an uncompressed BMP file into a bitmap that a canvas can stretch. Load reads
 * the file and passes its bytes to LoadBytes, which finishes all its checks before it fills
 * m_bitmap, so a refused file leaves the empty state set by Clear. Depths of 1, 4, 8 and 24 bits
 * keep their pixel rows as stored, while 16 and 32 are rewritten by WidenTo24. Draw relies on
 * those checks for a height above zero.
 */
#include "persistence/dib.h"

#include "platform/regular_file.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {
// A logo larger than this is not a logo; the file is not read.
constexpr long kLargestFile = 64L * 1024 * 1024;

// Puts the bytes together lowest first, whatever the byte order of the machine: 28 00 00 00 in hex
// gives 40. The caller must make sure that at + 3 still lies inside bytes.
std::uint32_t U32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::int32_t S32(std::string_view bytes, std::size_t at) { return static_cast<std::int32_t>(U32(bytes, at)); }

unsigned U16(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) |
           (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8);
}

// Bytes of one row, rounded up to a multiple of four. Five pixels of 24 bits are 120 bits, and
// (120 + 31) / 32 * 4 = 16 bytes. In 64 bits even the largest width and height give a product that
// fits.
std::uint64_t Stride(std::uint64_t width, unsigned bits) { return (width * bits + 31) / 32 * 4; }

// 16 and 32 bits per pixel become 24, the deepest kind a canvas draws.
void WidenTo24(CBitmapData& bitmap, const unsigned char* bits, unsigned bitCount) {
    const std::size_t in = Stride(static_cast<std::uint64_t>(bitmap.width), bitCount);
    const std::size_t out = Stride(static_cast<std::uint64_t>(bitmap.width), 24);
    bitmap.pixels.assign(out * static_cast<std::size_t>(bitmap.height), 0);
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* from = bits + in * static_cast<std::size_t>(row);
        std::uint8_t* to = bitmap.pixels.data() + out * static_cast<std::size_t>(row);
        for (int x = 0; x < bitmap.width; ++x, to += 3) {
            if (bitCount == 32) {
                to[0] = from[4 * x], to[1] = from[4 * x + 1], to[2] = from[4 * x + 2];
                continue;
            }
            const unsigned pixel = from[2 * x] | (static_cast<unsigned>(from[2 * x + 1]) << 8);  // 5-5-5
            // Repeats the top three bits at the bottom, so that 31 becomes 248 | 7 = 255; a plain
            // shift would stop at 248.
            const auto channel = [](unsigned five) { return static_cast<std::uint8_t>((five << 3) | (five >> 2)); };
            to[0] = channel(pixel & 0x1F), to[1] = channel((pixel >> 5) & 0x1F), to[2] = channel((pixel >> 10) & 0x1F);
        }
    }
    bitmap.bitsPerPixel = 24;
}
}  // namespace

void CDIB::Clear() {
    m_bitmap = CBitmapData{};
    m_bitCount = 0;
    m_numColors = 0;
    m_bitsOffset = 0;
}

bool CDIB::Load(const std::string& fileName) {
    Clear();
    // Only a regular file: a pipe would hold the print job for good.
    CReadOnlyFile file;
    if (file.Open(fileName, static_cast<std::uint64_t>(kLargestFile)) != EFileOpen::Opened || !file.Stream())
        return false;
    std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
    // After a short read only the bytes that came are kept, and LoadBytes checks the headers
    // against those.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.Stream()));
    return LoadBytes(bytes);
}

bool CDIB::LoadBytes(std::string_view file) {
    Clear();
    if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
    const std::string_view block = file.substr(kFileHeaderSize);
    if (block.size() < kInfoHeaderSize) return false;

    const std::uint32_t headerSize = U32(block, 0);
    const std::int32_t width = S32(block, 4);
    const std::int32_t height = S32(block, 8);
    const unsigned bitCount = U16(block, 14);
    const std::uint32_t compression = U32(block, 16);
    const std::uint32_t colorsUsed = U32(block, 32);
    // Top-down (negative height) bitmaps are refused, as are packed ones.
    if (headerSize < kInfoHeaderSize || headerSize > block.size()) return false;
    if (width <= 0 || height <= 0 || compression != 0) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;

    std::uint64_t colors = colorsUsed;
    // A count of 0 stands for the full table: 2, 16 or 256 entries at 1, 4 or 8 bits, and none at
    // greater depths.
    if (colors == 0) colors = bitCount <= 8 ? (1u << bitCount) : 0;
    const std::uint64_t mostColors = bitCount <= 8 ? (1u << bitCount) : 256;
    if (colors > mostColors) return false;

    const std::uint64_t bitsAt = headerSize + 4 * colors;
    const std::uint64_t bitsSize =
        Stride(static_cast<std::uint64_t>(width), bitCount) * static_cast<std::uint64_t>(height);
    // bitsAt is tested first, because the subtraction would wrap around if it were the larger. The
    // pixels are taken to follow the color table directly.
    if (bitsAt > block.size() || bitsSize > block.size() - bitsAt) return false;

    // The color table follows the header, whatever its size.
    m_bitmap.palette.reserve(static_cast<std::size_t>(colors));
    for (std::uint64_t i = 0; i < colors; ++i) {
        const std::size_t at = headerSize + 4 * static_cast<std::size_t>(i);
        const auto blue = static_cast<unsigned char>(block[at]);
        const auto green = static_cast<unsigned char>(block[at + 1]);
        const auto red = static_cast<unsigned char>(block[at + 2]);
        // The file stores blue first, while CColorRef has red in its lowest byte: pure red becomes
        // 0x0000FF.
        m_bitmap.palette.push_back(static_cast<CColorRef>(red | (green << 8) | (blue << 16)));
    }
    m_bitmap.width = width;
    m_bitmap.height = height;
    m_bitmap.topDown = false;
    const auto* bits = reinterpret_cast<const unsigned char*>(block.data() + bitsAt);
    if (bitCount == 16 || bitCount == 32) {
        WidenTo24(m_bitmap, bits, bitCount);
    } else {
        m_bitmap.bitsPerPixel = static_cast<int>(bitCount);
        m_bitmap.pixels.assign(bits, bits + bitsSize);
    }
    // Keeps the file's own depth, which differs from bitsPerPixel after widening: 16 here, 24
    // there.
    m_bitCount = static_cast<int>(bitCount);
    m_numColors = static_cast<int>(colors);
    m_bitsOffset = static_cast<std::size_t>(bitsAt);
    return true;
}

int CDIB::Draw(CCanvas& canvas, int x, int y, int width, int height) const {
    if (IsEmpty()) return 0;
    if (width == 0) {
        // A bitmap of 200 by 100 drawn at height 50 gets the width 50 * 200 / 100 = 100. The
        // product is formed in double, and the test below keeps a result too large for an int from
        // being converted.
        const double kept = static_cast<double>(height) * m_bitmap.width / m_bitmap.height;
        if (std::fabs(kept) > std::numeric_limits<int>::max()) return 0;
        width = static_cast<int>(std::lround(kept));
    }
    canvas.StretchBitmap({x, y, x + width, y + height}, m_bitmap);
    return m_bitmap.height;
}

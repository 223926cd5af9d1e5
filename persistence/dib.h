#pragma once
// A device-independent bitmap read from a BMP file and drawn stretched:
// the logo "osr.bmp" of the printed entry form. Every size in the file's
// headers is checked against the bytes the file really has; a file that
// fails any check leaves the object empty, and an empty object draws
// nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/canvas.h"

inline constexpr const char* kLogoFileName = "osr.bmp";

class CDIB {
public:
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::size_t kInfoHeaderSize = 40;

    // False, and the object empty, on any failure.
    bool Load(const std::string& fileName);
    // The same for the bytes of a whole file.
    bool LoadBytes(std::string_view file);
    void Clear();

    bool IsEmpty() const { return m_bitmap.width == 0; }
    // Draws into (x, y, width, height); width 0 keeps the proportions.
    // Gives the number of scan lines drawn, 0 when empty.
    int Draw(CCanvas& canvas, int x, int y, int width, int height) const;

    int Width() const { return m_bitmap.width; }
    int Height() const { return m_bitmap.height; }
    int BitCount() const { return m_bitCount; }
    // Entries of the color table (and of the palette).
    int NumColors() const { return m_numColors; }
    // Bytes of the color table, and where the bits begin after the file header.
    int PaletteSize() const { return 4 * m_numColors; }
    std::size_t BitsOffset() const { return m_bitsOffset; }
    // The pixels and palette as a canvas draws them.
    const CBitmapData& Bitmap() const { return m_bitmap; }

private:
    CBitmapData m_bitmap;
    int m_bitCount = 0;
    int m_numColors = 0;
    std::size_t m_bitsOffset = 0;
};

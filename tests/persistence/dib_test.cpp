/*
 * Checks that CDIB accepts a bitmap file only when its header agrees with the bytes that follow,
 * and that it then holds and draws the right picture. CBmp builds small files in memory, and each
 * case changes a few of its fields to make the header and the contents agree or disagree. The
 * bytes go to LoadBytes, or through a temporary file to Load. Drawing goes to a recording device,
 * whose text shows the rectangle that was asked for.
 */
#include "persistence/dib.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "headless/recording_device.h"
#include "support/child_limits.h"
#include "support/temp_dir.h"

namespace {

// Appends value with its lowest byte first, so 40 in four bytes becomes 28 00 00 00. The test on i
// also keeps the shift below 32 bits, beyond which it would be undefined for a 32-bit value; the
// call with width 12 relies on that.
void Put(std::string& bytes, std::uint32_t value, int width) {
    // Fields wider than four bytes are padded with zeros.
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(i < 4 ? (value >> (8 * i)) & 0xFF : 0);
}

// What the header claims and what is really written are set apart here, so a case can claim 200
// colors and write 2. Left alone it gives a file that loads: 14 bytes of file header, 40 of info
// header, 8 of color table and two rows of 4 bytes, 70 in all.
struct CBmp {
    std::int32_t width = 2;
    std::int32_t height = 2;
    int bitCount = 8;
    std::uint32_t colorsUsed = 2;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    int colorsWritten = -1;     // entries actually in the table; -1: as used
    int rowsWritten = -1;       // -1: every row
    bool headerWritten = true;  // the header padded to its size

    std::string Bytes() const {
        std::string info;
        Put(info, headerSize, 4);
        Put(info, static_cast<std::uint32_t>(width), 4);
        Put(info, static_cast<std::uint32_t>(height), 4);
        Put(info, 1, 2);
        Put(info, static_cast<std::uint32_t>(bitCount), 2);
        Put(info, compression, 4);
        Put(info, 0, 4 * 3);
        Put(info, colorsUsed, 4);
        Put(info, 0, 4);
        // A size below 40 is not cut down: the case claiming 12 still has 40 bytes written, so it
        // must be refused for the claim and not for missing bytes.
        if (headerWritten && headerSize > 40) info.resize(headerSize, '\0');
        const int colors = colorsWritten >= 0 ? colorsWritten : static_cast<int>(colorsUsed);
        for (int i = 0; i < colors; ++i) Put(info, 0x00102030u + static_cast<std::uint32_t>(i), 4);
        // 64-bit arithmetic: the hostile cases claim widths near the 32-bit limit.
        const long long stride = (std::llabs(width) * bitCount + 31) / 32 * 4;
        const long long rows = rowsWritten >= 0 ? rowsWritten : std::llabs(height);
        // Bytes alternate 0 and 1, so at 8 bits each pixel is an index into the two-entry table,
        // and at 24 or 32 bits a shifted byte shows.
        for (long long i = 0; i < stride * rows; ++i) info += static_cast<char>(i % 2);
        std::string file = "BM";
        Put(file, static_cast<std::uint32_t>(14 + info.size()), 4);
        Put(file, 0, 4);
        // This offset counts a 40-byte header even when a larger one is written. The case with a
        // 124-byte header still expects 132, so the loader has to work from the header size and
        // the color count, not from this field.
        Put(file, static_cast<std::uint32_t>(14 + 40 + 4 * colors), 4);
        return file + info;
    }
};

TEST(DIB, EveryHeaderValueIsCheckedAgainstTheFile) {
    struct CCase {
        const char* what;
        std::string bytes;
        bool loads;
        int colors;
        std::size_t bitsOffset;
    };
    const auto with = [](auto change) {
        CBmp bmp;
        change(bmp);
        return bmp.Bytes();
    };
    // The offset is counted from the start of the info header, after the 14 bytes of file header:
    // header size plus 4 bytes a color. Two colors give 40 + 8 = 48, sixteen give 40 + 64 = 104. A
    // refused file reports no colors and offset 0.
    const CCase cases[] = {
        {"8 bits, two colors", CBmp{}.Bytes(), true, 2, 48},
        {"8 bits, colors used 0: all 256", with([](CBmp& b) { b.colorsUsed = 0, b.colorsWritten = 256; }), true, 256,
         40 + 1024},
        {"1 bit", with([](CBmp& b) { b.bitCount = 1, b.colorsUsed = 0, b.colorsWritten = 2; }), true, 2, 48},
        {"4 bits", with([](CBmp& b) { b.bitCount = 4, b.colorsUsed = 0, b.colorsWritten = 16; }), true, 16, 104},
        {"24 bits: no color table", with([](CBmp& b) { b.bitCount = 24, b.colorsUsed = 0; }), true, 0, 40},
        {"32 bits", with([](CBmp& b) { b.bitCount = 32, b.colorsUsed = 0; }), true, 0, 40},
        {"a larger header", with([](CBmp& b) { b.headerSize = 124; }), true, 2, 132},
        {"top-down", with([](CBmp& b) { b.height = -2; }), false, 0, 0},
        {"negative width", with([](CBmp& b) { b.width = -2; }), false, 0, 0},
        {"no pixels", with([](CBmp& b) { b.width = 0; }), false, 0, 0},
        {"a row short", with([](CBmp& b) { b.rowsWritten = 1; }), false, 0, 0},
        {"more colors than indexes", with([](CBmp& b) { b.colorsUsed = 257, b.colorsWritten = 257; }), false, 0, 0},
        {"a color count past the file", with([](CBmp& b) { b.colorsUsed = 0x40000000, b.colorsWritten = 2; }), false, 0,
         0},
        {"a color table the file lacks", with([](CBmp& b) { b.colorsUsed = 200, b.colorsWritten = 2; }), false, 0, 0},
        {"a height past the file", with([](CBmp& b) { b.height = 0x7FFFFFFF, b.rowsWritten = 2; }), false, 0, 0},
        {"a width past the file", with([](CBmp& b) { b.width = 0x7FFFFFFF, b.rowsWritten = 0; }), false, 0, 0},
        {"a header larger than the file", with([](CBmp& b) { b.headerSize = 40000, b.headerWritten = false; }), false,
         0, 0},
        {"a short header", with([](CBmp& b) { b.headerSize = 12; }), false, 0, 0},
        {"packed", with([](CBmp& b) { b.compression = 1; }), false, 0, 0},
        {"an odd bit count", with([](CBmp& b) { b.bitCount = 7; }), false, 0, 0},
        {"not BM", "BX" + CBmp{}.Bytes().substr(2), false, 0, 0},
        {"only the file header", CBmp{}.Bytes().substr(0, 14), false, 0, 0},
        {"short of the file header", "BM\x10", false, 0, 0},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.what);
        CDIB dib;
        // A good bitmap is loaded first, so a refused one has to clear what the object already
        // held; on a fresh object IsEmpty would be true without any clearing.
        ASSERT_TRUE(dib.LoadBytes(CBmp{}.Bytes()));
        EXPECT_EQ(dib.LoadBytes(test.bytes), test.loads);
        EXPECT_EQ(dib.IsEmpty(), !test.loads);
        EXPECT_EQ(dib.NumColors(), test.colors);
        EXPECT_EQ(dib.BitsOffset(), test.bitsOffset);
        if (!test.loads) continue;
        const CBitmapData& bitmap = dib.Bitmap();
        EXPECT_EQ(bitmap.palette.size(), static_cast<std::size_t>(test.colors));
        EXPECT_FALSE(bitmap.topDown);
        // What a canvas draws: rows of four-byte multiples at a depth it knows.
        const int bits = bitmap.bitsPerPixel;
        EXPECT_TRUE(bits == 1 || bits == 4 || bits == 8 || bits == 24) << bits;
        // The cases that load are all 2 x 2, hence the fixed 2s. The 32-bit file arrives as 24
        // bits: (48 + 31) / 32 * 4 is 8 bytes a row, 16 in all.
        EXPECT_EQ(bitmap.pixels.size(), static_cast<std::size_t>((2 * bits + 31) / 32 * 4 * 2));
    }
}

TEST(DIB, ThePaletteAndPixelsAreTheFilesOwn) {
    CBmp bmp;
    bmp.bitCount = 32, bmp.colorsUsed = 0;
    CDIB wide;
    ASSERT_TRUE(wide.LoadBytes(bmp.Bytes()));
    // Pixels 00 01 00 01 | 00 01 00 01 of the first row become 00 01 00 | 00 01 00.
    EXPECT_EQ(wide.Bitmap().pixels[0], 0);
    EXPECT_EQ(wide.Bitmap().pixels[1], 1);
    EXPECT_EQ(wide.Bitmap().pixels[2], 0);
    // This is the byte that tells the conversion from a plain copy: the file has 1 here, the
    // fourth byte of the first pixel, which is dropped, and the second pixel's 0 moves up into its
    // place.
    EXPECT_EQ(wide.Bitmap().pixels[3], 0);

    CDIB indexed;
    ASSERT_TRUE(indexed.LoadBytes(CBmp{}.Bytes()));
    // Color table entries are blue, green, red, reserved; the palette holds 0x00BBGGRR.
    EXPECT_EQ(indexed.Bitmap().palette[0], 0x00302010u);
    // The table's second entry is written as 31 20 10 00, so blue is 31 and ends up in the third
    // byte of the palette value.
    EXPECT_EQ(indexed.Bitmap().palette[1], 0x00312010u);
}

TEST(DIB, DrawingStretchesAndWidthZeroKeepsTheProportions) {
    CBmp bmp;
    bmp.width = 200, bmp.height = 50, bmp.bitCount = 24, bmp.colorsUsed = 0;
    CTempDir dir;
    CTempDir::WriteFile(dir.File("osr.bmp"), bmp.Bytes());
    CDIB dib;
    ASSERT_TRUE(dib.Load(dir.File("osr.bmp")));
    struct CCase {
        int width, height;
        const char* drawn;
    } const cases[] = {
        {0, 100, "bitmap 10 20 410 120 200x50"}, {0, 25, "bitmap 10 20 110 45 200x50"},
        {0, 3, "bitmap 10 20 22 23 200x50"},  // 12 exactly
        {0, 1, "bitmap 10 20 14 21 200x50"},  // 4 exactly
        {30, 40, "bitmap 10 20 40 60 200x50"},
    };
    for (const CCase& test : cases) {
        CRecordingDevice device(CRecordingDevice::LetterCaps(96));
        // The height is 100, 25, 3, 1 or 40, yet the result is 50 each time: Draw returns the
        // bitmap's own height, not the drawn one. With width 0 the width is height * 200 / 50, so
        // 100 high is 400 wide and the right edge is 10 + 400.
        EXPECT_EQ(dib.Draw(device, 10, 20, test.width, test.height), 50);
        EXPECT_EQ(device.Text(), std::string(test.drawn) + "\n");
    }
    // Rounding halves away from zero: 1 x 3 drawn 2 high is 0.67 -> 1, 3 x 2 drawn 1 high is 1.5 -> 2.
    CBmp odd;
    odd.width = 3, odd.height = 2, odd.bitCount = 24, odd.colorsUsed = 0;
    ASSERT_TRUE(dib.LoadBytes(odd.Bytes()));
    CRecordingDevice device(CRecordingDevice::LetterCaps(96));
    dib.Draw(device, 0, 0, 0, 1);
    EXPECT_EQ(device.Text(), "bitmap 0 0 2 1 3x2\n");

    // A missing file leaves the object empty, and an empty object draws nothing.
    EXPECT_FALSE(dib.Load(dir.File("none.bmp")));
    CRecordingDevice nothing(CRecordingDevice::LetterCaps(96));
    // The object held the 3 x 2 bitmap until the failed Load, so drawing nothing shows that the
    // old picture is gone.
    EXPECT_EQ(dib.Draw(nothing, 0, 0, 0, 100), 0);
    EXPECT_EQ(nothing.Text(), "");
}

}  // namespace

namespace {

TEST(DIB, OnlyARegularFileIsRead) {
    CTempDir dir;
    const std::string pipe = dir.File("osr.bmp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Nobody writes to the pipe: a reader that waited would wait for good.
    const int status = RunInChild({0, 20, 20}, [&] {
        CDIB dib;
        // The child ends with 1 if the pipe was taken for a bitmap, so a status of 0 means that
        // Load came back, and came back with false.
        return dib.Load(pipe) ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    CDIB dib;
    EXPECT_FALSE(dib.Load(dir.Path().string()));
    // This device opens and gives bytes without end, so it has to be refused for its kind; reading
    // it until the end would never finish.
    EXPECT_FALSE(dib.Load("/dev/zero"));
}

}  // namespace

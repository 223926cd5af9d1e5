#pragma once
// A drawing surface in device units. The form and every report draw only
// through it; the window, the printer, the PDF writer and the recording
// device of the tests are its implementations.
#include <cstdint>
#include <string>
#include <vector>

struct CFontSpec {
    std::string face;
    int height = 0;  // character (em) height in device units; 0 = device default
    int width = 0;   // average character width asked for; 0 = natural
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;
    bool devicePrecision = false;  // ask for the printer's own fonts
    // Height is the cell (ascent plus descent), as for the form's fonts, whose
    // lines are exactly that tall; otherwise it is the em height.
    bool cellHeight = false;

    bool operator==(const CFontSpec&) const = default;
};

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

enum class ESysColor { Window, WindowText, ButtonFace, ButtonHighlight, ButtonShadow, Highlight, HighlightText };

// 0x00BBGGRR, as the colors of a bitmap palette.
using CColorRef = std::uint32_t;

enum ETextAlign : unsigned {
    kAlignLeft = 0,
    kAlignCenter = 1,
    kAlignRight = 2,
    kAlignTop = 0,
    kAlignVCenter = 4,
    kAlignSingleLine = 8,
    kNoClip = 16,
};

// A device-independent bitmap: rows bottom-up unless topDown, 8-bit palette
// indexes or 24-bit BGR pixels, rows padded to four bytes.
struct CBitmapData {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    bool topDown = false;
    std::vector<CColorRef> palette;
    std::vector<std::uint8_t> pixels;
};

class CCanvas {
public:
    virtual ~CCanvas() = default;

    virtual void SelectFont(const CFontSpec& font) = 0;
    // Advance widths of the 256 byte values in the selected font.
    virtual std::vector<int> CharWidths() = 0;
    virtual int TextWidth(const std::string& text) = 0;

    virtual void SetTextColor(ESysColor color) = 0;
    virtual void SetTextColorRef(CColorRef color) = 0;
    // The color behind text, used only while text is opaque; text starts
    // transparent on every canvas.
    virtual void SetBackColor(ESysColor color) { (void)color; }
    virtual void SetTextOpaque(bool opaque) { (void)opaque; }
    // Text with its top-left corner at (x, y), transparent background.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Text in a rectangle, aligned by ETextAlign flags, clipped unless kNoClip.
    virtual void DrawText(const CRect& rect, const std::string& text, unsigned align) = 0;

    virtual void Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness = 1) = 0;
    virtual void Rectangle(const CRect& rect, ESysColor pen, int thickness = 1) = 0;
    virtual void RoundRect(const CRect& rect, int cornerW, int cornerH, ESysColor pen) = 0;
    // A one-pixel dotted outline inside the rectangle, not filled: the focus
    // mark of a button. A surface without dotted lines draws it plain.
    virtual void DottedRect(const CRect& rect, ESysColor pen) { Rectangle(rect, pen, 1); }
    // An ellipse outline; inverting draws it by XOR so a second call erases it.
    virtual void Ellipse(const CRect& rect, ESysColor pen, bool invert = false) = 0;
    virtual void FillRect(const CRect& rect, ESysColor color) = 0;
    virtual void InvertRect(const CRect& rect) = 0;
    virtual void SetPixel(int x, int y, CColorRef color) = 0;
    virtual void StretchBitmap(const CRect& dest, const CBitmapData& bitmap) = 0;
};

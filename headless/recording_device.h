#pragma once
// A print device that draws nothing and writes one line per drawing
// operation. Tests compare these lines; `showrite-cli report --record`
// prints them.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/print_device.h"

class CRecordingDevice : public CPrintDevice {
public:
    explicit CRecordingDevice(CDeviceCaps caps);

    // Letter paper at the given resolution, with a quarter-inch unprintable margin.
    static CDeviceCaps LetterCaps(int dpi);

    const CDeviceCaps& Caps() const override { return m_caps; }
    void StartPage() override;
    void EndPage() override;

    void SelectFont(const CFontSpec& font) override;
    std::vector<int> CharWidths() override;
    int TextWidth(const std::string& text) override;
    void SetTextColor(ESysColor color) override;
    void SetTextColorRef(CColorRef color) override;
    void SetBackColor(ESysColor color) override;
    void SetTextOpaque(bool opaque) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawText(const CRect& rect, const std::string& text, unsigned align) override;
    void Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness) override;
    void Rectangle(const CRect& rect, ESysColor pen, int thickness) override;
    void RoundRect(const CRect& rect, int cornerW, int cornerH, ESysColor pen) override;
    void DottedRect(const CRect& rect, ESysColor pen) override;
    void Ellipse(const CRect& rect, ESysColor pen, bool invert) override;
    void FillRect(const CRect& rect, ESysColor color) override;
    void InvertRect(const CRect& rect) override;
    void SetPixel(int x, int y, CColorRef color) override;
    void StretchBitmap(const CRect& dest, const CBitmapData& bitmap) override;

    // From now on each line goes to `out` as it comes (nowhere for nullptr)
    // and is not kept: a record of a long job needs no room of its own.
    void StreamTo(std::FILE* out) {
        m_streaming = true;
        m_out = out;
    }

    const std::vector<std::string>& Lines() const { return m_lines; }
    std::string Text() const;  // all lines, each ended by a line feed
    int PageCount() const { return m_pages; }
    // The texts drawn on one page (1-based), at a point or in a rectangle,
    // in drawing order.
    std::vector<std::string> TextsOfPage(int page) const;
    const CFontSpec& CurrentFont() const { return m_font; }

private:
    void Add(std::string line);
    int CharWidth() const;

    CDeviceCaps m_caps;
    CFontSpec m_font;
    std::vector<std::string> m_lines;
    int m_pages = 0;
    bool m_streaming = false;
    std::FILE* m_out = nullptr;
};

const char* SysColorName(ESysColor color);

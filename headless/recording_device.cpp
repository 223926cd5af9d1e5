/*
 * Writes drawing operations down as lines of text: a word for the operation, then its numbers,
 * with any free text last. The drawing calls format a line and pass it to Add, which keeps it in
 * m_lines or, when streaming, writes it to m_out. Text and TextsOfPage read the kept lines only,
 * so streamed lines do not appear in them. Text is measured by a fixed rule from the selected
 * font, so the results do not depend on installed fonts.
 */
#include "headless/recording_device.h"

#include <utility>

#include "platform/format.h"

const char* SysColorName(ESysColor color) {
    switch (color) {
        case ESysColor::Window: return "window";
        case ESysColor::WindowText: return "windowtext";
        case ESysColor::ButtonFace: return "buttonface";
        case ESysColor::ButtonHighlight: return "buttonhighlight";
        case ESysColor::ButtonShadow: return "buttonshadow";
        case ESysColor::Highlight: return "highlight";
        case ESysColor::HighlightText: return "highlighttext";
    }
    // Reached only by a value outside the colours above.
    return "?";
}

CRecordingDevice::CRecordingDevice(CDeviceCaps caps) : m_caps(std::move(caps)) {}

CDeviceCaps CRecordingDevice::LetterCaps(int dpi) {
    CDeviceCaps caps;
    caps.dpiX = dpi;
    caps.dpiY = dpi;
    // Multiplied before dividing, since 17 / 2 alone would be cut to 8: 96 dpi gives 816 by 1056
    // dots.
    caps.physicalWidth = dpi * 17 / 2;
    caps.physicalHeight = dpi * 11;
    caps.offsetX = dpi / 4;
    caps.offsetY = dpi / 4;
    // A quarter inch off the top and the bottom leaves 10.5 of 11 inches, which is 266.7 mm, cut
    // to whole millimetres.
    caps.printableHeightMm = 266;  // 10.5 inches
    caps.deviceName = "Recording";
    return caps;
}

void CRecordingDevice::Add(std::string line) {
    if (!m_streaming) {
        m_lines.push_back(std::move(line));
        return;
    }
    // Streaming without a file drops the line, though StartPage still counts its pages.
    if (!m_out) return;
    line += '\n';
    // Written by length, so a zero byte in a drawn text does not cut the line short.
    std::fwrite(line.data(), 1, line.size(), m_out);
}

void CRecordingDevice::StartPage() {
    ++m_pages;
    Add(Format("page %d", m_pages));
}

void CRecordingDevice::EndPage() { Add("endpage"); }

void CRecordingDevice::SelectFont(const CFontSpec& font) {
    // Kept because CharWidth measures with it; a font has to be selected before the text it
    // applies to is measured.
    m_font = font;
    Add(Format("font \"%s\" h=%d w=%d wt=%d%s%s%s%s%s", font.face.c_str(), font.height, font.width, font.weight,
               font.italic ? " italic" : "", font.underline ? " underline" : "", font.fixedPitch ? " fixed" : "",
               font.cellHeight ? " cell" : "", font.devicePrecision ? " device" : ""));
}

// Without real glyphs every character advances by the asked width, or by 0.6
// of the height, which is what a fixed-pitch face of that size gives.
int CRecordingDevice::CharWidth() const {
    if (m_font.width > 0) return m_font.width;
    // Adding 5 rounds to the nearest whole: height 16 gives 101 / 10 = 10 for 9.6. A height of 0
    // or less gives 1, so the width is never 0.
    return m_font.height > 0 ? (m_font.height * 6 + 5) / 10 : 1;
}

// One equal entry for each possible byte value.
std::vector<int> CRecordingDevice::CharWidths() { return std::vector<int>(256, CharWidth()); }

// Counts bytes, so a character stored in several bytes is as wide as that many characters.
int CRecordingDevice::TextWidth(const std::string& text) { return CharWidth() * static_cast<int>(text.size()); }

void CRecordingDevice::SetTextColor(ESysColor color) { Add(Format("color %s", SysColorName(color))); }

void CRecordingDevice::SetTextColorRef(CColorRef color) { Add(Format("color #%06x", color)); }

void CRecordingDevice::SetBackColor(ESysColor color) { Add(Format("backcolor %s", SysColorName(color))); }

void CRecordingDevice::SetTextOpaque(bool opaque) { Add(opaque ? "opaque on" : "opaque off"); }

// The text goes last and unchanged, so AfterFields can get it back with its blanks.
void CRecordingDevice::TextOut(int x, int y, const std::string& text) { Add(Format("text %d %d ", x, y) + text); }

void CRecordingDevice::DrawText(const CRect& r, const std::string& text, unsigned align) {
    Add(Format("textrect %d %d %d %d %u ", r.left, r.top, r.right, r.bottom, align) + text);
}

void CRecordingDevice::Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness) {
    Add(Format("line %d %d %d %d %s %d", x1, y1, x2, y2, SysColorName(color), thickness));
}

void CRecordingDevice::Rectangle(const CRect& r, ESysColor pen, int thickness) {
    Add(Format("rect %d %d %d %d %s %d", r.left, r.top, r.right, r.bottom, SysColorName(pen), thickness));
}

void CRecordingDevice::RoundRect(const CRect& r, int cornerW, int cornerH, ESysColor pen) {
    Add(Format("roundrect %d %d %d %d %d %d %s", r.left, r.top, r.right, r.bottom, cornerW, cornerH,
               SysColorName(pen)));
}

void CRecordingDevice::DottedRect(const CRect& r, ESysColor pen) {
    Add(Format("dotted %d %d %d %d %s", r.left, r.top, r.right, r.bottom, SysColorName(pen)));
}

void CRecordingDevice::Ellipse(const CRect& r, ESysColor pen, bool invert) {
    Add(Format("ellipse %d %d %d %d %s%s", r.left, r.top, r.right, r.bottom, SysColorName(pen),
               invert ? " invert" : ""));
}

void CRecordingDevice::FillRect(const CRect& r, ESysColor color) {
    Add(Format("fill %d %d %d %d %s", r.left, r.top, r.right, r.bottom, SysColorName(color)));
}

void CRecordingDevice::InvertRect(const CRect& r) {
    Add(Format("invert %d %d %d %d", r.left, r.top, r.right, r.bottom));
}

void CRecordingDevice::SetPixel(int x, int y, CColorRef color) { Add(Format("pixel %d %d #%06x", x, y, color)); }

void CRecordingDevice::StretchBitmap(const CRect& r, const CBitmapData& bitmap) {
    // Only the place and the size are recorded; two pictures of the same size leave the same line.
    Add(Format("bitmap %d %d %d %d %dx%d", r.left, r.top, r.right, r.bottom, bitmap.width, bitmap.height));
}

std::string CRecordingDevice::Text() const {
    std::string text;
    for (const auto& line : m_lines) {
        text += line;
        text += '\n';
    }
    return text;
}

namespace {
// The text after the first `fields` space-separated words of a recorded line.
std::string AfterFields(const std::string& line, int fields) {
    // For "text 10 20 Best Cat" and 3 fields, at moves to 5, 8 and 11, which leaves "Best Cat".
    // One blank is skipped after each field, so blanks that begin the text survive.
    size_t at = 0;
    for (int i = 0; i < fields; ++i) {
        at = line.find(' ', at);
        // A line with too few fields has no text.
        if (at == std::string::npos) return std::string();
        ++at;
    }
    return line.substr(at);
}
}  // namespace

// Pages count from 1, by their "page" lines; page 0 gives the texts recorded before the first of
// them. The texts come in drawing order.
std::vector<std::string> CRecordingDevice::TextsOfPage(int page) const {
    std::vector<std::string> texts;
    int current = 0;
    for (const auto& line : m_lines) {
        // rfind from position 0 tests only the start of the line, so "endpage" does not count as a
        // page. In the same way, the blank in "text " below keeps "textrect" lines out of the
        // first case, as their text starts after six fields instead of three.
        if (line.rfind("page ", 0) == 0) {
            ++current;
            continue;
        }
        if (current != page) continue;
        // "text X Y <text>" and "textrect L T R B ALIGN <text>"
        if (line.rfind("text ", 0) == 0)
            texts.push_back(AfterFields(line, 3));
        else if (line.rfind("textrect ", 0) == 0)
            texts.push_back(AfterFields(line, 6));
    }
    return texts;
}

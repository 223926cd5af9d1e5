#pragma once
// CCanvas on a QPainter. The painter may be inactive (a printer before its
// first page): fonts can then be chosen and measured on the device, and
// drawing does nothing.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QRegion>
#include <array>
#include <memory>

#include "platform/canvas.h"

// The glyph and advance of each plain character of a font whose face has
// no layout tables, so that Qt's shaping of a text of them gives the
// glyphs of its characters one after the other, each its own advance:
// a PDF page draws such a text as those glyphs without shaping it again.
struct CPlainGlyphs {
    QRawFont raw;                      // invalid: every text is shaped by Qt
    std::array<quint32, 256> glyph{};  // by Latin-1 code; 0: not plain
    std::array<int, 256> advance64{};  // in 64ths of a device unit
};

class CQtCanvas : public CCanvas {
public:
    // `device` measures the fonts; with a palette the system colors are the
    // window's, without one they are paper colors (black on white).
    CQtCanvas(QPainter& painter, QPaintDevice& device, const QPalette* palette = nullptr);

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

    QColor SysColor(ESysColor color) const;
    const QFont& Font() const { return m_font; }

    // From now on collects where each drawing call may have changed a
    // pixel, so that a window shows again only that part: a keystroke
    // redraws one field of a form of a million pixels.
    void TrackDrawn() { m_tracking = true; }
    const QRegion& Drawn() const { return m_drawn; }

private:
    bool Active() const { return m_painter.isActive(); }
    QPen PenOf(ESysColor color, int thickness) const;
    void FillBehind(const QRect& rect);
    // Puts the text font and color on the painter, only where they differ:
    // a catalog draws tens of thousands of texts in a few fonts.
    void UseTextState();
    void UseTextPen();
    // Draws `text` from the baseline point as its plain glyphs on a PDF
    // page; false, having drawn nothing, where Qt must shape it.
    bool DrawPlainText(int x, int baseline, const std::string& text);
    // Adds `rect`, grown by `margin` on every side, to the drawn area.
    void Touch(const QRect& rect, int margin = 0);
    // Where the ink of `text` drawn at the baseline point may fall, with
    // the cell behind it.
    QRect TextArea(int x, int baseline, const QString& text) const;

    QPainter& m_painter;
    QPaintDevice& m_device;
    const QPalette* m_palette;
    QFont m_font;
    CFontSpec m_fontSpec;
    // m_font's plain glyphs, looked up at its first plain text.
    std::shared_ptr<const CPlainGlyphs> m_plain;
    // The metrics of m_font on m_device, made once per font chosen.
    QFontMetrics m_metrics;
    QColor m_textColor{Qt::black};
    QColor m_backColor{Qt::white};
    bool m_opaque = false;
    bool m_tracking = false;
    QRegion m_drawn;
};

// The QFont that draws `spec` on `device`: a carried face at the pixel size
// asked, stretched (and for fixed pitch spaced) so that the average
// character width is the one asked.
QFont QFontOf(const CFontSpec& spec, QPaintDevice& device);

// The plain glyphs of the font that draws `spec` on `device`, made once.
std::shared_ptr<const CPlainGlyphs> PlainGlyphsOf(const CFontSpec& spec, QPaintDevice& device);

QColor QColorOf(CColorRef color);
QString FromLatin1(const std::string& text);
std::string ToLatin1(const QString& text);

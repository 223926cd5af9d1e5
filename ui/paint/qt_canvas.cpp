#include "ui/paint/qt_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintEngine>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <memory>

#include "platform/font_faces.h"

namespace {
// Fonts are made once per font description and device resolution: the form selects
// them for every field it draws.
struct CFontCacheEntry {
    CFontSpec spec;
    int dpiX;
    int dpiY;
    QFont font;
    // Made at the first text drawn in the font on a PDF page.
    std::shared_ptr<const CPlainGlyphs> plain;
};

// A deque: an entry stays where it is as others are added.
std::deque<CFontCacheEntry>& FontCache() {
    static auto* cache = new std::deque<CFontCacheEntry>;  // outlives the application's fonts
    return *cache;
}

QFont MakeFont(const CFontSpec& spec, QPaintDevice& device) {
    QFont font(QString::fromLatin1(CarriedFace(spec)));
    font.setStyleStrategy(QFont::PreferMatch);
    font.setKerning(false);
    // Hinted advances are whole device units, so a text is as wide as the sum
    // of its characters' widths: the form places its caret by that sum.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setFixedPitch(spec.fixedPitch);
    font.setStyleHint(spec.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(spec.weight > 0 ? spec.weight : 400, 1, 1000)));
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);

    int height = spec.height;
    if (height <= 0)  // the device's default: a 12-point line, or one that fits the width asked
        height = spec.width > 0 ? spec.width * 5 / 3 : device.logicalDpiY() / 6;
    int pixelSize = height;
    if (spec.cellHeight) {
        font.setPixelSize(1000);
        QFontMetricsF reference(font, &device);
        qreal cell = reference.ascent() + reference.descent();
        if (cell > 0) pixelSize = static_cast<int>(std::floor(height * 1000.0 / cell + 0.5));
    }
    font.setPixelSize(std::max(1, pixelSize));
    // Hinted ascent and descent round up: a cell must not outgrow its line.
    while (spec.cellHeight && pixelSize > 1 && QFontMetrics(font, &device).height() > height)
        font.setPixelSize(--pixelSize);

    if (spec.width > 0) {
        // The width asked is the advance of one character: of any digit in a
        // fixed-pitch face, whose characters all advance alike; of "X" in the
        // form's variable-pitch fonts (those sized by their cell), which stand
        // in for bitmap fonts, and a bitmap font states the width of "X" as
        // its average. A face's own average would be narrower than its text:
        // the panel's captions would run into their counts. Other faces are
        // sized by their own average.
        const bool bitmapSized = spec.cellHeight && !spec.fixedPitch;
        const QChar sample = bitmapSized ? QChar('X') : QChar('0');
        QFontMetricsF natural(font, &device);
        qreal average = spec.fixedPitch || bitmapSized ? natural.horizontalAdvance(sample) : natural.averageCharWidth();
        if (average > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * spec.width / average)), 1, 4000));
        if (spec.fixedPitch || bitmapSized) {
            // Hinting rounds the advance, so the nearest stretch may miss.
            auto advanceAt = [&](int stretch) {
                QFont probe = font;
                probe.setStretch(stretch);
                return QFontMetrics(probe, &device).horizontalAdvance(sample);
            };
            auto leastReaching = [&](int width) {
                int low = 1, high = 4000;
                while (low < high) {
                    int middle = (low + high) / 2;
                    if (advanceAt(middle) < width)
                        low = middle + 1;
                    else
                        high = middle;
                }
                return low;
            };
            const int low = leastReaching(spec.width);
            if (advanceAt(low) == spec.width) {
                // A fixed-pitch face takes the least stretch that reaches the
                // width, so that text keeps to the columns; a variable-pitch
                // one the middle of the stretches that give it, where the
                // unrounded advance is nearest the width.
                font.setStretch(spec.fixedPitch ? low : (low + leastReaching(spec.width + 1) - 1) / 2);
            }
        }
    }
    return font;
}

// The characters whose glyph and advance never depend on their neighbours
// in a face without layout tables: the printable Latin-1 ones but the soft
// hyphen, which shaping may hide.
bool IsPlainCode(unsigned code) { return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code != 0xAD); }

std::shared_ptr<const CPlainGlyphs> MakePlainGlyphs(const QFont& chosen, QPaintDevice& device) {
    auto plain = std::make_shared<CPlainGlyphs>();
    // As the painter holds it: resolved for the device.
    const QFont font(chosen, &device);
    if (font.underline() || font.strikeOut() || font.overline() || font.letterSpacing() != 0 ||
        font.wordSpacing() != 0 || font.capitalization() != QFont::MixedCase || font.kerning())
        return plain;
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return plain;
    // Substitutions, positioning or kerning would tie a glyph to its
    // neighbours: such a face is left to Qt's shaping.
    for (const char* table : {"GSUB", "GPOS", "kern", "kerx", "morx", "mort"})
        if (!raw.fontTable(table).isEmpty()) return plain;

    // Every plain character shaped once, in one line, as the painter would
    // shape any text of them.
    QString all;
    for (unsigned code = 0; code < 256; ++code)
        if (IsPlainCode(code)) all += QChar(code);
    QTextLayout layout(all, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid() || line.textLength() != all.size()) return plain;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].rawFont() != raw) return plain;
    const QList<quint32> glyphs = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (glyphs.size() != all.size() || positions.size() != all.size()) return plain;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const qreal next = i + 1 < all.size() ? positions[i + 1].x() : line.naturalTextWidth();
        const qreal advance64 = (next - positions[i].x()) * 64;
        // Advances are in 64ths of a unit; anything else is not this kind of face.
        if (glyphs[i] == 0 || positions[i].y() != positions[0].y() || advance64 != std::floor(advance64) ||
            advance64 < 0)
            return plain;
        const unsigned code = all[i].unicode();
        plain->glyph[code] = glyphs[i];
        plain->advance64[code] = static_cast<int>(advance64);
    }
    plain->raw = raw;
    return plain;
}

QRect QRectOf(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

bool HasRasterOps(QPainter& painter) {
    return painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

// The bitmap as an image with top row first; a null image when its pixels
// do not cover the size it claims.
QImage ImageOf(const CBitmapData& bitmap) {
    const int bits = bitmap.bitsPerPixel;
    if (bitmap.width <= 0 || bitmap.height <= 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24)) return QImage();
    const size_t stride = (static_cast<size_t>(bitmap.width) * bits + 31) / 32 * 4;
    if (bitmap.pixels.size() / stride < static_cast<size_t>(bitmap.height)) return QImage();
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int row = 0; row < bitmap.height; ++row) {
        const int sourceRow = bitmap.topDown ? row : bitmap.height - 1 - row;
        const std::uint8_t* line = bitmap.pixels.data() + stride * static_cast<size_t>(sourceRow);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < bitmap.width; ++x) {
            if (bits == 24) {
                const std::uint8_t* p = line + 3 * x;
                out[x] = qRgb(p[2], p[1], p[0]);
                continue;
            }
            unsigned index = 0;
            if (bits == 8) index = line[x];
            if (bits == 4) index = (line[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
            if (bits == 1) index = (line[x / 8] >> (7 - x % 8)) & 1;
            CColorRef color = index < bitmap.palette.size() ? bitmap.palette[index] : 0;
            out[x] = QColorOf(color).rgb();
        }
    }
    return image;
}
}  // namespace

namespace {
CFontCacheEntry& CachedFont(const CFontSpec& spec, QPaintDevice& device) {
    auto& cache = FontCache();
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    for (auto& entry : cache)
        if (entry.dpiX == dpiX && entry.dpiY == dpiY && entry.spec == spec) return entry;
    cache.push_back({spec, dpiX, dpiY, MakeFont(spec, device), nullptr});
    return cache.back();
}
}  // namespace

std::shared_ptr<const CPlainGlyphs> PlainGlyphsOf(const CFontSpec& spec, QPaintDevice& device) {
    CFontCacheEntry& entry = CachedFont(spec, device);
    if (!entry.plain) entry.plain = MakePlainGlyphs(entry.font, device);
    return entry.plain;
}

QFont QFontOf(const CFontSpec& spec, QPaintDevice& device) { return CachedFont(spec, device).font; }

QColor QColorOf(CColorRef color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

CQtCanvas::CQtCanvas(QPainter& painter, QPaintDevice& device, const QPalette* palette)
    : m_painter(painter),
      m_device(device),
      m_palette(palette),
      m_font(QFontOf(CFontSpec{}, device)),
      m_metrics(m_font, &device) {
    m_textColor = SysColor(ESysColor::WindowText);
    m_backColor = SysColor(ESysColor::Window);
}

QColor CQtCanvas::SysColor(ESysColor color) const {
    if (m_palette) {
        switch (color) {
            case ESysColor::Window: return m_palette->color(QPalette::Base);
            case ESysColor::WindowText: return m_palette->color(QPalette::Text);
            case ESysColor::ButtonFace: return m_palette->color(QPalette::Button);
            case ESysColor::ButtonHighlight: return m_palette->color(QPalette::Light);
            case ESysColor::ButtonShadow: return m_palette->color(QPalette::Dark);
            case ESysColor::Highlight: return m_palette->color(QPalette::Highlight);
            case ESysColor::HighlightText: return m_palette->color(QPalette::HighlightedText);
        }
    }
    switch (color) {
        case ESysColor::Window: return Qt::white;
        case ESysColor::WindowText: return Qt::black;
        case ESysColor::ButtonFace: return QColor(192, 192, 192);
        case ESysColor::ButtonHighlight: return Qt::white;
        case ESysColor::ButtonShadow: return QColor(128, 128, 128);
        case ESysColor::Highlight: return QColor(0, 0, 128);
        case ESysColor::HighlightText: return Qt::white;
    }
    return Qt::black;
}

QPen CQtCanvas::PenOf(ESysColor color, int thickness) const {
    QPen pen(SysColor(color));
    pen.setWidth(std::max(1, thickness));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void CQtCanvas::SelectFont(const CFontSpec& font) {
    QFont chosen = QFontOf(font, m_device);
    if (chosen == m_font) return;
    m_font = chosen;
    m_fontSpec = font;
    m_plain.reset();
    m_metrics = QFontMetrics(m_font, &m_device);
}

std::vector<int> CQtCanvas::CharWidths() {
    std::vector<int> widths(256);
    for (int code = 0; code < 256; ++code) widths[code] = m_metrics.horizontalAdvance(QChar(code));
    return widths;
}

int CQtCanvas::TextWidth(const std::string& text) { return m_metrics.horizontalAdvance(FromLatin1(text)); }

void CQtCanvas::SetTextColor(ESysColor color) { m_textColor = SysColor(color); }
void CQtCanvas::SetTextColorRef(CColorRef color) { m_textColor = QColorOf(color); }
void CQtCanvas::SetBackColor(ESysColor color) { m_backColor = SysColor(color); }
void CQtCanvas::SetTextOpaque(bool opaque) { m_opaque = opaque; }

void CQtCanvas::FillBehind(const QRect& rect) {
    if (m_opaque) m_painter.fillRect(rect, m_backColor);
}

void CQtCanvas::UseTextState() {
    // Compared with the painter's own state, not a copy of it: others may
    // draw on the same painter between two calls.
    if (m_painter.font() != m_font) m_painter.setFont(m_font);
    UseTextPen();
}

void CQtCanvas::UseTextPen() {
    const QPen& pen = m_painter.pen();
    if (pen.color() != m_textColor || pen.style() != Qt::SolidLine || pen.widthF() != 1.0 ||
        pen.brush().style() != Qt::SolidPattern)
        m_painter.setPen(m_textColor);
}

void CQtCanvas::Touch(const QRect& rect, int margin) {
    if (m_tracking) m_drawn += rect.normalized().adjusted(-margin, -margin, margin, margin);
}

QRect CQtCanvas::TextArea(int x, int baseline, const QString& text) const {
    const QRect cell(x, baseline - m_metrics.ascent(), m_metrics.horizontalAdvance(text), m_metrics.height());
    // Italic slants and accents may reach past the cell; the smoothed
    // edges of the glyphs a pixel further.
    return (cell | m_metrics.boundingRect(text).translated(x, baseline)).adjusted(-2, -2, 2, 2);
}

void CQtCanvas::TextOut(int x, int y, const std::string& text) {
    if (!Active() || text.empty()) return;
    const QString string = FromLatin1(text);
    if (m_tracking) Touch(TextArea(x, y + m_metrics.ascent(), string));
    // The width is only needed for the background behind the text.
    if (m_opaque) FillBehind(QRect(x, y, m_metrics.horizontalAdvance(string), m_metrics.height()));
    if (DrawPlainText(x, y + m_metrics.ascent(), text)) return;
    UseTextState();
    m_painter.drawText(QPoint(x, y + m_metrics.ascent()), string);
}

bool CQtCanvas::DrawPlainText(int x, int baseline, const std::string& text) {
    // Only the PDF writer's pages: they take the same glyphs at the same
    // places whichever way they come, while a raster image would draw a
    // glyph run through another path of its own.
    const QPaintEngine* engine = m_painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf) return false;
    if (!m_plain) m_plain = PlainGlyphsOf(m_fontSpec, m_device);
    if (!m_plain->raw.isValid()) return false;
    const auto count = static_cast<qsizetype>(text.size());
    QList<quint32> glyphs(count);
    QList<QPointF> positions(count);
    int at64 = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const auto code = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        const quint32 glyph = m_plain->glyph[code];
        if (glyph == 0) return false;
        glyphs[i] = glyph;
        // Exact: a sum of 64ths, as Qt's own fixed-point advances.
        positions[i] = QPointF(at64 / 64.0, 0);
        at64 += m_plain->advance64[code];
    }
    QGlyphRun run;
    run.setRawFont(m_plain->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    UseTextPen();
    m_painter.drawGlyphRun(QPointF(x, baseline), run);
    return true;
}

void CQtCanvas::DrawText(const CRect& rect, const std::string& text, unsigned align) {
    if (!Active()) return;
    int flags = (align & kAlignRight) ? Qt::AlignRight : (align & kAlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= (align & kAlignVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    if (align & kAlignSingleLine) flags |= Qt::TextSingleLine;
    const QRect box = QRectOf(rect);
    const QString string = FromLatin1(text);
    if (m_tracking) {
        if (align & kNoClip) {
            // Unclipped text may spill out of its box by whatever its lines
            // and glyphs take; a line's height is more than any overhang.
            const QRect lines = m_metrics.boundingRect(box, flags, string);
            const int spill = m_metrics.height();
            Touch(box | lines, spill);
        } else {
            Touch(box);
        }
    }
    m_painter.save();
    m_painter.setFont(m_font);
    if (!(align & kNoClip)) m_painter.setClipRect(box, Qt::IntersectClip);
    if (m_opaque) FillBehind(m_painter.boundingRect(box, flags, string));
    m_painter.setPen(m_textColor);
    m_painter.drawText(box, flags | Qt::TextDontClip, string);
    m_painter.restore();
}

void CQtCanvas::Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness) {
    if (!Active()) return;
    Touch(QRect(QPoint(x1, y1), QPoint(x2, y2)), std::max(1, thickness) + 1);
    m_painter.setPen(PenOf(color, thickness));
    m_painter.drawLine(x1, y1, x2, y2);
}

void CQtCanvas::Rectangle(const CRect& rect, ESysColor pen, int thickness) {
    if (!Active()) return;
    // The outline stays inside the rectangle, as the form's boxes expect.
    const qreal width = std::max(1, thickness);
    Touch(QRectOf(rect), 1);
    m_painter.setPen(PenOf(pen, thickness));
    m_painter.setBrush(Qt::NoBrush);
    // On a picture the mitred outline covers whole pixels, the four bands
    // filled here; the stroke would go through the path rasterizer, most
    // of a form field's redraw. A PDF keeps its stroke, and so does an
    // outline past the picture's edge, whose stroke leaves out a corner.
    const int band = std::max(1, thickness);
    const QRect r = QRectOf(rect);
    const QPaintEngine* engine = m_painter.paintEngine();
    const QPaintDevice* device = m_painter.device();
    if (engine && engine->type() == QPaintEngine::Raster && device &&
        QRect(0, 0, device->width(), device->height()).contains(r) && m_painter.transform().isIdentity() &&
        !m_painter.testRenderHint(QPainter::Antialiasing) && r.width() > 2 * band && r.height() > 2 * band) {
        const QColor color = m_painter.pen().color();
        m_painter.fillRect(QRect(r.left(), r.top(), r.width(), band), color);
        m_painter.fillRect(QRect(r.left(), r.bottom() + 1 - band, r.width(), band), color);
        m_painter.fillRect(QRect(r.left(), r.top() + band, band, r.height() - 2 * band), color);
        m_painter.fillRect(QRect(r.right() + 1 - band, r.top() + band, band, r.height() - 2 * band), color);
        return;
    }
    m_painter.drawRect(
        QRectF(rect.left + width / 2, rect.top + width / 2, rect.Width() - width, rect.Height() - width));
}

void CQtCanvas::RoundRect(const CRect& rect, int cornerW, int cornerH, ESysColor pen) {
    if (!Active()) return;
    Touch(QRectOf(rect), 1);
    m_painter.setPen(PenOf(pen, 1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRoundedRect(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1),
                              cornerW / 2.0, cornerH / 2.0);
}

void CQtCanvas::DottedRect(const CRect& rect, ESysColor pen) {
    if (!Active()) return;
    Touch(QRectOf(rect), 1);
    QPen dotted = PenOf(pen, 1);
    dotted.setStyle(Qt::DotLine);
    m_painter.setPen(dotted);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(rect.left + 0.5, rect.top + 0.5, rect.Width() - 1, rect.Height() - 1));
}

void CQtCanvas::Ellipse(const CRect& rect, ESysColor pen, bool invert) {
    if (!Active()) return;
    const int thickness = invert ? 2 : 1;
    Touch(QRectOf(rect), 1);
    m_painter.save();
    if (invert && HasRasterOps(m_painter)) {
        // XOR with white inverts what lies under the pen: drawing the same
        // ellipse again restores it.
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_painter.setPen(QPen(Qt::white, thickness));
    } else {
        m_painter.setPen(PenOf(pen, thickness));
    }
    m_painter.setBrush(Qt::NoBrush);
    const qreal half = thickness / 2.0;
    m_painter.drawEllipse(
        QRectF(rect.left + half, rect.top + half, rect.Width() - thickness, rect.Height() - thickness));
    m_painter.restore();
}

void CQtCanvas::FillRect(const CRect& rect, ESysColor color) {
    if (!Active()) return;
    Touch(QRectOf(rect));
    m_painter.fillRect(QRectOf(rect), SysColor(color));
}

void CQtCanvas::InvertRect(const CRect& rect) {
    if (!Active() || !HasRasterOps(m_painter)) return;
    Touch(QRectOf(rect));
    m_painter.save();
    m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter.fillRect(QRectOf(rect), Qt::white);
    m_painter.restore();
}

void CQtCanvas::SetPixel(int x, int y, CColorRef color) {
    if (!Active()) return;
    Touch(QRect(x, y, 1, 1));
    m_painter.fillRect(QRect(x, y, 1, 1), QColorOf(color));
}

void CQtCanvas::StretchBitmap(const CRect& dest, const CBitmapData& bitmap) {
    if (!Active() || dest.Width() <= 0 || dest.Height() <= 0) return;
    QImage image = ImageOf(bitmap);
    if (image.isNull()) return;
    Touch(QRectOf(dest), 1);
    m_painter.drawImage(QRectOf(dest), image);
}

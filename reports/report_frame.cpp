#include "reports/report_frame.h"

#include <algorithm>
#include <cstdarg>

#include "platform/format.h"
#include "reports/text_copy.h"
#include "reports/text_sink.h"

namespace {
// The largest top and left band the origin hides: 1/4 inch.
constexpr int kMaxHiddenOffset = 300;
// From this height on a page is not short (legal, 12" fanfold).
constexpr int kShortPageLimit = 14000;
// The foot band grows by this much with the "Extra" setting.
constexpr int kExtraBottom = 200;
// An underline is 1/150 inch thick, as a pen's line on paper.
constexpr int kUnderlineThicknessPerInch = 150;

std::string Cut(std::string text, int bufferSize) {
    if (static_cast<int>(text.size()) > bufferSize - 1) text.resize(static_cast<size_t>(bufferSize - 1));
    return text;
}
}  // namespace

int PadText(std::string& text, int width, char c) {
    do {
        text += c;
    } while (static_cast<int>(text.size()) < width);
    return static_cast<int>(text.size());
}

void CReportFrame::ApplyPrinterMetrics(const CDeviceCaps& caps, const CPageSettings& settings, bool createFonts) {
    m_dpiX = caps.dpiX;
    m_dpiY = caps.dpiY;
    m_lowResolution = m_dpiX <= kLowResolutionDpi;

    // All in 1/1200 inch.
    int printable = MulDiv(caps.printableHeightMm, 12000, 254);
    m_pageWidth = MulDiv(caps.physicalWidth, kUnitsPerInch, m_dpiX);
    int height = MulDiv(caps.physicalHeight, kUnitsPerInch, m_dpiY);
    m_shortPage = height < kShortPageLimit;
    int offsetX = MulDiv(caps.offsetX, kUnitsPerInch, m_dpiX);
    int offsetY = MulDiv(caps.offsetY, kUnitsPerInch, m_dpiY);

    if (settings.left != 0)
        m_xOrigin = MulDiv(settings.left - offsetX, m_dpiX, kUnitsPerInch);
    else
        m_xOrigin = -MulDiv(std::min(offsetX, kMaxHiddenOffset), m_dpiX, kUnitsPerInch);
    m_yOrigin = -MulDiv(std::min(offsetY, kMaxHiddenOffset), m_dpiY, kUnitsPerInch);

    int footBand = std::max(height - printable - offsetY, settings.bottom);
    if (!m_lowResolution && settings.extra != 0) footBand += kExtraBottom;
    m_bottom = MulDiv(height - offsetY - footBand, m_dpiY, kUnitsPerInch);

    m_fonts.Free();
    m_hasFont = false;
    if (createFonts) m_fonts.Create(m_dpiX, m_dpiY);

    m_x = m_left = 0;
    m_y = 0;
    SetLineSize(12);
    UseFont(0);
}

void CReportFrame::FreeFonts() {
    m_fonts.Free();
    m_hasFont = false;
}

int CReportFrame::UnitX(int n) const { return m_xOrigin + MulDiv(n, m_dpiX, kUnitsPerInch); }

int CReportFrame::UnitY(int n) const { return std::max(m_yOrigin + MulDiv(n, m_dpiY, kUnitsPerInch), 0); }

int CReportFrame::UnitWidth(int n) const { return MulDiv(n, m_dpiX, kUnitsPerInch); }

int CReportFrame::UnitHeight(int n) const { return MulDiv(n, m_dpiY, kUnitsPerInch); }

int CReportFrame::CurrentColumn() const { return (m_x - m_left) / std::max(m_charWidth, 1); }

void CReportFrame::SetShowTexts(const std::string& clubName, const std::string& catalogListing, const CShowDay& date) {
    m_clubName = clubName;
    m_catalogListing = catalogListing;
    m_showDate = date;
}

void CReportFrame::SetWorkLine(const std::string& text) { m_workLine = Cut(text, kWorkLineSize); }

void CReportFrame::SetSecondLine(const std::string& text) { m_secondLine = Cut(text, kSecondLineSize); }

// A preview draws every page on a fresh surface, so the font in use goes
// with the cursor onto each one.
void CReportFrame::SetCanvas(CCanvas* canvas) {
    m_canvas = canvas;
    if (m_canvas && m_drawing && m_hasFont) m_canvas->SelectFont(FaceOf(m_font));
}

void CReportFrame::SetTextSink(CTextSink* sink) {
    m_sink = sink;
    if (m_sink) {
        m_charWidth = 1;
        m_left = m_x = 0;
    }
}

// The frame draws underlines itself (DrawUnderlined): a face's own
// underline lies where the face puts it, which may be in the next line.
CFontSpec CReportFrame::FaceOf(const CFontSpec& font) {
    CFontSpec face = font;
    face.underline = false;
    return face;
}

void CReportFrame::Select(const CFontSpec& font) {
    m_font = font;
    m_hasFont = true;
    if (m_drawing && m_canvas) m_canvas->SelectFont(FaceOf(font));
}

// One rule under the text, at the foot of its own line: it ends where the
// character cell or the line ends, whichever comes first, so that it never
// reaches the next line. On paper an underlined "_" is that same rule, so
// underscores are left to the rule rather than drawn as a second one.
void CReportFrame::DrawUnderlined(const std::string& text) {
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    m_canvas->TextOut(m_x, m_y, shown);
    const CRect rule = UnderlineRule(static_cast<int>(text.size()));
    m_canvas->FillRect(rule, ESysColor::WindowText);
}

CRect CReportFrame::UnderlineRule(int characters) const {
    const int thickness = std::max(1, MulDiv(m_dpiY, 1, kUnderlineThicknessPerInch));
    int foot = m_lineHeight;
    if (m_font.height > 0) foot = std::min(foot, m_font.height);
    foot = std::max(foot, thickness);
    CRect rule;
    rule.left = m_x;
    rule.right = m_x + characters * m_charWidth;
    rule.bottom = m_y + foot;
    rule.top = rule.bottom - thickness;
    return rule;
}

// The copy is what was printed, "%" signs and all.
void CReportFrame::CopyOnly(const std::string& text) {
    if (m_textCopy && m_drawing && m_copy) m_copy->Write(text);
}

void CReportFrame::PrintText(const std::string& text) {
    if (m_drawing) {
        if (m_sink)
            m_sink->AppendText(text);
        else if (m_canvas && m_hasFont && m_font.underline)
            DrawUnderlined(text);
        else if (m_canvas)
            m_canvas->TextOut(m_x, m_y, text);
    }
    m_x += static_cast<int>(text.size()) * m_charWidth;
    CopyOnly(text);
}

void CReportFrame::PrintTextF(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    PrintText(Cut(std::move(text), kFormatBufferSize));
}

void CReportFrame::NewLine() {
    if (m_drawing && m_sink) m_sink->EndLine();
    m_x = m_left;
    m_y += m_lineHeight;
    CopyOnly("\n");
}

void CReportFrame::PrintLine(const std::string& text) {
    PrintText(text);
    NewLine();
}

void CReportFrame::PrintLineF(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    PrintLine(Cut(std::move(text), kFormatBufferSize));
}

void CReportFrame::TabTo(int column, char c) {
    int current = CurrentColumn();
    int count = std::max(std::max(column, current) - current, 1);
    PrintText(std::string(static_cast<size_t>(count), c));
}

void CReportFrame::PrintRule(int n, char c) { PrintLine(std::string(static_cast<size_t>(std::max(n, 1)), c)); }

void CReportFrame::PrintCentred(const std::string& text, int width) {
    if (width < 0)
        width = m_centreWidth;
    else
        m_centreWidth = width;
    int length = static_cast<int>(text.size());
    TabTo(length > width ? 0 : (width - length) / 2, ' ');
    PrintLine(text);
}

void CReportFrame::SetLineSize(int points) {
    m_baseSize = points;
    m_lineHeight = MulDiv(points, m_dpiY, 72);
}

void CReportFrame::UseFont(int size) {
    if (m_sink || !m_fonts.IsCreated()) return;
    if (size == 0) size = m_baseSize;
    if (size != 8 && size != 10 && size != 11 && size != 24) size = 12;
    Select(m_fonts.Font(size, EReportStyle::Regular));
    m_charWidth = m_fonts.Advance(size);
}

void CReportFrame::UseBold(int size) {
    if (m_sink || !m_fonts.IsCreated()) return;
    if (size == 0) size = m_baseSize;
    Select(m_fonts.Font(size == 10 || size == 11 ? size : 12, EReportStyle::Bold));
}

void CReportFrame::UseUnderline(int size) {
    if (m_sink || !m_fonts.IsCreated()) return;
    if (size == 0) size = m_baseSize;
    Select(m_fonts.Font(size == 10 || size == 11 ? size : 12, EReportStyle::Underlined));
}

void CReportFrame::PageFooter() {
    std::string text;
    if (m_variant != 0 && m_kind == EReportKind::CatalogFull)
        text = m_catalogListing;
    else
        text =
            Format("%s   %.2d-%.2d-%.2d", m_clubName.c_str(), m_showDate.month, m_showDate.day, m_showDate.year % 100);
    // Three-digit page numbers take one more column from the text.
    int wide = m_pageCounter >= 100 ? 1 : 0;
    if (m_lowResolution || m_baseSize != 12) {
        PadText(text, m_footerWidth - 7 - wide, ' ');
        if (m_footerWidth < 80) UseFont(m_baseSize + 1);
    } else {
        PadText(text, m_footerWidth - 13 - wide, ' ');
    }
    text += Format("page %2d", m_pageCounter + m_pageOffset);
    m_y = m_bottom - m_lineHeight;
    PrintLine(text);
    UseFont(0);
}

#pragma once
// The output frame of every printed report and of the e-mailed
// confirmation: the job state kept by the form view, the printer's metrics
// in 1/1200 inch, the report fonts, and a line cursor that writes
// fixed-pitch text in character columns onto the page being drawn, into a
// mail (the text sink), and as a plain-text copy into the job's text copy.
#include <string>

#include "model/money.h"
#include "platform/canvas.h"
#include "platform/print_device.h"
#include "reports/page_settings.h"
#include "reports/report_fonts.h"
#include "reports/report_kind.h"
#include "reports/report_source.h"
#include "reports/report_units.h"

class CTextSink;
class CTextCopySink;

inline constexpr int kFormatBufferSize = 256;
inline constexpr int kWorkLineSize = 256;
inline constexpr int kSecondLineSize = 128;
inline constexpr int kDefaultFooterWidth = 73;

// Appends c to text until it is width characters long, and always at least
// one c. Gives the position after the last character (the new length).
int PadText(std::string& text, int width, char c);

// Read back by the commands after a job (the funds status line, the count
// of printed confirmations).
struct CReportTotals {
    int entries = 0;
    CMoney paid;
    CMoney due;
};

class CReportFrame {
public:
    // --- What the command chose; outlives the job until its end.
    EReportKind Kind() const { return m_kind; }
    void SetKind(EReportKind kind) { m_kind = kind; }
    int Variant() const { return m_variant; }
    void SetVariant(int variant) { m_variant = variant; }
    bool IsPreview() const { return m_preview; }
    void SetPreview(bool preview) { m_preview = preview; }
    // The text-copy flag: the lines printed are also copied, as plain
    // text, into the text copy sink while pages are drawn.
    bool IsTextCopy() const { return m_textCopy; }
    void SetTextCopy(bool textCopy) { m_textCopy = textCopy; }

    // --- Printer metrics, set at job start.
    // Resolution, origin, page width and bottom from the printer and the
    // page settings; creates the report fonts when asked to.
    void ApplyPrinterMetrics(const CDeviceCaps& caps, const CPageSettings& settings, bool createFonts);
    void FreeFonts();
    const CReportFonts& Fonts() const { return m_fonts; }
    int DpiX() const { return m_dpiX; }
    int DpiY() const { return m_dpiY; }
    bool IsLowResolution() const { return m_lowResolution; }
    // Less than 14000/1200 inch high: letter paper, not legal or 12" fanfold.
    bool IsShortPage() const { return m_shortPage; }
    void SetShortPage(bool shortPage) { m_shortPage = shortPage; }
    // The paper's top-left corner seen from the printable area, device units.
    int XOrigin() const { return m_xOrigin; }
    int YOrigin() const { return m_yOrigin; }
    int PageWidth() const { return m_pageWidth; }  // 1/1200 inch
    // The device y at which the usable area of the page ends.
    int Bottom() const { return m_bottom; }
    void SetBottom(int bottom) { m_bottom = bottom; }

    // --- Units: positions and sizes in 1/1200 inch to device units.
    int UnitX(int n) const;       // from the paper's left edge
    int UnitY(int n) const;       // from the paper's top edge, raised to 0
    int UnitWidth(int n) const;   // a width on the x axis
    int UnitHeight(int n) const;  // a height on the y axis

    // --- The line cursor, device units.
    int CursorX() const { return m_x; }
    void SetCursorX(int x) { m_x = x; }
    int CursorY() const { return m_y; }
    void SetCursorY(int y) { m_y = y; }
    int LeftMargin() const { return m_left; }
    // Sets the margin and moves the cursor to it: a report sets its margin
    // at the start of a line.
    void SetLeftMargin(int left) { m_left = m_x = left; }
    int LineHeight() const { return m_lineHeight; }
    void SetLineHeight(int height) { m_lineHeight = height; }
    int CharWidth() const { return m_charWidth; }
    int BaseSize() const { return m_baseSize; }
    // (x − left margin) ÷ character width, truncated.
    int CurrentColumn() const;

    // --- Counters of the job.
    int PageCounter() const { return m_pageCounter; }
    void SetPageCounter(int page) { m_pageCounter = page; }
    // Added to the page counter in the footer; a catalog leaves it behind
    // for the lists that follow it.
    int PageOffset() const { return m_pageOffset; }
    void SetPageOffset(int offset) { m_pageOffset = offset; }
    int FirstCatalogPage() const { return m_firstCatalogPage; }
    void SetFirstCatalogPage(int page) { m_firstCatalogPage = page; }
    int FooterWidth() const { return m_footerWidth; }
    void SetFooterWidth(int width) { m_footerWidth = width; }
    int CentreWidth() const { return m_centreWidth; }
    int Rings() const { return m_rings; }
    void SetRings(int rings) { m_rings = rings; }
    int WarningCount() const { return m_warnings; }
    void SetWarningCount(int count) { m_warnings = count; }
    CReportTotals& Totals() { return m_totals; }
    const CReportTotals& Totals() const { return m_totals; }

    // The show's texts for the page footer, read at job start.
    void SetShowTexts(const std::string& clubName, const std::string& catalogListing, const CShowDay& date);

    // --- Text buffers in which reports build headings and list lines
    // between page calls; longer texts are cut at the buffer's size.
    const std::string& WorkLine() const { return m_workLine; }
    void SetWorkLine(const std::string& text);
    const std::string& SecondLine() const { return m_secondLine; }
    void SetSecondLine(const std::string& text);

    // --- Where the text goes.
    // The page being drawn; nullptr between pages.
    void SetCanvas(CCanvas* canvas);
    // The canvas while a page is drawn, else nullptr (the printed entry form
    // draws boxes and bitmaps on it directly).
    CCanvas* Canvas() const { return m_drawing ? m_canvas : nullptr; }
    // Off while the pages before the one asked for are laid out: the cursor
    // moves but nothing is drawn, sent or copied.
    bool IsDrawing() const { return m_drawing; }
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    // The mail being composed, or nullptr. Setting a sink makes the cursor
    // count characters from column 0.
    void SetTextSink(CTextSink* sink);
    CTextSink* TextSink() const { return m_sink; }
    // Where the text copy goes while a job runs, or nullptr: with the flag
    // set and no sink, the copy is dropped.
    void SetTextCopySink(CTextCopySink* copy) { m_copy = copy; }
    CTextCopySink* TextCopySink() const { return m_copy; }
    // Writes text into the text copy only, not onto the page (the HTML
    // around the summary's lines); nothing unless a copy is made and a page
    // drawn.
    void CopyOnly(const std::string& text);

    // --- Line operations.
    void PrintText(const std::string& text);
    void PrintTextF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void NewLine();
    void PrintLine(const std::string& text);
    void PrintLineF(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Prints copies of c up to column, and always at least one.
    void TabTo(int column, char c = ' ');
    // A line of n copies of c (at least one).
    void PrintRule(int n, char c);
    // A negative width is the width used last.
    void PrintCentred(const std::string& text, int width);
    // Base size in points; line height of that size.
    void SetLineSize(int points);
    // 0 is the base size; 8, 10, 11 and 24 are their own, any other size 12.
    void UseFont(int size);
    // 0 is the base size; 10 and 11 are their own, any other size 12. The
    // character width stays.
    void UseBold(int size);
    void UseUnderline(int size);
    // The show's name and the page number on the page's last line.
    void PageFooter();

    // Where the underline of `characters` characters at the cursor goes,
    // device units: at the foot of the line, within it.
    CRect UnderlineRule(int characters) const;

private:
    static CFontSpec FaceOf(const CFontSpec& font);
    void Select(const CFontSpec& font);
    void DrawUnderlined(const std::string& text);

    EReportKind m_kind = kDefaultReportKind;
    int m_variant = 0;
    bool m_preview = false;
    bool m_textCopy = false;

    CReportFonts m_fonts;
    int m_dpiX = kUnitsPerInch;
    int m_dpiY = kUnitsPerInch;
    bool m_lowResolution = false;
    bool m_shortPage = false;
    int m_xOrigin = 0;
    int m_yOrigin = 0;
    int m_pageWidth = 0;
    int m_bottom = 0;

    int m_x = 0;
    int m_y = 0;
    int m_left = 0;
    int m_lineHeight = 0;
    int m_charWidth = 1;
    int m_baseSize = 12;

    int m_pageCounter = -1;
    int m_pageOffset = 0;
    int m_firstCatalogPage = 1;
    int m_footerWidth = kDefaultFooterWidth;
    int m_centreWidth = 0;
    int m_rings = 0;
    int m_warnings = 0;
    CReportTotals m_totals;

    std::string m_clubName;
    std::string m_catalogListing;
    CShowDay m_showDate;

    std::string m_workLine;
    std::string m_secondLine;

    CCanvas* m_canvas = nullptr;
    bool m_drawing = true;
    CTextSink* m_sink = nullptr;
    CTextCopySink* m_copy = nullptr;
    CFontSpec m_font;
    bool m_hasFont = false;
};

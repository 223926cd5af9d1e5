/*
 * Holds a table of font measures by report size and turns it into device fonts for one printer.
 * Create must run first: it fills a slot per table row, each with three styles, and Font and
 * Advance then only look up the slot of the size asked for. A size not in the table is served as
 * size 12.
 */
#include "reports/report_fonts.h"

#include "reports/report_units.h"

namespace {
// Heights, widths and advances in 1/1200 inch.
struct CSizeRow {
    int size;
    const char* highFace;
    int highHeight;
    const char* lowFace;
    int width;
    int lowWidth;
    // Kept apart from the font widths: on low resolution, size 8 has a width of 72 but still
    // advances by 80.
    int advance;
    int regularWeight;
    int lowRegularWeight;
    int boldWeight;  // 0: the size has only a regular face
};

// A row's position is its slot, so the number of rows must match the loops and arrays of 5.
constexpr CSizeRow kRows[] = {
    {8, "Courier New", 133, "Courier 17cpi", 80, 72, 80, 400, 400, 0},
    {10, "Courier New", 167, "Elite", 100, 100, 100, 500, 400, 800},
    {11, "Courier New", 183, "Courier New", 110, 110, 110, 500, 400, 800},
    {12, "Courier New", 200, "Courier 10cpi", 120, 120, 120, 500, 400, 900},
    {24, "Courier New", 400, "Courier New", 240, 240, 240, 900, 900, 0},
};
// The index of the size 12 row above; it must follow that row if rows are added or moved.
constexpr int kSlot12 = 3;
}  // namespace

int CReportFonts::SlotOf(int size) {
    for (int slot = 0; slot < 5; ++slot)
        if (kRows[slot].size == size) return slot;
    return kSlot12;
}

void CReportFonts::Create(int dpiX, int dpiY) {
    // The horizontal resolution alone decides, and exactly 200 dpi still counts as low.
    m_lowResolution = dpiX <= kLowResolutionDpi;
    for (int slot = 0; slot < 5; ++slot) {
        const CSizeRow& row = kRows[slot];
        CFontSpec regular;
        regular.fixedPitch = true;
        if (m_lowResolution) {
            // Device default height and character precision: the printer's own face.
            regular.face = row.lowFace;
            regular.height = 0;
            regular.width = MulDiv(row.lowWidth, dpiX, kUnitsPerInch);
            regular.weight = row.lowRegularWeight;
            regular.devicePrecision = true;
        } else {
            regular.face = row.highFace;
            regular.height = MulDiv(row.highHeight, dpiY, kUnitsPerInch);
            regular.width = MulDiv(row.width, dpiX, kUnitsPerInch);
            regular.weight = row.regularWeight;
        }
        CFontSpec bold = regular;
        CFontSpec underlined = regular;
        // Without a bold weight all three styles stay equal to the regular face. Underlined keeps
        // the regular weight.
        if (row.boldWeight != 0) {
            bold.weight = row.boldWeight;
            underlined.underline = true;
        }
        // The order must match EReportStyle, whose value Font uses as the index.
        m_fonts[slot] = {regular, bold, underlined};
        // At 600 dpi, size 10 advances 100/1200 inch, which is 50 device units.
        m_advances[slot] = MulDiv(row.advance, dpiX, kUnitsPerInch);
    }
    m_created = true;
}

const CFontSpec& CReportFonts::Font(int size, EReportStyle style) const {
    int slot = SlotOf(size);
    // Bold or underlined in size 8 or 24 is answered with size 12 in that style; regular requests
    // keep their own size.
    if (style != EReportStyle::Regular && kRows[slot].boldWeight == 0) slot = kSlot12;
    return m_fonts[slot][static_cast<int>(style)];
}

// This is 0 for every size until Create has run.
int CReportFonts::Advance(int size) const { return m_advances[SlotOf(size)]; }

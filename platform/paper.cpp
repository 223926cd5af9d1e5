/*
 * Keeps the sheet sizes in one table, from which names are matched and device capabilities worked
 * out in dots.
 */
#include "platform/paper.h"

namespace {
struct CPaperRow {
    EPaper paper;
    const char* name;
    // In tenths of a millimetre, so that A4 is exact as the inch papers are.
    int widthTenthsMm;
    int heightTenthsMm;
};

constexpr CPaperRow kPapers[] = {
    {EPaper::Letter, "letter", 2159, 2794},
    {EPaper::Legal, "legal", 2159, 3556},
    {EPaper::Fanfold12, "fanfold12", 2159, 3048},
    {EPaper::A4, "a4", 2100, 2970},
};
constexpr int kTenthsMmPerInch = 254;

const CPaperRow& RowOf(EPaper paper) {
    for (const auto& row : kPapers)
        if (row.paper == paper) return row;
    // A value without a row is treated as letter, so the reference is valid for any input.
    return kPapers[0];
}
}  // namespace

bool PaperFromName(const std::string& name, EPaper& paper) {
    for (const auto& row : kPapers) {
        if (name == row.name) {
            paper = row.paper;
            return true;
        }
    }
    // An unknown name leaves paper as the caller set it.
    return false;
}

const char* PaperName(EPaper paper) { return RowOf(paper).name; }

CDeviceCaps PaperCaps(EPaper paper, int dpi) {
    const CPaperRow& row = RowOf(paper);
    CDeviceCaps caps;
    caps.dpiX = dpi;
    caps.dpiY = dpi;
    // Multiplying first keeps the precision: letter at 300 dpi gives 300 * 2159 / 254 = 2550 dots;
    // A4 gives 2480, its fraction dropped.
    caps.physicalWidth = dpi * row.widthTenthsMm / kTenthsMmPerInch;
    caps.physicalHeight = dpi * row.heightTenthsMm / kTenthsMmPerInch;
    caps.offsetX = 0;
    caps.offsetY = 0;
    caps.printableHeightMm = (row.heightTenthsMm + 5) / 10;  // to the nearest millimetre
    return caps;
}

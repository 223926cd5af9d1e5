/*
 * Keeps the papers in one table that serves name lookup both ways and the page measures, so a new
 * paper needs its row here.
 */
#include "platform/paper.h"

namespace {
struct CPaperRow {
    EPaper paper;
    const char* name;
    int heightTenths;  // of an inch
};

constexpr CPaperRow kPapers[] = {
    {EPaper::Letter, "letter", 110},
    {EPaper::Legal, "legal", 140},
    {EPaper::Fanfold12, "fanfold12", 120},
};

const CPaperRow& RowOf(EPaper paper) {
    for (const auto& row : kPapers)
        if (row.paper == paper) return row;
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
    // An unknown name leaves the caller's paper untouched.
    return false;
}

const char* PaperName(EPaper paper) { return RowOf(paper).name; }

CDeviceCaps PaperCaps(EPaper paper, int dpi) {
    const CPaperRow& row = RowOf(paper);
    CDeviceCaps caps;
    caps.dpiX = dpi;
    caps.dpiY = dpi;
    caps.physicalWidth = dpi * 85 / 10;
    // Multiplying before dividing keeps the tenths: legal at 300 dpi is 300 * 140 / 10 = 4200.
    caps.physicalHeight = dpi * row.heightTenths / 10;
    caps.offsetX = 0;
    caps.offsetY = 0;
    // Fanfold is 304.8 mm: (120 * 254 + 50) / 100 = 305.
    caps.printableHeightMm = (row.heightTenths * 254 + 50) / 100;  // to the nearest millimetre
    return caps;
}

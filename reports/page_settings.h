#pragma once
// The clerk's adjustments of the report page, read from the "Settings"
// section: "Left" (a fixed left edge in 1/1200 inch from the paper's edge,
// 0 for the printer's own), "Bottom" (the least unprintable band at the
// foot, 1/1200 inch) and "Extra" (not 0: a further 1/6 inch at the foot on
// high-resolution printers).
class CSettingsStore;

struct CPageSettings {
    int left = 0;
    int bottom = 300;
    int extra = 0;
};

CPageSettings ReadPageSettings(const CSettingsStore& settings);

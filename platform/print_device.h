#pragma once
// A printer page: a canvas with the printer's capabilities.
#include <string>

#include "platform/canvas.h"

struct CDeviceCaps {
    int dpiX = 1200;
    int dpiY = 1200;
    int physicalWidth = 0;   // device units
    int physicalHeight = 0;  // device units
    int offsetX = 0;         // physical offset of the printable area, device units
    int offsetY = 0;
    int printableHeightMm = 0;
    std::string deviceName;
    bool file = false;  // the pages go into a file (PDF), not to a printer
};

class CPrintDevice : public CCanvas {
public:
    virtual const CDeviceCaps& Caps() const = 0;
    virtual void StartPage() = 0;
    virtual void EndPage() = 0;
};

#pragma once
// A print device over a QPrinter chosen in the print dialog. Qt keeps the
// unprintable margin as the page margin and paints from the printable
// corner, as the reports expect of a printer.
#include <QPrinter>

#include "ui/paint/qt_page_device.h"

class CQtPrinterDevice : public CQtPageDevice {
public:
    explicit CQtPrinterDevice(QPrinter& printer);

    static CDeviceCaps CapsOf(QPrinter& printer);
};

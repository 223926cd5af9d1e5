/*
 * Measures a QPrinter in device pixels and hands the result to the base page device.
 */
#include "ui/qt_printer_device.h"

#include <cmath>

#include "ui/paint/qt_canvas.h"

// CapsOf is static because it runs before the base is constructed.
CQtPrinterDevice::CQtPrinterDevice(QPrinter& printer) : CQtPageDevice(printer, CapsOf(printer)) {}

CDeviceCaps CQtPrinterDevice::CapsOf(QPrinter& printer) {
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    CDeviceCaps caps;
    caps.dpiX = printer.logicalDpiX();
    caps.dpiY = printer.logicalDpiY();
    caps.physicalWidth = paper.width();
    caps.physicalHeight = paper.height();
    // Margins are differences: page left 100 on paper left 0 gives 100.
    caps.offsetX = page.left() - paper.left();
    caps.offsetY = page.top() - paper.top();
    // Rounds to nearest: 276.6 mm becomes 277, where the cast alone would give 276.
    caps.printableHeightMm = static_cast<int>(std::lround(printer.pageRect(QPrinter::Millimeter).height()));
    caps.deviceName = ToLatin1(printer.printerName());
    caps.file = printer.outputFormat() == QPrinter::PdfFormat;
    return caps;
}

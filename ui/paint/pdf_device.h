#pragma once
// A print device that writes a PDF file: the whole sheet is the page (no
// margins), at the resolution and paper asked for.
#include <QPdfWriter>
#include <string>

#include "platform/paper.h"
#include "ui/paint/qt_page_device.h"

namespace pdf_device_detail {
// Made before the page device that draws on it.
struct CPdfWriterHolder {
    explicit CPdfWriterHolder(const std::string& path);
    QPdfWriter m_writer;
};
}  // namespace pdf_device_detail

class CPdfDevice : private pdf_device_detail::CPdfWriterHolder, public CQtPageDevice {
public:
    CPdfDevice(const std::string& path, int dpi, EPaper paper);
};

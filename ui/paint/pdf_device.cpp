#include "ui/paint/pdf_device.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

namespace {
CDeviceCaps PdfCaps(int dpi, EPaper paper) {
    CDeviceCaps caps = PaperCaps(paper, dpi > 0 ? dpi : 1200);
    caps.deviceName = "PDF";
    caps.file = true;
    return caps;
}
}  // namespace

pdf_device_detail::CPdfWriterHolder::CPdfWriterHolder(const std::string& path)
    : m_writer(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())))) {}

CPdfDevice::CPdfDevice(const std::string& path, int dpi, EPaper paper)
    : CPdfWriterHolder(path), CQtPageDevice(m_writer, PdfCaps(dpi, paper)) {
    const CDeviceCaps& caps = Caps();
    m_writer.setCreator("Showrite");
    m_writer.setResolution(caps.dpiX);
    const QSizeF inches(caps.physicalWidth / static_cast<qreal>(caps.dpiX),
                        caps.physicalHeight / static_cast<qreal>(caps.dpiY));
    const QPageSize size(inches, QPageSize::Inch, QString::fromLatin1(PaperName(paper)), QPageSize::ExactMatch);
    m_writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

#include "ui/paint/pdf_device.h"

#include <malloc.h>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>

namespace {
// Each page of a job builds its drawing and its compressed stream afresh
// and frees them at the page's end; the allocator would give that room
// back to the system at every page and ask for it again at the next (four
// system calls and fresh page faults a page, a third of a long job's time). A job
// keeps up to this much free room for its next pages instead.
void KeepRoomForPages() {
    static const bool once = [] {
        constexpr int kKeep = 64 * 1024 * 1024;
        mallopt(M_TRIM_THRESHOLD, kKeep);
        mallopt(M_TOP_PAD, 4 * 1024 * 1024);
        // Fixing the trim stops the allocator's own growing of the size it
        // maps apart; a page's larger buffers (two of 16 MB) then stay in the
        // heap too, at the largest size it allows.
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        return true;
    }();
    (void)once;
}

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
    KeepRoomForPages();
    const CDeviceCaps& caps = Caps();
    m_writer.setCreator("Showrite");
    m_writer.setResolution(caps.dpiX);
    const QSizeF inches(caps.physicalWidth / static_cast<qreal>(caps.dpiX),
                        caps.physicalHeight / static_cast<qreal>(caps.dpiY));
    const QPageSize size(inches, QPageSize::Inch, QString::fromLatin1(PaperName(paper)), QPageSize::ExactMatch);
    m_writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

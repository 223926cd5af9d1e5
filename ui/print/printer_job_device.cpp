/*
 * Carries one print job to a page device that is made at the first StartPage. The constructor
 * settles the paper and the capabilities once, and StartPage later picks the PDF or the printer
 * device by that same m_pdfPaper, so layout and output agree. Finish or Abort ends the job, and
 * the destructor calls Finish once more.
 */
#include "ui/print/printer_job_device.h"

#include <QFile>
#include <QPageLayout>
#include <cmath>

#include "ui/paint/pdf_device.h"
#include "ui/qt_printer_device.h"

namespace {
constexpr int kProbeDpi = 1200;

// The paper of ours that the printer's paper is, if any.
std::optional<EPaper> PaperOf(QPrinter& printer) {
    const QSizeF inches = printer.pageLayout().pageSize().size(QPageSize::Inch);
    for (EPaper paper : {EPaper::Letter, EPaper::Legal, EPaper::Fanfold12}) {
        const CDeviceCaps caps = PaperCaps(paper, kProbeDpi);
        // The 0.02 inch of slack absorbs rounding in the page size; A4, 8.27 inches wide, still
        // misses Letter's 8.5 by 0.23.
        if (std::abs(inches.width() - caps.physicalWidth / double(kProbeDpi)) < 0.02 &&
            std::abs(inches.height() - caps.physicalHeight / double(kProbeDpi)) < 0.02)
            return paper;
    }
    return std::nullopt;
}
}  // namespace

CPrinterJobDevice::CPrinterJobDevice(QPrinter& printer) : m_printer(printer), m_measure(m_idle, printer) {
    // The page size does not turn with the orientation, so a landscape page would match as if it
    // were upright; it goes to Qt's printer device instead.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.pageLayout().orientation() == QPageLayout::Portrait)
        m_pdfPaper = PaperOf(printer);
    if (m_pdfPaper) {
        m_caps = PaperCaps(*m_pdfPaper, printer.resolution());
        m_caps.deviceName = "PDF";
        m_caps.file = true;
    } else {
        m_caps = CQtPrinterDevice::CapsOf(printer);
    }
}

CPrinterJobDevice::~CPrinterJobDevice() { Finish(); }

void CPrinterJobDevice::StartPage() {
    if (m_aborted) return;
    if (!m_device) {
        if (m_pdfPaper) {
            const QByteArray path = QFile::encodeName(m_printer.outputFileName());
            m_device = std::make_unique<CPdfDevice>(std::string(path.constData(), static_cast<size_t>(path.size())),
                                                    m_caps.dpiX, *m_pdfPaper);
        } else {
            m_device = std::make_unique<CQtPrinterDevice>(m_printer);
        }
    }
    m_device->StartPage();
}

void CPrinterJobDevice::EndPage() {
    if (m_device) m_device->EndPage();
}

bool CPrinterJobDevice::Finish() {
    if (!m_device) return true;
    // The device is finished even after Abort, but a failure then counts as success: the clerk
    // asked for it.
    return m_device->Finish() || m_aborted;
}

void CPrinterJobDevice::Abort() {
    if (m_aborted) return;
    m_aborted = true;
    if (m_device && !m_pdfPaper) m_printer.abort();
}

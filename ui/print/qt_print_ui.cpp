#include "ui/print/qt_print_ui.h"

#include <QFile>
#include <algorithm>

#include "reports/report_job.h"
#include "ui/print/print_dialog.h"
#include "ui/print/printer_holder.h"

bool CQtPrintUi::HasDefaultPrinter() { return m_use == EUse::Preview || m_printers.HasPrinter(); }

std::optional<CPageRange> CQtPrintUi::ShowPrintDialog(const CPageRange& offered) {
    QPrinter& printer = m_printers.Printer();
    // The last job's range is not this job's.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    CPrintDialog dialog(&printer, m_parent);
    if (printer.outputFileName().isEmpty() || m_printers.FileIsLastJobs())
        dialog.SetSuggestedFile(QFile::decodeName(QByteArray::fromStdString(m_suggestedFile)));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The dialog offers a bounded range to choose from; "All" still means
    // the whole document, however long.
    dialog.setMinMax(offered.from, std::min(offered.to, kHighestReportPage));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat) m_printers.SetFileFromDialog(true);
    return ChosenPageRange(printer, offered);
}

// The dialog opens on the current output: a file named by Print Setup, a
// script or the last job, or the PDF output of a machine without a printer.
bool CQtPrintUi::PrintsIntoFile() { return m_printers.Printer().outputFormat() == QPrinter::PdfFormat; }

CPrintDevice* CQtPrintUi::Device() {
    // The device takes paper and resolution from the printer when it is made, so a choice made
    // later does not reach its capabilities.
    if (!m_device) m_device = std::make_unique<CPrinterJobDevice>(m_printers.Printer());
    return m_device.get();
}

CPageRange ChosenPageRange(const QPrinter& printer, const CPageRange& offered) {
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0) return offered;
    const int from = std::clamp(printer.fromPage(), offered.from, offered.to);
    // The lower bound is the clamped start, so the range cannot run backwards: with 1 to 10
    // offered, 5 to 20 becomes 5 to 10, and 12 to 15 becomes 10 to 10.
    const int to = std::clamp(printer.toPage() > 0 ? printer.toPage() : offered.to, from, offered.to);
    return {from, to};
}

#include "ui/print/printer_holder.h"

#include <QFile>
#include <QPageSize>
#include <QPrinterInfo>

#include "ui/print/print_setup_dialog.h"

CPrinterHolder::CPrinterHolder() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Without a printer Qt writes PDF on its locale's paper; the show's
    // documents are laid out for US letter, as the command-line tool does.
    // A real printer keeps its own paper.
    if (m_printer->outputFormat() == QPrinter::PdfFormat) m_printer->setPageSize(QPageSize(QPageSize::Letter));
}

bool CPrinterHolder::HasPrinter() const {
    // PDF output needs the name of its file, which the print dialog asks for.
    if (m_printer->outputFormat() == QPrinter::PdfFormat) return m_chosen && !m_printer->outputFileName().isEmpty();
    return m_chosen || !QPrinterInfo::defaultPrinter().isNull();
}

bool CPrinterHolder::SelectPrinterNamed(const std::string& name) {
    const QPrinterInfo info =
        QPrinterInfo::printerInfo(QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())));
    if (info.isNull()) return false;
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setPrinterName(info.printerName());
    m_chosen = true;
    return true;
}

void CPrinterHolder::PrintToFile(const std::string& pdfPath) {
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(QFile::decodeName(QByteArray(pdfPath.data(), static_cast<qsizetype>(pdfPath.size()))));
    m_chosen = true;
    m_fileFromDialog = false;
}

bool CPrinterHolder::RunPrintSetup(QWidget* parent) {
    CPrintSetupDialog dialog(*m_printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const bool printer = dialog.ApplyTo(*m_printer);
    m_fileFromDialog = false;
    // PDF output without the name of its file leaves the name to the print
    // dialog of a job.
    m_chosen = printer || !m_printer->outputFileName().isEmpty();
    return true;
}

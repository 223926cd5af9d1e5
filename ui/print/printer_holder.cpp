#include "ui/print/printer_holder.h"

#include <QFile>
#include <QPrinterInfo>

#include "ui/print/print_dialog.h"

CPrinterHolder::CPrinterHolder() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

bool CPrinterHolder::HasPrinter() const { return m_chosen || !QPrinterInfo::defaultPrinter().isNull(); }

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
}

bool CPrinterHolder::RunPrintSetup(QWidget* parent) {
    CPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return false;
    m_chosen = true;
    return true;
}

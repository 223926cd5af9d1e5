#include "ui/print/print_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

CPrintDialog::CPrintDialog(QPrinter* printer, QWidget* parent) : CPrintDialog(printer, parent, ChoiceOf(*printer)) {}

// The choice is taken before the base class is made: making it already
// changes the printer.
CPrintDialog::CPrintDialog(QPrinter* printer, QWidget* parent, CChoice before)
    : QPrintDialog(printer, parent), m_before(std::move(before)) {
    // Without the button the clerk's use of it cannot be known; then the
    // dialog's paper holds.
    auto* properties = findChild<QPushButton*>(QStringLiteral("properties"));
    if (properties)
        connect(properties, &QPushButton::clicked, this, [this] { m_propertiesOpened = true; });
    else
        m_propertiesOpened = true;
}

CPrintDialog::CChoice CPrintDialog::ChoiceOf(const QPrinter& printer) {
    return {printer.outputFormat(), printer.printerName(), printer.outputFileName(), printer.pageLayout()};
}

void CPrintDialog::setVisible(bool visible) {
    // The dialog fills its printer list as it shows; "print to file" is its
    // last entry, as Qt's dialog itself takes it when accepted.
    QPrintDialog::setVisible(visible);
    if (!visible || !ToFileBefore() || !testOption(QAbstractPrintDialog::PrintToFile)) return;
    auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !fileName || printers->count() == 0) return;
    printers->setCurrentIndex(printers->count() - 1);
    fileName->setText(m_before.fileName);
}

void CPrintDialog::done(int result) {
    QPrintDialog::done(result);
    QPrinter& chosen = *printer();
    if (result != QDialog::Accepted) {
        if (m_before.format == QPrinter::PdfFormat) {
            chosen.setOutputFormat(QPrinter::PdfFormat);
            chosen.setOutputFileName(m_before.fileName);
        } else {
            chosen.setPrinterName(m_before.printerName);
        }
        chosen.setPageLayout(m_before.layout);
        return;
    }
    const bool sameOutput = chosen.outputFormat() == m_before.format && (chosen.outputFormat() == QPrinter::PdfFormat ||
                                                                         chosen.printerName() == m_before.printerName);
    if (sameOutput && !m_propertiesOpened) chosen.setPageLayout(m_before.layout);
}

#include "ui/print/print_dialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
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
    if (!visible || !testOption(QAbstractPrintDialog::PrintToFile)) return;
    auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!printers || !fileName || printers->count() == 0) return;
    // The report's own name in the show's folder, whether the file is
    // chosen now or was before; a file there is replaced only when the
    // clerk agrees in the dialog's own question.
    if (ToFileBefore()) printers->setCurrentIndex(printers->count() - 1);
    if (!m_suggestedFile.isEmpty())
        fileName->setText(m_suggestedFile);
    else if (ToFileBefore())
        fileName->setText(m_before.fileName);
}

// Into a file that is there already: replaced only when the clerk says so;
// No leaves the dialog open for another name.
void CPrintDialog::accept() {
    auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
    auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename"));
    const bool toFile = printers && fileName && printers->count() > 0 &&
                        printers->currentIndex() == printers->count() - 1 &&
                        testOption(QAbstractPrintDialog::PrintToFile);
    if (toFile && QFileInfo::exists(fileName->text()) &&
        QMessageBox::question(this, windowTitle(),
                              tr("%1 already exists.\nDo you want to replace it?").arg(fileName->text()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QPrintDialog::accept();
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

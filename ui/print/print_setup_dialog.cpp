/*
 * Builds the setup form from the printer's present state and writes the choice back only when the
 * caller runs ApplyTo after OK. The constructor only reads the printer, so Cancel leaves it as it
 * was. Whether the choice means PDF is read from the position in the printer list, and that answer
 * drives both the file name field and the output format.
 */
#include "ui/print/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The papers the show's documents are laid out for, and A4.
QList<QPageSize> KnownPapers() {
    return {QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal),
            QPageSize(QSizeF(8.5, 12), QPageSize::Inch, QStringLiteral("12\" Fanfold (labels)"), QPageSize::ExactMatch),
            QPageSize(QPageSize::A4)};
}

// Compares in inches with some slack, since drivers and units round differently: 8.51 by 11 still
// counts as 8.5 by 11, while the 8.27 inch width of A4 does not.
bool SameSize(const QPageSize& a, const QPageSize& b) {
    const QSizeF x = a.size(QPageSize::Inch);
    const QSizeF y = b.size(QPageSize::Inch);
    return std::abs(x.width() - y.width()) < 0.02 && std::abs(x.height() - y.height()) < 0.02;
}
}  // namespace

CPrintSetupDialog::CPrintSetupDialog(const QPrinter& printer, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Print Setup"));
    m_printers = new QComboBox(this);
    for (const QString& name : QPrinterInfo::availablePrinterNames()) m_printers->addItem(name);
    // Must stay the last entry added, because IsPdf compares the current index with the last one.
    m_printers->addItem(PdfEntry());
    const bool native = printer.outputFormat() == QPrinter::NativeFormat;
    const int current = native ? m_printers->findText(printer.printerName()) : -1;
    // A printer set to PDF output, or one no longer in the list, falls back to the last entry,
    // PDF.
    m_printers->setCurrentIndex(current >= 0 ? current : m_printers->count() - 1);
    m_printers->setObjectName(QStringLiteral("printers"));
    m_fileName = new QLineEdit(native ? QString() : printer.outputFileName(), this);
    m_fileName->setObjectName(QStringLiteral("filename"));
    m_fileName->setPlaceholderText(QStringLiteral("asked for at printing"));
    auto showFileName = [this] { m_fileName->setEnabled(IsPdf()); };
    connect(m_printers, &QComboBox::currentIndexChanged, this, showFileName);
    // The current entry was set before the signal was connected, so the field's first state is set
    // by hand.
    showFileName();

    m_papers = new QComboBox(this);
    const QPageSize now = printer.pageLayout().pageSize();
    int paperIndex = -1;
    for (const QPageSize& paper : KnownPapers()) {
        // The count before the entry is added is the index it will get. The first match wins.
        if (paperIndex < 0 && SameSize(paper, now)) paperIndex = m_papers->count();
        m_papers->addItem(paper.name(), QVariant::fromValue(paper));
    }
    if (paperIndex < 0) {  // a paper of the printer's own
        paperIndex = m_papers->count();
        m_papers->addItem(now.name(), QVariant::fromValue(now));
    }
    m_papers->setCurrentIndex(paperIndex);

    m_orientations = new QComboBox(this);
    m_orientations->addItem(QStringLiteral("Portrait"), int(QPageLayout::Portrait));
    m_orientations->addItem(QStringLiteral("Landscape"), int(QPageLayout::Landscape));
    m_orientations->setCurrentIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Printer:"), m_printers);
    form->addRow(QStringLiteral("PDF &file:"), m_fileName);
    form->addRow(QStringLiteral("Paper &size:"), m_papers);
    form->addRow(QStringLiteral("&Orientation:"), m_orientations);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool CPrintSetupDialog::IsPdf() const { return m_printers->currentIndex() == m_printers->count() - 1; }

bool CPrintSetupDialog::ApplyTo(QPrinter& printer) const {
    const bool pdf = IsPdf();
    if (pdf) {
        // Read before the format changes, so that an empty field puts back the file name the
        // printer already had.
        const QString file = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_fileName->text().isEmpty() ? file : m_fileName->text());
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(m_printers->currentText());
    }
    // Paper and orientation follow the choice of output, so that they are set on the printer or
    // PDF format that will be used.
    printer.setPageSize(m_papers->currentData().value<QPageSize>());
    printer.setPageOrientation(static_cast<QPageLayout::Orientation>(m_orientations->currentData().toInt()));
    return !pdf;
}

#pragma once
// "Print Setup": the printer and the paper for the jobs that follow, with
// OK and Cancel. It prints nothing. The last entry of the printer list is
// PDF output, into the file named here or, without a name, the one the
// print dialog of a job asks for.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPrinter;

class CPrintSetupDialog : public QDialog {
    Q_OBJECT
public:
    // The entry of the printer list that stands for PDF output.
    static QString PdfEntry() { return QStringLiteral("PDF file"); }

    CPrintSetupDialog(const QPrinter& printer, QWidget* parent = nullptr);

    QComboBox& Printers() { return *m_printers; }
    QComboBox& Papers() { return *m_papers; }
    QComboBox& Orientations() { return *m_orientations; }

    // Puts the choice into the printer; true when it names a printer of the
    // system, false for PDF output.
    bool ApplyTo(QPrinter& printer) const;

private:
    bool IsPdf() const;

    QComboBox* m_printers;
    QLineEdit* m_fileName;
    QComboBox* m_papers;
    QComboBox* m_orientations;
};

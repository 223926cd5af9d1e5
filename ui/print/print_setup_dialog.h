#pragma once
// "Print Setup": the printer and the paper for the jobs that follow, with
// OK and Cancel. It prints nothing. Without a printer on the system the
// jobs go to a PDF file, whose name the print dialog of a job asks for.
#include <QDialog>

class QComboBox;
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
    QComboBox* m_printers;
    QComboBox* m_papers;
    QComboBox* m_orientations;
};

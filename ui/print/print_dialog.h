#pragma once
// Qt's print dialog, opened on the choice the printer holds and leaving it
// as it was unless the clerk changes it. On Linux Qt's dialog switches a
// printer set to print into a PDF file (in Print Setup, or by the program)
// to the system's default printer as soon as it is made, so that accepting
// it as shown, or even cancelling it, would send the next job there; and
// accepting it puts the printer's default paper back over the paper chosen
// before. This one opens on "print to file" with the file chosen before,
// keeps the paper unless the clerk opened the printer's properties, and
// leaves the printer untouched when cancelled.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

class CPrintDialog : public QPrintDialog {
public:
    CPrintDialog(QPrinter* printer, QWidget* parent);

    // The file offered when the dialog shows "print to file", rather than
    // the last job's (which a report would otherwise overwrite).
    void SetSuggestedFile(const QString& path) { m_suggestedFile = path; }

    void setVisible(bool visible) override;
    void accept() override;
    void done(int result) override;

private:
    // The printer's choice before Qt's dialog touched it.
    struct CChoice {
        QPrinter::OutputFormat format;
        QString printerName;
        QString fileName;
        QPageLayout layout;
    };
    static CChoice ChoiceOf(const QPrinter& printer);
    CPrintDialog(QPrinter* printer, QWidget* parent, CChoice before);

    bool ToFileBefore() const { return m_before.format == QPrinter::PdfFormat && !m_before.fileName.isEmpty(); }

    CChoice m_before;
    QString m_suggestedFile;
    bool m_propertiesOpened = false;
};

#pragma once
// The program's current printer: the system's default, the one the printer
// settings file names at start-up, or the one chosen in Print Setup. The
// print dialog of every job starts from it and leaves its choice in it.
#include <QPrinter>
#include <memory>
#include <string>

class QWidget;

class CPrinterHolder {
public:
    CPrinterHolder();

    QPrinter& Printer() { return *m_printer; }

    // Whether a job can print without asking for a printer: one was chosen,
    // or the system has a default printer. PDF output counts once its file
    // is named.
    bool HasPrinter() const;

    // Start-up: selects the printer of that name when the system has one;
    // false, and the default printer stays, when it has none.
    bool SelectPrinterNamed(const std::string& name);
    // Prints into a PDF file instead of on a printer (the dialog's "print to
    // file", and the tests).
    void PrintToFile(const std::string& pdfPath);

    // The Print Setup dialog: printer, paper and orientation, OK or Cancel.
    // Its choice holds for the jobs of this session; the printer settings
    // file is not written.
    bool RunPrintSetup(QWidget* parent);

    // A file a job's print dialog named is that job's: the next report is
    // offered a name of its own. A file named by PrintToFile or Print Setup
    // stays the output until another is chosen.
    bool FileIsLastJobs() const { return m_fileFromDialog; }
    void SetFileFromDialog(bool fromDialog) { m_fileFromDialog = fromDialog; }

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_chosen = false;
    bool m_fileFromDialog = false;
};

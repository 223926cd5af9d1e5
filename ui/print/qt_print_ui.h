#pragma once
// The print side of a job with Qt: the print dialog with its page range on
// the current printer, and that printer's page device for the job.
#include <memory>
#include <string>

#include "reports/print_ui.h"
#include "ui/print/printer_job_device.h"

class QWidget;
class CPrinterHolder;

class CQtPrintUi : public CPrintUi {
public:
    // A preview only lays pages out: without a printer it uses the PDF
    // fallback's paper and never asks for a printer or a file.
    enum class EUse { Print, Preview };

    CQtPrintUi(CPrinterHolder& printers, QWidget* parent, EUse use = EUse::Print)
        : m_printers(printers), m_parent(parent), m_use(use) {}

    bool HasDefaultPrinter() override;
    std::optional<CPageRange> ShowPrintDialog(const CPageRange& offered) override;
    CPrintDevice* Device() override;
    bool PrintsIntoFile() override;

    // The file a print into a file is offered under, in place of the last one.
    void SuggestFile(const std::string& path) { m_suggestedFile = path; }

    // The job's device once Device() made it, else nullptr.
    CPrinterJobDevice* JobDevice() { return m_device.get(); }

private:
    CPrinterHolder& m_printers;
    QWidget* m_parent;
    EUse m_use;
    std::string m_suggestedFile;
    std::unique_ptr<CPrinterJobDevice> m_device;
};

// The range a print dialog left in the printer: the pages chosen, or all
// the pages offered.
CPageRange ChosenPageRange(const QPrinter& printer, const CPageRange& offered);

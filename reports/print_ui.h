#pragma once
// The printer side of a job that the window system provides: the print
// dialog with its page range, whether a default printer exists, whether
// the pages go into a file, and the drawing context of the chosen printer.
// The Qt print code implements it; CFixedPrintUi serves the command-line
// tool and the tests.
#include <optional>

#include "platform/print_device.h"

struct CPageRange {
    int from = 1;
    int to = 1;
    bool operator==(const CPageRange&) const = default;
};

class CPrintUi {
public:
    virtual ~CPrintUi() = default;
    virtual bool HasDefaultPrinter() = 0;
    // The print dialog offering these pages; the range chosen, or nothing
    // when the clerk cancelled.
    virtual std::optional<CPageRange> ShowPrintDialog(const CPageRange& offered) = 0;
    // The chosen printer's drawing context (the dialog's, or one made from
    // the default printer); nullptr when there is none.
    virtual CPrintDevice* Device() = 0;
    // Whether the pages are known, before the print dialog, to go into a
    // file rather than onto paper.
    virtual bool PrintsIntoFile() = 0;
};

// A printer fixed in advance: no window, the dialog answers at once.
class CFixedPrintUi : public CPrintUi {
public:
    explicit CFixedPrintUi(CPrintDevice* device) : m_device(device) {}

    bool HasDefaultPrinter() override { return m_device != nullptr && m_hasDefault; }
    std::optional<CPageRange> ShowPrintDialog(const CPageRange& offered) override;
    CPrintDevice* Device() override { return m_device; }
    bool PrintsIntoFile() override { return m_device != nullptr && m_device->Caps().file; }

    // Script: the range the dialog answers with (else the range offered), a
    // cancelled dialog, a machine without a default printer.
    void SetChosenRange(const CPageRange& range) { m_chosen = range; }
    void SetCancel(bool cancel) { m_cancel = cancel; }
    void SetHasDefaultPrinter(bool has) { m_hasDefault = has; }

    bool DialogShown() const { return m_offered.has_value(); }
    std::optional<CPageRange> Offered() const { return m_offered; }

private:
    CPrintDevice* m_device;
    std::optional<CPageRange> m_chosen;
    std::optional<CPageRange> m_offered;
    bool m_cancel = false;
    bool m_hasDefault = true;
};

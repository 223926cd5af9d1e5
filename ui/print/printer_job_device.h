#pragma once
// The chosen printer for one job. Its capabilities are known at once (a
// preview lays its pages out with them), but the printer's own page device
// is made only at the first page: a preview or a job that prints nothing
// sends nothing to the printer. A printer set to PDF output writes through
// the PDF device of the command-line tool when its paper is one of ours.
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <optional>

#include "platform/paper.h"
#include "platform/print_device.h"
#include "ui/paint/qt_canvas.h"
#include "ui/paint/qt_page_device.h"

class CPrinterJobDevice : public CPrintDevice {
public:
    explicit CPrinterJobDevice(QPrinter& printer);
    ~CPrinterJobDevice() override;
    CPrinterJobDevice(const CPrinterJobDevice&) = delete;
    CPrinterJobDevice& operator=(const CPrinterJobDevice&) = delete;

    const CDeviceCaps& Caps() const override { return m_caps; }
    void StartPage() override;
    void EndPage() override;
    int PageCount() const { return m_device ? m_device->PageCount() : 0; }

    // Ends the printer's job; false when it could not be written. A job
    // that printed no page sends nothing.
    bool Finish();
    // Drops the printer's job (a stopped job): what is spooled is discarded
    // where the printer allows it.
    void Abort();

    void SelectFont(const CFontSpec& font) override { Target().SelectFont(font); }
    std::vector<int> CharWidths() override { return Target().CharWidths(); }
    int TextWidth(const std::string& text) override { return Target().TextWidth(text); }
    void SetTextColor(ESysColor color) override { Target().SetTextColor(color); }
    void SetTextColorRef(CColorRef color) override { Target().SetTextColorRef(color); }
    void SetBackColor(ESysColor color) override { Target().SetBackColor(color); }
    void SetTextOpaque(bool opaque) override { Target().SetTextOpaque(opaque); }
    void TextOut(int x, int y, const std::string& text) override { Target().TextOut(x, y, text); }
    void DrawText(const CRect& rect, const std::string& text, unsigned align) override {
        Target().DrawText(rect, text, align);
    }
    void Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness) override {
        Target().Line(x1, y1, x2, y2, color, thickness);
    }
    void Rectangle(const CRect& rect, ESysColor pen, int thickness) override {
        Target().Rectangle(rect, pen, thickness);
    }
    void RoundRect(const CRect& rect, int cornerW, int cornerH, ESysColor pen) override {
        Target().RoundRect(rect, cornerW, cornerH, pen);
    }
    void Ellipse(const CRect& rect, ESysColor pen, bool invert) override { Target().Ellipse(rect, pen, invert); }
    void FillRect(const CRect& rect, ESysColor color) override { Target().FillRect(rect, color); }
    void InvertRect(const CRect& rect) override { Target().InvertRect(rect); }
    void SetPixel(int x, int y, CColorRef color) override { Target().SetPixel(x, y, color); }
    void StretchBitmap(const CRect& dest, const CBitmapData& bitmap) override { Target().StretchBitmap(dest, bitmap); }

private:
    // Before the first page only measuring reaches the printer.
    CCanvas& Target() { return m_device ? static_cast<CCanvas&>(*m_device) : m_measure; }

    QPrinter& m_printer;
    std::optional<EPaper> m_pdfPaper;
    CDeviceCaps m_caps;
    QPainter m_idle;
    CQtCanvas m_measure;
    std::unique_ptr<CQtPageDevice> m_device;
    bool m_aborted = false;
};

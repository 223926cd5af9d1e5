/*
 * Forwards canvas calls to one CQtCanvas whose painter is inactive until the first StartPage, so
 * fonts can be measured earlier but nothing is drawn. EndPage has no work, because the next page
 * turn or Finish closes the page. Finish comes last, as StartPage is ignored after it, and the
 * destructor calls it if the owner has not.
 */
#pragma once
// A print device over a Qt paged device (a PDF writer or a printer): pages
// are begun on the first StartPage and turned with newPage() after that.
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/print_device.h"
#include "ui/paint/qt_canvas.h"

class CQtPageDevice : public CPrintDevice {
public:
    CQtPageDevice(QPagedPaintDevice& device, CDeviceCaps caps);
    ~CQtPageDevice() override;
    // A copied canvas would still refer to the painter of the object it came from.
    CQtPageDevice(const CQtPageDevice&) = delete;
    CQtPageDevice& operator=(const CQtPageDevice&) = delete;

    const CDeviceCaps& Caps() const override { return m_caps; }
    void StartPage() override;
    void EndPage() override {}
    // Ends the job; false when the device could not be written. A job
    // without pages still ends as one blank page.
    bool Finish();
    bool Failed() const { return m_failed; }
    int PageCount() const { return m_pages; }

    void SelectFont(const CFontSpec& font) override { m_canvas.SelectFont(font); }
    std::vector<int> CharWidths() override { return m_canvas.CharWidths(); }
    int TextWidth(const std::string& text) override { return m_canvas.TextWidth(text); }
    void SetTextColor(ESysColor color) override { m_canvas.SetTextColor(color); }
    void SetTextColorRef(CColorRef color) override { m_canvas.SetTextColorRef(color); }
    void SetBackColor(ESysColor color) override { m_canvas.SetBackColor(color); }
    void SetTextOpaque(bool opaque) override { m_canvas.SetTextOpaque(opaque); }
    void TextOut(int x, int y, const std::string& text) override { m_canvas.TextOut(x, y, text); }
    void DrawText(const CRect& rect, const std::string& text, unsigned align) override {
        m_canvas.DrawText(rect, text, align);
    }
    void Line(int x1, int y1, int x2, int y2, ESysColor color, int thickness) override {
        m_canvas.Line(x1, y1, x2, y2, color, thickness);
    }
    void Rectangle(const CRect& rect, ESysColor pen, int thickness) override {
        m_canvas.Rectangle(rect, pen, thickness);
    }
    void RoundRect(const CRect& rect, int cornerW, int cornerH, ESysColor pen) override {
        m_canvas.RoundRect(rect, cornerW, cornerH, pen);
    }
    void Ellipse(const CRect& rect, ESysColor pen, bool invert) override { m_canvas.Ellipse(rect, pen, invert); }
    void FillRect(const CRect& rect, ESysColor color) override { m_canvas.FillRect(rect, color); }
    void InvertRect(const CRect& rect) override { m_canvas.InvertRect(rect); }
    void SetPixel(int x, int y, CColorRef color) override { m_canvas.SetPixel(x, y, color); }
    void StretchBitmap(const CRect& dest, const CBitmapData& bitmap) override { m_canvas.StretchBitmap(dest, bitmap); }

private:
    // Must outlive this object: the destructor may still begin a blank page on it and end the
    // painter.
    QPagedPaintDevice& m_device;
    CDeviceCaps m_caps;
    // Declared before m_canvas, which keeps a reference to it, so it is built first and destroyed
    // last.
    QPainter m_painter;
    CQtCanvas m_canvas;
    // Pages begun without failure: if the third newPage fails, it stays 2. While it is 0,
    // StartPage begins the painter instead of turning a page.
    int m_pages = 0;
    bool m_failed = false;
    bool m_finished = false;
};

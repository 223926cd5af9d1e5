#pragma once
// The painter of the form: the window's gray, the white paper with its
// captions and rules, the panel, the region circle and the fields, at the
// scaling and in the fonts the form was laid out for. It reads the fields
// and draws; what they hold is the view's.
#include <functional>

#include "form/form_field.h"
#include "form/form_layout.h"
#include "platform/canvas.h"

class CFormPainter {
public:
    explicit CFormPainter(const CFieldArray& fields);

    // A new scaling and its fonts.
    void SetLayout(const CFormScaling& scaling, const CRoleFonts& fonts);
    void SetWindowSize(int width, int height);
    const CFormScaling& Scaling() const { return m_scaling; }
    const CRoleFonts& Fonts() const { return m_fonts; }

    // The window, the paper, the captions and the panel's captions.
    void PaintPaper(CCanvas& canvas);
    // Every field in the colors of a whole repaint and the region circle;
    // the field font's widths go into widths first. panelTexts runs once
    // the form's own boxes are drawn, before the panel's values are.
    void PaintFields(CCanvas& canvas, EFormField region, CCharWidths& widths, const std::function<void()>& panelTexts);
    // The circle moved to the region's field, the one drawn before wiped.
    void DrawRegionCircle(CCanvas& canvas, EFormField region);
    // One field redrawn on its own.
    void DrawField(CCanvas& canvas, EFormField field) const;

private:
    const CRoskField& Field(EFormField field) const { return m_fields[static_cast<std::size_t>(FieldNumber(field))]; }
    int X(int x) const { return m_scaling.X(x); }
    int Y(int y) const { return m_scaling.Y(y); }
    void DrawCaptions(CCanvas& canvas);
    void DrawPanel(CCanvas& canvas);
    void PlainCaption(CCanvas& canvas, int x, int y, const std::string& text);
    void CentredCaption(CCanvas& canvas, int x, int y, const std::string& text);
    void FieldColors(EFormField field, ESysColor& pen, ESysColor& brush) const;

    const CFieldArray& m_fields;
    CFormScaling m_scaling;
    CRoleFonts m_fonts;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    EFormField m_regionDrawn = EFormField::None;
};

// How one field draws itself: a white or gray box with its text, the
// selection in highlight colors, or a push button.
#include <algorithm>

#include "form/rosk_field.h"

namespace {
unsigned AlignOf(EFieldAlign align) {
    switch (align) {
        case EFieldAlign::Left: return kAlignLeft;
        case EFieldAlign::Centre: return kAlignCenter;
        case EFieldAlign::Right: return kAlignRight;
    }
    return kAlignLeft;
}

// Fills a single pixel; right and bottom lie just outside the area, which is why DrawButton passes
// right - 1 and bottom - 1 for the far corners.
void Dot(CCanvas& canvas, int x, int y, ESysColor color) { canvas.FillRect({x, y, x + 1, y + 1}, color); }
}  // namespace

void CRoskField::Draw(CCanvas& canvas, ESysColor pen, ESysColor brush) const {
    canvas.SelectFont(m_shape.font);
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetTextOpaque(false);
    // A hidden field paints nothing, not even its background, so what was on the canvas stays.
    if (Is(kFieldHidden)) return;
    if (Is(kFieldButton)) {
        DrawButton(canvas);
        return;
    }
    const CRect& r = m_shape.textRect;
    canvas.FillRect(r, brush);
    canvas.Rectangle(r, pen, 1);
    // Scrolled text reads from the box's left edge whatever its alignment.
    const unsigned align = (m_firstVisible > 0 ? kAlignLeft : AlignOf(m_shape.align)) | kAlignTop | kAlignSingleLine;
    // The text may have become shorter than the scroll position; without this limit substr would
    // throw.
    const int first = std::min(m_firstVisible, static_cast<int>(m_text.size()));
    canvas.DrawText(r, m_text.substr(static_cast<size_t>(first)), align);
    if (!HasSelection()) return;
    // Anchor and caret can come in either order. The part scrolled off to the left is cut: with
    // anchor 6, caret 2 and first 3, characters 3 to 5 are highlighted. A selection wholly
    // scrolled off ends at the test below.
    const int low = std::max(std::min(m_anchor, m_caret), first);
    const int high = std::max(m_anchor, m_caret);
    if (high <= low) return;
    CRect selection = r;
    selection.left = r.left + CentringOffset() + WidthOf(first, low);
    // The right edge is worked out from the left edge before that is limited to the box. The other
    // way round, a selection starting beyond the box would be measured from the wrong place.
    selection.right = std::min(selection.left + WidthOf(low, high), r.right);
    selection.left = std::min(selection.left, r.right);
    if (selection.right <= selection.left) return;
    // Covers the plain text already drawn there, then draws the selected part again in the
    // highlight color.
    canvas.FillRect(selection, ESysColor::Highlight);
    canvas.SetTextColor(ESysColor::HighlightText);
    canvas.DrawText(selection, m_text.substr(static_cast<size_t>(low), static_cast<size_t>(high - low)),
                    kAlignLeft | kAlignTop | kAlignSingleLine);
    canvas.SetTextColor(ESysColor::WindowText);
}

void CRoskField::DrawButton(CCanvas& canvas) const {
    const CRect& f = m_shape.frame;
    canvas.FillRect(f, ESysColor::ButtonFace);
    // A press swaps the two colors: the outline melts into the button face and the corner dots
    // turn dark, joining the larger frame drawn below.
    const ESysColor outline = m_pressed ? ESysColor::ButtonFace : ESysColor::WindowText;
    const ESysColor corner = m_pressed ? ESysColor::WindowText : ESysColor::ButtonFace;
    canvas.RoundRect(f, 2, 2, outline);
    Dot(canvas, f.left, f.top, corner);
    Dot(canvas, f.right - 1, f.top, corner);
    Dot(canvas, f.left, f.bottom - 1, corner);
    Dot(canvas, f.right - 1, f.bottom - 1, corner);
    // The bevel lies just inside the outline. For a frame from 10 to 50 the outline is at 10 and
    // 49, the bevel at 11 and 48.
    const int l = f.left + 1, t = f.top + 1, r = f.right - 2, b = f.bottom - 2;
    if (m_pressed) {
        canvas.Rectangle({f.left - 1, f.top - 1, f.right + 1, f.bottom + 1}, ESysColor::WindowText, 1);
        // Shadow at the top and left with highlight at the bottom and right makes the button look
        // sunken; the released state uses them the other way round.
        canvas.Line(l, t, r, t, ESysColor::ButtonShadow, 1);
        canvas.Line(l, t, l, b, ESysColor::ButtonShadow, 1);
        canvas.Line(l, b, r + 1, b, ESysColor::ButtonHighlight, 1);
        canvas.Line(r, t, r, b + 1, ESysColor::ButtonHighlight, 1);
    } else {
        // Takes away the frame a press drew outside the button; the panel is
        // button face there.
        canvas.Rectangle({f.left - 1, f.top - 1, f.right + 1, f.bottom + 1}, ESysColor::ButtonFace, 1);
        canvas.Line(l, t, r, t, ESysColor::ButtonHighlight, 1);
        canvas.Line(l, t, l, b, ESysColor::ButtonHighlight, 1);
        canvas.Line(l, b, r + 1, b, ESysColor::ButtonShadow, 1);
        canvas.Line(r, t, r, b + 1, ESysColor::ButtonShadow, 1);
    }
    CRect text = m_shape.textRect;
    // The whole rectangle moves, so the caption keeps its centring while it shifts with the press.
    if (m_pressed) text = {text.left + 2, text.top + 1, text.right + 2, text.bottom + 1};
    canvas.DrawText(text, m_text, kAlignCenter | kAlignTop | kAlignSingleLine);
}

/*
 * Paints a push button in layers, each over the one before: face, outline, bevel, focus dots,
 * caption and the line under the shortcut letter. PlainCaption splits the caption into the text to
 * draw and the place of that letter, and ButtonTextRect gives the area that both the text and the
 * underline are centred in, so the two must keep using the same rectangle.
 */
#include "dialogs/push_button.h"

namespace {
// A negative amount shrinks the rectangle.
CRect Inflated(const CRect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

void Pixel(CCanvas& canvas, int x, int y, ESysColor color) { canvas.FillRect({x, y, x + 1, y + 1}, color); }

// Lines along the top and left edges `inset` pixels inside r.
void TopLeft(CCanvas& canvas, const CRect& r, int inset, ESysColor color) {
    canvas.Line(r.left + inset, r.top + inset, r.right - inset, r.top + inset, color);
    canvas.Line(r.left + inset, r.top + inset, r.left + inset, r.bottom - inset, color);
}

// Lines along the bottom and right edges, the last pixel row and column of
// r counting as inset 1.
void BottomRight(CCanvas& canvas, const CRect& r, int inset, ESysColor color) {
    canvas.Line(r.left + inset, r.bottom - inset, r.right - inset + 1, r.bottom - inset, color);
    canvas.Line(r.right - inset, r.top + inset, r.right - inset, r.bottom - inset + 1, color);
}
}  // namespace

CButtonCaption PlainCaption(const std::string& caption) {
    CButtonCaption plain;
    for (std::size_t at = 0; at < caption.size(); ++at) {
        // A lone "&" at the very end marks nothing and is kept as text. "&Exhib." gives "Exhib."
        // with mark 0; "A&&B" gives "A&B" with no mark.
        if (caption[at] == '&' && at + 1 < caption.size()) {
            ++at;
            // Only the first mark counts. Its index is the length of the text so far, taken before
            // the letter is added.
            if (caption[at] != '&' && plain.marked < 0) plain.marked = static_cast<int>(plain.text.size());
        }
        plain.text += caption[at];
    }
    return plain;
}

CRect ButtonTextRect(const CRect& item, bool pressed) {
    CRect text = Inflated(item, -7);
    if (pressed) {
        text.top += 1;
        text.bottom += 1;
        // Only the left edge moves, so the centre of the text shifts by 1, not 2.
        text.left += 2;
    }
    return text;
}

void DrawPushButton(CCanvas& canvas, const CRect& item, const std::string& caption, int textHeight,
                    const CFontSpec* font, CPushButtonState state) {
    if (!font) return;
    // Leaves room for the frame drawn one pixel outside r further down.
    const CRect r = Inflated(item, -2);
    // Up: a black outline with softened corners; pressed: a black square.
    const ESysColor outline = state.pressed ? ESysColor::ButtonFace : ESysColor::WindowText;
    const ESysColor line = state.pressed ? ESysColor::WindowText : ESysColor::ButtonFace;
    canvas.FillRect(r, ESysColor::ButtonFace);
    canvas.RoundRect(r, 2, 2, outline);
    Pixel(canvas, r.left, r.top, line);
    Pixel(canvas, r.right - 1, r.top, line);
    Pixel(canvas, r.left, r.bottom - 1, line);
    Pixel(canvas, r.right - 1, r.bottom - 1, line);
    // On a raised button this frame has the face colour and so paints over the black one of the
    // pressed state.
    canvas.Rectangle(Inflated(r, 1), line, 1);

    if (state.pressed) {
        TopLeft(canvas, r, 1, ESysColor::ButtonShadow);
        BottomRight(canvas, r, 2, ESysColor::ButtonHighlight);
    } else {
        TopLeft(canvas, r, 1, ESysColor::ButtonHighlight);
        TopLeft(canvas, r, 2, ESysColor::ButtonHighlight);
        BottomRight(canvas, r, 2, ESysColor::ButtonShadow);
        BottomRight(canvas, r, 3, ESysColor::ButtonShadow);
    }

    const CRect text = ButtonTextRect(item, state.pressed);
    // The dots use the unpressed rectangle, so they stay put while the caption moves.
    if (state.focused) canvas.DottedRect(ButtonTextRect(item, false), ESysColor::ButtonShadow);

    // Cut before the marks are removed, so each "&" counts towards the limit.
    const CButtonCaption plain = PlainCaption(caption.substr(0, kMaxButtonCaption));
    canvas.SelectFont(*font);
    canvas.SetTextColor(ESysColor::WindowText);
    canvas.SetTextOpaque(false);
    // Two pixels below the exact centre: an item from 0 to 30 has text area 7 to 23, and a text
    // height of 13 gives 7 + 1 + 2 = 10.
    const int top = text.top + (text.Height() - textHeight) / 2 + 2;
    const CRect line1{text.left, top, text.right, top + textHeight};
    canvas.DrawText(line1, plain.text, kAlignCenter | kAlignSingleLine | kNoClip);
    if (plain.marked >= 0) {
        // The shortcut letter is underlined, as the keyboard user expects.
        const int width = canvas.TextWidth(plain.text);
        // Repeats the centring of DrawText to find where the text starts, then adds the width of
        // the letters before the marked one.
        const int left = text.left + (text.Width() - width) / 2 +
                         canvas.TextWidth(plain.text.substr(0, static_cast<std::size_t>(plain.marked)));
        const int letter = canvas.TextWidth(plain.text.substr(static_cast<std::size_t>(plain.marked), 1));
        const int under = top + textHeight * 4 / 5 + 1;
        canvas.Line(left, under, left + letter, under, ESysColor::WindowText);
    }
}

#pragma once
// The dialogs' own push button: a raised button with softened corners and a
// centred caption, drawn in the scale's field font so that the people list
// and the exhibitor dialog match the form. Drawing goes through CCanvas; the
// Qt button in ui/ only tells the state and hands over its painter.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/canvas.h"

struct CPushButtonState {
    bool pressed = false;
    bool focused = false;
};

inline constexpr std::size_t kMaxButtonCaption = 126;

// The caption as drawn: without its "&" marks ("&&" is one "&"), and the
// index of the letter a mark stood before (-1 without one).
struct CButtonCaption {
    std::string text;
    int marked = -1;
};
CButtonCaption PlainCaption(const std::string& caption);

// The button of a dialog's layout whose caption reads text without its "&"
// marks (how a script names it); nullptr when there is none.
template <class TButton>
const TButton* ButtonCaptioned(const std::vector<TButton>& buttons, const std::string& text) {
    for (const TButton& button : buttons)
        if (PlainCaption(button.caption).text == text) return &button;
    return nullptr;
}

// The rectangle the caption is centred in: the item rectangle 7 pixels
// smaller on every side, moved 1 down and with its left edge 2 to the right
// while pressed.
CRect ButtonTextRect(const CRect& item, bool pressed);

// Draws the button into item. textHeight centres the caption vertically;
// without a font nothing is drawn.
void DrawPushButton(CCanvas& canvas, const CRect& item, const std::string& caption, int textHeight,
                    const CFontSpec* font, CPushButtonState state);

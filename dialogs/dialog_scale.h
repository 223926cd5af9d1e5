#pragma once
// What the dialogs take from the display scale: its number, the height of a
// form line and the field font, which the dialogs' lists and buttons use so
// that they match the form.
#include "platform/canvas.h"

struct CDialogScale {
    int scale = 1;
    int lineHeight = 13;
    CFontSpec font;
    // The list windows' list width and push-button width at this scale.
    int listWidth = 280;
    int buttonWidth = 56;
};

// The scale's values (a scale out of range counts as 1).
CDialogScale DialogScaleFor(int scale);

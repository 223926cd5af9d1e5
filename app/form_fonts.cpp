#include "app/form_fonts.h"

#include "platform/font_faces.h"

namespace {
struct CFormFontRow {
    int height;  // cell height, the form's line height for the field fonts
    int width;   // average character width, as bitmap fonts give it: for variable pitch the width of "X"
    bool fixedPitch;
};

constexpr CFormFontRow kFormFonts[kFormFontCount] = {
    {6, 4, true},   {8, 6, true},   {10, 7, true},   {12, 8, true},
    {13, 6, false}, {16, 8, false}, {19, 10, false}, {26, 12, false},
};
}  // namespace

CFontSpec FormFont(int number) {
    if (number < 1 || number > kFormFontCount) number = 1;
    const CFormFontRow& row = kFormFonts[number - 1];
    CFontSpec font;
    font.face = row.fixedPitch ? kFaceFormFixed : kFaceFormVariable;
    font.height = row.height;
    font.width = row.width;
    font.weight = 400;
    font.fixedPitch = row.fixedPitch;
    font.cellHeight = true;
    return font;
}

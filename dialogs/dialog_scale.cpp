/*
 * Combines the form's row for a display scale with a local table of list and button widths.
 */
#include "dialogs/dialog_scale.h"

#include "app/form_fonts.h"
#include "app/scales.h"

CDialogScale DialogScaleFor(int scale) {
    const CScaleRow& row = ScaleRow(scale);
    CDialogScale values;
    values.scale = NormalScale(scale);
    values.lineHeight = row.lineHeight;
    values.font = FormFont(row.fonts[static_cast<int>(EFontRole::Field)]);
    struct CWidths {
        int list, button;
    };
    // Indexed by the normalized scale less 1, so NormalScale must give 1 to 4; scale 3 reads 400
    // and 80.
    constexpr CWidths kWidths[] = {{280, 56}, {312, 66}, {400, 80}, {500, 98}};
    values.listWidth = kWidths[values.scale - 1].list;
    values.buttonWidth = kWidths[values.scale - 1].button;
    return values;
}

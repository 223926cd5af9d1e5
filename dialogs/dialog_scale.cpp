#include "dialogs/dialog_scale.h"

#include "app/form_fonts.h"
#include "app/scales.h"

CDialogScale DialogScaleFor(int scale) {
    const CScaleRow& row = ScaleRow(scale);
    CDialogScale values;
    values.scale = NormalScale(scale);
    values.lineHeight = row.lineHeight;
    values.font = FormFont(row.fonts[static_cast<int>(EFontRole::Field)]);
    return values;
}

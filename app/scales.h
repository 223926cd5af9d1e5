#pragma once
// The four display scales, VGA to SXGA. Each picks the form's caption,
// mark, panel and field fonts among the eight form fonts, the height of a
// form line (the field font's height) and the unit the form's layout is
// measured in.
inline constexpr int kScaleCount = 4;

enum class EFontRole { Caption, Mark, Panel, Field };
inline constexpr int kFontRoleCount = 4;

struct CScaleRow {
    int fonts[kFontRoleCount];  // form font numbers, by EFontRole
    int lineHeight;
    int scaleUnit;
};

// 2, 3 and 4 are themselves; every other value is scale 1.
int NormalScale(int value);
// The row of scale (normalised first).
const CScaleRow& ScaleRow(int scale);

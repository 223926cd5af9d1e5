#pragma once
// The eight fonts of the entry form, numbered 1 to 8, from 6 to 26 device
// units tall: the small four of fixed pitch, the large four of variable
// pitch. The scales pick their caption, mark, panel and field fonts among
// them.
#include "platform/canvas.h"

inline constexpr int kFormFontCount = 8;

// Font `number` (1 to 8); any other number gives font 1.
CFontSpec FormFont(int number);

#pragma once
// Report layouts are given in 1/1200 inch and turned into device units with
// one integer multiply-then-divide, so that every printer gets the same
// rounding.
#include <cstdint>

inline constexpr int kUnitsPerInch = 1200;

// a * b / c rounded to the nearest integer (halves away from zero), with a
// 64-bit product. Gives -1 for c == 0 or a result beyond 32 bits.
int MulDiv(int a, int b, int c);

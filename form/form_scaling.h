#pragma once
// The form's own coordinates and how they map to the screen: the form is
// 800 units square with its panel out to 1300, drawn at one of four
// scalings from VGA to SXGA.
struct CFormScaling {
    int scale = 1;  // 1 VGA, 2 SVGA, 3 XGA, 4 SXGA
    int numerator = 1;
    int denominator = 2;
    int offsetX = 4;
    int offsetY = 8;
    int square = 400;     // side of the form square, device units
    int lineHeight = 13;  // device units, added to a device y
    int panelX = 948;     // form units, as are the widths below
    int panelWidth = 272;
    int countWidth = 66;
    int moneyWidth = 140;
    int paidWidth = 106;

    int ButtonCentreX() const { return (panelX - 800) / 2 + 800; }
    int X(int x) const;
    int Y(int y) const;
};

// The row of a scaling setting; any value but 2 to 4 is VGA.
CFormScaling FormScaling(int scale);
// value * numerator / denominator, rounded to the nearest, halves away from zero.
int MulDivRound(int value, int numerator, int denominator);

/*
 * Gives the form's numbered fields their rectangles, length limits, fonts, flags and neighbours at
 * one scaling. LayOutFields calls a placing method of CLayout for each field with coordinates in
 * form units. That method has Shape fill in the common values, scales the rectangles itself and
 * passes the result to Put, which stores it in the field array. The field numbers are fixed: the
 * marking and painting code picks fields by number and range, so moving a field is free but
 * renumbering it is not.
 */
#include "form/form_layout.h"

namespace {
constexpr unsigned D = kFieldDisplayOnly;
constexpr unsigned A = kFieldAutoAdvance;
constexpr unsigned B = kFieldBackToPrevious;
constexpr unsigned U = kFieldUpperCase;
constexpr unsigned N = kFieldDigitsOnly;
constexpr unsigned M = kFieldMoney;
constexpr unsigned G = kFieldGray;

// Keeps references to the field array, scaling and fonts, so it must not outlive them;
// LayOutFields uses it only as a local.
class CLayout {
public:
    CLayout(CFieldArray& fields, const CFormScaling& s, const CRoleFonts& fonts)
        : m_fields(fields), m_s(s), m_fonts(fonts), m_h(s.lineHeight) {}

    void Text(int n, int x, int y, int width, int max, unsigned flags, int previous, int next) {
        CFieldShape shape = Shape(max, EFieldAlign::Left, flags, m_fonts.field, previous, next);
        // The right edge is scaled from x + width instead of adding a scaled width, so fields that
        // share an edge in form units also share it on screen. The height is the line height,
        // added after scaling.
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    void Centred(int n, int cx, int y, int width, int max, unsigned flags) {
        CFieldShape shape = Shape(max, EFieldAlign::Centre, flags, m_fonts.field, 0, 0);
        // x is the middle here: field 6 with cx 584 and width 88 runs from 540 to 628. The
        // neighbours are 0, so these fields stand outside the chain of next fields.
        shape.frame = {m_s.X(cx - width / 2), m_s.Y(y), m_s.X(cx + width / 2), m_s.Y(y) + m_h};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    void Button(int n, int cx, int y, int width) {
        CFieldShape shape = Shape(26, EFieldAlign::Centre, D | kFieldButton, m_fonts.field, 0, 0);
        // The frame reaches a quarter line above the text and a little below it. With a line
        // height of 19 that is 4 above and 26 / 13 = 2 below. The text area is 6 units narrower on
        // either side.
        shape.frame = {m_s.X(cx - width / 2), m_s.Y(y) - m_h / 4, m_s.X(cx + width / 2),
                       m_s.Y(y) + m_h + (m_h + 7) / 13};
        shape.textRect = {m_s.X(cx - (width - 12) / 2), m_s.Y(y), m_s.X(cx + (width - 12) / 2), m_s.Y(y) + m_h};
        Put(n, shape);
    }

    void Value(int n, int x, int y, int width, int valueWidth) {
        CFieldShape shape = Shape(4, EFieldAlign::Right, D | G, m_fonts.field, 0, 0);
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        // The frame covers the whole row, label included, while the text keeps to the last
        // valueWidth units: width 200 and valueWidth 30 put it from x + 170 to x + 200.
        shape.textRect = {m_s.X(x + width - valueWidth), m_s.Y(y), m_s.X(x + width), m_s.Y(y) + m_h};
        Put(n, shape);
    }

    void Circle(int n, int x, int y, int width, int height) {
        CFieldShape shape = Shape(1, EFieldAlign::Centre, D, m_fonts.caption, 0, 0);
        shape.frame = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y + height)};
        shape.textRect = shape.frame;
        Put(n, shape);
    }

    // A box and the larger frame around it that takes the mouse; a frame
    // height of 0 is the box's height. Without a font: the field font for
    // an editable box, the panel font for a gray display-only one, the
    // mark font for the others.
    void Box(int n, int x, int y, int width, int height, int frameX, int frameWidth, int frameHeight, int max,
             EFieldAlign align, unsigned flags, const CFontSpec* font, int previous, int next) {
        if (!font) font = !(flags & D) ? &m_fonts.field : (flags & G) ? &m_fonts.panel : &m_fonts.mark;
        CFieldShape shape = Shape(max, align, flags, *font, previous, next);
        if (frameHeight == 0) frameHeight = height;
        // The 1 is subtracted after scaling, so the frame starts one device unit above the box at
        // every scale.
        shape.frame = {m_s.X(frameX), m_s.Y(y) - 1, m_s.X(frameX + frameWidth), m_s.Y(y + frameHeight)};
        shape.textRect = {m_s.X(x), m_s.Y(y), m_s.X(x + width), m_s.Y(y + height)};
        Put(n, shape);
    }

    // A mark box: centred, display-only, its frame starting at its box.
    void Mark(int n, int x, int y, int size, int frameWidth, int frameHeight, unsigned flags) {
        Box(n, x, y, size, size, x, frameWidth, frameHeight, 1, EFieldAlign::Centre, D | flags, nullptr, 0, 0);
    }

private:
    // Leaves frame and textRect unset; each caller must fill both before Put.
    CFieldShape Shape(int max, EFieldAlign align, unsigned flags, const CFontSpec& font, int previous, int next) {
        CFieldShape shape;
        shape.maxLength = max;
        shape.align = align;
        shape.flags = flags;
        shape.font = font;
        shape.previous = previous;
        shape.next = next;
        return shape;
    }

    // A field hidden by the show's fees stays hidden across a new layout.
    void Put(int n, CFieldShape shape) {
        // The old flags have to be read before Define gives the field its new shape. Only the
        // hidden flag is carried over; the rest come from the layout.
        shape.flags |= m_fields[n].Flags() & kFieldHidden;
        m_fields[n].Define(shape);
    }

    CFieldArray& m_fields;
    const CFormScaling& m_s;
    const CRoleFonts& m_fonts;
    // Line height already in device units: add it to scaled values, not to form units.
    int m_h;
};
}  // namespace

void LayOutFields(CFieldArray& f, const CFormScaling& s, const CRoleFonts& fonts) {
    CLayout l(f, s, fonts);
    // The last two numbers are the previous and next field, 0 for none. Following next gives 2, 1,
    // 3, 4, 5, 11, 12, 13, 16, 17, 15, 18 to 21, 14, 29, 62, 22 to 28 and back to 2. The way back
    // is not its mirror: 62 leads back to 103, then 102, then 29.
    l.Text(1, 8, 8, 752, 35, U, 2, 3);
    l.Text(2, 8, 58, 228, 15, U, 0, 1);
    l.Text(3, 288, 58, 36, 2, A | N, 1, 4);
    l.Text(4, 376, 58, 36, 2, A | B | N, 3, 5);
    l.Text(5, 454, 58, 68, 4, B | N, 4, 11);
    l.Centred(6, 584, 58, 88, 8, D);
    l.Centred(7, 716, 58, 160, 15, 0);
    l.Text(8, 8, 108, 96, 15, U, 5, 11);
    l.Centred(9, 320, 108, 240, 6, D);
    l.Centred(10, 620, 108, 352, 6, D);
    l.Text(11, 8, 158, 752, 50, 0, 8, 12);
    l.Text(12, 8, 208, 752, 50, 0, 11, 13);
    l.Text(13, 8, 258, 442, 40, 0, 12, 16);
    l.Text(14, 454, 258, 340, 50, 0, 21, 29);
    l.Text(15, 8, 308, 516, 40, 0, 16, 18);
    l.Text(16, 568, 308, 48, 3, A | N, 13, 17);
    l.Text(17, 640, 308, 158, 11, B | U, 16, 15);
    l.Text(18, 8, 358, 328, 50, 0, 17, 19);
    l.Text(19, 344, 358, 252, 40, 0, 18, 20);
    l.Text(20, 600, 358, 36, 3, U, 19, 21);
    l.Text(21, 650, 358, 136, 20, 0, 20, 14);
    l.Text(22, 16, 408, 508, 40, 0, 21, 23);
    l.Text(23, 568, 408, 48, 3, A | N, 22, 24);
    l.Text(24, 640, 408, 148, 15, B | U, 23, 25);
    l.Text(25, 16, 458, 320, 50, 0, 24, 26);
    l.Text(26, 344, 458, 252, 40, 0, 25, 27);
    l.Text(27, 600, 458, 36, 2, U, 26, 28);
    l.Text(28, 650, 458, 136, 10, U, 27, 2);
    l.Text(29, 428, 744, 360, 40, 0, 21, 62);

    for (int n = 30; n <= 33; ++n)
        l.Box(n, 728, 644 + 24 * (n - 30), 64, 10, 570, 210, 10, 0, EFieldAlign::Centre, D, nullptr, 0, 0);
    const bool vga = s.scale == 1;
    l.Box(34, vga ? 230 : 220, 780, 300, 10, 20, 770, 10, 0, EFieldAlign::Centre, D, vga ? &fonts.caption : nullptr, 0,
          0);

    // Fields 35 to 42 stand for regions 1 to 8, 72 units apart. SelectRegion gets the region back
    // as field - 34, and 43 below continues this as 9.
    for (int region = 1; region <= 8; ++region) l.Circle(34 + region, 140 + 72 * (region - 1), 536, 66, 66);
    l.Circle(43, 716, 518, 66, 66);

    l.Mark(44, 378, 510, 14, 140, 18, 0);
    l.Mark(45, 552, 510, 14, 90, 18, 0);
    l.Mark(46, 652, 510, 14, 90, 18, 0);

    struct CClassBox {
        int field, x, y;
    };
    // Listed by column on the form, not by number. SetMark turns the number into a class with
    // field - 46, so a box may move but must keep its number.
    constexpr CClassBox kClassBoxes[] = {
        {47, 10, 645},  {49, 10, 669},  {50, 10, 693},  {48, 10, 717},  {51, 10, 741},  {61, 218, 645}, {52, 218, 669},
        {53, 218, 693}, {54, 218, 717}, {59, 218, 741}, {55, 406, 645}, {56, 406, 669}, {57, 406, 693}, {58, 406, 717},
    };
    for (const CClassBox& box : kClassBoxes) l.Mark(box.field, box.x, box.y, 14, 140, 18, 0);

    l.Box(62, 876, 772, 324, 26, 810, 400, 26, 45, EFieldAlign::Left, G, nullptr, 103, 22);

    const int buttonYs[] = {10, 60, 110, 160, 230, 280};
    for (int i = 0; i < 6; ++i) l.Button(63 + i, s.ButtonCentreX(), buttonYs[i], 120);

    for (const CValueFieldRow& row : kValueFields) {
        // Fields 87 and 88 show amounts and need the wider money column; the rows before them show
        // counts.
        const int valueWidth = row.field >= 87 ? s.moneyWidth : s.countWidth;
        l.Value(row.field, s.panelX, row.y, s.panelWidth, valueWidth);
    }

    // Indexed by field - 89. The last two are out of order because field 101 stands above field
    // 100. The values must match the y positions in kTypeCaptions, or captions and boxes drift
    // apart.
    constexpr int kFeeBoxYs[] = {352, 376, 400, 424, 448, 494, 520, 546, 572, 598, 624, 676, 650};
    for (int i = 0; i < 13; ++i) l.Mark(89 + i, 810, kFeeBoxYs[i], 18, 130, 22, G);

    l.Box(102, 876, 708, s.paidWidth, 26, 810, 200, 26, 7, EFieldAlign::Left, M | G, nullptr, 29, 103);
    l.Box(103, 876, 740, s.paidWidth, 26, 810, 200, 26, 7, EFieldAlign::Left, M | G, nullptr, 102, 62);
    // With a width of 0 the text lies in the 30 units left of x, directly after the text area of
    // field 105.
    l.Value(104, 1100 + s.paidWidth, 708, 0, 30);
    // The font is passed explicitly because a gray display-only box would otherwise get the panel
    // font.
    l.Box(105, 1070, 708, s.paidWidth, 26, 1100, 200, 26, 6, EFieldAlign::Left, D | M | G, &fonts.field, 0, 0);
    l.Box(106, 1070, 740, s.paidWidth, 26, 1100, 200, 26, 6, EFieldAlign::Left, D | M | G, &fonts.field, 0, 0);
}

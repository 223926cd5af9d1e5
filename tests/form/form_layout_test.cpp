#include <gtest/gtest.h>

#include "form/form_layout.h"
#include "form/form_scaling.h"
#include "support/form_keys.h"

namespace {

TEST(FormScaling, RoundsHalvesAwayFromZero) {
    struct CCase {
        int scale, x, device;
    };
    const CCase cases[] = {
        {1, 453, 231},                                  // 226.5 rounds up
        {1, 452, 230},  {1, -3, 4 - 2}, {2, 4, 5 + 3},  // 2.5 rounds up
        {2, 12, 5 + 8},                                 // 7.5
        {3, 2, 6 + 2},                                  // 1.5
        {4, 760, 768},  {7, 8, 8},                      // an unknown scaling lays out as VGA
    };
    for (const CCase& c : cases) EXPECT_EQ(FormScaling(c.scale).X(c.x), c.device) << c.scale << " " << c.x;
    EXPECT_EQ(FormScaling(3).Y(10), 12 + 8);  // 7.5
}

TEST(FormLayout, NameFieldCoversItsBoxAtEveryScale) {
    struct CCase {
        int scale;
        CRect frame;
    };
    const CCase cases[] = {
        {4, {16, 24, 768, 50}},
        {1, {8, 12, 384, 25}},
        {2, {5 + 5, 10 + 5, 5 + 475, 10 + 5 + 16}},
        {3, {6 + 6, 12 + 6, 6 + 570, 12 + 6 + 19}},
    };
    for (const CCase& c : cases) {
        CFormKeys form(c.scale);
        EXPECT_EQ(form.View().Field(1).Frame(), c.frame) << c.scale;
        EXPECT_EQ(form.View().Field(1).TextRect(), c.frame) << c.scale;
    }
}

// The kinds whose rectangles differ from a plain text box, at SXGA where
// form units are device units plus the offset (8, 16).
TEST(FormLayout, ButtonValueAndBoxFieldsAtSxga) {
    CFormKeys form(4);
    CRoskView& view = form.View();
    // CLEAR: centre (964 - 800) / 2 + 800 = 882, width 120, y 10, h 26.
    EXPECT_EQ(view.Field(63).Frame(), (CRect{8 + 822, 16 + 10 - 6, 8 + 942, 16 + 10 + 26 + 2}));
    EXPECT_EQ(view.Field(63).TextRect(), (CRect{8 + 828, 26, 8 + 936, 26 + 26}));
    // LH Kittens: panel x 964, width 256, count width 56.
    EXPECT_EQ(view.Field(69).Frame(), (CRect{8 + 964, 16, 8 + 1220, 16 + 26}));
    EXPECT_EQ(view.Field(69).TextRect(), (CRect{8 + 1164, 16, 8 + 1220, 16 + 26}));
    // Total Paid takes the money width.
    EXPECT_EQ(view.Field(87).TextRect().left, 8 + 1220 - 120);
    // Double cage: box 728, 644, 64 x 10 in a frame from 570, 210 wide.
    EXPECT_EQ(view.Field(30).Frame(), (CRect{8 + 570, 16 + 644 - 1, 8 + 780, 16 + 654}));
    EXPECT_EQ(view.Field(30).TextRect(), (CRect{8 + 728, 16 + 644, 8 + 792, 16 + 654}));
    // Household pet repeats the kitten box's sizes at its own place.
    EXPECT_EQ(view.Field(48).Frame(), (CRect{8 + 10, 16 + 717 - 1, 8 + 150, 16 + 735}));
    // The confirm count is a value field of no width right of 1100 + paid width.
    EXPECT_EQ(view.Field(104).TextRect(), (CRect{8 + 1166, 16 + 708, 8 + 1196, 16 + 708 + 26}));
    EXPECT_EQ(view.Field(102).Align(), EFieldAlign::Left);
    EXPECT_EQ(view.Field(89).Align(), EFieldAlign::Centre);
}

TEST(FormLayout, SignatureBoxMovesAndTakesTheCaptionFontAtVga) {
    CFormKeys vga(1);
    EXPECT_EQ(vga.View().Field(34).TextRect().left, 4 + 115);
    EXPECT_EQ(vga.View().Field(34).Font(), vga.View().Fonts().caption);
    CFormKeys xga(3);
    EXPECT_EQ(xga.View().Field(34).TextRect().left, 6 + 165);
    EXPECT_EQ(xga.View().Field(34).Font(), xga.View().Fonts().mark);
}

TEST(FormField, LimitsItsLengthTo127) {
    CRoskField field;
    CFieldShape shape;
    shape.maxLength = 200;
    field.Define(shape);
    EXPECT_EQ(field.MaxLength(), 127);
    field.SetText(std::string(300, 'a'));
    EXPECT_EQ(field.Text().size(), 127u);
    field.SetText("abc");
    EXPECT_EQ(field.PreviousText().size(), 127u);
    field.Enter();
    EXPECT_EQ(field.Anchor(), 0);
    EXPECT_EQ(field.Caret(), 3);
    EXPECT_TRUE(field.HasSelection());
}

TEST(FormField, HitTestTakesTheLeftAndTopEdgesOnly) {
    CRoskField field;
    CFieldShape shape;
    shape.frame = {10, 20, 30, 40};
    field.Define(shape);
    EXPECT_TRUE(field.HitTest(10, 20));
    EXPECT_TRUE(field.HitTest(29, 39));
    EXPECT_FALSE(field.HitTest(30, 25));
    EXPECT_FALSE(field.HitTest(15, 40));
}

}  // namespace

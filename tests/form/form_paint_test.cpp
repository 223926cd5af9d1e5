// The recording of a full repaint, against the places the paper form
// gives its boxes in form units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/document.h"
#include "model/fee_schedule.h"
#include "platform/format.h"
#include "support/form_keys.h"

namespace {

// The expected scaling is written out here independently of the form's own code. The line height
// is a given number because it does not follow Map's rounding: 26 * 3 / 4 = 19.5 is 19 in the
// table, where Map would give 20.
struct CScaleRow {
    int scale, numerator, denominator, offsetX, offsetY, square, line;
};
constexpr CScaleRow kScales[] = {
    {1, 1, 2, 4, 8, 400, 13},
    {2, 5, 8, 5, 10, 500, 16},
    {3, 3, 4, 6, 12, 600, 19},
    {4, 1, 1, 8, 16, 800, 26},
};

// Halves round away from zero, and the offset is added after rounding. At scale 3, y 58 gives
// 43.5, then 44, and with the offset 12 it becomes 56.
int Map(const CScaleRow& s, int offset, int units) {
    return offset + static_cast<int>(std::lround(units * static_cast<double>(s.numerator) / s.denominator));
}

// The text fields of the form with their x, y and width in form units.
struct CTextBox {
    int field, x, y, width;
};
constexpr CTextBox kTextBoxes[] = {
    {1, 8, 8, 752},     {2, 8, 58, 228},     {3, 288, 58, 36},    {4, 376, 58, 36},    {5, 454, 58, 68},
    {8, 8, 108, 96},    {11, 8, 158, 752},   {12, 8, 208, 752},   {13, 8, 258, 442},   {14, 454, 258, 340},
    {15, 8, 308, 516},  {16, 568, 308, 48},  {17, 640, 308, 158}, {18, 8, 358, 328},   {19, 344, 358, 252},
    {20, 600, 358, 36}, {21, 650, 358, 136}, {22, 16, 408, 508},  {23, 568, 408, 48},  {24, 640, 408, 148},
    {25, 16, 458, 320}, {26, 344, 458, 252}, {27, 600, 458, 36},  {28, 650, 458, 136}, {29, 428, 744, 360},
};

// Only a whole, equal line counts. Neither the order of drawing nor repeated lines are noticed, so
// tests that care about those collect the lines themselves.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The recording is cleared after the keys, so every line found comes from the one Repaint and not
// from the typing or the look-up.
TEST(FormPaint, FullRepaintDrawsEveryBoxWhereTheFormHasIt) {
    for (const CScaleRow& s : kScales) {
        CFormKeys form(s.scale);
        form.Keys("0101{Tab}");
        form.Session().Recording().Clear();
        form.View().Repaint();
        const std::vector<std::string>& lines = form.Session().Recording().Device().Lines();
        const std::string at = Format(" at scale %d", s.scale);
        EXPECT_TRUE(Has(
            lines, Format("fill %d %d %d %d window", s.offsetX, s.offsetY, s.offsetX + s.square, s.offsetY + s.square)))
            << at;
        for (const CTextBox& box : kTextBoxes) {
            const int left = Map(s, s.offsetX, box.x), top = Map(s, s.offsetY, box.y);
            // The right edge is mapped from x + width, not added up from two rounded parts. For
            // field 5 at scale 2, 522 units give 326, while 284 + 43 would give 327.
            const int right = Map(s, s.offsetX, box.x + box.width);
            EXPECT_TRUE(Has(lines, Format("fill %d %d %d %d window", left, top, right, top + s.line)))
                << "field " << box.field << at;
        }
        // The text typed is drawn in its box: the registration number at (8, 58), 228 wide.
        const int regLeft = Map(s, s.offsetX, 8), regTop = Map(s, s.offsetY, 58);
        // Only "0101" was typed; the hyphen was added when the field was left. The right edge 236
        // is 8 + 228.
        EXPECT_TRUE(
            Has(lines,
                Format("textrect %d %d %d %d 8 ", regLeft, regTop, Map(s, s.offsetX, 236), regTop + s.line) + "0101-"))
            << at;
        // Captions at their form places, the rules under every row.
        EXPECT_TRUE(Has(lines, Format("text %d %d NAME OF CAT", Map(s, s.offsetX, 8), Map(s, s.offsetY, 38)))) << at;
        // The rule at 484 lies under the last full row of boxes, which starts at 458 and is 26
        // high.
        EXPECT_TRUE(Has(lines, Format("line %d %d %d %d windowtext 1", Map(s, s.offsetX, 8), Map(s, s.offsetY, 484),
                                      Map(s, s.offsetX, 792), Map(s, s.offsetY, 484))))
            << at;
        // The CLEAR button: centred on the panel's middle, 120 wide, a quarter line above y 10.
        const int centre = s.scale == 1 ? 874 : 882;
        // The divisions drop their remainders. At scale 4 the line is 26, so the top is 26 - 6 =
        // 20 and the bottom 26 + 26 + 2 = 54; at scale 1 the two margins are 3 and 1.
        EXPECT_TRUE(Has(lines, Format("roundrect %d %d %d %d 2 2 windowtext", Map(s, s.offsetX, centre - 60),
                                      Map(s, s.offsetY, 10) - s.line / 4, Map(s, s.offsetX, centre + 60),
                                      Map(s, s.offsetY, 10) + s.line + (s.line + 7) / 13)))
            << at;
        // The count of all entries, right-aligned at the panel's right.
        const int panelX = s.scale == 1 ? 948 : 964;
        // The panel ends at 1220 for VGA (948 + 272) and for SXGA (964 + 256), but at 1200 for the
        // two scales between (964 + 236).
        const int panelWidth = s.scale == 1 ? 272 : s.scale == 4 ? 256 : 236;
        EXPECT_TRUE(Has(lines, Format("text %d %d Total Entry:", Map(s, s.offsetX, panelX), Map(s, s.offsetY, 574))))
            << at;
        // The number comes from the document's own counter, so the test does not depend on how
        // many entries the show holds.
        const std::string total = Format("%d", form.View().Document().Counter(10));
        const int right = Map(s, s.offsetX, panelX + panelWidth);
        const int countWidth = s.scale == 1 ? 66 : 56;
        EXPECT_TRUE(Has(lines, Format("textrect %d %d %d %d 10 ", Map(s, s.offsetX, panelX + panelWidth - countWidth),
                                      Map(s, s.offsetY, 574), right, Map(s, s.offsetY, 574) + s.line) +
                                   total))
            << at;
        const bool vga = s.scale == 1;
        // Comparing with the flag checks both ways: a caption must be drawn at the scales that
        // have it and must be absent at the others.
        EXPECT_EQ(Has(lines, Format("text %d %d GRAND CHAMP.", Map(s, s.offsetX, 240), Map(s, s.offsetY, 720))), vga);
        EXPECT_EQ(Has(lines, Format("text %d %d Sec. Cage", Map(s, s.offsetX, 840), Map(s, s.offsetY, 678))), vga);
        EXPECT_EQ(Has(lines, Format("text %d %d Entry Type:", Map(s, s.offsetX, 810), Map(s, s.offsetY, 326))), !vga);
    }
}

// The expectation follows the fee of the show that is loaded. The hidden flag, the white box and
// the caption must all agree with it, so a box never appears without its caption or the other way
// round.
TEST(FormPaint, BoxesForFeesTheShowDoesNotChargeAreNotDrawn) {
    CFormKeys form;
    const bool noHhpFee = form.View().Document().Show().Fee(kFeeHhpEntry).IsZero();
    form.Session().Recording().Clear();
    form.View().Repaint();
    const std::vector<std::string>& lines = form.Session().Recording().Device().Lines();
    const CRect& box = form.View().Field(92).TextRect();
    EXPECT_EQ(form.View().Field(92).Is(kFieldHidden), noHhpFee);
    EXPECT_EQ(Has(lines, Format("fill %d %d %d %d window", box.left, box.top, box.right, box.bottom)), !noHhpFee);
    EXPECT_EQ(Has(lines, Format("text %d %d HHP", form.View().ScaleX(840), form.View().ScaleY(426))), !noHhpFee);
}

// Circles are drawn by inverting, so drawing one again in the same place would wipe it out. The
// log must hold exactly one ellipse for each repaint, 37 and then 39.
TEST(FormPaint, OneRegionCircleAtATime) {
    CFormKeys form;
    CRoskView& view = form.View();
    auto ellipse = [&](int field) {
        const CRect& r = view.Field(field).Frame();
        return Format("ellipse %d %d %d %d windowtext invert", r.left, r.top, r.right, r.bottom);
    };
    form.Session().Recording().Clear();
    view.SetRegionField(37);
    view.Repaint();
    view.SetRegionField(39);
    view.Repaint();  // forgets the drawn circle: draws region 5 only
    std::vector<std::string> ellipses;
    for (const std::string& line : form.Session().Recording().Device().Lines())
        if (line.rfind("ellipse", 0) == 0) ellipses.push_back(line);
    EXPECT_EQ(ellipses, (std::vector<std::string>{ellipse(37), ellipse(39)}));
}

// The full list of fills is compared, so a second field being repainted fails the test even when
// field 2 is drawn correctly.
TEST(FormPaint, AKeystrokeRedrawsOnlyItsField) {
    CFormKeys form(4);
    form.Session().Recording().Clear();
    form.Keys("a");
    const std::vector<std::string>& lines = form.Session().Recording().Device().Lines();
    const CRect& r = form.View().Field(2).TextRect();
    std::vector<std::string> fills;
    for (const std::string& line : lines)
        if (line.rfind("fill", 0) == 0) fills.push_back(line);
    EXPECT_EQ(fills, (std::vector<std::string>{Format("fill %d %d %d %d window", r.left, r.top, r.right, r.bottom)}));
    EXPECT_TRUE(Has(lines, Format("textrect %d %d %d %d 8 A", r.left, r.top, r.right, r.bottom)));
}

TEST(FormPaint, SelectionIsDrawnInHighlightColors) {
    CFormKeys form(4);  // the recording's field font advances 12 units a character at SXGA
    form.Keys("abcd{Shift+Left}{Shift+Left}");
    const CRect& r = form.View().Field(2).TextRect();
    const std::vector<std::string>& lines = form.Session().Recording().Device().Lines();
    // The caret stood after four characters and went back two, so the selection covers characters
    // 2 to 4, from 2 * 12 = 24 to 4 * 12 = 48 units.
    EXPECT_TRUE(Has(lines, Format("fill %d %d %d %d highlight", r.left + 24, r.top, r.left + 48, r.bottom)));
    EXPECT_TRUE(Has(lines, Format("textrect %d %d %d %d 8 CD", r.left + 24, r.top, r.left + 48, r.bottom)));
}

// The fields a look-up fills are outlined as a full repaint outlines them:
// white fields with no black box, at every scale.
TEST(FormPaint, ALookUpDrawsItsFieldsAsAFullRepaint) {
    for (const CScaleRow& s : kScales) {
        CFormKeys form(s.scale);
        form.Session().Recording().Clear();
        form.Keys("0101{Tab}");
        // The look-up's outlines are copied out because the recording is cleared and used again
        // for the full repaint.
        std::vector<std::string> outlines;
        for (const std::string& line : form.Session().Recording().Device().Lines())
            if (line.rfind("rect ", 0) == 0) outlines.push_back(line);
        form.Session().Recording().Clear();
        form.View().Repaint();
        const std::vector<std::string>& whole = form.Session().Recording().Device().Lines();
        // Each of these fields must be outlined in both recordings. Without this, a look-up that
        // drew no outlines at all would pass the loop below.
        for (int field = 8; field <= 10; ++field) {
            const CRect& r = form.View().Field(field).TextRect();
            const std::string outline = Format("rect %d %d %d %d window 1", r.left, r.top, r.right, r.bottom);
            EXPECT_TRUE(Has(whole, outline)) << "field " << field << " at scale " << s.scale;
            EXPECT_TRUE(Has(outlines, outline)) << "field " << field << " at scale " << s.scale;
        }
        // This goes one way only: a full repaint may outline more than the look-up did, but the
        // look-up may draw nothing that a full repaint would not.
        for (const std::string& line : outlines) EXPECT_TRUE(Has(whole, line)) << line << " at scale " << s.scale;
    }
}

}  // namespace

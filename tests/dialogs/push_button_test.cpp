/*
 * Draws push buttons on a recording device and compares the recorded lines of text, and checks
 * apart from that how a caption's "&" marks are taken out. The helpers share one button rectangle,
 * so the expected coordinates can be worked out from 10, 20, 90 and 50. A state is written as
 * pressed, then focused.
 */
#include "dialogs/push_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form_fonts.h"
#include "headless/recording_device.h"

namespace {

std::vector<std::string> Drawn(const std::string& caption, const CFontSpec* font, CPushButtonState state) {
    CRecordingDevice device(CRecordingDevice::LetterCaps(96));
    DrawPushButton(device, {10, 20, 90, 50}, caption, 13, font, state);
    return device.Lines();
}

// Gives an empty string when no caption was drawn, which then fails the comparison.
std::string CaptionLine(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.rfind("textrect ", 0) == 0) return line;
    return {};
}

// Matches at the start of a line, so "rect" does not also find "roundrect" or "textrect".
bool Has(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

TEST(PushButtonTest, PressedCaptionSitsOneLowerAndOneFurtherRight) {
    const CFontSpec font = FormFont(5);
    // T is the item 7 smaller on every side: 17..83 across, 27..43 down; the
    // caption's top lies (16 - 13) / 2 + 2 below T's top.
    EXPECT_EQ(CaptionLine(Drawn("&Select", &font, {false, false})), "textrect 17 30 83 43 25 Select");
    // The left edge moves by 2 while the right one stays, which moves the middle from 50 to 51:
    // one pixel for the centered caption.
    EXPECT_EQ(CaptionLine(Drawn("&Select", &font, {true, false})), "textrect 19 31 83 44 25 Select");
}

// Pressing swaps the two colors and leaves both frames where they are.
TEST(PushButtonTest, UpAndPressedFramesDiffer) {
    const CFontSpec font = FormFont(5);
    const auto up = Drawn("OK", &font, {false, false});
    const auto pressed = Drawn("OK", &font, {true, false});
    // Up: black softened outline, the square frame in the face color.
    EXPECT_TRUE(Has(up, "roundrect 12 22 88 48 2 2 windowtext"));
    EXPECT_TRUE(Has(up, "rect 11 21 89 49 buttonface 1"));
    EXPECT_TRUE(Has(pressed, "roundrect 12 22 88 48 2 2 buttonface"));
    EXPECT_TRUE(Has(pressed, "rect 11 21 89 49 windowtext 1"));
}

TEST(PushButtonTest, FocusDrawsTheDottedRectangleAndNoFontDrawsNothing) {
    const CFontSpec font = FormFont(5);
    EXPECT_FALSE(Has(Drawn("OK", &font, {false, false}), "dotted"));
    EXPECT_TRUE(Has(Drawn("OK", &font, {false, true}), "dotted 17 27 83 43 buttonshadow"));
    // Without a font even a pressed and focused button leaves no line at all, not just no caption.
    EXPECT_TRUE(Drawn("OK", nullptr, {true, true}).empty());
}

// The marked position counts in the text without its marks: "E&xit" gives 1 for the x. A doubled
// "&" becomes one plain "&" and marks nothing, and one at the end is dropped. -1 means no marked
// letter.
TEST(PushButtonTest, CaptionMarks) {
    struct CCase {
        const char* caption;
        const char* text;
        int marked;
    } const cases[] = {
        {"&Exhib.", "Exhib.", 0}, {"E&xit", "Exit", 1}, {"Salt && Pepper", "Salt & Pepper", -1},
        {"Plain", "Plain", -1},   {"End&", "End&", -1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.caption);
        const CButtonCaption plain = PlainCaption(c.caption);
        EXPECT_EQ(plain.text, c.text);
        EXPECT_EQ(plain.marked, c.marked);
    }
}

}  // namespace

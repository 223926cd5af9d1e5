/*
 * Checks the arithmetic, fonts, text output and page footer that reports are laid out with,
 * comparing what a recording device logged with worked numbers. A frame gets its printer metrics
 * first, since origins, units, fonts and margins follow from them; the tests then print through it
 * and read back the recorded font, text and fill lines in order. Where a text sink is set, the
 * same calls are checked as plain character columns instead. The frame tests that loop over a
 * table build a fresh frame for each case, so no cursor, font or remembered width carries over.
 */
#include "reports/report_frame.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "headless/recording_device.h"
#include "persistence/text_log.h"
#include "platform/font_faces.h"
#include "platform/format.h"
#include "reports/report_units.h"
#include "reports/text_copy.h"
#include "reports/text_sink.h"
#include "support/temp_dir.h"

namespace {

// Letter paper with its unprintable left and top edges replaced. The offsets are in dots, so 180
// at 600 dpi is 0.3 inch and 45 at 180 dpi is a quarter inch.
CDeviceCaps Caps(int dpi, int offsetX, int offsetY) {
    CDeviceCaps caps = CRecordingDevice::LetterCaps(dpi);
    caps.offsetX = offsetX;
    caps.offsetY = offsetY;
    return caps;
}

// A frame on a recording letter page.
struct CFramePage {
    // A settings argument replaces the defaults for the whole page; the tables below that need
    // several metrics on one frame call ApplyPrinterMetrics themselves.
    explicit CFramePage(int dpi = 600, CPageSettings settings = {}) : device(CRecordingDevice::LetterCaps(dpi)) {
        // The metrics must come before UnitX below, which converts with the resolution and the
        // origin set here. The page is started before any test prints, so the recorded texts count
        // as page 1.
        frame.ApplyPrinterMetrics(device.Caps(), settings, true);
        device.StartPage();
        frame.SetCanvas(&device);
        // At 600 dpi this is x = 150: 600 units are 300 dots, less the 150 dots of the page's
        // quarter-inch offset. The expected x positions in the tests below start from it.
        frame.SetLeftMargin(frame.UnitX(600));
    }
    std::vector<std::string> Texts() const { return device.TextsOfPage(1); }
    // The font line recorded last before the recorded line holding `text`.
    std::string FontBefore(const std::string& text) const {
        // Stays empty if the text was recorded before any font line, which a comparison with a
        // font name then reports as a mismatch.
        std::string font;
        for (const std::string& line : device.Lines()) {
            if (line.rfind("font ", 0) == 0) font = line;
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // shorter line. Matching the end of the line skips the coordinates; the first line
            // that ends in the text decides.
            if (line.rfind("text ", 0) == 0 && line.size() >= text.size() &&
                line.compare(line.size() - text.size(), text.size(), text) == 0)
                return font;
        }
        // A readable answer instead of an empty string, so a failed comparison tells a missing
        // text from a missing font.
        return "no such text";
    }

    // Declared before the frame, which keeps a pointer to it as its canvas, so the device is
    // destroyed last. A copy of this struct would still draw on the original's device.
    CRecordingDevice device;
    CReportFrame frame;
};

TEST(MulDivTest, RoundsToNearestWithHalvesAwayFromZero) {
    struct Case {
        int a, b, c, expected;
    };
    // 5*3/2 is 7.5 and gives 8; 7/-2 is -3.5 and gives -4. A zero divisor and a result outside
    // int, such as 2000000000*4/2, both give -1, so -1 alone does not tell failure from a true
    // result like that of -1/2.
    const Case cases[] = {
        {1, 1, 2, 1},   {-1, 1, 2, -1},         {5, 3, 2, 8},  {266, 12000, 254, 12567}, {12567, 600, 1200, 6284},
        {7, 1, -2, -4}, {2000000000, 4, 2, -1}, {3, 4, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(PadTextTest, AlwaysAppendsAtLeastOneCharacter) {
    struct Case {
        std::string text;
        int width;
        std::string expected;
    };
    const Case cases[] = {
        {"Persian", 10, "Persian..."},
        {"ABCDEFGHIJ", 10, "ABCDEFGHIJ."},
        {"ABCDEFGHIJKL", 10, "ABCDEFGHIJKL."},  // 12 characters to width 10 give 13
        {"", 0, "."},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // The return value is the new length of the text, not the number of characters added:
        // "Persian" padded to 10 returns 10, although three dots were appended.
        EXPECT_EQ(PadText(text, c.width, '.'), static_cast<int>(c.expected.size())) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ReportFrameTest, OriginAndUnitsFollowThePrinterOffsetsAndSettings) {
    struct Case {
        const char* name;
        CDeviceCaps caps;
        CPageSettings settings;
        int xOrigin, yOrigin;
    };
    // Without a Left setting the x origin is minus the left offset, but at most a quarter inch:
    // 180 dots give -150, 60 give -60. With one it is the setting in dots less the offset: 600
    // units are 300 dots, less 150 gives 150, and 100 units are 50, less 300 gives -250. The y
    // origin is minus the top offset in each case.
    const Case cases[] = {
        {"600 dpi, 0.3 in left, 0.2 in top", Caps(600, 180, 120), {}, -150, -120},
        {"600 dpi, 0.5 in left", Caps(600, 300, 120), {}, -150, -120},
        {"600 dpi, 0.1 in left", Caps(600, 60, 60), {}, -60, -60},
        {"Left setting 600 from a 1/4 in edge", Caps(600, 150, 150), {600, 300, 0}, 150, -150},
        {"Left setting left of the printable edge", Caps(600, 300, 150), {100, 300, 0}, -250, -150},
        {"180 dpi, 1/4 in and 0.1 in", Caps(180, 45, 18), {}, -45, -18},
    };
    for (const Case& c : cases) {
        CReportFrame frame;
        frame.ApplyPrinterMetrics(c.caps, c.settings, true);
        EXPECT_EQ(frame.XOrigin(), c.xOrigin) << c.name;
        EXPECT_EQ(frame.YOrigin(), c.yOrigin) << c.name;
    }

    CReportFrame frame;
    frame.ApplyPrinterMetrics(Caps(600, 180, 120), {}, true);
    // y(300) lies a quarter inch below the physical top of the page, which
    // is 120 dots above the printable area.
    EXPECT_EQ(frame.UnitY(300) - (-120), 150);
    EXPECT_EQ(frame.UnitY(0), 0) << "raised to 0";
    EXPECT_EQ(frame.UnitY(100), 0) << "raised to 0";
    EXPECT_EQ(frame.UnitX(0), -150) << "x is not raised";
    // 1200 units make an inch: 600 dots, less the origin's 150. Widths and heights below leave the
    // origin out, and 99 units are 49.5 dots, rounded up to 50.
    EXPECT_EQ(frame.UnitX(1200), 450);
    EXPECT_EQ(frame.UnitWidth(100), 50);
    EXPECT_EQ(frame.UnitHeight(99), 50);
    // The page width stays in units whatever the resolution: 8.5 inches times 1200.
    EXPECT_EQ(frame.PageWidth(), 10200);
}

TEST(ReportFrameTest, BottomAndShortPageFromPaperAndSettings) {
    // Legal is 16800 units high and 343 mm are 16205 of them, so the unprintable foot is 16800 -
    // 16205 - 300 = 295. That is less than the 300 bottom margin, so the margin decides: 16800 -
    // 300 - 300 = 16200 units, or 8100 dots.
    CDeviceCaps legal = CRecordingDevice::LetterCaps(600);
    legal.physicalHeight = 600 * 14;
    legal.printableHeightMm = 343;  // 13.5 inches
    // Here the foot decides: 14400 high, 13795 printable and 300 at the top leave 305, more than
    // the margin of 300. The bottom is 13795 units, 6897.5 dots, rounded to 6898.
    CDeviceCaps fanfold = CRecordingDevice::LetterCaps(600);
    fanfold.physicalHeight = 600 * 12;
    fanfold.printableHeightMm = 292;  // 11.5 inches
    struct Case {
        const char* name;
        CDeviceCaps caps;
        CPageSettings settings;
        // In dots from the top of the printable area. On letter, a Bottom of 600 exceeds the band
        // of 333 and gives 13200 - 300 - 600 = 12300 units, or 6150 dots. Extra takes a further
        // 200 units off 12567, giving 6184, but not at low resolution.
        int bottom;
        bool shortPage;
        bool lowResolution;
    };
    // Letter: 13200 high, 12567 printable, 300 top offset, a band of 333 at the foot.
    const Case cases[] = {
        {"letter", CRecordingDevice::LetterCaps(600), {}, 6284, true, false},
        {"letter, Bottom 600", CRecordingDevice::LetterCaps(600), {0, 600, 0}, 6150, true, false},
        {"letter, Extra", CRecordingDevice::LetterCaps(600), {0, 300, 1}, 6184, true, false},
        {"letter 180 dpi, Extra ignored", CRecordingDevice::LetterCaps(180), {0, 300, 1}, 1885, true, true},
        {"legal", legal, {}, 8100, false, false},
        {"fanfold", fanfold, {}, 6898, false, false},
        {"200 dpi is low resolution", CRecordingDevice::LetterCaps(200), {}, 2095, true, true},
        {"240 dpi", CRecordingDevice::LetterCaps(240), {}, 2513, true, false},
    };
    for (const Case& c : cases) {
        CReportFrame frame;
        frame.ApplyPrinterMetrics(c.caps, c.settings, true);
        EXPECT_EQ(frame.Bottom(), c.bottom) << c.name;
        EXPECT_EQ(frame.IsShortPage(), c.shortPage) << c.name;
        EXPECT_EQ(frame.IsLowResolution(), c.lowResolution) << c.name;
        // The frame and its font set each report the resolution class, and the two must agree, as
        // the fonts choose their faces by it.
        EXPECT_EQ(frame.Fonts().IsLowResolution(), c.lowResolution) << c.name;
    }
}

TEST(ReportFontsTest, FacesHeightsWidthsWeightsAndAdvancesByResolution) {
    struct Case {
        int dpi, size;
        EReportStyle style;
        const char* face;
        int height, width, weight;
        bool underline;
        // The advance is the size times the dpi over 120, rounded: size 11 at 180 dpi is 16.5, so
        // 17. It belongs to the size asked for and can differ from the width of the face: size 8
        // at 180 dpi has width 11 but advances 12, and bold 8 at 240 dpi borrows size 12's face
        // yet advances 16.
        int advance;
    };
    using enum EReportStyle;
    const Case cases[] = {
        {180, 8, Regular, "Courier 17cpi", 0, 11, 400, false, 12},
        {180, 10, Regular, "Elite", 0, 15, 400, false, 15},
        {180, 10, Bold, "Elite", 0, 15, 800, false, 15},
        {180, 11, Regular, "Courier New", 0, 17, 400, false, 17},
        {180, 12, Underlined, "Courier 10cpi", 0, 18, 400, true, 18},
        {180, 24, Regular, "Courier New", 0, 36, 900, false, 36},
        {200, 10, Regular, "Elite", 0, 17, 400, false, 17},
        {201, 10, Regular, "Courier New", 28, 17, 500, false, 17},
        {240, 8, Regular, "Courier New", 27, 16, 400, false, 16},
        {240, 10, Regular, "Courier New", 33, 20, 500, false, 20},
        {240, 11, Bold, "Courier New", 37, 22, 800, false, 22},
        {240, 12, Bold, "Courier New", 40, 24, 900, false, 24},
        {240, 12, Underlined, "Courier New", 40, 24, 500, true, 24},
        {240, 24, Regular, "Courier New", 80, 48, 900, false, 48},
        {240, 8, Bold, "Courier New", 40, 24, 900, false, 16},  // no bold 8: size 12's
    };
    for (const Case& c : cases) {
        CReportFonts fonts;
        fonts.Create(c.dpi, c.dpi);
        const CFontSpec& font = fonts.Font(c.size, c.style);
        std::string name = std::to_string(c.dpi) + " dpi size " + std::to_string(c.size);
        EXPECT_EQ(font.face, c.face) << name;
        EXPECT_EQ(font.height, c.height) << name;
        EXPECT_EQ(font.width, c.width) << name;
        EXPECT_EQ(font.weight, c.weight) << name;
        EXPECT_EQ(font.underline, c.underline) << name;
        EXPECT_TRUE(font.fixedPitch) << name;
        // 200 dpi is the last low resolution: up to it, fonts have height 0 and ask for device
        // precision, while 201 dpi already takes a scaled Courier New with a height.
        EXPECT_EQ(font.devicePrecision, c.dpi <= 200) << name;
        EXPECT_EQ(fonts.Advance(c.size), c.advance) << name;
    }
}

TEST(ReportFontsTest, EveryReportFaceDrawsInTheCarriedReportFace) {
    using enum EReportStyle;
    // One resolution on each side of the 200 dpi limit, so the low-resolution face names such as
    // "Elite" are looked up as well as Courier New.
    for (int dpi : {180, 600}) {
        CReportFonts fonts;
        fonts.Create(dpi, dpi);
        for (int size : {8, 10, 11, 12, 24})
            for (EReportStyle style : {Regular, Bold, Underlined})
                EXPECT_STREQ(CarriedFace(fonts.Font(size, style)), kFaceReport) << fonts.Font(size, style).face;
    }
}

TEST(ReportFrameTest, UseFontSizesAndCharacterWidths) {
    struct Case {
        const char* call;
        int baseSize, size;
        std::string font;
        // UseFont changes the advance, while bold and underline keep the one before them. Bold 10
        // on a size 12 line has a face 50 wide but still advances 60, so columns stay aligned
        // within the line.
        int charWidth;
    };
    // 600 dpi: size 12 is 100 dots high and advances 60.
    const Case cases[] = {
        {"font", 12, 0, "font \"Courier New\" h=100 w=60 wt=500 fixed", 60},
        {"font", 10, 0, "font \"Courier New\" h=84 w=50 wt=500 fixed", 50},
        {"font", 12, 8, "font \"Courier New\" h=67 w=40 wt=400 fixed", 40},
        {"font", 12, 9, "font \"Courier New\" h=100 w=60 wt=500 fixed", 60},
        {"font", 12, 11, "font \"Courier New\" h=92 w=55 wt=500 fixed", 55},
        {"font", 12, 24, "font \"Courier New\" h=200 w=120 wt=900 fixed", 120},
        {"font", 12, 13, "font \"Courier New\" h=100 w=60 wt=500 fixed", 60},
        {"bold", 12, 10, "font \"Courier New\" h=84 w=50 wt=800 fixed", 60},
        {"bold", 10, 0, "font \"Courier New\" h=84 w=50 wt=800 fixed", 50},
        {"bold", 12, 8, "font \"Courier New\" h=100 w=60 wt=900 fixed", 60},
        {"bold", 12, 24, "font \"Courier New\" h=100 w=60 wt=900 fixed", 60},
        // The underlined faces draw as the regular ones: the frame rules the line itself.
        {"underline", 12, 11, "font \"Courier New\" h=92 w=55 wt=500 fixed", 60},
        {"underline", 12, 0, "font \"Courier New\" h=100 w=60 wt=500 fixed", 60},
    };
    for (const Case& c : cases) {
        CFramePage page;
        // A size of 0 in the calls below means this line size. Sizes 9 and 13 end up in size 12,
        // which is also the line size in those cases.
        page.frame.SetLineSize(c.baseSize);
        page.frame.UseFont(c.baseSize == 12 ? 12 : c.baseSize);
        std::string call = c.call;
        if (call == "font") page.frame.UseFont(c.size);
        if (call == "bold") page.frame.UseBold(c.size);
        if (call == "underline") page.frame.UseUnderline(c.size);
        // Nothing is printed after the selection, so the last recorded line is the font just
        // chosen.
        EXPECT_EQ(page.device.Lines().back(), c.font) << c.call << " " << c.size;
        EXPECT_EQ(page.frame.CharWidth(), c.charWidth) << c.call << " " << c.size;
    }
}

// An underlined text gets one rule: at the foot of its own line, never in
// the next one, and with no underscores drawn above it (on paper an
// underlined "_" is that same rule).
TEST(ReportFrameTest, AnUnderlineIsOneRuleWithinItsOwnLine) {
    struct Case {
        int baseSize, size;  // the line's size and the underlined face's
    };
    // The underlined face is larger than, equal to or smaller than the line's own size. A larger
    // one is the hard case, as its rule could fall below the line.
    const Case cases[] = {{10, 11}, {11, 11}, {12, 12}, {8, 10}, {24, 12}};
    for (int dpi : {180, 240, 300, 600, 1200}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Format("%d dpi, size %d on %d-point lines", dpi, c.size, c.baseSize));
            CFramePage page(dpi);
            page.frame.SetLineSize(c.baseSize);
            page.frame.UseFont(0);
            const int x = page.frame.CursorX();
            const int y = page.frame.CursorY();
            page.frame.UseUnderline(c.size);
            page.frame.PrintText("CLASS ____");
            page.frame.UseFont(0);
            page.frame.NewLine();
            page.frame.PrintText("1");
            // Printing moves the cursor only sideways, so this is still the top of the line after
            // the underlined one.
            const int nextLine = page.frame.CursorY();

            std::vector<std::string> fills;
            for (const std::string& line : page.device.Lines())
                if (line.rfind("fill ", 0) == 0) fills.push_back(line);
            // Stops here on a wrong count, because fills[0] is read next.
            ASSERT_EQ(fills.size(), 1u);
            int left = 0, top = 0, right = 0, bottom = 0;
            ASSERT_EQ(std::sscanf(fills[0].c_str(), "fill %d %d %d %d", &left, &top, &right, &bottom), 4);
            EXPECT_EQ(left, x);
            // "CLASS ____" has 10 characters, and the rule covers them at the line's advance, not
            // at the underlined face's width.
            EXPECT_EQ(right, x + 10 * page.frame.CharWidth());
            EXPECT_GT(top, y);
            EXPECT_LT(top, bottom);
            EXPECT_LE(bottom, nextLine) << "the rule stays out of the next line";
            // The four underscores are drawn as blanks, so the text keeps its 10 columns while the
            // rule shows as the line.
            EXPECT_EQ(page.device.TextsOfPage(1), (std::vector<std::string>{"CLASS     ", "1"}));
        }
    }
}

TEST(ReportFrameTest, TabToPrintsAtLeastOneFillCharacter) {
    struct Case {
        int printed, column, filled;
    };
    const Case cases[] = {
        {5, 10, 5}, {5, 5, 1},  // the current column
        {5, 3, 1},              // left of the cursor
        {0, 0, 1},  {0, 38, 38},
    };
    for (const Case& c : cases) {
        CFramePage page;
        // With nothing printed the cursor stays in column 0, and a tab to column 0 still prints
        // one fill character.
        page.frame.PrintText(std::string(static_cast<size_t>(c.printed), 'x'));
        page.frame.TabTo(c.column, '.');
        EXPECT_EQ(page.Texts().back(), std::string(static_cast<size_t>(c.filled), '.'))
            << c.printed << "->" << c.column;
        EXPECT_EQ(page.frame.CurrentColumn(), c.printed + c.filled);
        // The left margin of 150 plus 60 dots a character: 5 printed and 5 filled end at 150 + 10
        // * 60 = 750.
        EXPECT_EQ(page.frame.CursorX(), 150 + (c.printed + c.filled) * 60);
    }
}

TEST(ReportFrameTest, PrintTextAdvancesByCharacterWidthAndNewLineReturnsToTheMargin) {
    CFramePage page;
    // This is y = 0: 300 units are 150 dots, just the top offset of the page. The lines below then
    // fall at 0, 100 and 200, as size 12 lines are 100 dots high.
    page.frame.SetCursorY(page.frame.UnitY(300));
    page.frame.PrintText("Tiger");
    page.frame.UseBold(0);  // bold keeps the cursor's advance
    page.frame.PrintLine("Lily");
    // A rule of width 0 still draws one character, the single "*" expected below.
    page.frame.PrintRule(0, '*');
    page.frame.PrintRule(3, '=');
    std::vector<std::string> texts;
    for (const std::string& line : page.device.Lines())
        if (line.rfind("text ", 0) == 0) texts.push_back(line);
    const std::vector<std::string> expected = {"text 150 0 Tiger", "text 450 0 Lily", "text 150 100 *",
                                               "text 150 200 ==="};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(page.frame.CursorX(), 150);
    EXPECT_EQ(page.frame.CursorY(), 300);
}

TEST(ReportFrameTest, PrintCentredTabsToTheMiddleAndRemembersTheWidth) {
    struct Case {
        std::string text;
        int width;
        size_t spaces;
    };
    // The tab goes to half of what the text leaves free, rounded down: (20 - 5) / 2 is 7. A
    // negative width reuses the last one, so "abcd" in 10 gives 3.
    const Case cases[] = {
        {"abcd", 20, 8},
        {"abcde", 20, 7},
        {std::string(25, 'w'), 20, 1},  // longer than the width: column 0, still one blank
        {"abcd", -1, 3},                // the width used last, 10
    };
    for (const Case& c : cases) {
        CFramePage page;
        // Sets the width that the case with -1 falls back on. It also ends its line, so the next
        // tab counts from column 0 again.
        page.frame.PrintCentred("", 10);
        page.frame.PrintCentred(c.text, c.width);
        std::vector<std::string> texts = page.Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2], std::string(c.spaces, ' ')) << c.text << " in " << c.width;
        EXPECT_EQ(texts.back(), c.text);
        EXPECT_EQ(page.frame.CentreWidth(), c.width < 0 ? 10 : c.width);
    }
}

TEST(ReportFrameTest, FormattedLinesAndBuffersAreCutAtTheirSize) {
    CFramePage page;
    // The 300 letters alone pass the limit of 255 characters, so the closing bar is cut off too.
    page.frame.PrintLineF("%s|", std::string(300, 'a').c_str());
    EXPECT_EQ(page.Texts().back(), std::string(255, 'a'));
    page.frame.SetWorkLine(std::string(300, 'w'));
    page.frame.SetSecondLine(std::string(200, 's'));
    EXPECT_EQ(page.frame.WorkLine().size(), 255u);
    EXPECT_EQ(page.frame.SecondLine().size(), 127u);
}

TEST(ReportFrameTest, PageFooter) {
    struct Case {
        const char* name;
        int dpi, baseSize, footerWidth, pageCounter, offset, kind, variant;
        std::string text;
        std::string font;
    };
    const std::string club = "Sunny Valley Cat Club   03-07-26";
    const std::string listing = "Sunny Valley Cat Club - March 7, 2026";
    // The width must not be less than the length of the text, or the unsigned subtraction wraps.
    // The club text has 32 characters, so padding to 60 adds 28 blanks.
    auto padded = [](std::string text, size_t width) { return text + std::string(width - text.size(), ' '); };
    // The page number ends at a fixed column, so a third digit takes one blank from the gap: 60 +
    // 7 and 59 + 8 are both 67. At 600 dpi the footers come out about equally wide on paper: 67
    // columns of 60 dots are 4020, 73 of 55 are 4015 and 80 of 50 are 4000.
    const Case cases[] = {
        {"high resolution, size 12", 600, 12, 73, 3, 0, 2, 0, padded(club, 60) + "page  3",
         "font \"Courier New\" h=100 w=60 wt=500 fixed"},
        {"page 100 on", 600, 12, 73, 120, 0, 2, 0, padded(club, 59) + "page 120",
         "font \"Courier New\" h=100 w=60 wt=500 fixed"},
        {"size 10 uses size 11 and the offset", 600, 10, 73, 3, 40, 6, 1, padded(club, 66) + "page 43",
         "font \"Courier New\" h=92 w=55 wt=500 fixed"},
        {"size 10 at a width of 80", 600, 10, 80, 3, 0, 2, 0, padded(club, 73) + "page  3",
         "font \"Courier New\" h=84 w=50 wt=500 fixed"},
        {"low resolution, size 12", 180, 12, 73, 3, 0, 2, 0, padded(club, 66) + "page  3",
         "font \"Courier 10cpi\" h=0 w=18 wt=400 fixed device"},
        {"full catalog", 600, 10, 73, 7, 0, 3, 1, padded(listing, 66) + "page  7",
         "font \"Courier New\" h=92 w=55 wt=500 fixed"},
        {"master clerk catalog", 600, 10, 73, 7, 0, 3, 0, padded(club, 66) + "page  7",
         "font \"Courier New\" h=92 w=55 wt=500 fixed"},
    };
    for (const Case& c : cases) {
        CFramePage page(c.dpi);
        CReportFrame& frame = page.frame;
        frame.SetShowTexts("Sunny Valley Cat Club", listing, {3, 7, 2026});
        frame.SetKind(static_cast<EReportKind>(c.kind));
        frame.SetVariant(c.variant);
        frame.SetLineSize(c.baseSize);
        frame.UseFont(0);
        frame.SetFooterWidth(c.footerWidth);
        frame.SetPageCounter(c.pageCounter);
        // Added to the page counter in the footer: counter 3 with offset 40 prints "page 43".
        frame.SetPageOffset(c.offset);
        frame.PageFooter();
        EXPECT_EQ(page.Texts().back(), c.text) << c.name;
        EXPECT_EQ(page.FontBefore(c.text), c.font) << c.name;
        std::string at = Format("text %d %d ", frame.LeftMargin(), frame.Bottom() - frame.LineHeight());
        // The footer is the last line but one of the record, because selecting the base font again
        // adds a font line after it.
        EXPECT_EQ(page.device.Lines()[page.device.Lines().size() - 2], at + c.text) << c.name;
        EXPECT_EQ(frame.CharWidth(), frame.Fonts().Advance(c.baseSize)) << c.name << ": base font again";
    }
}

// Collects finished lines as a mail would take them. Text not yet ended stays in m_current, so a
// line shows up in m_lines only after EndLine.
class CMailLines : public CTextSink {
public:
    void AppendText(const std::string& text) override { m_current += text; }
    void EndLine() override {
        m_lines.push_back(m_current);
        m_current.clear();
    }
    std::vector<std::string> m_lines;
    std::string m_current;
};

TEST(ReportFrameTest, TextSinkTakesTheLinesInCharacterColumns) {
    CFramePage page;
    // Taken before the sink is set, since building the page may already have recorded lines; the
    // count must be the same at the end.
    size_t recorded = page.device.Lines().size();
    CMailLines mail;
    page.frame.SetTextSink(&mail);
    page.frame.UseBold(0);
    page.frame.PrintText("Tiger");
    page.frame.TabTo(10);
    page.frame.PrintTextF("%3d ", 5);
    page.frame.UseFont(24);
    page.frame.NewLine();
    page.frame.PrintCentred("Lily", 20);
    // The collector is destroyed before the page, so the frame must not be left pointing to it.
    page.frame.SetTextSink(nullptr);
    // "Tiger" and five tab blanks reach column 10, then "%3d " adds "  5 ", which makes seven
    // blanks before the 5. Neither bold nor size 24 changes the columns, and centring "Lily" in 20
    // gives (20 - 4) / 2 = 8 blanks.
    const std::vector<std::string> expected = {"Tiger       5 ", "        Lily"};
    EXPECT_EQ(mail.m_lines, expected);
    EXPECT_EQ(page.device.Lines().size(), recorded) << "nothing drawn, no font selected";
}

TEST(ReportFrameTest, TextCopyGoesToItsSinkAsPrintedWhileDrawing) {
    CTempDir dir;
    // The log is started by a bare file name, so the work folder has to be set first for trace.txt
    // to land where it is read below.
    dir.WorkIn();
    LogStart("trace.txt");
    // Made before the page, so it outlives the frame that holds a pointer to it.
    CTextCopyFile copy(dir.File("copy.txt"));
    CFramePage page;
    page.frame.SetTextCopySink(&copy);
    page.frame.SetTextCopy(true);
    // The percent sign must come through as it is: PrintLine takes plain text, not a format.
    page.frame.PrintLine("100% sure");
    page.frame.PrintText("a");
    page.frame.TabTo(3, '-');
    page.frame.NewLine();
    // With drawing off, a line reaches neither the device nor the copy, although copying is still
    // on.
    page.frame.SetDrawing(false);
    page.frame.PrintLine("laid out, not drawn");
    page.frame.SetDrawing(true);
    page.frame.SetTextCopy(false);
    page.frame.PrintLine("no copy");
    // Closed before the file is read back, so that what was written is in it.
    copy.Close();
    // The tab to column 3 after "a" fills two dashes. The copy joins them to one line, while the
    // device records "a" and "--" as separate texts.
    EXPECT_EQ(CTempDir::ReadFile(dir.File("copy.txt")), "100% sure\na--\n");
    EXPECT_EQ(CTempDir::ReadFile(dir.File("trace.txt")), "") << "the text log keeps to the program's notes";
    const std::vector<std::string> drawn = {"100% sure", "a", "--", "no copy"};
    EXPECT_EQ(page.Texts(), drawn);
}

}  // namespace

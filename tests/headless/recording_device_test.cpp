/*
 * Checks a device that records drawing calls as text lines, so that output can be compared as
 * strings, together with the lookups for paper sizes and carried font faces. The device tests draw
 * first and then read the record back, whole through Lines() or by page through TextsOfPage(). The
 * paper and face tests run tables of cases through plain functions.
 */
#include "headless/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font_faces.h"
#include "platform/paper.h"

TEST(RecordingDevice, TextsOfPageKeepEachPagesTextsInOrder) {
    CRecordingDevice device(CRecordingDevice::LetterCaps(600));
    // Drawn before StartPage, this text belongs to no page, yet it is still recorded: it takes
    // index 0 of Lines(), which makes StartPage index 1 and the first line index 2.
    device.TextOut(0, 0, "before any page");
    device.StartPage();
    device.TextOut(10, 20, "first line");
    device.Line(0, 0, 10, 0, ESysColor::WindowText, 1);
    device.DrawText({1, 2, 300, 40}, "in a box", kAlignCenter | kAlignSingleLine);
    device.TextOut(10, 40, "");
    device.EndPage();
    device.StartPage();
    device.TextOut(5, 5, "text with  two spaces");
    device.EndPage();

    EXPECT_EQ(device.PageCount(), 2);
    EXPECT_EQ(device.TextsOfPage(1), (std::vector<std::string>{"first line", "in a box", ""}));
    EXPECT_EQ(device.TextsOfPage(2), (std::vector<std::string>{"text with  two spaces"}));
    EXPECT_TRUE(device.TextsOfPage(3).empty());
    EXPECT_EQ(device.Lines()[2], "text 10 20 first line");
    // The 9 is the two alignment flags combined, written between the box and the text.
    EXPECT_EQ(device.Lines()[4], "textrect 1 2 300 40 9 in a box");
}

TEST(RecordingDevice, FontLinesAndWidthsFollowTheSelectedFont) {
    struct Case {
        CFontSpec font;
        std::string line;
        int charWidth;
    };
    CFontSpec report{"Courier New", 167, 100, 800};
    report.fixedPitch = true;
    report.underline = true;
    CFontSpec form{kFaceFormVariable, 13, 0};
    form.cellHeight = true;
    CFontSpec device{"Elite", 0, 0};
    device.devicePrecision = true;
    // An explicit width is used as it is (100). Without one it comes from the height, 0.6 * 13 =
    // 7.8, so 8, and with neither it is 1, not 0.
    const Case cases[] = {
        {report, "font \"Courier New\" h=167 w=100 wt=800 underline fixed", 100},
        {form, "font \"DejaVu Sans\" h=13 w=0 wt=400 cell", 8},  // 0.6 of the height, rounded
        {device, "font \"Elite\" h=0 w=0 wt=400 device", 1},
    };
    for (const Case& c : cases) {
        CRecordingDevice recorder(CRecordingDevice::LetterCaps(1200));
        recorder.SelectFont(c.font);
        EXPECT_EQ(recorder.Lines().back(), c.line);
        EXPECT_EQ(recorder.CharWidths(), std::vector<int>(256, c.charWidth)) << c.line;
        EXPECT_EQ(recorder.TextWidth("abc"), 3 * c.charWidth) << c.line;
    }
}

TEST(Paper, NamesAndSizesOfThePapers) {
    struct Case {
        const char* name;
        int dpi;
        int width, height, heightMm;
    };
    // Pixels are cut off but millimetres rounded: A4 at 600 dpi is 210 / 25.4 * 600 = 4960.6, kept
    // as 4960, while the 14 inches of legal are 355.6 mm, kept as 356.
    const Case cases[] = {
        {"letter", 1200, 10200, 13200, 279},
        {"legal", 600, 5100, 8400, 356},
        {"fanfold12", 180, 1530, 2160, 305},
        {"a4", 600, 4960, 7015, 297},  // 210 x 297 mm
    };
    for (const Case& c : cases) {
        EPaper paper{};
        ASSERT_TRUE(PaperFromName(c.name, paper)) << c.name;
        EXPECT_STREQ(PaperName(paper), c.name);
        CDeviceCaps caps = PaperCaps(paper, c.dpi);
        EXPECT_EQ(caps.dpiX, c.dpi);
        EXPECT_EQ(caps.dpiY, c.dpi);
        EXPECT_EQ(caps.physicalWidth, c.width) << c.name;
        EXPECT_EQ(caps.physicalHeight, c.height) << c.name;
        EXPECT_EQ(caps.printableHeightMm, c.heightMm) << c.name;
        EXPECT_EQ(caps.offsetX, 0);
        EXPECT_EQ(caps.offsetY, 0);
    }
    // Set beforehand to show that a failed lookup leaves the caller's value alone. Names must
    // match in letter case too.
    EPaper paper = EPaper::Legal;
    EXPECT_FALSE(PaperFromName("a3", paper));
    EXPECT_FALSE(PaperFromName("Letter", paper));
    EXPECT_EQ(paper, EPaper::Legal);
}

TEST(FontFaces, EveryFaceAskedForIsDrawnWithACarriedFace) {
    struct Case {
        const char* face;
        bool fixedPitch;
        const char* carried;
    };
    // A known name outweighs the pitch flag: courier new with the flag off still gets the report
    // face. The two Unknown names are told apart by the flag alone.
    const Case cases[] = {
        {"DejaVu Sans Mono", true, kFaceFormFixed},
        {"DejaVu Sans", false, kFaceFormVariable},
        {"Courier New", true, kFaceReport},
        {"courier new", false, kFaceReport},
        {"Courier 17cpi", true, kFaceReport},
        {"Elite", true, kFaceReport},
        {"Arial", false, kFacePrintedForm},
        {"Liberation Sans", false, kFacePrintedForm},
        {"Unknown Typewriter", true, kFaceReport},
        {"Unknown Roman", false, kFacePrintedForm},
        {"", true, kFaceReport},
    };
    for (const Case& c : cases) {
        CFontSpec font;
        font.face = c.face;
        font.fixedPitch = c.fixedPitch;
        EXPECT_STREQ(CarriedFace(font), c.carried) << c.face;
    }
}

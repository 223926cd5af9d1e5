/*
 * Checks the drawing devices and the canvas against what ends up in a finished PDF and against the
 * measures they report. The PDF tests draw through a device, call Finish, and only then run the
 * poppler tools on the file, so they depend on pdftotext, pdfinfo and pdffonts being on the path.
 * The printer test compares capabilities with margins set on a QPrinter, and the canvas test needs
 * no file: it measures fonts on a tiny image that stands for a given resolution.
 */
#include "ui/paint/pdf_device.h"

#include <gtest/gtest.h>
#include <stdio.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPrinter>
#include <string>

#include "app/form_fonts.h"
#include "platform/font_faces.h"
#include "support/temp_dir.h"
#include "ui/qt_printer_device.h"

namespace {
// Runs the command through the shell and collects its standard output until end of file. A command
// that gives nothing yields an empty string, so the searches in the tests miss and the expectation
// fails there.
std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// Height and width are in device dots, so the same size on paper needs other numbers at another
// resolution: a width of 100 at 1200 dpi is 12 characters to the inch.
CFontSpec ReportFont(int height, int width, int weight = 400) {
    CFontSpec font{"Courier New", height, width, weight};
    font.fixedPitch = true;
    return font;
}
}  // namespace

TEST(PdfDevice, WritesPagesWhoseTextPdftotextReadsBack) {
    CTempDir dir;
    const std::string path = dir.File("report.pdf");
    {
        // The inner block ends the device's life before the tools open the file.
        CPdfDevice device(path, 1200, EPaper::Letter);
        device.StartPage();
        device.SelectFont(ReportFont(167, 100));
        device.TextOut(300, 300, "CATALOG OF THE SHOW");
        device.SelectFont(ReportFont(167, 100, 800));
        // The bytes are single-byte Latin codes, 0xE9 and 0xFC; the check below looks for the same
        // letters as two-byte UTF-8.
        device.TextOut(300, 500, "Caf\xe9 M\xfcller page 1");
        device.Line(300, 700, 9000, 700, ESysColor::WindowText, 4);
        device.EndPage();
        device.StartPage();
        device.SelectFont(FormFont(8));
        device.DrawText({300, 300, 6000, 700}, "Second page", kAlignCenter | kAlignSingleLine);
        device.EndPage();
        EXPECT_EQ(device.PageCount(), 2);
        EXPECT_TRUE(device.Finish());
    }
    const std::string text = Output("pdftotext -layout '" + path + "' -");
    // pdftotext ends each page with a form feed, so the first one divides page 1 from page 2 and
    // each text can be looked for on its own page.
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos) << text;
    const std::string first = text.substr(0, pageBreak), second = text.substr(pageBreak + 1);
    EXPECT_NE(first.find("CATALOG OF THE SHOW"), std::string::npos) << text;
    EXPECT_NE(first.find("Caf\xc3\xa9 M\xc3\xbcller page 1"), std::string::npos) << text;  // pdftotext writes UTF-8
    EXPECT_NE(second.find("Second page"), std::string::npos) << text;
    // The font was asked for as Courier New; the file must carry the face that takes its place.
    EXPECT_NE(Output("pdffonts '" + path + "'").find("LiberationMono"), std::string::npos);
}

TEST(PdfDevice, PaperSizesAndCapsOfEveryPaper) {
    struct Case {
        EPaper paper;
        int dpi;
        const char* pageSize;  // as pdfinfo gives it, in points
        // The height is in dots at the case's dpi, the other is rounded to whole millimetres:
        // Legal is 14 inches, 14 * 600 = 8400 dots and 355.6 mm, given as 356.
        int height, heightMm;
    };
    const Case cases[] = {
        {EPaper::Letter, 1200, "612 x 792 pts", 13200, 279},
        {EPaper::Legal, 600, "612 x 1008 pts", 8400, 356},
        {EPaper::Fanfold12, 180, "612 x 864 pts", 2160, 305},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        const std::string path = dir.File("paper.pdf");
        CPdfDevice device(path, c.dpi, c.paper);
        const CDeviceCaps& caps = device.Caps();
        EXPECT_EQ(caps.dpiX, c.dpi);
        // All three papers are 8.5 inches wide, written as 17 / 2 to stay in integers: 1200 * 17 /
        // 2 = 10200.
        EXPECT_EQ(caps.physicalWidth, c.dpi * 17 / 2);
        EXPECT_EQ(caps.physicalHeight, c.height);
        // With zero offsets the whole sheet is printable, which is why the printable height above
        // equals the paper's full height.
        EXPECT_EQ(caps.offsetX, 0);
        EXPECT_EQ(caps.offsetY, 0);
        EXPECT_EQ(caps.printableHeightMm, c.heightMm);
        EXPECT_EQ(caps.deviceName, "PDF");
        ASSERT_TRUE(device.Finish());  // no page drawn: one blank page
        EXPECT_NE(Output("pdfinfo '" + path + "'").find(c.pageSize), std::string::npos) << PaperName(c.paper);
    }
}

TEST(PdfDevice, AFileThatCannotBeWrittenFails) {
    // The folder does not exist. Drawing must still be possible, and the failure is reported by
    // Finish, whose result a caller therefore has to check.
    CPdfDevice device("/nonexistent-folder/report.pdf", 1200, EPaper::Letter);
    device.StartPage();
    device.TextOut(0, 0, "lost");
    EXPECT_FALSE(device.Finish());
}

TEST(QtPrinterDevice, OffsetsAreThePrintersMargins) {
    CTempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.File("printer.pdf")));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Qt keeps margins in whole points: these are exact.
    printer.setPageMargins(QMarginsF(0.25, 0.5, 0.25, 0.75), QPageLayout::Inch);
    CQtPrinterDevice device(printer);
    const CDeviceCaps& caps = device.Caps();
    EXPECT_EQ(caps.dpiX, 600);
    // The physical size is the whole sheet, 8.5 * 600 by 11 * 600, and the margins do not reduce
    // it. They show up as offsets instead: 0.25 * 600 = 150 from the left and 0.5 * 600 = 300 from
    // the top.
    EXPECT_EQ(caps.physicalWidth, 5100);
    EXPECT_EQ(caps.physicalHeight, 6600);
    EXPECT_EQ(caps.offsetX, 150);
    EXPECT_EQ(caps.offsetY, 300);
    EXPECT_EQ(caps.printableHeightMm, 248);  // 9.75 inches
    EXPECT_TRUE(device.Finish());
}

// Widths come from the carried faces: fixed-pitch fonts advance by exactly
// the width asked, the form's variable-pitch ones by it for "X", and a text is as wide as its characters added up,
// which the form's caret arithmetic relies on.
TEST(QtCanvas, CharacterWidthsComeFromTheCarriedFaces) {
    // Qt silently substitutes another family for a missing one, so the faces are checked first;
    // the widths below would otherwise be measured on the wrong font.
    for (const char* face : {kFaceFormFixed, kFaceFormVariable, kFaceReport, kFacePrintedForm})
        EXPECT_TRUE(QFontDatabase::hasFamily(face)) << face;

    struct Case {
        CFontSpec font;
        int dpi;
        // The family Qt must resolve to; nullptr means the face named in the font itself.
        const char* family;
    };
    std::vector<Case> cases;
    // Form fonts are numbered from 1 and measured at screen resolution, the report fonts after
    // them at print resolutions.
    for (int number = 1; number <= kFormFontCount; ++number) cases.push_back({FormFont(number), 96, nullptr});
    cases.push_back({ReportFont(133, 80), 1200, kFaceReport});
    cases.push_back({ReportFont(167, 100, 800), 1200, kFaceReport});
    cases.push_back({ReportFont(183, 110, 500), 1200, kFaceReport});
    cases.push_back({ReportFont(200, 120, 900), 1200, kFaceReport});
    cases.push_back({ReportFont(400, 240, 900), 1200, kFaceReport});
    cases.push_back({ReportFont(167, 100), 600, kFaceReport});

    // Capitals, digits, descenders and a byte above 127 together would reveal kerning or
    // fractional advances, which make a text differ from the sum of its characters.
    const std::string sample = "OSR REGISTRATION # 0180-012345 Caf\xe9 gjpqy";
    for (const Case& c : cases) {
        QImage image(10, 10, QImage::Format_RGB32);
        // The image only carries the resolution, in whole dots per metre rounded to nearest: 96 /
        // 0.0254 + 0.5 gives 3780.
        image.setDotsPerMeterX(static_cast<int>(c.dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(c.dpi / 0.0254 + 0.5));
        QPainter painter;
        CQtCanvas canvas(painter, image);
        canvas.SelectFont(c.font);
        const std::string name = c.font.face + " " + std::to_string(c.font.height) + " at " + std::to_string(c.dpi);
        const QString family = QFontInfo(canvas.Font()).family();
        EXPECT_EQ(family, c.family ? c.family : c.font.face.c_str()) << name;

        const std::vector<int> widths = canvas.CharWidths();
        int sum = 0;
        // The unsigned type matters: as a signed char, 0xE9 would be a negative index.
        for (unsigned char ch : sample) sum += widths[ch];
        EXPECT_EQ(canvas.TextWidth(sample), sum) << name;
        if (c.font.fixedPitch) {
            for (int ch = 32; ch < 127; ++ch) EXPECT_EQ(widths[ch], c.font.width) << name << " '" << char(ch) << "'";
        } else {
            // The form's variable-pitch fonts advance "X" by the width asked,
            // as a bitmap font does.
            if (c.font.cellHeight) {
                EXPECT_EQ(widths['X'], c.font.width) << name;
            }
            // Variable pitch: the average comes near the width asked.
            EXPECT_NEAR(canvas.TextWidth("abcdefghijklmnopqrstuvwxyz") / 26.0, c.font.width, c.font.width * 0.25)
                << name;
        }
        if (c.font.cellHeight) {
            // Here the height is that of the whole cell, so ascent plus descent must fit in it.
            // The metrics take the image so that they measure at its resolution.
            EXPECT_LE(QFontMetrics(canvas.Font(), &image).height(), c.font.height) << name;
        }
    }
}

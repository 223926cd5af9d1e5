// The printed entry form's built-in paragraphs measured with the faces the
// printer draws with: every justified line nearly fills its width, since
// the justification widens each character and a short line would print
// letter-spaced; none runs past its right edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "app/implementer_texts.h"
#include "platform/canvas.h"
#include "reports/entry_form.h"
#include "ui/paint/qt_canvas.h"

namespace {

struct CJustifiedLine {
    const CImplementerText& text;
    int x, right;  // in the form's 1/1200 inch
};

TEST(EntryFormParagraphs, JustifiedLinesNearlyFillTheirWidth) {
    const CJustifiedLine lines[] = {
        {kEntryFormWarning[0], 525, 9675},     {kEntryFormWarning[1], 525, 9675},
        {kEntryFormWarning[2], 525, 9675},     {kEntryFormWarning[3], 525, 9675},
        {kEntryFormWarning[4], 525, 9675},     {kEntryFormWarning[5], 525, 9675},
        {kEntryFormAgentRule[0], 1500, 8700},  {kEntryFormAgentRule[1], 2400, 7800},
        {kEntryFormDeclaration[0], 525, 9675},
    };
    for (int dpi : {300, 600, 1200}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
        QPainter painter(&image);
        CQtCanvas canvas(painter, image);
        auto units = [dpi](int n) { return n * dpi / 1200; };
        auto font = [&](int weight) {
            CFontSpec spec;
            spec.face = "Ariel";
            spec.height = units(117);
            spec.weight = weight;
            return spec;
        };
        for (const CJustifiedLine& line : lines) {
            const int width = units(line.right) - units(line.x);
            // Without a right edge the line ends where its characters end.
            const int natural = DrawRichLine(canvas, font(400), font(700), 0, 0, 0, line.text.builtIn);
            EXPECT_LE(natural, width) << dpi << " dpi: " << line.text.key;
            EXPECT_GE(natural * 100, width * 90) << dpi << " dpi: " << line.text.key;
        }
    }
}

}  // namespace

// A rectangle's outline on a picture: the pixels the canvas sets are those
// of the painter's mitred stroke of the same outline, at every thickness,
// size and place, under a clip and with the exclusive-or raster operation
// the caret and the selection use.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "ui/paint/qt_canvas.h"

namespace {

// A background every pixel of which differs from its neighbours, so that
// a pixel set twice, or once too often, shows.
QImage Background() {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, (x * 7 + y * 3) % 256));
    return image;
}

struct COutlineCase {
    CRect rect;
    int thickness;
};

// How the painter strokes the outline: a pen of the thickness, flat caps,
// mitred corners, the line's middle inside the rectangle by half of it.
void Stroke(QPainter& painter, const QColor& color, const COutlineCase& c) {
    const qreal width = std::max(1, c.thickness);
    QPen pen(color);
    pen.setWidth(std::max(1, c.thickness));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRectF(c.rect.left + width / 2, c.rect.top + width / 2, c.rect.Width() - width, c.rect.Height() - width));
}

TEST(CanvasOutline, ThePicturesPixelsAreThoseOfTheStroke) {
    const COutlineCase cases[] = {
        {{4, 4, 40, 20}, 1},   {{4, 4, 40, 20}, 2},   {{4, 4, 40, 20}, 3},   {{4, 4, 40, 20}, 5},
        {{0, 0, 64, 48}, 1},   {{10, 10, 13, 13}, 1}, {{10, 10, 12, 12}, 1}, {{10, 10, 11, 30}, 1},
        {{10, 10, 17, 17}, 3}, {{10, 10, 16, 16}, 3}, {{-5, -3, 20, 20}, 2}, {{50, 30, 80, 70}, 1},
        {{20, 5, 21, 40}, 1},  {{5, 20, 60, 21}, 1},  {{30, 30, 30, 40}, 1}, {{8, 8, 58, 44}, 4},
    };
    const QPalette palette;
    for (const QPainter::CompositionMode mode :
         {QPainter::CompositionMode_SourceOver, QPainter::RasterOp_SourceXorDestination}) {
        for (const bool clipped : {false, true}) {
            for (const COutlineCase& c : cases) {
                QImage expected = Background();
                QImage drawn = Background();
                {
                    QPainter reference(&expected);
                    QPainter painter(&drawn);
                    for (QPainter* p : {&reference, &painter}) {
                        p->setCompositionMode(mode);
                        if (clipped) p->setClipRect(QRect(7, 6, 30, 25));
                    }
                    CQtCanvas canvas(painter, drawn, &palette);
                    canvas.Rectangle(c.rect, ESysColor::WindowText, c.thickness);
                    Stroke(reference, canvas.SysColor(ESysColor::WindowText), c);
                    // Another color after the first: the canvas leaves the
                    // painter as the stroke does.
                    canvas.Rectangle(c.rect, ESysColor::Highlight, c.thickness);
                    Stroke(reference, canvas.SysColor(ESysColor::Highlight), c);
                    painter.drawLine(0, 47, 63, 0);
                    reference.drawLine(0, 47, 63, 0);
                }
                EXPECT_EQ(drawn, expected)
                    << "rectangle " << c.rect.left << "," << c.rect.top << " to " << c.rect.right << ","
                    << c.rect.bottom << ", thickness " << c.thickness << ", raster operation "
                    << (mode != QPainter::CompositionMode_SourceOver) << ", clipped " << clipped;
            }
        }
    }
}

}  // namespace

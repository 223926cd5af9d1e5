/*
 * Draws into an image that starts out white; nested BeginDraw calls share one canvas, which the
 * outermost EndDraw frees before the painter it draws through.
 */
#include "ui/paint/image_surface.h"

CImageSurface::CImageSurface(int width, int height) : m_image(width, height, QImage::Format_RGB32) {
    m_image.fill(Qt::white);
}

CImageSurface::~CImageSurface() = default;

CCanvas& CImageSurface::BeginDraw() {
    if (m_depth++ == 0) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_canvas = std::make_unique<CQtCanvas>(*m_painter, m_image);
    }
    return *m_canvas;
}

void CImageSurface::EndDraw() {
    if (--m_depth > 0) return;
    m_canvas.reset();
    m_painter.reset();
}
